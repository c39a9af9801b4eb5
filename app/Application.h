#pragma once
// The program: reads the command line, sets up the platform services, builds the game's scene
// and hands it to its host: headless, a desktop window, or the browser's page.
#include <memory>

#include "app/CommandLine.h"
#include "app/InstanceLock.h"
#include "app/ServiceSet.h"
#include "app/bot/PlaySession.h"
#include "platform/scene/Scene.h"

namespace swish {

// One run of the game: what the command line asked for, the session around the game, the data
// folder's lock, the platform services and the scene, made in this order and gone in the reverse,
// so that the services outlive every component that uses them.
struct GameRun {
  GameRun(Options asked, std::unique_ptr<PlaySession> opened, InstanceLock taken);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  const Options options;
  const std::unique_ptr<PlaySession> session;
  InstanceLock lock;  // the data folder is this run's
  ServiceSet services;
  Scene scene;
};

int RunApplication(int argc, const char* const* argv);

}  // namespace swish
