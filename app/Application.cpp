#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <variant>

#include "app/CanvasFont.h"
#include "app/HeadlessHost.h"
#include "content/GameScene.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"
#ifdef __EMSCRIPTEN__
#include "app/WebHost.h"
#else
#include "app/DesktopHost.h"
#endif

namespace swish {

GameRun::GameRun(Options asked, std::unique_ptr<PlaySession> opened, InstanceLock taken)
    : options(std::move(asked)),
      session(std::move(opened)),
      lock(std::move(taken)),
      services(ServiceSet::DataDirectory(options.dataDir)),
      scene(session->Watch(services.services())) {
  services.ShowDebugLines(options.verbose);
}

int GameRun::Exit(int code) {
#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
  return code;
#else
  services.Close();
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(code);
#endif
}

int RunApplication(int argc, const char* const* argv) {
  ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<ExitNow>(&parsed)) return exit->code;
  Options& options = std::get<Options>(parsed);

  // Before the store is opened: a replay that cannot be read stops the program here.
  std::string error;
  std::unique_ptr<PlaySession> session = PlaySession::Open(
      options,
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
      error);
  if (!session) {
    std::cerr << "swishline: " << error << "\n";
    return 2;
  }
  Random::Seed(session->seed());
  // One game per data folder, decided before anything in it is touched.
  const std::string dataDir = ServiceSet::DataDirectory(options.dataDir);
  if (std::optional<ExitNow> refused = CheckDataFolder(options, dataDir)) return refused->code;
  InstanceLock lock;
  if (!InstanceLock::Take(dataDir, lock, error)) {
    std::cerr << "swishline: " << error << "\n";
    return 2;
  }
  auto run = std::make_unique<GameRun>(std::move(options), std::move(session), std::move(lock));
  Scene& scene = run->scene;
  // The game's scene, started, with the session begun on it.
  const auto setUp = [&run, &scene] {
    Canvas& canvas = Canvas::Add(
        scene, ChooseCanvasFont(run->options.font, FontAtlas::FindSystemFont(), std::cerr));
    // Headless, the screen is laid out at this size throughout; a window sets its own each frame.
    if (run->options.window)
      canvas.SetScreenSize(run->options.window->width, run->options.window->height);
    BuildGameScene(scene);
    scene.Start();
    run->session->Begin(scene);
  };
  if (run->options.headless) {
    setUp();
    return run->Exit(RunHeadless(run->options, scene, *run->session));
  }
#ifdef __EMSCRIPTEN__
  setUp();
  return RunWeb(std::move(run));
#else
  // Built while the window opens.
  return RunDesktop(run->options, scene, *run->session, setUp,
                    [&run](int code) { return run->Exit(code); });
#endif
}

}  // namespace swish
