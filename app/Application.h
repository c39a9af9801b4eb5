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

  // Ends the process once the run is over. What the run keeps on disk is closed first (the
  // services, standard output); the scene, the window and the GL driver are left to the system,
  // which takes their memory back at once where taking them apart object by object costs tens of
  // milliseconds. Under the sanitizers it returns `code` instead, and all is taken apart as
  // usual, for the leak check.
  int Exit(int code);

  const Options options;
  const std::unique_ptr<PlaySession> session;
  InstanceLock lock;  // the data folder is this run's
  ServiceSet services;
  Scene scene;
};

int RunApplication(int argc, const char* const* argv);

}  // namespace swish
