#pragma once
// The effects of a scoring throw that play over the whole screen: a white flash ("SplashAnimator")
// and the word of the shot popping up in the upper half ("svoosh": "SWISH!" for a clean shot,
// its own word for a rim shot). Each rests invisible in its animator's default state until its
// state is played.
#include "platform/scene/Ref.h"

namespace swish {

class Animator;
class Scene;

Ref<Animator> BuildScreenSplash(Scene& scene);
Ref<Animator> BuildSwooshText(Scene& scene);

}  // namespace swish
