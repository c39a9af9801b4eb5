#include "app/Application.h"

#include <chrono>
#include <iostream>
#include <variant>

#include "app/CanvasFont.h"
#include "app/CommandLine.h"
#include "app/DesktopHost.h"
#include "app/HeadlessHost.h"
#include "app/InstanceLock.h"
#include "app/ServiceSet.h"
#include "app/bot/PlaySession.h"
#include "content/GameScene.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"

namespace swish {

int RunApplication(int argc, const char* const* argv) {
  ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<ExitNow>(&parsed)) return exit->code;
  const Options& options = std::get<Options>(parsed);

  // Before the store is opened: a replay that cannot be read stops the program here.
  std::string error;
  const std::unique_ptr<PlaySession> session = PlaySession::Open(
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
  InstanceLock lock;
  if (!InstanceLock::Take(dataDir, lock, error)) {
    std::cerr << "swishline: " << error << "\n";
    return 2;
  }
  // Declared before the scene, so the services outlive every component that uses them.
  ServiceSet services(dataDir);
  services.ShowDebugLines(options.verbose);
  Scene scene(session->Watch(services.services()));
  Canvas::Add(scene, ChooseCanvasFont(options.font, FontAtlas::FindSystemFont(), std::cerr));
  BuildGameScene(scene);
  scene.Start();
  session->Begin(scene);
  return options.headless ? RunHeadless(options, scene, *session)
                          : RunDesktop(options, scene, *session);
}

}  // namespace swish
