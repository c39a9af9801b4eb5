/*
 * Creates scene objects, gives each its widget component and fills in the setup, then returns a
 * reference so that the caller can adjust it further. The larger pieces are put together from the
 * smaller ones: a head label is a styled label, a push button is a panel with a card and a label
 * inside. Screens hang under the root that the constructor makes, while other parts go under the
 * parent they are given.
 */
#include "content/ui/UiKit.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {
constexpr float kButtonDepth = 12.0f;  // reference pixels of the edge under a button's face
}  // namespace

Sprite CoinSprite() {
  Sprite coin = Sprite::Gradient({255, 220, 90, 255}, {240, 160, 30, 255}, Sprite::Shape::Coin);
  coin.accent = {255, 238, 160, 255};
  return coin;
}

// Group() uses scene_, so scene_ has to be initialised before root_; members are initialised in
// the order they are declared, and the class must keep that order.
UiKit::UiKit(Scene& scene) : scene_(scene), root_(&Group("UI", nullptr).transform()) {}

// The transparent panel gives the object a rectangle. A caller that wants less than the full
// parent replaces it through the Panel component, as the tutorial does for its hand.
GameObject& UiKit::Group(std::string name, Transform* parent) {
  GameObject& object = scene_.CreateGameObject(std::move(name), parent);
  auto& panel = object.AddComponent<Panel>();
  panel.setup.rect = RectTransform::Stretch();
  panel.setup.color = {0, 0, 0, 0};
  return object;
}

GameObject& UiKit::Screen(std::string name) {
  GameObject& panel = Group(std::move(name), root_);
  // A screen that must be up from the start, such as the save notice's layer, is activated by its
  // builder after this call.
  panel.SetActive(false);
  return panel;
}

// Call this before adding the panel's other contents: later children are drawn over earlier ones,
// so a shade added last would cover them.
void UiKit::Shade(Transform& panel, Color32 color) {
  // It catches the pointer too: nothing under the panel can be tapped through it.
  Card("Shade", &panel, RectTransform::Stretch(), color, 0).setup.raycastTarget = true;
}

Text& UiKit::EndOfLevelCard(Transform& panel, std::string title, Color32 titleColor) {
  Shade(panel);
  // The card ends at 820 down the canvas; the title's position is measured from the card's top,
  // which puts it at 230.
  Panel& card = Card("Card", &panel,
                     RectTransform::At({0.5f, 0.0f}, {0.0f, 200.0f}, {940.0f, 620.0f}), kCard, 48);
  return Label("Title", &card.transform(), RectTransform::At({0.5f, 0.0f}, {0, 30}, {860, 110}),
               std::move(title), 96.0f, titleColor);
}

Panel& UiKit::Card(std::string name, Transform* parent, const RectTransform& rect, Color32 color,
                   float cornerRadius) {
  auto& panel = scene_.CreateGameObject(std::move(name), parent).AddComponent<Panel>();
  panel.setup.rect = rect;
  panel.setup.color = color;
  panel.setup.cornerRadius = cornerRadius;
  return panel;
}

Text& UiKit::Label(std::string name, Transform* parent, const RectTransform& rect, std::string text,
                   float fontSize, Color32 color, HorizontalAlign align) {
  auto& label = scene_.CreateGameObject(std::move(name), parent).AddComponent<Text>();
  label.setup.rect = rect;
  label.setup.color = color;
  label.setup.fontSize = fontSize;
  label.setup.horizontalAlign = align;
  label.SetText(std::move(text));
  return label;
}

Text& UiKit::HeadLabel(std::string name, Transform* parent, const RectTransform& rect,
                       std::string text, float fontSize) {
  Text& label = Label(std::move(name), parent, rect, std::move(text), fontSize, kWhite);
  label.setup.outlineColor = kInk;
  // The outline and the shadow scale with the text: at size 84 the outline is 6 wide and the
  // shadow drops by 7.
  label.setup.outlineWidth = fontSize / 14.0f;
  label.setup.shadowColor = {0, 0, 0, 90};
  label.setup.shadowOffset = {0.0f, fontSize / 12.0f};
  return label;
}

Image& UiKit::Picture(std::string name, Transform* parent, const RectTransform& rect,
                      const Sprite& sprite) {
  auto& image = scene_.CreateGameObject(std::move(name), parent).AddComponent<Image>();
  image.setup.rect = rect;
  image.setup.color = kWhite;
  image.setup.sprite = sprite;
  return image;
}

Button& UiKit::PushButton(std::string name, Transform* parent, const RectTransform& rect,
                          std::string caption, Color32 face, Color32 edge,
                          std::function<void()> onClick, float fontSize) {
  // Half the height gives fully round ends, up to a limit of 48: a button 80 high gets 40, one 180
  // high gets 48.
  const float radius = std::min(rect.sizeDelta.y * 0.5f, 48.0f);
  // The button's object is its edge, a little deeper than the face; the face sits on it.
  GameObject& object = scene_.CreateGameObject(std::move(name), parent);
  auto& edgePanel = object.AddComponent<Panel>();
  edgePanel.setup.rect = rect;
  edgePanel.setup.color = edge;
  edgePanel.setup.cornerRadius = radius;
  // The face stops 12 short of the bottom, where the edge shows through. It must stay the first
  // child of the button's object, because Face() finds it by index.
  Panel& facePanel = Card("Face", &object.transform(),
                          RectTransform::Stretch(0.0f, 0.0f, 0.0f, kButtonDepth), face, radius);
  Text& label = Label("Caption", &facePanel.transform(), RectTransform::Stretch(24, 8, 24, 8),
                      std::move(caption), fontSize, kWhite);
  label.setup.shadowColor = {0, 0, 0, 60};
  label.setup.shadowOffset = {0.0f, 4.0f};
  auto& button = object.AddComponent<Button>();
  // The face catches the pointer and darkens while pressed.
  button.setup.targetGraphic = RefTo<Widget>(facePanel);
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// Valid only for a button made by PushButton(), whose child 0 is the face.
Transform& UiKit::Face(Button& button) { return button.transform().GetChild(0); }

}  // namespace swish::ui
