/*
 * Works out what a player could press by starting from the panel objects, gathering shown objects
 * under them by name, and keeping a candidate only when a raycast at its centre leads back to it.
 * The canvas is fetched once, at construction, so it has to be in the scene by then. Without it no
 * control is reported and every point counts as open play area.
 */
#include "app/bot/ScreenReader.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Widget.h"

namespace swish {

namespace {

// Indexed by Panel's value, so the order must follow the enum; the assertion below compares only
// the counts.
constexpr const char* kPanelNames[] = {
    "MenuCanvas",      "TutorialCanvas",       "GameCanvas",       "CoinCanvas",
    "GameOverCanvas",  "LevelPassedCanvas",    "FruitShopCanvas",  "KnifeShopCanvas",
    "BossFightCanvas", "NewEnvironmentCanvas", "LeaderBoardCanvas"};
static_assert(std::size(kPanelNames) == static_cast<std::size_t>(Panel::Count));

// Every shown object at or under `object`, depth first, whose name passes `matches`.
template <typename Matches>
void Collect(GameObject& object, const Matches& matches, std::vector<GameObject*>& out) {
  // A hidden object ends its whole branch, children unvisited.
  if (!object.activeInHierarchy()) return;
  if (matches(object.name())) out.push_back(&object);
  for (Transform* child : object.transform().Children()) Collect(child->gameObject(), matches, out);
}

// What takes a press on `object`: its live pointer target's component.
Component* TargetOf(GameObject& object) {
  // The first live target in component order wins. It is returned as a Component so that callers
  // can compare owners by pointer.
  for (const auto& component : object.Components())
    if (dynamic_cast<PointerTarget*>(component.get()) && component->IsLive())
      return component.get();
  return nullptr;
}

}  // namespace

const char* PanelName(Panel panel) { return kPanelNames[static_cast<int>(panel)]; }

std::string Describe(PanelSet panels) {
  std::string text;
  for (int i = 0; i < static_cast<int>(Panel::Count); ++i) {
    if (!panels.Has(static_cast<Panel>(i))) continue;
    if (!text.empty()) text += " + ";
    text += kPanelNames[i];
  }
  return text.empty() ? "no panel" : text;
}

ScreenReader::ScreenReader(Scene& scene) : scene_(scene), canvas_(scene.GetSystem<Canvas>()) {}

GameObject* ScreenReader::PanelObject(Panel panel) {
  Ref<GameObject>& cached = panels_[static_cast<int>(panel)];
  // A failed search is not remembered, so a panel created later is still found on a later call.
  if (!cached)
    if (GameObject* found = scene_.Find(PanelName(panel))) cached = RefTo(*found);
  return cached.get();
}

bool ScreenReader::HasPanels() { return PanelObject(Panel::Menu) != nullptr; }

PanelSet ScreenReader::PanelsUp() {
  PanelSet up;
  for (int i = 0; i < static_cast<int>(Panel::Count); ++i)
    if (GameObject* panel = PanelObject(static_cast<Panel>(i)); panel && panel->activeInHierarchy())
      up = up.With(static_cast<Panel>(i));
  return up;
}

bool ScreenReader::OpenAt(Vec2 point) const {
  Widget* hit = canvas_ ? canvas_->RaycastAt(point) : nullptr;
  // A hit on a button's label climbs to the button and blocks the point; a picture with no target
  // above it leaves the point open. A target that is not interactable blocks too.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    if (TargetOf(t->gameObject())) return false;
  return true;
}

std::optional<Control> ScreenReader::ControlOn(GameObject& object) {
  Component* target = TargetOf(object);
  // The cast cannot give null here, since TargetOf returns only components that passed it.
  if (!target || !dynamic_cast<PointerTarget*>(target)->Interactable()) return std::nullopt;
  Widget* graphic = nullptr;
  if (auto* button = dynamic_cast<Button*>(target)) graphic = button->setup.targetGraphic.get();
  if (!graphic) graphic = object.GetComponent<Widget>();
  if (!graphic || !graphic->IsLive() || !canvas_) return std::nullopt;
  const UiRect rect = graphic->ScreenRect();
  if (rect.Empty()) return std::nullopt;
  const Vec2 centre = rect.center();
  // Something drawn over the control's centre takes the press instead.
  Widget* hit = canvas_->RaycastAt(centre);
  // The nearest target at or above the hit widget owns the press, so a button's own label counts
  // as the button, while another target nested over the centre rules it out.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    if (Component* owner = TargetOf(t->gameObject()))
      return owner == target ? std::optional<Control>(Control{object.name(), centre})
                             : std::nullopt;
  return std::nullopt;
}

std::optional<Control> ScreenReader::Find(std::string_view name) {
  std::vector<Control> found = FindAll(name);
  // FindAll matches prefixes: asked for "Shop" it may also return "ShopButton", hence the exact
  // comparison.
  for (Control& control : found)
    if (control.name == name) return control;
  return std::nullopt;
}

std::vector<Control> ScreenReader::FindAll(std::string_view prefix) {
  std::vector<GameObject*> objects;
  const auto matches = [&](const std::string& name) { return name.starts_with(prefix); };
  for (int i = 0; i < static_cast<int>(Panel::Count); ++i)
    if (GameObject* panel = PanelObject(static_cast<Panel>(i)); panel && panel->activeInHierarchy())
      Collect(*panel, matches, objects);
  std::vector<Control> controls;
  for (GameObject* object : objects)
    if (std::optional<Control> control = ControlOn(*object)) controls.push_back(*control);
  return controls;
}

InputField* ScreenReader::NameField() {
  GameObject* object = scene_.Find("NameInputField");
  if (!object || !object->activeInHierarchy()) return nullptr;
  auto* field = object->GetComponent<InputField>();
  return field && field->IsLive() ? field : nullptr;
}

std::optional<Vec2> ScreenReader::PlayArea(Vec2 preferred) {
  if (OpenAt(preferred)) return preferred;
  // Walk up the screen from the preferred point, then down, in steps of a twentieth.
  const Vec2 size = ScreenSize();
  // The two directions alternate, nearest first, with x fixed: at height 960 and preferred y 480
  // the tries are 432, 528, 384, 576 and so on, and step 10 (0 and 960) fails the bounds.
  for (int step = 1; step < 20; ++step)
    for (const float sign : {-1.0f, 1.0f}) {
      const Vec2 point(preferred.x, preferred.y + sign * static_cast<float>(step) * size.y / 20);
      if (point.y > 0 && point.y < size.y && OpenAt(point)) return point;
    }
  return std::nullopt;
}

Vec2 ScreenReader::ScreenSize() const {
  if (!canvas_) return Vec2(540, 960);
  return Vec2(static_cast<float>(canvas_->ScreenWidth()),
              static_cast<float>(canvas_->ScreenHeight()));
}

}  // namespace swish
