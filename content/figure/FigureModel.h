#pragma once
// The figure every thrower wears: the player's outfit figures and the opponents alike. Capsule
// limbs, a sphere head and a rounded torso on one skinned mesh with three material slots
// (0 shoes, 1 skin and body, 2 clothes), jointed at hips, spine, neck, shoulders, elbows, hips
// and knees, and played by one shared animator controller:
//   "standidle"             a gentle sway, the default state
//   "ispreparingtothrow"    crouch with the ball raised over the head (while the bool is up)
//   "isthrowing"            spring up and swing the arms through (while the bool is up)
//   "iswin"                 two jumps with the arms up (started by the bool, played through)
//   "islose"                a slump, head and arms hanging (started by the bool, held a while)
// The figure stands with its feet on its object's origin and faces +z, down the track.
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/Math.h"

namespace swish {

class Animator;
class AnimatorController;
class GameObject;
class Scene;
class SkinnedMeshRenderer;
class Transform;

// A ball the figure holds: an object of this name under FigureParts::hands, which the throw
// animation hides from the moment the ball leaves the hands.
inline constexpr const char* kHeldBallName = "HeldBall";

// The three slots of the figure's mesh.
struct FigureLook {
  std::shared_ptr<Material> shoes;    // slot 0
  std::shared_ptr<Material> body;     // slot 1: skin
  std::shared_ptr<Material> clothes;  // slot 2: jersey, sleeves and shorts
};

struct FigureParts {
  GameObject* root = nullptr;  // carries the renderer and the animator
  SkinnedMeshRenderer* mesh = nullptr;
  Animator* animator = nullptr;
  GameObject* hands = nullptr;  // between the hands: where a held ball sits
  GameObject* head = nullptr;   // the top of the head: where a label or a crown goes
};

// The body as a box in the figure's local axes (before `scale`): what a collider that stands
// for the figure should cover.
struct FigureBox {
  Vec3 center;
  Vec3 size;
};
FigureBox FigureBodyBox();

// Builds a sleeping figure named `name` under `parent` (or at the root), `scale` times the
// standard size (the duel boss is bigger), with a contact shadow on the ground at its feet.
FigureParts BuildFigure(Scene& scene, const char* name, Transform* parent, const FigureLook& look,
                        float scale = 1.0f);

// The shared controller behind every figure's Animator.
std::shared_ptr<const AnimatorController> FigureAnimatorController();

}  // namespace swish
