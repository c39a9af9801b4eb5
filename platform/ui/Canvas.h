#pragma once
// Canvas: the root of the UI. Widgets are laid out on a 1080x1920 reference canvas scaled
// uniformly to fit the window: the scale is the one at which 1080x1920 just fits, and the
// canvas then grows along the window's longer side to fill it, so that stretched panels
// reach every edge and anchored widgets keep to their corners at any window size. The draw
// list that the renderer draws on top of the scene is filled when it is first asked for after
// a frame, so a host that draws nothing (headless) pays nothing for it.
//
// The Canvas is a scene system. In BeginFrame it routes the primary pointer to the buttons,
// sliders and input fields (see PointerTarget) and this frame's typed text to the focused
// input field; it reads the scene's Input, whose BeginFrame must run before its own, so the
// Input system has to be added to the scene first: Canvas::Add and Canvas::Of see to that.
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class Component;
class GameObject;
class Input;
class InputField;
class PointerTarget;
class Scene;
class Transform;
class Widget;

class Canvas : public SceneSystem {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  // A canvas with no scene yet: it joins the scene of the first widget that wakes.
  explicit Canvas(std::unique_ptr<FontAtlas> font);
  Canvas(Scene& scene, std::unique_ptr<FontAtlas> font);

  // Adds a canvas with `font` to the scene, after the scene's Input (added if missing).
  static Canvas& Add(Scene& scene, std::unique_ptr<FontAtlas> font);
  // The scene's canvas; added on first use with the system font (std::runtime_error when the
  // system has none: then a host must Add one with a font of its choice).
  static Canvas& Of(Scene& scene);

  // The window's drawable size in pixels.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  // Window pixels per reference pixel.
  float Scale() const;
  // The whole canvas, in window pixels: the parent box of the top-level widgets.
  UiBox RootBox() const;
  // The box that `object` lays its children out in (its first widget's, else its parent's).
  UiBox BoxOf(const Transform& object) const;
  // The box that `object` is laid out in: its parent's, or the whole canvas.
  UiBox ParentBoxOf(const Transform& object) const;

  FontAtlas& font() { return *font_; }
  // The widgets as drawn after the last frame: drawn when first asked for after it.
  const UiDrawList& drawList();
  // Draws the live widgets into the draw list now, laying out their texts.
  void Redraw();

  // Whether the mouse, or the first touch in the frame it went down, is over a live widget
  // that is a raycast target.
  bool IsPointerOverWidget() const;
  // The top-most live raycast-target widget at a point in window pixels, or null.
  Widget* RaycastAt(Vec2 windowPosition) const;

  // True while an input field has the focus: the desktop host shows its text input then.
  bool WantsTextInput() const;
  InputField* FocusedField() const;
  void Focus(InputField* field);

  void BeginFrame() override;
  // The frame's render stage: from here on the draw list is out of date.
  void Render() override;

 private:
  friend class Widget;
  void Track(Widget& widget);
  // Live widgets with their boxes, in drawing order, in a list the canvas fills again on each
  // call (so that a frame allocates nothing once the UI has been drawn).
  struct Placed {
    Widget* widget;
    UiBox box;
  };
  const std::vector<Placed>& LiveWidgets() const;
  void Collect(Transform& object, const UiBox& parent, std::vector<Placed>& out) const;
  // `rect` of an object with `transform`, inside `parent`.
  static UiBox Place(const Transform& transform, const RectTransform& rect, const UiBox& parent);
  PointerTarget* PressedTarget() const;
  PointerTarget* TargetAt(Vec2 windowPosition, Component** owner) const;
  bool IsOver(const PointerTarget& target, Vec2 windowPosition) const;
  void RoutePointer(const Input& input);
  void PressAt(Vec2 windowPosition);
  // `dragFirst`: the target went down in this frame, and is held in it.
  void ReleaseAt(Vec2 windowPosition, bool dragFirst, bool cancelled);

  Scene* scene_ = nullptr;
  std::unique_ptr<FontAtlas> font_;
  UiDrawList drawList_;
  bool drawListStale_ = true;
  int screenWidth_ = 540;
  int screenHeight_ = 960;
  mutable std::vector<Ref<Widget>> widgets_;  // every widget that woke, in that order
  mutable std::vector<Transform*> roots_;     // LiveWidgets' lists
  mutable std::vector<Placed> placed_;
  Ref<Component> pressed_;  // the target the pointer went down on
  Ref<Component> focused_;  // the input field with the focus
};

}  // namespace swish
