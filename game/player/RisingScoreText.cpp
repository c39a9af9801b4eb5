#include "game/player/RisingScoreText.h"

#include <algorithm>

#include "game/player/PlayerController.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {

void RisingScoreText::Awake() { restPosition_ = transform().LocalPosition(); }

void RisingScoreText::OnEnable() {
  age_ = 0.0f;
  transform().SetLocalPosition(restPosition_);
  if (TextMesh* label = setup.label.get()) {
    label->setup.text = PlayerController::isPerfect ? "+300" : "+150";
    label->setup.color.a = 255;
  }
}

void RisingScoreText::Update() {
  age_ += scene().time().DeltaTime();
  const float f = std::min(age_ / setup.seconds, 1.0f);
  transform().SetLocalPosition(restPosition_ + Vec3(0.0f, setup.riseMetres * f, 0.0f));
  if (TextMesh* label = setup.label.get())
    label->setup.color.a = static_cast<std::uint8_t>(255.0f * (1.0f - f * f));
  if (f >= 1.0f) gameObject().SetActive(false);
}

}  // namespace swish
