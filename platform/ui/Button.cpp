/*
 * Turns pointer calls into a click and a tint. Down, drag and up keep two flags, held and over,
 * and each change ends in ShowState, which picks the tint from them and from setup.interactable.
 */
#include "platform/ui/Button.h"

#include "platform/audio/SceneAudio.h"
#include "platform/scene/GameObject.h"

namespace swish {

Widget* Button::Graphic() const {
  if (Widget* target = setup.targetGraphic.get()) return target;
  return gameObject().GetComponent<Widget>();
}

void Button::Awake() {
  if (Widget* graphic = Graphic()) {
    if (!setup.targetGraphic) setup.targetGraphic = RefTo(*graphic);
    graphic->SetRaycastTarget(true);
  }
  ShowState();
}

void Button::OnPointerDown(Vec2 /*windowPosition*/) {
  down_ = true;
  over_ = true;
  ShowState();
}

void Button::OnPointerDrag(Vec2 /*windowPosition*/, bool over) {
  over_ = over;
  ShowState();
}

void Button::OnPointerUp(Vec2 /*windowPosition*/, bool over) {
  // A press that the button lost (it was hidden meanwhile) clicks nothing.
  const bool clicks = down_ && over && setup.interactable;
  // Cleared before onClick runs, so a handler finds the button released; clicks is taken earlier
  // because it depends on down_.
  down_ = false;
  over_ = false;
  ShowState();
  if (clicks) SceneAudio::PlayInterface(scene(), kButtonTapSound);
  if (clicks) onClick.Invoke();
}

void Button::LateUpdate() { ShowState(); }  // follows `interactable` as the game sets it

void Button::OnDisable() {
  down_ = false;
  over_ = false;
  ShowState();
}

void Button::ShowState() {
  Widget* graphic = Graphic();
  if (!graphic) return;
  // Not interactable outranks pressed, so disabling a held button shows at once.
  graphic->SetTint(!setup.interactable ? setup.disabledTint
                   : pressed()         ? setup.pressedTint
                                       : setup.normalTint);
}

}  // namespace swish
