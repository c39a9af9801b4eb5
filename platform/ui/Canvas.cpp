/*
 * Lays out the widget trees of a scene, finds what lies under the pointer, and fills the draw
 * list. LiveWidgets is the common path: it walks down from each root, placing objects in their
 * parent's box, and both RaycastAt and Redraw read the resulting list, so hits and pictures share
 * one order. BeginFrame turns input into press, drag and release calls on the target held in
 * pressed_, then sends typed text to the field in focused_. Render only marks the draw list stale;
 * drawList rebuilds it on demand.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Widget.h"

namespace swish {
namespace {

// An object without a widget fills its parent's rectangle.
const RectTransform& LayoutOf(const GameObject& object) {
  static const RectTransform kFillParent = RectTransform::Stretch();
  if (const Widget* widget = object.GetComponent<Widget>()) return widget->rectTransform();
  return kFillParent;
}

}  // namespace

Canvas::Canvas(std::unique_ptr<FontAtlas> font) : font_(std::move(font)) {
  if (!font_) throw std::invalid_argument("a canvas needs a font");
}

Canvas::Canvas(Scene& scene, std::unique_ptr<FontAtlas> font) : Canvas(std::move(font)) {
  scene_ = &scene;
}

Canvas& Canvas::Add(Scene& scene, std::unique_ptr<FontAtlas> font) {
  if (scene.GetSystem<Canvas>()) throw std::logic_error("the scene already has a canvas");
  Input::Of(scene);  // first, so that its BeginFrame runs before the canvas's
  return scene.AddSystem<Canvas>(scene, std::move(font));
}

Canvas& Canvas::Of(Scene& scene) {
  if (Canvas* canvas = scene.GetSystem<Canvas>()) return *canvas;
  const std::string path = FontAtlas::FindSystemFont();
  if (path.empty())
    throw std::runtime_error("no system font found (DejaVu Sans); choose one with --font");
  std::string error;
  std::unique_ptr<FontAtlas> font = FontAtlas::Load(path, &error);
  if (!font) throw std::runtime_error(error);
  return Add(scene, std::move(font));
}

void Canvas::SetScreenSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // A draw list laid out at another size is laid out again.
  if (width != screenWidth_ || height != screenHeight_) drawListStale_ = true;
  screenWidth_ = width;
  screenHeight_ = height;
}

// The smaller ratio wins, so the reference canvas fits both ways: a 1080x2400 window gives min(1,
// 1.25) = 1, and RootBox, which spans the whole window, is then 2400 reference pixels high.
float Canvas::Scale() const {
  return std::min(static_cast<float>(screenWidth_) / kReferenceWidth,
                  static_cast<float>(screenHeight_) / kReferenceHeight);
}

UiBox Canvas::RootBox() const {
  UiBox root;
  root.rect.size = Vec2(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  root.scale = Vec2(Scale());
  return root;
}

UiBox Canvas::Place(const Transform& transform, const RectTransform& rect, const UiBox& parent) {
  const Vec3 offset = transform.LocalPosition(), scale = transform.LocalScale();
  return rect.Resolve(parent, {offset.x, offset.y}, {scale.x, scale.y});
}

UiBox Canvas::ParentBoxOf(const Transform& object) const {
  return object.Parent() ? BoxOf(*object.Parent()) : RootBox();
}

// Climbs to the root through ParentBoxOf, so each call costs the object's depth; Collect avoids
// this by handing boxes down.
UiBox Canvas::BoxOf(const Transform& object) const {
  return Place(object, LayoutOf(object.gameObject()), ParentBoxOf(object));
}

void Canvas::Track(Widget& widget) {
  if (!scene_) scene_ = &widget.scene();
  if (widget.tracked_) return;
  widget.tracked_ = true;
  widgets_.push_back(RefTo(widget));
}

void Canvas::Collect(Transform& object, const UiBox& parent, std::vector<Placed>& out) const {
  GameObject& owner = object.gameObject();
  // An inactive object ends the walk here, which takes its whole subtree out of drawing and hit
  // tests.
  if (!owner.activeSelf() || !owner.IsAlive()) return;
  const UiBox box = Place(object, LayoutOf(owner), parent);
  bool first = true;
  for (const auto& component : owner.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget || !widget->IsAlive()) continue;
    // LayoutOf has already placed the object by one widget, so only further widgets on it need a
    // box of their own; children are laid out in the first box.
    const UiBox own = first ? box : Place(object, widget->rectTransform(), parent);
    first = false;
    if (widget->IsLive()) out.push_back({widget, own});
  }
  for (Transform* child : object.Children()) Collect(*child, box, out);
}

// The result refers to placed_, which the next call clears and refills, so a caller must finish
// with it before anything asks for LiveWidgets or RaycastAt again.
const std::vector<Canvas::Placed>& Canvas::LiveWidgets() const {
  std::erase_if(widgets_, [](const Ref<Widget>& w) { return w.IsGone(); });
  // The trees that hold widgets, in the order their first widget woke; re-parenting a tree
  // moves it into the tree it joins. A UI has a few trees: a look along the list is quick.
  roots_.clear();
  for (const Ref<Widget>& widget : widgets_) {
    Transform* root = &widget->transform();
    while (root->Parent()) root = root->Parent();
    if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
  }
  placed_.clear();
  const UiBox canvas = RootBox();
  for (Transform* root : roots_) Collect(*root, canvas, placed_);
  return placed_;
}

Widget* Canvas::RaycastAt(Vec2 windowPosition) const {
  const std::vector<Placed>& widgets = LiveWidgets();
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if (it->widget->raycastTarget() && it->box.rect.Contains(windowPosition)) return it->widget;
  return nullptr;
}

// Climbs from the widget hit to the nearest object with a live target, so a press on a label
// inside a button reaches the button. Interactable is not asked here: a target that refuses input
// still ends the climb, and PressAt then presses nothing. owner is written only when a target is
// found.
PointerTarget* Canvas::TargetAt(Vec2 windowPosition, Component** owner) const {
  Widget* hit = RaycastAt(windowPosition);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    for (const auto& component : t->gameObject().Components())
      if (auto* target = dynamic_cast<PointerTarget*>(component.get());
          target && component->IsLive()) {
        *owner = component.get();
        return target;
      }
  return nullptr;
}

bool Canvas::IsPointerOverWidget() const {
  const Input* input = scene_ ? scene_->GetSystem<Input>() : nullptr;
  if (!input) return false;
  if (input->MousePosition() && RaycastAt(*input->MousePosition())) return true;
  if (input->Touches().empty()) return false;
  const Touch& first = input->Touches().front();
  return first.phase == TouchPhase::Began && RaycastAt(first.position);
}

InputField* Canvas::FocusedField() const {
  auto* field = dynamic_cast<InputField*>(focused_.get());
  return field && field->IsLive() ? field : nullptr;
}

bool Canvas::WantsTextInput() const { return FocusedField() != nullptr; }

void Canvas::Focus(InputField* field) {
  // The field may be on its way out (hidden): it still hears that its edit ended.
  auto* previous = dynamic_cast<InputField*>(focused_.get());
  if (previous == field) return;
  // Set before the callbacks run, so either of them that asks FocusedField gets the new state.
  focused_ = field ? RefTo<Component>(*field) : nullptr;
  if (previous) previous->OnFocusChanged(false);
  if (field) field->OnFocusChanged(true);
}

PointerTarget* Canvas::PressedTarget() const {
  Component* owner = pressed_.get();
  return owner && owner->IsLive() ? dynamic_cast<PointerTarget*>(owner) : nullptr;
}

void Canvas::RoutePointer(const Input& input) {
  // In the order they came, so that a finger lifting from one button and another landing on
  // the next within one frame each reach their own.
  bool pressedNow = false;  // the target went down in this frame and has had no drag yet
  for (const PointerEvent& event : input.PointerTransitions()) {
    if (event.kind == PointerEvent::Kind::Down) {
      PressAt(event.position);
      pressedNow = true;
    } else {
      // A cancelled touch (the system took the finger away) lets go without clicking.
      ReleaseAt(event.position, pressedNow, event.kind == PointerEvent::Kind::Cancel);
      pressedNow = false;
    }
  }
  // Whatever is still held gets a drag every frame, moved or not, the frame of its press included.
  // With down on A, up, then down on B in one frame, A gets its drag from ReleaseAt and B gets it
  // here.
  if (PointerTarget* target = PressedTarget()) {
    const Vec2 position = input.PointerPosition();
    target->OnPointerDrag(position, IsOver(*target, position));
  }
}

// Compares against the top-most target, so an unrelated raycast widget on top makes this false
// even inside the target's own rectangle.
bool Canvas::IsOver(const PointerTarget& target, Vec2 windowPosition) const {
  Component* owner = nullptr;
  return TargetAt(windowPosition, &owner) == &target;
}

void Canvas::PressAt(Vec2 windowPosition) {
  Component* owner = nullptr;
  PointerTarget* under = TargetAt(windowPosition, &owner);
  const bool acts = under && under->Interactable();
  // A press elsewhere, or on a target that refuses input, takes the focus away. The focus moves
  // before OnPointerDown, so a pressed field already has it when it hears of the press.
  Focus(acts ? dynamic_cast<InputField*>(owner) : nullptr);
  pressed_ = acts ? RefTo(*owner) : nullptr;
  if (acts) under->OnPointerDown(windowPosition);
}

void Canvas::ReleaseAt(Vec2 windowPosition, bool dragFirst, bool cancelled) {
  PointerTarget* target = PressedTarget();
  // Cleared before the handlers run, so nothing counts as held during them, and the drag at the
  // end of RoutePointer cannot reach a target already released.
  pressed_ = nullptr;
  if (!target) return;
  const bool over = !cancelled && IsOver(*target, windowPosition);
  // A press and release within one frame is held for that frame, and a held target drags.
  if (dragFirst) target->OnPointerDrag(windowPosition, over);
  target->OnPointerUp(windowPosition, over);
}

void Canvas::BeginFrame() {
  const Input* input = scene_ ? scene_->GetSystem<Input>() : nullptr;
  if (!input) return;
  // Pointer first: a press that focuses a field lets it take text typed in the same frame.
  RoutePointer(*input);
  if (InputField* field = FocusedField(); field && !input->TypedText().empty())
    field->Type(input->TypedText());
}

void Canvas::Render() { drawListStale_ = true; }

const UiDrawList& Canvas::drawList() {
  if (drawListStale_) Redraw();
  return drawList_;
}

void Canvas::Redraw() {
  drawListStale_ = false;
  drawList_.Clear();
  UiPainter painter(drawList_, font_->WhiteUv(),
                    Vec2(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)));
  for (const Placed& placed : LiveWidgets()) {
    // A clip that one widget set must not carry over to the next.
    painter.SetClip({});
    placed.widget->Draw(painter, *font_, placed.box);
  }
  painter.Finish();
}

}  // namespace swish
