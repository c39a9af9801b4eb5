#pragma once
// The game's UI parts on the 1080x1920 reference canvas: its colours, and the few widgets every
// panel is made of (a card, a label, a picture, a push button), built under a parent object.
#include <functional>
#include <string>

#include "platform/scene/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextStyle.h"

namespace swish {

class Button;
class GameObject;
class Image;
class Panel;
class Scene;
class Text;
class Transform;

namespace ui {

// The palette: deep navy ink and cards, a warm orange for the main actions, teal for the rest.
inline constexpr Color32 kInk{27, 38, 74, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kCard{255, 255, 255, 240};
inline constexpr Color32 kShade{14, 20, 44, 170};      // behind the end-of-level panels
inline constexpr Color32 kDeepShade{22, 32, 66, 250};  // over the menu
inline constexpr Color32 kOrange{255, 128, 48, 255};
inline constexpr Color32 kOrangeDark{196, 82, 22, 255};
inline constexpr Color32 kTeal{38, 182, 170, 255};
inline constexpr Color32 kTealDark{20, 118, 112, 255};
inline constexpr Color32 kRed{232, 70, 80, 255};
inline constexpr Color32 kRedDark{160, 36, 48, 255};
inline constexpr Color32 kGold{255, 200, 60, 255};
inline constexpr Color32 kSoftInk{27, 38, 74, 150};

// A sprite for the coin icon.
Sprite CoinSprite();

// Builds widgets; every part is positioned with a RectTransform. The panels hang under one root
// object, "UI", so that they are drawn in the order they are built, whenever each is first shown.
class UiKit {
 public:
  explicit UiKit(Scene& scene);

  Scene& scene() const { return scene_; }

  // A plain object that only groups, filling its parent.
  GameObject& Group(std::string name, Transform* parent);
  // A panel of the screen flow under the root: a group filling the canvas, hidden until the flow
  // shows it.
  GameObject& Screen(std::string name);
  // Darkens what is behind a panel, and keeps it from being tapped.
  void Shade(Transform& panel, Color32 color = kShade);
  // An end-of-level panel: the scene darkened, and a card with its title above the standings
  // board. Returns the card's title; the rest of its contents go on the title's parent.
  Text& EndOfLevelCard(Transform& panel, std::string title, Color32 titleColor);
  Panel& Card(std::string name, Transform* parent, const RectTransform& rect, Color32 color,
              float cornerRadius = 36.0f);
  Text& Label(std::string name, Transform* parent, const RectTransform& rect, std::string text,
              float fontSize, Color32 color, HorizontalAlign align = HorizontalAlign::Center);
  // A label that reads over the scene: white with a dark outline and a soft shadow.
  Text& HeadLabel(std::string name, Transform* parent, const RectTransform& rect, std::string text,
                  float fontSize);
  Image& Picture(std::string name, Transform* parent, const RectTransform& rect,
                 const Sprite& sprite);
  // A raised, rounded push button with a caption; `onClick` runs on each click.
  Button& PushButton(std::string name, Transform* parent, const RectTransform& rect,
                     std::string caption, Color32 face, Color32 edge, std::function<void()> onClick,
                     float fontSize = 72.0f);
  // The face of a PushButton, where icons go.
  static Transform& Face(Button& button);

 private:
  Scene& scene_;
  Transform* root_;
};

}  // namespace ui
}  // namespace swish
