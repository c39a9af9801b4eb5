// The game's invariants, checked after every frame of a monkey's or a bot's run.
#include <cmath>
#include <unordered_set>

#include "app/bot/Invariant.h"
#include "app/bot/LevelEvents.h"
#include "game/flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"

namespace swish {

std::optional<std::string> InvariantChecker::Check(const FrameFacts& facts) {
  for (const auto& invariant : invariants_)
    if (std::string broken = invariant->Check(facts); !broken.empty())
      return std::string(invariant->Name()) + ": " + broken;
  return std::nullopt;
}

namespace {

// The level a coin row pays at most this much per coin object; purchases and level rewards
// are told apart by what else happened in the frame.
constexpr int kLevelReward = 100;

int StoredInt(const Scene& scene, const char* key, int missing) {
  const SettingsStore* store = scene.services().settings;
  return store ? store->GetInt(key, missing) : missing;
}

std::string StoredText(const Scene& scene, const char* key) {
  const SettingsStore* store = scene.services().settings;
  return store ? store->GetString(key) : std::string();
}

int CountTagged(const Scene& scene, std::string_view tag) {
  int count = 0;
  for (const GameObject* object : scene.Objects())
    if (object->CompareTag(tag)) ++count;
  return count;
}

// The coin count is never negative, and changes only by a collected coin, a passed level or a
// purchase (which also adds to an owned list).
class CoinsInvariant : public Invariant {
 public:
  const char* Name() const override { return "coins"; }

  std::string Check(const FrameFacts& facts) override {
    const int gems = StoredInt(facts.scene, "Gems", 0);
    if (gems < 0) return "the coin count is " + std::to_string(gems);
    if (seen_ && gems == gems_) return {};
    // The owned lists are read only when the coins change: a purchase changes both at once.
    const std::string owned =
        StoredText(facts.scene, "skinids") + "/" + StoredText(facts.scene, "fruitids");
    const bool first = !seen_;
    const int before = gems_;
    const bool bought = owned != owned_;
    seen_ = true;
    gems_ = gems;
    owned_ = owned;
    if (first) return {};

    const int change = gems - before;
    const int rewards = kLevelReward * facts.events.PassedThisFrame();
    if (change < 0 && bought) return {};
    const int fromCoins = change - rewards;
    // A coin pays one; no more can be collected in a frame than there are coins.
    if (fromCoins >= 0 && fromCoins <= CountTagged(facts.scene, "coin")) return {};
    return "the coin count went from " + std::to_string(before) + " to " + std::to_string(gems) +
           " with " + std::to_string(facts.events.PassedThisFrame()) + " level(s) passed" +
           (bought ? " and a purchase" : " and no purchase");
  }

 private:
  bool seen_ = false;
  int gems_ = 0;
  std::string owned_;
};

// The panels up form one of the screens the flow shows: `required` all up, nothing else up but
// what `optional` allows.
struct ScreenShape {
  const char* name;
  PanelSet required;
  PanelSet optional;
};

PanelSet Panels(std::initializer_list<Panel> panels) {
  PanelSet set;
  for (Panel p : panels) set = set.With(p);
  return set;
}

const std::vector<ScreenShape>& FlowScreens() {
  using P = Panel;
  static const std::vector<ScreenShape> screens = {
      {"menu", Panels({P::Menu, P::Coin}), Panels({P::Tutorial})},
      {"outfit shop", Panels({P::KnifeShop}), Panels({P::Coin})},
      {"ball-skin shop", Panels({P::FruitShop}), Panels({P::Coin, P::KnifeShop})},
      {"race", Panels({P::Game}), Panels({P::Coin})},
      // Revive shows the game panel, which a duel leaves up under its own.
      {"duel", Panels({P::BossFight}), Panels({P::Game, P::Coin})},
      {"game over", Panels({P::Game, P::GameOver, P::LeaderBoard}), Panels({P::Coin})},
      {"duel over", Panels({P::BossFight, P::GameOver, P::LeaderBoard}),
       Panels({P::Game, P::Coin})},
      {"level passed", Panels({P::LevelPassed, P::LeaderBoard}), Panels({P::Coin})},
      {"new environment", Panels({P::NewEnvironment, P::Coin}), {}},
  };
  return screens;
}

class ScreensInvariant : public Invariant {
 public:
  const char* Name() const override { return "screens"; }

  std::string Check(const FrameFacts& facts) override {
    if (!facts.screen.HasPanels()) return {};
    const PanelSet up = facts.screen.PanelsUp();
    for (const ScreenShape& shape : FlowScreens())
      if ((up.bits & ~shape.optional.bits) == shape.required.bits) return {};
    return Describe(up) + " is none of the screens";
  }
};

// In a level, some throw (a ball moving), score or screen change within 60 s of game time.
class NeverStuckInvariant : public Invariant {
 public:
  static constexpr double kLongestQuiet = 60.0;

  const char* Name() const override { return "never stuck"; }

  std::string Check(const FrameFacts& facts) override {
    const double now = facts.scene.time().GameTime();
    const bool playing = GameManager::gameStarted && !GameManager::isPaused;
    std::string state = Describe(facts.screen.PanelsUp()) + ScoreLabels(facts.scene);
    bool moved = false;
    std::vector<Vec3> balls;
    for (const char* tag : {"ball", "enemyball"})
      for (GameObject* ball : facts.scene.FindGameObjectsWithTag(tag))
        balls.push_back(ball->transform().Position());
    if (balls.size() != balls_.size()) {
      moved = true;
    } else {
      for (std::size_t i = 0; i < balls.size() && !moved; ++i)
        moved = glm::length(balls[i] - balls_[i]) > 1e-3f;
    }
    balls_ = std::move(balls);
    if (!playing || moved || state != state_) lastProgress_ = now;
    state_ = std::move(state);
    if (now - lastProgress_ <= kLongestQuiet) return {};
    lastProgress_ = now;  // said once per quiet spell
    return "no throw, score or screen change for " +
           std::to_string(static_cast<int>(kLongestQuiet)) + " s of game time in a level";
  }

 private:
  std::string ScoreLabels(Scene& scene) {
    if (!game_)
      if (GameObject* holder = scene.FindWithTag("gamemanager"))
        if (auto* found = holder->GetComponent<GameManager>()) game_ = RefTo(*found);
    GameManager* game = game_.get();
    if (!game) return {};
    std::string labels;
    for (const Ref<Text>& label :
         {game->setup.scoreText, game->setup.bossFightYourScore, game->setup.bossFightBossScore})
      if (Text* text = label.get()) labels += "|" + text->text();
    return labels;
  }

  Ref<GameManager> game_;
  double lastProgress_ = 0.0;
  std::string state_;
  std::vector<Vec3> balls_;
};

// Time stands still only for the knock-down, with the game-over panel up.
class PausedInvariant : public Invariant {
 public:
  const char* Name() const override { return "paused"; }

  std::string Check(const FrameFacts& facts) override {
    if (facts.scene.time().TimeScale() > 0.0f) return {};
    if (!GameManager::isPaused) return "time stands still with no knock-down";
    if (facts.screen.HasPanels() && !facts.screen.PanelsUp().Has(Panel::GameOver))
      return "time stands still without the game-over panel, under " +
             Describe(facts.screen.PanelsUp());
    return {};
  }
};

// What a level build placed is gone by the build after it: at each level start, nothing made
// during play before the previous level start may still be there. The objects that the first
// two level starts share are the scene's own (made while it started) and stay.
class NothingLeftOverInvariant : public Invariant {
 public:
  const char* Name() const override { return "nothing left over"; }

  std::string Check(const FrameFacts& facts) override {
    if (firstFrame_) {
      firstFrame_ = false;
      for (GameObject* object : facts.scene.Objects()) sceneOwn_.push_back(RefTo(*object));
    }
    bool started = false;
    for (const LevelEvent& e : facts.events.ThisFrame())
      started = started || e.kind == LevelEvent::Kind::Started;
    if (!started) return {};
    // By the scene's own objects still there: a gone one's address may serve a new object.
    std::unordered_set<const GameObject*> own;
    for (const Ref<GameObject>& object : sceneOwn_)
      if (object) own.insert(object.get());

    ++levelStarts_;
    std::string broken;
    int left = 0;
    const GameObject* example = nullptr;
    for (const Ref<GameObject>& earlier : previous_) {
      GameObject* object = earlier.get();
      if (!object || !object->IsAlive()) continue;
      if (levelStarts_ == 2) {
        // Made while the scene started, after it was built: the scene's own too.
        sceneOwn_.push_back(earlier);
        own.insert(object);
      } else if (!own.contains(object)) {
        ++left;
        if (!example) example = object;
      }
    }
    if (left > 0)
      broken = std::to_string(left) + " object(s) made for an earlier level are still there, " +
               "such as \"" + example->name() + "\" (tag \"" + example->tag() + "\")";
    previous_.clear();
    for (GameObject* object : facts.scene.Objects())
      if (!own.contains(object)) previous_.push_back(RefTo(*object));
    return broken;
  }

 private:
  bool firstFrame_ = true;
  int levelStarts_ = 0;
  std::vector<Ref<GameObject>> sceneOwn_;
  // Held weakly: an object destroyed since reads as gone.
  std::vector<Ref<GameObject>> previous_;
};

}  // namespace

void AddGameInvariants(InvariantChecker& checker) {
  checker.Add(std::make_unique<CoinsInvariant>());
  checker.Add(std::make_unique<ScreensInvariant>());
  checker.Add(std::make_unique<NeverStuckInvariant>());
  checker.Add(std::make_unique<PausedInvariant>());
  checker.Add(std::make_unique<NothingLeftOverInvariant>());
}

}  // namespace swish
