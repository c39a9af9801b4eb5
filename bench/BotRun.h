#pragma once
// The game as the benchmarks play it: a fresh store in `dir`, the bot at skill 0.8 with seed 1,
// the game scene built and started, headless (the frames are the caller's to run).
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/CanvasFont.h"
#include "app/ServiceSet.h"
#include "app/bot/PlaySession.h"
#include "content/GameScene.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"

namespace swish::bench {

// Empties `dir` for the run's store, then opens the bot's session.
inline std::unique_ptr<PlaySession> OpenBotSession(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  Options options;
  options.headless = false;  // the session counts the levels without printing them
  options.play.autoplay = true;
  options.play.skill = 0.8;
  options.seed = 1;
  std::string error;
  std::unique_ptr<PlaySession> session = PlaySession::Open(options, 1, error);
  Random::Seed(session->seed());
  return session;
}

struct BotRun {
  explicit BotRun(const std::filesystem::path& dir)
      : session(OpenBotSession(dir)),
        services(dir.string()),
        scene(session->Watch(services.services())) {
    Canvas::Add(scene, ChooseCanvasFont("", FontAtlas::FindSystemFont(), std::cerr));
    BuildGameScene(scene);
    scene.Start();
    session->Begin(scene);
    scene.SetTiming(true);
  }

  std::unique_ptr<PlaySession> session;
  ServiceSet services;
  Scene scene;
};

}  // namespace swish::bench
