#include "app/bot/PlaySession.h"

#include <cstdio>

#include "app/bot/Bot.h"
#include "app/bot/Monkey.h"
#include "game/flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace swish {

namespace {

// A run cut short (no end line) is replayed this far past its last mark: the recorder marks a
// frame every second, so the frame it stopped in is within that.
constexpr long long kPastLastMark = RecordingWriter::kMarkEvery;

// The bot and the monkey play at a fixed frame in every host, as the headless host runs: a seed
// then plays the same run in a window, in a page and headless, whatever the display's pace.
constexpr float kPlayedFrameSeconds = 1.0f / 60.0f;

// The level report goes to standard output where it is read: headless, and in the page, whose
// console shows it.
#ifdef __EMSCRIPTEN__
constexpr bool kReportsInEveryHost = true;
#else
constexpr bool kReportsInEveryHost = false;
#endif

ScreenSize CanvasSize(Scene& scene) {
  const Canvas* canvas = scene.GetSystem<Canvas>();
  return canvas ? ScreenSize{canvas->ScreenWidth(), canvas->ScreenHeight()} : ScreenSize{};
}

}  // namespace

PlaySession::PlaySession(const Options& options, std::uint64_t seed)
    : options_(options), seed_(seed) {}

// The scene goes first (the session is made before it): nothing here may reach it.
PlaySession::~PlaySession() = default;

std::unique_ptr<PlaySession> PlaySession::Open(const Options& options, std::uint64_t clockSeed,
                                               std::string& error) {
  const PlayOptions& play = options.play;
  std::optional<Recording> replay;
  if (!play.replay.empty()) {
    ParsedRecording parsed = ReadRecordingFile(play.replay);
    if (!parsed.recording) {
      error = "--replay " + parsed.error;
      return nullptr;
    }
    replay = std::move(parsed.recording);
  }
  const std::uint64_t seed = replay ? replay->seed : options.seed.value_or(clockSeed);
  std::unique_ptr<PlaySession> session(new PlaySession(options, seed));
  session->replay_ = std::move(replay);
  if (!play.record.empty()) {
    session->recordFile_.open(play.record, std::ios::binary | std::ios::trunc);
    if (!session->recordFile_) {
      error = "--record cannot write " + play.record;
      return nullptr;
    }
  }
  return session;
}

Services PlaySession::Watch(Services services) {
  events_.SetNext(services.analytics);
  services.analytics = &events_;
  return services;
}

void PlaySession::Begin(Scene& scene) {
  scene_ = &scene;
  screen_ = std::make_unique<ScreenReader>(scene);
  const PlayOptions& play = options_.play;
  Input& input = Input::Of(scene);
  if (play.autoplay) {
    bot_ = std::make_unique<Bot>(scene, seed_, play.skill.value_or(1.0));
    input.AddSource(*bot_);
  }
  if (play.monkey) {
    monkey_ = std::make_unique<Monkey>(scene, seed_, *play.monkey);
    input.AddSource(*monkey_);
  }
  if (play.autoplay || play.monkey || replay_) {
    invariants_.emplace();
    AddGameInvariants(*invariants_);
  }
  // The report also counts the levels for --levels; the headless host and the page print it.
  report_.emplace(options_.headless || kReportsInEveryHost ? stdout : nullptr);
  if (replay_) replayScreen_ = replay_->screen;
  if (recordFile_.is_open())
    recorder_ =
        std::make_unique<RecordingWriter>(recordFile_, seed_, 1.0f / 60.0f, CanvasSize(scene));
}

std::optional<long long> PlaySession::FrameLimit(std::optional<long long> hostLimit) const {
  if (!replay_) return hostLimit;
  const long long length = replay_->frameCount.value_or(replay_->lastFrame + 1 + kPastLastMark);
  return hostLimit ? std::min(*hostLimit, length) : length;
}

float PlaySession::BeforeFrame(long long frame, float hostSeconds) {
  if (!replay_) return bot_ || monkey_ ? kPlayedFrameSeconds : hostSeconds;
  float seconds = replay_->frameSeconds;
  replayFrame_ = nullptr;
  if (replayNext_ < replay_->frames.size() && replay_->frames[replayNext_].frame == frame) {
    const RecordedFrame& recorded = replay_->frames[replayNext_++];
    replayFrame_ = &recorded;
    Input& input = Input::Of(*scene_);
    for (const PointerEvent& event : recorded.events) input.Push(event);
    if (!recorded.text.empty()) input.PushText(recorded.text);
    if (recorded.screen) replayScreen_ = *recorded.screen;
    seconds = recorded.seconds.value_or(seconds);
  }
  // The recorded size holds whatever the window's is.
  if (Canvas* canvas = scene_->GetSystem<Canvas>())
    canvas->SetScreenSize(replayScreen_.width, replayScreen_.height);
  return seconds;
}

bool PlaySession::StrikeDue() {
  if (replay_) return replayFrame_ && replayFrame_->strike;
  for (const LevelEvent& e : events_.ThisFrame())
    if (e.kind == LevelEvent::Kind::Started) levelStartedAt_ = scene_->time().GameTime();
  const std::vector<double>& at = options_.play.knockDownAt;
  if (nextStrike_ >= at.size() || !GameManager::gameStarted || GameManager::isPaused) return false;
  if (scene_->time().GameTime() - levelStartedAt_ < at[nextStrike_]) return false;
  ++nextStrike_;
  return true;
}

bool PlaySession::AfterFrame(long long frame, float seconds) {
  const bool strike = StrikeDue();
  if (strike)
    if (GameObject* holder = scene_->FindWithTag("gamemanager"))
      if (auto* game = holder->GetComponent<GameManager>()) game->PauseGame();
  if (recorder_) {
    const Input& input = Input::Of(*scene_);
    recorder_->Frame(frame, seconds, CanvasSize(*scene_), input.FrameEvents(), input.TypedText(),
                     strike);
  }
  if (invariants_) {
    const FrameFacts facts{frame, *scene_, *screen_, events_};
    if (const std::optional<std::string> broken = invariants_->Check(facts)) {
      std::fprintf(stderr, "swishline: broken at frame %lld (seed %llu): %s\n", frame,
                   static_cast<unsigned long long>(seed_), broken->c_str());
      broken_ = true;
    }
  }
  report_->AfterFrame(*scene_, *screen_, events_);
  events_.ClearFrame();
  const std::optional<int>& levels = options_.play.levels;
  const bool levelsDone = levels && report_->ended() >= *levels &&
                          (!screen_->HasPanels() || screen_->PanelsUp().Has(Panel::Menu));
  return !broken_ && !levelsDone && !(monkey_ && monkey_->Finished());
}

int PlaySession::End(long long frames) {
  Input& input = Input::Of(*scene_);
  if (bot_) input.RemoveSource(*bot_);
  if (monkey_) input.RemoveSource(*monkey_);
  if (recorder_) recorder_->End(frames);
  report_->Finish(*scene_);
  if (monkey_)
    std::printf("monkey: %lld gestures over %lld frames, seed %llu%s\n", monkey_->started(), frames,
                static_cast<unsigned long long>(seed_),
                broken_ ? ", a rule broke" : ", no rule broke");
  return broken_ ? 1 : 0;
}

}  // namespace swish
