#include "content/GameScene.h"

#include "platform/scene/Scene.h"

namespace swish {

void BuildGameScene(Scene& scene) { (void)scene; }

}  // namespace swish
