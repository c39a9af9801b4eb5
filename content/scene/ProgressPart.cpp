/*
 * Creates the object that carries the DataManager and returns the reference the other builders are
 * given.
 */
#include "content/scene/SceneParts.h"
#include "game/progress/DataManager.h"
#include "platform/scene/Scene.h"

namespace swish {

Ref<DataManager> BuildDataManager(Scene& scene) {
  GameObject& holder = scene.CreateGameObject("DataManager");
  holder.SetTag("datamanager");
  return RefTo(holder.AddComponent<DataManager>());
}

}  // namespace swish
