#include "content/GameScene.h"

#include "content/demo/DemoStage.h"
#include "platform/scene/Scene.h"

namespace swish {

void BuildGameScene(Scene& scene) { BuildDemoStage(scene); }

}  // namespace swish
