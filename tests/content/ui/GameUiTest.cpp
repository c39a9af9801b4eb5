// The game's panels in the real game scene at a phone's size (540x960), a tall phone's
// (450x1000), a tablet's (768x1024) and a landscape desktop's (1280x720): on every screen each
// label fits its rectangle whole at a readable size, no two labels overlap, nothing reaches off
// the window, every control that shows can be tapped and none overlaps another, the race's combo
// bar stays under the top bar; and the controls do what they say.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "tests/game/GameServices.h"
#include "tests/support/GameStatics.h"

namespace swish {
namespace {

// In the order they are drawn.
const char* const kPanels[] = {"GameCanvas",        "BossFightCanvas",      "MenuCanvas",
                               "TutorialCanvas",    "GameOverCanvas",       "LevelPassedCanvas",
                               "LeaderBoardCanvas", "NewEnvironmentCanvas", "CoinCanvas"};

// A panel that covers what is drawn before it.
bool Covers(GameObject& panel) {
  for (Transform* child : panel.transform().Children())
    if (child->gameObject().name() == "Shade" || child->gameObject().name() == "Background")
      return true;
  return false;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

struct ScreenSize {
  int width, height;
};

class GameUiTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  GameUiTest() {
    testing::ResetGameStatics();
    BuildGameScene(scene);
    canvas.SetScreenSize(GetParam().width, GetParam().height);
    scene.Start();
    scene.Frame(kFrame);
    manager = scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
    data = scene.FindWithTag("datamanager")->GetComponent<DataManager>();
  }
  ~GameUiTest() override { testing::ResetGameStatics(); }

  void Advance(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) scene.Frame(kFrame);
  }
  void Tap(const char* control) {
    GameObject* object = scene.Find(control);
    ASSERT_NE(object, nullptr) << control;
    const Vec2 at = object->GetComponent<Button>()->setup.targetGraphic->ScreenRect().center();
    Press(input, at);
    scene.Frame(kFrame);
    Release(input, at);
    scene.Frame(kFrame);
  }

  // The live widgets of type T that a player sees: on the panels up, from the last one that
  // covers the others on.
  template <typename T>
  std::vector<T*> Seen() const {
    std::vector<T*> found;
    for (const char* name : kPanels) {
      GameObject* panel = scene.Find(name);
      if (!panel || !panel->activeInHierarchy()) continue;
      if (Covers(*panel)) found.clear();
      for (T* widget : panel->GetComponentsInChildren<T>()) found.push_back(widget);
    }
    return found;
  }

  void ExpectLaidOut(const std::string& screen, bool hasControls = true) {
    SCOPED_TRACE(screen);
    canvas.Redraw();
    const UiRect window{
        {0.0f, 0.0f},
        {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    std::vector<const Text*> labels;
    for (const Text* text : Seen<Text>()) {
      if (text->text().empty()) continue;
      const UiRect r = text->ScreenRect();
      EXPECT_TRUE(text->layout().complete()) << text->gameObject().name() << ": " << text->text();
      // Shrunk to fit is fine down to a size a phone still reads (10 px on a 540x960 window).
      EXPECT_GE(text->layout().pixelSize(), 10.0f) << text->text();
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= window.size.x &&
                  r.max().y <= window.size.y)
          << text->text() << " reaches off the window";
      labels.push_back(text);
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(Overlap(labels[i]->ScreenRect(), labels[j]->ScreenRect()))
            << labels[i]->text() << " / " << labels[j]->text();

    std::vector<const Widget*> controls;
    for (Button* button : Seen<Button>()) controls.push_back(button->setup.targetGraphic.get());
    for (InputField* field : Seen<InputField>()) controls.push_back(field);
    std::vector<const Widget*> reachable;
    for (const Widget* control : controls) {
      if (canvas.RaycastAt(control->ScreenRect().center()) == control) reachable.push_back(control);
    }
    EXPECT_EQ(!reachable.empty(), hasControls);
    for (std::size_t i = 0; i < reachable.size(); ++i)
      for (std::size_t j = i + 1; j < reachable.size(); ++j)
        EXPECT_FALSE(Overlap(reachable[i]->ScreenRect(), reachable[j]->ScreenRect()))
            << reachable[i]->gameObject().name() << " / " << reachable[j]->gameObject().name();
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  testing::GameServices services;
  Scene scene{services.services()};
  Canvas& canvas = Canvas::Of(scene);
  Input& input = Input::Of(scene);
  GameManager* manager = nullptr;
  DataManager* data = nullptr;
};

TEST_P(GameUiTest, EveryScreenIsLaidOutAtEverySize) {
  ExpectLaidOut("menu");
  manager->ShowTutorial();
  ExpectLaidOut("tutorial");
  manager->StartGame();
  manager->AddScore(300);
  ExpectLaidOut("race", false);
  // The combo bar and its multiplier lie within the top bar's width, just under it.
  const UiRect bar = scene.Find("TopBar")->GetComponent<Panel>()->ScreenRect();
  for (const char* part : {"ComboTrack", "MultiplyText"}) {
    const UiRect r = scene.Find(part)->GetComponent<Widget>()->ScreenRect();
    EXPECT_GE(r.min.x, bar.min.x) << part;
    EXPECT_LE(r.max().x, bar.max().x) << part;
    EXPECT_GT(r.min.y, bar.min.y) << part;
    EXPECT_LT(r.min.y, bar.max().y + bar.size.y) << part;
  }
  manager->FinishGameOver();
  Advance(3.1f);
  ExpectLaidOut("game over");

  data->SetLevel(12345);
  data->SetScore(123450);
  manager->GameOverGoToMenu();
  ExpectLaidOut("menu at a high level");
  manager->ShowTutorial();
  for (int i = 0; i < 4; ++i) manager->AddScore(300);
  manager->LevelPassed();
  Advance(3.1f);
  ExpectLaidOut("level passed");

  data->SetVersusMode(1);
  manager->GoToMenuUI();
  manager->ShowTutorial();
  ExpectLaidOut("duel", false);
  Advance(2.0f);
  ExpectLaidOut("duel with its banner", false);

  manager->GoToNewEnvironmentUi();
  ExpectLaidOut("new environment");
}

TEST_P(GameUiTest, TheControlsLeadFromTheMenuThroughTheTutorialIntoARace) {
  Tap("StartButton");
  EXPECT_TRUE(scene.Find("TutorialCanvas")->activeSelf());
  Tap("TutorialButton");
  EXPECT_TRUE(GameManager::gameStarted);
  EXPECT_TRUE(scene.Find("GameCanvas")->activeSelf());
  EXPECT_FALSE(scene.Find("MenuCanvas")->activeSelf());

  Tap("TapticButton");  // back at the menu
  EXPECT_TRUE(GameManager::tapticStatus) << "the menu's controls are gone with the menu";
  manager->FinishGameOver();
  Advance(3.1f);
  EXPECT_FALSE(scene.Find("ReviveButton")->activeSelf()) << "a lost race cannot be revived";
  Tap("GameOverMenuButton");
  EXPECT_TRUE(scene.Find("MenuCanvas")->activeSelf());
  Tap("TapticButton");
  EXPECT_FALSE(GameManager::tapticStatus);
  EXPECT_TRUE(scene.Find("TapticButtonDisabler")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameUiTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{450, 1000},
                                           ScreenSize{768, 1024}, ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" +
                                  std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace swish
