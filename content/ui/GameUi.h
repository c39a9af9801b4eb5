#pragma once
// The game's UI: every panel but the two shops', on the scene's canvas, wired to the match
// controller.
#include "platform/scene/Ref.h"

namespace swish {

class GameManager;
class InputField;
class Scene;

struct UiPart {
  Ref<InputField> nameInput;  // the menu's name field, "NameInputField"
};

UiPart BuildUi(Scene& scene, GameManager& manager);

}  // namespace swish
