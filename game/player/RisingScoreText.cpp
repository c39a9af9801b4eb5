/*
 * Animates the points over a basket. Enabling the object restarts its clock and picks the text,
 * each Update adds the frame's time and has Apply derive rise, fade and pop from the age, and
 * LateUpdate then places the label over the object. At full age Apply deactivates the object, and
 * OnDisable hides the label with it.
 */
#include "game/player/RisingScoreText.h"

#include <algorithm>

#include "game/player/PlayerController.h"
#include "game/ui/Callout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr float kPopSeconds = 0.15f;  // the points land big, then settle
constexpr float kPopScale = 1.35f;
}  // namespace

// Taken once, before the first rise: Apply measures from it, so repeated showings don't climb
// higher and higher.
void RisingScoreText::Awake() { restPosition_ = transform().LocalPosition(); }

void RisingScoreText::OnEnable() {
  age_ = 0.0f;
  // Copied, so a later shot can't recolour points that are already rising.
  perfect_ = PlayerController::isPerfect;
  transform().SetLocalPosition(restPosition_);
  if (!label_) {
    // A top-level widget, drawn over the scene and the game panel.
    GameObject& points = scene().CreateGameObject("ScorePoints");
    auto& label = points.AddComponent<Text>();
    label.setup.rect.sizeDelta = {setup.fontSize * 3.4f, setup.fontSize * 1.4f};
    label.setup.fontSize = setup.fontSize;
    label.setup.outlineWidth = setup.fontSize / 11.0f;
    label.setup.shadowOffset = {0.0f, setup.fontSize / 14.0f};
    label_ = RefTo(label);
    scene().Wake(points);
  }
  if (Text* label = label_.get()) {
    label->SetText(perfect_ ? "+300" : "+150");
    label->gameObject().SetActive(true);
  }
  Apply();
}

void RisingScoreText::OnDisable() {
  if (Text* label = label_.get()) label->gameObject().SetActive(false);
}

void RisingScoreText::OnDestroy() {
  if (Text* label = label_.get()) scene().Destroy(label->gameObject());
}

void RisingScoreText::Update() {
  age_ += scene().time().DeltaTime();
  Apply();
}

void RisingScoreText::Apply() {
  const float f = std::min(age_ / setup.seconds, 1.0f);
  transform().SetLocalPosition(restPosition_ + Vec3(0.0f, setup.riseMetres * f, 0.0f));
  if (Text* label = label_.get()) {
    // The cube holds the fade back until late in the rise: halfway, f = 0.5 still leaves 0.875 of
    // the opacity.
    SetOpacity(*label, perfect_ ? setup.perfectFill : setup.rimFill, setup.outline,
               1.0f - f * f * f);
    // Falls from 1 to 0 in 0.15 s, which takes the scale from 1.35 to 1 and keeps it there.
    const float pop = std::max(0.0f, 1.0f - age_ / kPopSeconds);
    label->transform().SetLocalScale(Vec3(1.0f + (kPopScale - 1.0f) * pop));
  }
  if (f >= 1.0f) gameObject().SetActive(false);
}

void RisingScoreText::LateUpdate() {
  if (Text* label = label_.get()) PlaceOver(*label, transform().Position());
}

}  // namespace swish
