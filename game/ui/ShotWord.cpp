#include "game/ui/ShotWord.h"

#include "game/player/PlayerController.h"
#include "game/ui/Callout.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace swish {

void ShotWord::OnEnable() {
  // The animation shows the word after the score has been resolved in this frame's physics.
  shown_ = PlayerController::isPerfect ? &setup.clean : &setup.rim;
  age_ = 0.0f;
  if (Text* label = setup.label.get()) label->SetText(shown_->word);
  Apply();
}

void ShotWord::Update() {
  age_ += scene().time().DeltaTime();
  Apply();
}

void ShotWord::Apply() {
  Text* label = setup.label.get();
  if (!label) return;
  float opacity = 1.0f;
  if (age_ < setup.fadeInSeconds)
    opacity = age_ / setup.fadeInSeconds;
  else if (age_ > setup.holdSeconds)
    opacity = 1.0f - (age_ - setup.holdSeconds) / (setup.seconds - setup.holdSeconds);
  SetOpacity(*label, shown_->fill, shown_->outline, opacity);
}

}  // namespace swish
