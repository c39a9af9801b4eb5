/*
 * The constructor builds the whole match before the scene starts and links it through the setup
 * fields, which refer to objects the scene owns. A test can change those fields or the store
 * first, then call StartScene, then Advance or Step, and read results through Label, Shown and the
 * services. PlayerRig supplies the thrower and FillTinyTrack the level templates; the fixture then
 * ties the thrower and the match to each other. The game's statics are shared by the whole
 * process, so they are reset before building and again at the end.
 */
#pragma once
// A small headless match: DataManager on a real SQLite file, a GameManager wired to the player's
// holder and figure, four race opponents, the duel opponent, the camera animator, and the panels
// and labels the match writes; JSON-lines analytics and a memory log beside it. Tests step game
// time frame by frame and read the labels, the panels, the store and the analytics lines.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "game/progress/FruitShopManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/GameServices.h"
#include "tests/game/PlayerRig.h"
#include "tests/game/TinyTrack.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {

class MatchFixture : public ::testing::Test {
 protected:
  MatchFixture() {
    // Must come before any object is built, so that nothing left by an earlier test in this
    // process reaches this match.
    ResetGameStatics();
    Scene& scene = fixture.scene;

    GameObject& dataObject = scene.CreateGameObject("DataManager");
    dataObject.SetTag("datamanager");
    data = &dataObject.AddComponent<DataManager>();

    GameObject& player = scene.CreateGameObject("Player");
    player.SetTag("player");
    GameObject& wrapper = scene.CreateGameObject("PlayerWrapper", &player.transform());
    wrapper.transform().SetPosition(Vec3(0.0f, 0.0f, 30.5f));
    GameObject& skins = scene.CreateGameObject("SkinWrapper", &wrapper.transform());
    // The switched-off figure is created ahead of the worn one, so code that simply takes the
    // first child of the skin wrapper gets the wrong figure.
    GameObject& spare = scene.CreateGameObject("SpareFigure", &skins.transform());
    spare.SetActive(false);
    figure = &scene.CreateGameObject("WornFigure", &skins.transform());
    figure->transform().SetLocalPosition(kFigurePose);
    figure->AddComponent<Animator>();

    GameObject& managerObject = scene.CreateGameObject("GameManager");
    managerObject.SetTag("gamemanager");
    manager = &managerObject.AddComponent<GameManager>();
    GameManager::Setup& s = manager->setup;
    s.dataManager = RefTo(*data);
    // The rig can only be built once these objects exist. It adds the missing PlayerController to
    // the player and reuses the Animator already on the figure.
    rig.emplace(scene, *data, player, wrapper, *figure);
    s.playerController = RefTo(*rig->controller);
    // The rig knows nothing of a match, so this link back to the manager is made here.
    rig->controller->setup.gameManager = RefTo(*manager);
    s.playerWrapper = RefTo(wrapper);
    s.skinWrapper = RefTo(skins);
    s.cameraAnimator = RefTo(scene.CreateGameObject("CameraRig").AddComponent<Animator>());
    // Replaces the camera animator the rig made for itself, so the controller and the manager
    // drive the same one.
    rig->controller->setup.cameraAnimator = s.cameraAnimator;
    s.mainTimer = 30.0f;
    FillTinyTrack(s);
    // Both lists are filled in the same pass, so enemyWrappers[i] and enemies[i] belong to the
    // same opponent. The controller on the thrower is reached through its object.
    for (int i = 1; i <= 4; ++i) {
      GameObject& holder = scene.CreateGameObject("EnemyWrapper" + std::to_string(i));
      s.enemyWrappers.push_back(RefTo(holder.AddComponent<EnemyWrapperController>()));
      GameObject& thrower = scene.CreateGameObject("Enemy", &holder.transform());
      thrower.AddComponent<EnemyController>();
      s.enemies.push_back(RefTo(thrower));
    }
    // Unlike a race opponent, the duel opponent carries both controllers on one object, and it
    // begins switched off.
    GameObject& versusHolder = scene.CreateGameObject("VersusEnemyWrapper");
    versusHolder.SetActive(false);
    s.versusEnemyObjectWrapper = RefTo(versusHolder);
    s.versusEnemyWrapperController = RefTo(versusHolder.AddComponent<EnemyWrapperController>());
    s.versusEnemyController = RefTo(versusHolder.AddComponent<EnemyController>());

    // Every panel starts hidden, so a panel that Shown reports was switched on by the game. They
    // share one name; tell them apart by their setup field.
    for (Ref<GameObject>* panel :
         {&s.tutorialCanvas, &s.menuCanvas, &s.gameCanvas1, &s.coinCanvas, &s.gameOverCanvas,
          &s.levelPassedCanvas, &s.bossFightCanvas, &s.leaderBoardCanvas}) {
      GameObject& object = scene.CreateGameObject("Panel");
      object.SetActive(false);
      *panel = RefTo(object);
    }
    for (Ref<Text>* label :
         {&s.gemCountText, &s.scoreText, &s.levelPassedBestScore, &s.gameCanvasLevelText,
          &s.timerText, &s.bossFightYourScore, &s.bossFightBossScore, &s.gameOverScore,
          &s.gameOverBestScore, &s.gameOverPercentage, &s.multiplyText})
      *label = RefTo(scene.CreateGameObject("Label").AddComponent<Text>());
    s.feverSliderFillImage = RefTo(scene.CreateGameObject("ComboBar").AddComponent<Image>());

    // This knife shop is not rig->shop: the manager refers to this one, which has no outfits,
    // while the player controller refers to the rig's, which has two.
    GameObject& shops = scene.CreateGameObject("Shops");
    auto& knifeShop = shops.AddComponent<KnifeShopManager>();
    knifeShop.setup.dataManager = RefTo(*data);
    knifeShop.setup.gameManager = RefTo(*manager);
    s.knifeShopManager = RefTo(knifeShop);
    auto& fruitShop = shops.AddComponent<FruitShopManager>();
    fruitShop.setup.dataManager = RefTo(*data);
    fruitShop.setup.gameManager = RefTo(*manager);
    s.fruitShopManager = RefTo(fruitShop);
  }
  // This body runs before the members are destroyed, so the scene still exists while the statics
  // are reset.
  ~MatchFixture() override { ResetGameStatics(); }

  // Starts the scene and runs its first frame, in which the match controller shows the menu.
  void StartScene() {
    fixture.scene.Start();
    fixture.Step();
  }
  void Advance(double seconds) { fixture.Advance(seconds); }
  void Step(int frames = 1) { fixture.Step(frames); }

  static const std::string& Label(const Ref<Text>& label) { return label->text(); }
  static bool Shown(const Ref<GameObject>& panel) { return panel->activeSelf(); }

  static constexpr Vec3 kFigurePose{0.0f, 0.2f, 0.0f};

  // Declared before the scene, which receives raw pointers into it; members are destroyed in
  // reverse order, so the store and the log outlast the scene.
  GameServices services;
  SceneFixture fixture{services.services()};
  DataManager* data = nullptr;
  GameManager* manager = nullptr;
  GameObject* figure = nullptr;
  std::optional<PlayerRig> rig;  // the player's thrower, fully wired
};

}  // namespace swish::testing
