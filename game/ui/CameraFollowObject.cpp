#include "game/ui/CameraFollowObject.h"

namespace swish {

void CameraFollowObject::ResetCamera() {}

}  // namespace swish
