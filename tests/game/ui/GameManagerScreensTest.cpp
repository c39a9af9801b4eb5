/*
 * Checks which panels GameManager shows on each screen and how passing or losing a level moves the
 * stored progress and fills the result screens. PlayAndPass() is the common path: it returns to
 * the menu, starts the level the store has next, passes it and waits until the result screen is
 * up. Progress is set through `data` before that call, and the panels, labels and stored values
 * are read after it. OfferTest adds priced skins for the unlock offer on the level-passed screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/FruitShopManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/game/StoredPrefs.h"
#include "tests/game/ui/ScreensFixture.h"

namespace swish {
namespace {

using testing::ScreensFixture;

class ScreensTest : public ScreensFixture {
 protected:
  void SetUp() override { StartScene(); }

  // The ten panels of the switch table, in its column order.
  std::vector<Ref<GameObject>> Panels() const {
    // The position in this list is the column in the table rows below, so a reordering here has to
    // be repeated in every row.
    const GameManager::Setup& s = manager->setup;
    return {s.menuCanvas,           s.gameCanvas1,      s.coinCanvas,      s.gameOverCanvas,
            s.levelPassedCanvas,    s.fruitShopCanvas,  s.knifeShopCanvas, s.bossFightCanvas,
            s.newEnvironmentCanvas, s.leaderBoardCanvas};
  }

  // Starts the level the store has next (race or duel) and passes it: a race by its fourth
  // score, a duel by a draw at the end of the countdown. The level-passed screen comes 3 s later.
  void PlayAndPass() {
    manager->GoToMenuUI();
    data->SetLevel(data->GetLvl() < 3 ? 3 : data->GetLvl());  // no tutorial
    manager->ShowTutorial();
    // Gives the result screen a score of 300 to show. In a duel neither side has a boss-fight
    // point, which makes the draw.
    manager->AddScore(300);
    if (GameManager::isVersusMode)
      manager->CheckIfLevelPassed();
    else
      manager->LevelPassed();
    // A little more than the 3 s delay, so the screen is up when the caller looks.
    Advance(3.1);
  }
};

TEST_F(ScreensTest, EachScreenSwitchesItsPanelsAsTheTableSays) {
  // 1 on, 0 off, '-' as it was.
  const std::pair<const char*, std::function<void(GameManager&)>> screens[] = {
      {"1010000000", [](GameManager& m) { m.GoToMenuUI(); }},
      {"01-00----0", [](GameManager& m) { m.StartGameUI(); }},
      {"00000--1-0", [](GameManager& m) { m.StartGameBossFightUI(); }},
      {"---1-----1", [](GameManager& m) { m.GameOverUI(); }},
      {"0010000-10", [](GameManager& m) { m.GoToNewEnvironmentUi(); }},
      {"00-0001--0", [](GameManager& m) { m.GoToKnifeShopUI(); }},
      {"00-001---0", [](GameManager& m) { m.GoToFruitShopUI(); }},
  };
  for (const auto& [row, show] : screens) {
    // A single starting state could not tell '-' from a fixed value, so each row runs from both.
    // With "---1-----1", panels 3 and 9 alone are shown after starting hidden, while all ten stay
    // shown after starting shown.
    for (const bool before : {false, true}) {
      SCOPED_TRACE(std::string(row) + (before ? " over all shown" : " over all hidden"));
      for (const Ref<GameObject>& panel : Panels()) panel->SetActive(before);
      show(*manager);
      const std::vector<Ref<GameObject>> panels = Panels();
      for (std::size_t i = 0; i < panels.size(); ++i) {
        const char want = row[i];
        const bool shown = want == '-' ? before : want == '1';
        EXPECT_EQ(Shown(panels[i]), shown) << "panel " << i;
      }
    }
  }
}

TEST_F(ScreensTest, AFreshStoreCyclesTwoRacesAndADuelThenANewEnvironment) {
  struct Pass {
    int slider;
    bool duelNext;
    bool newEnvironment;
    int environment;
  };
  // The rows run on one store and depend on their order. The count of 2 makes the next level a
  // duel; passing that duel brings the count to 3 and moves to environment 2, and the pass after
  // it counts from 1 again.
  const Pass passes[] = {
      {1, false, false, 1}, {2, true, false, 1}, {3, false, true, 2}, {1, false, false, 2}};
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.slider);
    PlayAndPass();
    EXPECT_EQ(manager->setup.subLevelSlider->value(), static_cast<float>(pass.slider));
    EXPECT_EQ(data->GetVersusMode(), pass.duelNext ? 1 : 0);
    EXPECT_EQ(Shown(manager->setup.newEnvironmentCanvas), pass.newEnvironment);
    // The new-environment screen replaces the level-passed screen and its leader board, so the two
    // are checked as opposites.
    EXPECT_EQ(Shown(manager->setup.levelPassedCanvas), !pass.newEnvironment);
    EXPECT_EQ(Shown(manager->setup.leaderBoardCanvas), !pass.newEnvironment);
    EXPECT_EQ(data->GeteExteriorLoadIndex(), pass.environment);
    EXPECT_EQ(data->GetSublevelPassedCount(), pass.slider);
    // Stays at 300 on all four passes, which shows that the score restarts with each level.
    EXPECT_EQ(Label(manager->setup.levelPassedScore), "Score 300");
  }
}

TEST_F(ScreensTest, TheFifthEnvironmentWrapsToTheFirst) {
  // Two sublevels passed and a duel next put the store one win away from leaving environment 5.
  data->SetExteriorLoadIndex(5);
  data->SetSubLevelPassedCount(2);
  data->SetVersusMode(1);
  PlayAndPass();
  EXPECT_TRUE(Shown(manager->setup.newEnvironmentCanvas));
  EXPECT_EQ(Picture(manager->setup.currentEnvironment), 5);
  EXPECT_EQ(Picture(manager->setup.nextEnvironment), 0);
  EXPECT_EQ(Picture(manager->setup.unlockedEnvironment), 0);
  EXPECT_EQ(data->GeteExteriorLoadIndex(), 1);
  // Read from the file as well, so the wrap is known to be saved and not just held by the data
  // manager.
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "exteriorindex"), "1");
}

TEST_F(ScreensTest, GameOverShowsTheOldBestAndTheShareOfTheTrackCleared) {
  // The race ends on 600, above this best, yet the screen has to show the 500 that stood before
  // it.
  data->SetScore(500);
  data->SetLevel(7);
  manager->ShowTutorial();
  manager->AddScore(300);
  manager->AddScore(300);
  manager->FinishGameOver();  // an opponent finished first
  Advance(3.1);
  EXPECT_TRUE(Shown(manager->setup.gameOverCanvas));
  EXPECT_EQ(Label(manager->setup.gameOverScore), "600");
  EXPECT_EQ(Label(manager->setup.gameOverBestScore), "Best 500");
  // Two scores make 50% and none makes 0% further down. The trailing space belongs to the label's
  // text.
  EXPECT_EQ(Label(manager->setup.gameOverPercentage), "50% Cleared ");
  EXPECT_FALSE(Shown(manager->setup.gameOverReviveObject)) << "a lost race cannot be revived";
  EXPECT_EQ(Label(manager->setup.gameOverTitle), "LEVEL FAILED");

  // The second race has no scores, so its 0% also shows that the share cleared starts again after
  // the menu.
  manager->GameOverGoToMenu();
  manager->ShowTutorial();
  manager->PauseGame();
  // The knock-down screen is awaited for 1.1 s, against 3.1 s for the lost race above.
  Advance(1.1);
  EXPECT_TRUE(Shown(manager->setup.gameOverCanvas));
  EXPECT_EQ(Label(manager->setup.gameOverPercentage), "0% Cleared ");
  EXPECT_TRUE(Shown(manager->setup.gameOverReviveObject)) << "a knock-down can";
  EXPECT_EQ(Label(manager->setup.gameOverTitle), "KNOCKED DOWN!");
}

// Skins 1 to 3 at 100, 200 and 400 coins, each picture told apart by its red channel; a passed
// level pays 100 before the offer is made.
class OfferTest : public ScreensTest {
 protected:
  // Prices and pictures go in before the base SetUp() starts the scene. The pictures are pushed in
  // id order, so a picture's index and its red value both equal the skin id.
  void SetUp() override {
    FruitShopManager& shop = *manager->setup.fruitShopManager;
    shop.setup.skinPrices = {0, 100, 200, 400};
    for (std::uint8_t id = 0; id < 4; ++id)
      manager->setup.fruitSkinSprites.push_back(Sprite::Gradient({id, 0, 0, 255}, {}));
    ScreensTest::SetUp();
  }
  bool Offered() const {
    // Exactly one of the two objects may be visible, and every call checks this along with giving
    // its answer.
    EXPECT_NE(Shown(manager->setup.levelPassedCanvasUnlockObject),
              Shown(manager->setup.levelPassedCanvasContinueObject));
    return Shown(manager->setup.levelPassedCanvasUnlockObject);
  }
};

TEST_F(OfferTest, TheFirstSkinCheaperThanTheCoinsIsOfferedElseContinue) {
  // 250 coins cover skin 1 at 100 and skin 2 at 200; the lower id is the one offered.
  data->SetGemCount(150);  // 250 after the pass
  PlayAndPass();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(Label(manager->setup.unlockedSkinPrice), "100");
  EXPECT_EQ(manager->setup.unlockedSkinImage->setup.sprite.top.r, 1);

  // Pays 100 of the 250 and also leads back to the menu.
  manager->setup.fruitShopManager->UnlockSkin();  // 150 left: skin 2 costs more
  EXPECT_TRUE(Shown(manager->setup.menuCanvas));
  // Skin 1 is owned by now, and 200 coins against a price of 200 bring no offer, so the comparison
  // is strict. The shop itself may differ: this rule concerns the offer.
  data->SetGemCount(100);  // 200 after the pass: exactly skin 2's price
  PlayAndPass();
  EXPECT_FALSE(Offered());

  data->SetGemCount(10000);
  manager->GoToFruitShopUI();
  // Skin 1 came from the unlock above, so these two complete the set and leave nothing to offer,
  // however many coins remain.
  for (const int id : {2, 3}) manager->setup.fruitShopManager->OnSkinButtonClick(id);
  PlayAndPass();
  EXPECT_FALSE(Offered()) << "every skin owned";
}

TEST_F(ScreensTest, TheHapticsButtonTogglesAndShowsItsDisabler) {
  manager->TapticButtonClick();
  EXPECT_FALSE(GameManager::tapticStatus);
  EXPECT_TRUE(Shown(manager->setup.tapticButtonDisabler));
  manager->TapticButtonClick();
  EXPECT_TRUE(GameManager::tapticStatus);
  EXPECT_FALSE(Shown(manager->setup.tapticButtonDisabler));
  // Toggling leaves no row under this key in the store.
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "tapticstatus"), std::nullopt);
}

TEST_F(ScreensTest, AFingerIsOverAButtonOnlyInTheFrameItTouchesDown) {
  GameObject& object = fixture.scene.CreateGameObject("StartButton");
  // The panel covers the whole 540 by 960 screen set below, so the press at 100, 100 is sure to
  // land on the button.
  object.AddComponent<Panel>().setup.rect = RectTransform::At({0, 0}, {0, 0}, {540, 960});
  object.AddComponent<Button>();
  // The scene has already started, so an object added now has to be woken by hand.
  fixture.scene.Wake(object);
  Canvas::Of(fixture.scene).SetScreenSize(540, 960);
  Input& input = Input::Of(fixture.scene);
  Press(input, {100, 100}, 7);
  Step();
  EXPECT_TRUE(GameManager::IsPointerOverWidget(fixture.scene));
  // The finger has not been lifted, but this frame no longer contains the touch-down, so the
  // answer turns false.
  Step();
  EXPECT_FALSE(GameManager::IsPointerOverWidget(fixture.scene)) << "held still";
}

}  // namespace
}  // namespace swish
