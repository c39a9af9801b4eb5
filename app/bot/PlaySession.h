#pragma once
// PlaySession: what a run does besides the game itself, for both hosts: the bot or the monkey
// at the input, the recording or the replay of it, the game's invariants after every frame,
// and the level report. A host calls BeforeFrame and AfterFrame around each Scene::Frame.
//
// A replay's file is read, and a recording's file opened, before anything else happens, so a
// file that is no recording (or damaged, or unwritable) stops the program before the store is
// touched.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/bot/Invariant.h"
#include "app/bot/LevelEvents.h"
#include "app/bot/LevelReport.h"
#include "app/bot/Recording.h"
#include "platform/scene/Services.h"

namespace swish {

class Bot;
class Monkey;
class Scene;

class PlaySession {
 public:
  // Null, with the reason in `error`, when the replay cannot be read or the recording written.
  // `clockSeed` seeds the run when neither --seed nor a replay does.
  static std::unique_ptr<PlaySession> Open(const Options& options, std::uint64_t clockSeed,
                                           std::string& error);
  ~PlaySession();

  // The seed of the run: the replay's, --seed, or the clock's.
  std::uint64_t seed() const { return seed_; }
  // The services with the level events seen on their way to analytics.
  Services Watch(Services services);
  // Once the scene has started.
  void Begin(Scene& scene);

  // Whether the window's pointer and keys reach the game: not while it plays a recording.
  bool TakesPlayerInput() const { return !replay_; }
  // How many frames the run lasts at most: the host's limit, the replay's length.
  std::optional<long long> FrameLimit(std::optional<long long> hostLimit) const;
  // Before frame `frame` (from 0): the replay's input and window size. Answers the frame's real
  // time: the recorded one in a replay, 1/60 s while the bot or the monkey plays, else
  // `hostSeconds`.
  float BeforeFrame(long long frame, float hostSeconds);
  // After it ran `seconds`: recording, invariants, report. False when the run is over (a rule
  // broke, the monkey is done).
  bool AfterFrame(long long frame, float seconds);
  // When the run ends after `frames` frames: the recording's end line, the report's summary;
  // the bot and the monkey leave the scene's input. Answers the exit code: 1 when a rule broke,
  // else 0.
  int End(long long frames);

 private:
  PlaySession(const Options& options, std::uint64_t seed);
  // Whether the figure is to be struck after this frame: a --knock-down-at time has come in
  // the level, or the replayed frame was struck.
  bool StrikeDue();

  const Options options_;
  std::uint64_t seed_;
  Scene* scene_ = nullptr;
  LevelEvents events_;
  std::optional<Recording> replay_;
  std::size_t replayNext_ = 0;  // the next recorded frame to feed
  ScreenSize replayScreen_;     // the recorded window size at the frame being played
  const RecordedFrame* replayFrame_ = nullptr;  // what the frame being played got, if anything
  std::size_t nextStrike_ = 0;                  // into --knock-down-at
  double levelStartedAt_ = 0.0;                 // game time of the last level start
  std::ofstream recordFile_;
  std::unique_ptr<RecordingWriter> recorder_;
  std::unique_ptr<Bot> bot_;
  std::unique_ptr<Monkey> monkey_;
  std::unique_ptr<ScreenReader> screen_;
  std::optional<InvariantChecker> invariants_;
  std::optional<LevelReport> report_;
  bool broken_ = false;
};

}  // namespace swish
