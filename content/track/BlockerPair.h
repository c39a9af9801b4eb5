#pragma once
// The blocker pair template: two figures standing side by side between the player and the
// hoop, hands up, tagged "blockerenemies". Its BlockerEnemiesWrapperController shows the first
// figure at once and the second a second later; both start switched off. The level build places
// the pair's origin 0.43 m left of the player's lane, 1.5 m before a basket.
#include "platform/scene/Scene.h"

namespace swish {

ObjectTemplate MakeBlockerPairTemplate();

}  // namespace swish
