#pragma once
// SaveNotice: tells the player, on screen, while their progress is not being kept (a full disk,
// a read-only or locked store, a data folder the game could not use), so that a passed level
// is never shown as saved when it is not. Asks the store every frame; the store's log line says
// why, once.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;

class SaveNotice : public Component {
 public:
  struct Setup {
    Ref<GameObject> notice;  // shown while saving fails, hidden otherwise
  } setup;

  void Update() override;
};

}  // namespace swish
