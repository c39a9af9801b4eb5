#pragma once
// ScreenReader: what a player sees of the screens, read from the scene by the names of the UI
// objects: which panels are up, where the controls on them are, where the play area is. The bot
// acts on it and the invariants check it; neither touches the game's components.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Canvas;
class GameObject;
class InputField;
class Scene;

// The panels of the game, by the names of their objects.
enum class Panel : std::uint8_t {
  Menu,
  Tutorial,
  Game,
  Coin,
  GameOver,
  LevelPassed,
  FruitShop,
  KnifeShop,
  BossFight,
  NewEnvironment,
  LeaderBoard,
  Count
};

// A set of panels, one bit each.
struct PanelSet {
  std::uint32_t bits = 0;

  bool Has(Panel p) const { return (bits >> static_cast<int>(p)) & 1u; }
  PanelSet With(Panel p) const { return {bits | (1u << static_cast<int>(p))}; }
  PanelSet Without(Panel p) const { return {bits & ~(1u << static_cast<int>(p))}; }
  bool operator==(const PanelSet&) const = default;
};

const char* PanelName(Panel panel);
// "MenuCanvas + CoinCanvas", or "no panel".
std::string Describe(PanelSet panels);

// A control a finger can press: its object's name and the centre of its rectangle.
struct Control {
  std::string name;
  Vec2 centre;  // window pixels
};

class ScreenReader {
 public:
  explicit ScreenReader(Scene& scene);

  // Whether the scene has the game's panels at all (the menu among them).
  bool HasPanels();
  // The panels that are up now.
  PanelSet PanelsUp();

  // The control of that name on a panel that is up, when it is shown, interactable and the top
  // thing under its centre (nothing covers it).
  std::optional<Control> Find(std::string_view name);
  // Every such control whose name starts with `prefix` ("FruitSkinButton").
  std::vector<Control> FindAll(std::string_view prefix);
  // The name field when it is shown.
  InputField* NameField();

  // A point of the play area (no control under it) near `preferred`, in window pixels.
  std::optional<Vec2> PlayArea(Vec2 preferred);
  // Window size in pixels.
  Vec2 ScreenSize() const;

 private:
  GameObject* PanelObject(Panel panel);
  // The shown, interactable control on `object`, unless something else is over its centre.
  std::optional<Control> ControlOn(GameObject& object);
  bool OpenAt(Vec2 point) const;

  Scene& scene_;
  Canvas* canvas_;
  Ref<GameObject> panels_[static_cast<int>(Panel::Count)];
};

}  // namespace swish
