/*
 * Follows at most one open level: a Started event opens it, and an end event, another start, the
 * menu or the end of the run closes it. Close does the counting and printing, then empties open_,
 * so a second end event for the same level is ignored.
 */
#include "app/bot/LevelReport.h"

#include "app/bot/LevelEvents.h"
#include "app/bot/ScreenReader.h"
#include "game/flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/services/SettingsStore.h"

namespace swish {

namespace {

int Stored(const Scene& scene, const char* key, int missing) {
  const SettingsStore* store = scene.services().settings;
  return store ? store->GetInt(key, missing) : missing;
}

int LevelScore(const Scene& scene) {
  GameObject* holder = scene.FindWithTag("gamemanager");
  GameManager* game = holder ? holder->GetComponent<GameManager>() : nullptr;
  return game ? game->GetLevelScore() : 0;
}

}  // namespace

void LevelReport::AfterFrame(Scene& scene, ScreenReader& screen, const LevelEvents& events) {
  for (const LevelEvent& e : events.ThisFrame()) {
    if (e.kind == LevelEvent::Kind::Started) {
      if (open_) Close(scene, "left");
      // Mode and environment are copied now because the line is printed at the end, when the
      // globals and settings may have moved on.
      open_ = OpenLevel{e.level, GameManager::isVersusMode, Stored(scene, "exteriorindex", 1)};
      ++played_;
    } else if (open_) {
      // Printed after the frame, so the coins include the level's reward.
      Close(scene, e.completed ? "passed" : "lost");
    }
  }
  // Back at the menu with the level undecided: left through the game-over panel.
  if (open_ && screen.HasPanels() && screen.PanelsUp().Has(Panel::Menu)) Close(scene, "left");
}

// Needs open_ set, and result must be one of the three words below, or the level would be printed
// but not counted.
void LevelReport::Close(Scene& scene, const char* result) {
  const std::string outcome = result;
  if (outcome == "passed") ++passed_;
  if (outcome == "lost") ++lost_;
  if (outcome == "left") ++left_;
  if (!out_) {
    open_.reset();
    return;
  }
  std::fprintf(out_, "level %d %s environment %d: %s, score %d, coins %d\n", open_->level,
               open_->duel ? "duel" : "race", open_->environment, result, LevelScore(scene),
               Stored(scene, "Gems", 0));
  std::fflush(out_);
  open_.reset();
}

void LevelReport::Finish(Scene& scene) {
  // Closed before the summary so the totals agree: with 9 started and 8 ended, left_ grows by one
  // and ended() reaches 9.
  if (open_) Close(scene, "left");
  if (!out_) return;
  std::fprintf(out_,
               "levels: %d played, %d passed, %d lost, %d left; next level %d, coins %d, best "
               "score %d\n",
               played_, passed_, lost_, left_, Stored(scene, "Level", 1), Stored(scene, "Gems", 0),
               Stored(scene, "High Score", 0));
  std::fflush(out_);
}

}  // namespace swish
