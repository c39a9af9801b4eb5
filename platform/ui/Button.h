#pragma once
// Button: raises onClick when the pointer is released over the button it went down on.
//
// A button is behaviour on an object whose graphic (setup.targetGraphic, or else the first
// widget of the object) catches the pointer and shows the button's state: the graphic is made
// a raycast target when the button wakes, and is tinted darker while pressed with the pointer
// over it, and faded while not interactable.
#include "platform/scene/Ref.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace swish {

class Button : public Component, public PointerTarget {
 public:
  struct Setup {
    Ref<Widget> targetGraphic;
    bool interactable = true;
    Color32 normalTint{255, 255, 255, 255};
    Color32 pressedTint{190, 190, 190, 255};
    Color32 disabledTint{200, 200, 200, 128};
  };
  Setup setup;

  UiEvent<> onClick;

  // Whether it shows pressed now: held down on it, with the pointer over it.
  bool pressed() const { return down_ && over_; }

  bool Interactable() const override { return setup.interactable; }
  void OnPointerDown(Vec2 windowPosition) override;
  void OnPointerDrag(Vec2 windowPosition, bool over) override;
  void OnPointerUp(Vec2 windowPosition, bool over) override;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Widget* Graphic() const;
  void ShowState();

  bool down_ = false;
  bool over_ = false;
};

}  // namespace swish
