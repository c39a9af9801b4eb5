/*
 * Matches the notice's visibility to the store's failure state every frame; without a store it is
 * hidden.
 */
#include "game/ui/SaveNotice.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/SettingsStore.h"

namespace swish {

void SaveNotice::Update() {
  GameObject* notice = setup.notice.get();
  if (!notice) return;
  const SettingsStore* store = scene().services().settings;
  const bool failing = store != nullptr && store->SavingFails();
  // Switches the object only when its state differs.
  if (notice->activeSelf() != failing) notice->SetActive(failing);
}

}  // namespace swish
