#include "app/bot/Bot.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"

namespace swish {

namespace {

// Frames a player takes to take in a new screen before touching it.
constexpr int kLookMin = 20, kLookMax = 45;
// After a release: the next press waits for the swing (its reset cuts a charge begun within
// 0.6 s) and for the ball to come down, at most this long.
constexpr int kAfterReleaseMin = 40;
constexpr int kBallFlightMax = 150;
// The figure stands still this many frames before the bot aims from where it stands.
constexpr int kStandStill = 12;
// A hold that has not found its arc by then lets go anyway.
constexpr int kLongestHold = 300;
// How far off along the track a throw aims (one standard deviation, metres) at skill 0; it
// falls with the square of the skill's shortfall: 0.16 m at 0.8, a sure hand's wobble.
constexpr double kMissAtSkillZero = 4.0;

const char* const kNames[] = {"Ace", "Mira", "Jojo", "Tex", "Kai", "Nell", "Rudi", "Sam"};

}  // namespace

Bot::Bot(Scene& scene, std::uint64_t seed, double skill)
    : scene_(scene),
      screen_(scene),
      aim_(scene),
      random_(seed ^ 0x626f74ull),
      skill_(std::clamp(skill, 0.0, 1.0)) {}

int Bot::Between(int a, int b) { return random_.Range(a, b + 1); }

void Bot::Plan(int inFrames, PointerEvent event) {
  planned_.push_back({static_cast<int>(frame_) + inFrames, event, {}});
  std::stable_sort(planned_.begin(), planned_.end(),
                   [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
}

void Bot::PlanText(int inFrames, std::string text) {
  planned_.push_back({static_cast<int>(frame_) + inFrames, std::nullopt, std::move(text)});
  std::stable_sort(planned_.begin(), planned_.end(),
                   [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
}

void Bot::Tap(const Control& control) {
  const int up = Between(2, 5);
  Plan(0, {PointerEvent::Kind::Down, -1, control.centre});
  Plan(up, {PointerEvent::Kind::Up, -1, control.centre});
  busyUntil_ = static_cast<int>(frame_) + up + Between(kLookMin, kLookMax);
}

void Bot::Feed(Input& input) {
  ++frame_;
  aim_.Observe();
  if (GameObject* player = scene_.FindWithTag("player")) {
    const Vec3 at = player->transform().Position();
    if (glm::length(at - lastPlayer_) > 1e-4f) playerStillSince_ = frame_;
    lastPlayer_ = at;
  }
  ballFlying_ = false;
  for (GameObject* ball : scene_.FindGameObjectsWithTag("ball")) {
    const Vec3 at = ball->transform().Position();
    const auto last = lastBalls_.find(ball);
    ballFlying_ = ballFlying_ || (at.y > 1.0f && last != lastBalls_.end() &&
                                  glm::length(at - last->second) > 1e-3f);
    lastBalls_[ball] = at;
  }
  const PanelSet panels = screen_.PanelsUp();
  if (!(panels == lastPanels_)) {
    if (panels.Has(Panel::Menu) && !lastPanels_.Has(Panel::Menu) &&
        !lastPanels_.Has(Panel::KnifeShop) && !lastPanels_.Has(Panel::FruitShop)) {
      ++menuVisits_;  // a new visit; coming back from a shop goes on with the same one
      errand_ = 0;
      revived_ = false;
    }
    lastPanels_ = panels;
    panelsSince_ = frame_;
  }

  if (holding_)
    Throw(input);
  else if (planned_.empty() && frame_ >= busyUntil_ && frame_ - panelsSince_ >= kLookMin)
    Decide();

  while (!planned_.empty() && planned_.front().frame <= frame_) {
    const Planned step = planned_.front();
    planned_.pop_front();
    if (step.event) input.Push(*step.event);
    if (!step.text.empty()) input.PushText(step.text);
  }
}

bool Bot::Decide() {
  Input& input = Input::Of(scene_);
  if (!screen_.HasPanels()) return GameManager::gameStarted && InLevel(input);
  const PanelSet up = screen_.PanelsUp();
  const auto tapIfUp = [&](const char* name) {
    const std::optional<Control> control = screen_.Find(name);
    if (control) Tap(*control);
    return control.has_value();
  };
  if (up.Has(Panel::Tutorial)) return tapIfUp("TutorialButton");
  if (up.Has(Panel::NewEnvironment)) return tapIfUp("NewEnvironmentContinueButton");
  if (up.Has(Panel::LevelPassed)) return tapIfUp("UnlockButton") || tapIfUp("ContinueButton");
  if (up.Has(Panel::GameOver)) {
    // Knocked down: get up and play on, once a level; a second knock-down or a lost level goes
    // back to the menu.
    if (GameManager::isPaused && !revived_ && tapIfUp("ReviveButton")) {
      revived_ = true;
      return true;
    }
    return tapIfUp("GameOverMenuButton");
  }
  if (up.Has(Panel::KnifeShop)) return InShop(Panel::KnifeShop);
  if (up.Has(Panel::FruitShop)) return InShop(Panel::FruitShop);
  if (up.Has(Panel::Menu)) return AtMenu();
  if (up.Has(Panel::Game) || up.Has(Panel::BossFight)) return InLevel(input);
  return false;
}

bool Bot::AtMenu() {
  // The errands of a visit, in order: a name the first time, haptics every fourth visit, a
  // shop every third (outfits and ball skins in turn), then the start control.
  while (errand_ < 3) {
    const int errand = errand_++;
    if (errand == 0 && !namedOnce_) {
      InputField* field = screen_.NameField();
      const std::optional<Control> control = screen_.Find("NameInputField");
      if (!field || !control || !field->text().empty()) continue;
      namedOnce_ = true;
      Tap(*control);
      const std::string name = kNames[Between(0, static_cast<int>(std::size(kNames)) - 1)];
      int at = 8;
      for (const char c : name) PlanText(at += Between(4, 9), std::string(1, c));
      PlanText(at += Between(6, 12), "\n");
      busyUntil_ = static_cast<int>(frame_) + at + Between(kLookMin, kLookMax);
      return true;
    }
    if (errand == 1 && menuVisits_ % 4 == 2) {
      if (const std::optional<Control> control = screen_.Find("TapticButton")) {
        Tap(*control);
        return true;
      }
    }
    if (errand == 2 && menuVisits_ % 3 == 2) {
      const char* shop = menuVisits_ % 6 == 2 ? "KnifeShopButton" : "FruitShopButton";
      if (const std::optional<Control> control = screen_.Find(shop)) {
        shopTaps_ = 0;
        Tap(*control);
        return true;
      }
    }
  }
  if (const std::optional<Control> start = screen_.Find("StartButton")) {
    Tap(*start);
    return true;
  }
  return false;
}

bool Bot::InShop(Panel shop) {
  const bool knives = shop == Panel::KnifeShop;
  // A couple of items tapped: the shop sells what the coins cover and ignores the rest.
  if (shopTaps_ < 2) {
    const std::vector<Control> items =
        screen_.FindAll(knives ? "KnifeSkinButton" : "FruitSkinButton");
    if (!items.empty()) {
      ++shopTaps_;
      Tap(items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))]);
      return true;
    }
  }
  const std::optional<Control> back =
      screen_.Find(knives ? "KnifeShopBackButton" : "FruitShopBackButton");
  if (!back) return false;
  Tap(*back);
  return true;
}

bool Bot::InLevel(Input& input) {
  if (!GameManager::gameStarted) return false;
  if (frame_ - releasedAt_ < kAfterReleaseMin) return false;
  if (frame_ - playerStillSince_ < kStandStill) return false;
  // Our ball still on its way: watch it come down first.
  if (ballFlying_ && frame_ - releasedAt_ < kBallFlightMax) return false;

  const Vec2 size = screen_.ScreenSize();
  const std::optional<Vec2> at = screen_.PlayArea(Vec2(size.x * 0.5f, size.y * 0.72f));
  if (!at) return false;
  missBy_ =
      static_cast<float>(random_.Normal(0.0, kMissAtSkillZero * (1.0 - skill_) * (1.0 - skill_)));
  holding_ = true;
  holdAt_ = *at;
  holdFrames_ = 0;
  aim_.NewHold();
  input.Push({PointerEvent::Kind::Down, -1, holdAt_});
  return true;
}

void Bot::Throw(Input& input) {
  ++holdFrames_;
  const bool over = !GameManager::gameStarted;
  // The first frames show no arc yet: the charge starts from nothing.
  if (!over && holdFrames_ < 3) return;
  if (!over && holdFrames_ < kLongestHold && !aim_.ReleaseNow(missBy_)) return;
  input.Push({PointerEvent::Kind::Up, -1, holdAt_});
  holding_ = false;
  releasedAt_ = frame_;
}

}  // namespace swish
