#include "platform/render/RenderWorld.h"

namespace swish {

RenderWorld& RenderWorld::Of(Scene& scene) {
  if (auto* world = scene.GetSystem<RenderWorld>()) return *world;
  return scene.AddSystem<RenderWorld>();
}

}  // namespace swish
