/*
 * Ties the live lists to their scene as a system.
 */
#include "platform/render/RenderWorld.h"

namespace swish {

RenderWorld& RenderWorld::Of(Scene& scene) { return scene.GetOrAddSystem<RenderWorld>(); }

}  // namespace swish
