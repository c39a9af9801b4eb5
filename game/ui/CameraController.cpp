#include "game/ui/CameraController.h"

namespace swish {

void CameraController::ResetCamera() {}

}  // namespace swish
