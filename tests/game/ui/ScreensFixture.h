#pragma once
// The match fixture with every panel, label and picture the screens write: the shops' and the
// new-environment panels, the combo bar, the level-passed panel's slider, pictures and offer,
// the haptics disabler, the revive control and the standings board. The environment pictures
// are plain sprites told apart by their top colour: entry n has red channel n.
#include <vector>

#include "game/ui/LeaderBoardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "tests/game/MatchFixture.h"

namespace swish::testing {

class ScreensFixture : public MatchFixture {
 protected:
  ScreensFixture() {
    Scene& scene = fixture.scene;
    GameManager::Setup& s = manager->setup;
    for (Ref<GameObject>* panel :
         {&s.fruitShopCanvas, &s.knifeShopCanvas, &s.newEnvironmentCanvas,
          &s.levelPassedCanvasUnlockObject, &s.levelPassedCanvasContinueObject,
          &s.tapticButtonDisabler, &s.gameOverReviveObject}) {
      GameObject& object = scene.CreateGameObject("Panel");
      object.SetActive(false);
      *panel = RefTo(object);
    }
    for (Ref<Text>* label : {&s.levelPassedScore, &s.unlockedSkinPrice, &s.gameOverTitle})
      *label = RefTo(scene.CreateGameObject("Label").AddComponent<Text>());
    for (Ref<Image>* image :
         {&s.currentEnvironment, &s.nextEnvironment, &s.unlockedEnvironment, &s.unlockedSkinImage})
      *image = RefTo(scene.CreateGameObject("Image").AddComponent<Image>());
    for (int n = 0; n <= 5; ++n)
      s.levelPassedEnvironmentImages.push_back(
          Sprite::Gradient({static_cast<std::uint8_t>(n), 0, 0, 255}, {0, 0, 0, 255}));

    GameObject& sliderObject = scene.CreateGameObject("SubLevelSlider");
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.setup.minValue = 1.0f;
    slider.setup.maxValue = 3.0f;
    slider.setup.fillRect =
        RefTo(scene.CreateGameObject("Fill", &sliderObject.transform()).AddComponent<Panel>());
    s.subLevelSlider = RefTo(slider);

    GameObject& boardObject = scene.CreateGameObject("LeaderBoard");
    board = &boardObject.AddComponent<LeaderBoardManager>();
    for (int row = 0; row < 5; ++row) {
      board->setup.nameTexts.push_back(RefTo(scene.CreateGameObject("Name").AddComponent<Text>()));
      board->setup.coinTexts.push_back(RefTo(scene.CreateGameObject("Coins").AddComponent<Text>()));
    }
    board->setup.playerController = s.playerController;
    s.leaderBoardManager = RefTo(*board);
  }

  // Which environment picture an image shows.
  static int Picture(const Ref<Image>& image) { return image->setup.sprite.top.r; }

  LeaderBoardManager* board = nullptr;
};

}  // namespace swish::testing
