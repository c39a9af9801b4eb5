/*
 * Builds the match display as a tree of UI objects and ties it to the game in both directions. The
 * helpers create an object, add its widget, fill in the setup and hand back what the caller has to
 * parent to or refer to. BuildHud stores those references in the scoreboard's setup, through which
 * scores reach the screen, while the throw button's listener carries presses to the launcher. The
 * scoreboard writes to these widgets from its Start on, so they must be built and bound before the
 * scene starts.
 */
#include "content/demo/DemoHud.h"

#include <string>

#include "content/demo/BallLauncher.h"
#include "content/demo/DemoScoreboard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace swish::demo {

namespace {

constexpr Color32 kInk{34, 52, 96, 255};  // the dark blue of the bar's small print
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kTrack{34, 52, 96, 60};

// Gives back the object and not the Panel, because some callers hang children or further
// components on it. A radius of half the height rounds the ends fully: 13 for the 26-high slider,
// 75 for the 150-high button.
GameObject& AddPanel(Scene& scene, std::string name, Transform* parent, const RectTransform& rect,
                     Color32 color, float cornerRadius) {
  GameObject& object = scene.CreateGameObject(std::move(name), parent);
  auto& panel = object.AddComponent<Panel>();
  panel.setup.rect = rect;
  panel.setup.color = color;
  panel.setup.cornerRadius = cornerRadius;
  return object;
}

// Gives back the Text itself, so that a caller can take a Ref to it or go on styling it, as
// BuildHud does with the score's outline.
Text& AddText(Scene& scene, std::string name, Transform* parent, const RectTransform& rect,
              std::string text, float fontSize, Color32 color,
              HorizontalAlign align = HorizontalAlign::Center) {
  GameObject& object = scene.CreateGameObject(std::move(name), parent);
  auto& label = object.AddComponent<Text>();
  label.setup.rect = rect;
  label.setup.color = color;
  label.setup.fontSize = fontSize;
  label.setup.horizontalAlign = align;
  label.SetText(std::move(text));
  return label;
}

Slider& AddLevelProgress(Scene& scene, Transform& bar) {
  GameObject& object = scene.CreateGameObject("LevelProgress", &bar);
  auto& slider = object.AddComponent<Slider>();
  slider.setup.rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 112.0f}, {920.0f, 26.0f});
  // Has to match kBasketsPerLevel in the scoreboard, which sends 1, 2, 3, 4 and then 1 again; with
  // a larger maximum the fourth basket would not fill the bar.
  slider.setup.maxValue = 4.0f;
  slider.setup.wholeNumbers = true;
  // The slider only displays progress, so the player can neither drag it nor hit it with a touch.
  slider.setup.interactable = false;
  slider.setup.raycastTarget = false;
  AddPanel(scene, "Background", &object.transform(), RectTransform::Stretch(), kTrack, 13.0f);
  GameObject& fill = AddPanel(scene, "Fill", &object.transform(), RectTransform::Stretch(),
                              {76, 200, 110, 255}, 13.0f);
  slider.setup.fillRect = RefTo(*fill.GetComponent<Panel>());
  return slider;
}

// The fill has the same rectangle as its track, so the filled part reads as a fraction of the
// whole. The scoreboard keeps no combo value of its own but adds to this image's fill amount: from
// 0 it goes to 0.34 and 0.68, and the third score's 1.02 wraps to 0.02 and raises the multiplier.
Image& AddComboBar(Scene& scene, Transform& bar) {
  AddPanel(scene, "ComboTrack", &bar,
           RectTransform::At({0.0f, 0.0f}, {40.0f, 165.0f}, {800.0f, 44.0f}), kTrack, 22.0f);
  GameObject& object = scene.CreateGameObject("ComboFill", &bar);
  auto& fill = object.AddComponent<Image>();
  fill.setup.rect = RectTransform::At({0.0f, 0.0f}, {40.0f, 165.0f}, {800.0f, 44.0f});
  fill.setup.sprite =
      Sprite::Gradient({255, 190, 60, 255}, {255, 120, 40, 255}, Sprite::Shape::RoundedRect);
  fill.setup.sprite.cornerRadius = 22.0f;
  fill.setup.fillMethod = FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  return fill;
}

void AddThrowButton(Scene& scene, Transform& canvasRoot, BallLauncher& launcher) {
  GameObject& object = AddPanel(scene, "ThrowButton", &canvasRoot,
                                RectTransform::At({0.0f, 1.0f}, {60.0f, -80.0f}, {440.0f, 150.0f}),
                                {255, 122, 60, 255}, 75.0f);
  AddText(scene, "ThrowLabel", &object.transform(), RectTransform::Stretch(), "THROW", 72.0f,
          kWhite);
  auto& button = object.AddComponent<Button>();
  // The listener holds a Ref and looks it up at each press, so a press after the launcher has gone
  // does nothing.
  Ref<BallLauncher> target = RefTo(launcher);
  button.onClick.AddListener([target] {
    if (BallLauncher* l = target.get()) l->Throw();
  });
}

}  // namespace

void BuildHud(Scene& scene, DemoScoreboard& scoreboard, BallLauncher& launcher) {
  Canvas::Of(scene);
  GameObject& root = scene.CreateGameObject("GameUI");
  GameObject& bar = AddPanel(scene, "TopBar", &root.transform(),
                             RectTransform::At({0.5f, 0.0f}, {0.0f, 40.0f}, {1000.0f, 240.0f}),
                             {255, 255, 255, 215}, 40.0f);
  // This label is not handed to the scoreboard, so scoring leaves its text as it is.
  AddText(scene, "LevelText", &bar.transform(),
          RectTransform::At({0.0f, 0.0f}, {40.0f, 22.0f}, {420.0f, 76.0f}), "LEVEL 1", 56.0f, kInk,
          HorizontalAlign::Left);
  GameObject& coin = scene.CreateGameObject("CoinIcon", &bar.transform());
  auto& coinImage = coin.AddComponent<Image>();
  coinImage.setup.rect = RectTransform::At({1.0f, 0.0f}, {-40.0f, 22.0f}, {76.0f, 76.0f});
  coinImage.setup.sprite =
      Sprite::Gradient({255, 214, 80, 255}, {240, 160, 30, 255}, Sprite::Shape::Coin);
  coinImage.setup.sprite.accent = {255, 236, 150, 255};

  // A reference, not a copy: the assignments below have to land in the component itself.
  DemoScoreboard::Setup& board = scoreboard.setup;
  board.coinText = RefTo(AddText(scene, "CoinText", &bar.transform(),
                                 RectTransform::At({1.0f, 0.0f}, {-130.0f, 22.0f}, {260.0f, 76.0f}),
                                 "0", 56.0f, kInk, HorizontalAlign::Right));
  board.levelProgress = RefTo(AddLevelProgress(scene, bar.transform()));
  board.comboFill = RefTo(AddComboBar(scene, bar.transform()));
  board.multiplyText =
      RefTo(AddText(scene, "MultiplyText", &bar.transform(),
                    RectTransform::At({1.0f, 0.0f}, {-40.0f, 150.0f}, {120.0f, 76.0f}), "1X", 60.0f,
                    {255, 110, 40, 255}, HorizontalAlign::Right));
  Text& score = AddText(scene, "ScoreText", &root.transform(),
                        RectTransform::At({0.5f, 0.0f}, {0.0f, 300.0f}, {640.0f, 180.0f}), "0",
                        150.0f, kWhite);
  score.setup.outlineColor = kInk;
  score.setup.outlineWidth = 6.0f;
  score.setup.shadowColor = {0, 0, 0, 70};
  board.scoreText = RefTo(score);
  AddThrowButton(scene, root.transform(), launcher);
}

}  // namespace swish::demo
