#pragma once
// The coin of the coin rows: a spinning gold disc with a star, tagged "coin", with a trigger
// that a ball flying through enters and a sparkle played when it is collected.
#include "platform/scene/Scene.h"

namespace swish {

ObjectTemplate MakeCoinTemplate();

}  // namespace swish
