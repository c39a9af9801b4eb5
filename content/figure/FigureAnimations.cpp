// The figure's animator controller: every clip keys every joint from whole poses, so whatever
// state came before, a state shows its own pose and nothing left over from the last one.
#include <string>
#include <vector>

#include "content/figure/FigureModel.h"
#include "platform/animation/AnimatorController.h"

namespace swish {

namespace {

// Joint angles in degrees (euler z, then x, then y). A hanging limb swings forward with a
// negative x angle; a left arm goes out sideways with a negative z, a right arm with a positive.
struct Pose {
  Vec3 hips{0.0f, 0.92f, 0.0f};  // the hips' place over the feet
  Vec3 hipsTurn{0.0f};
  Vec3 spine{0.0f}, head{0.0f};
  Vec3 upperArmL{0.0f, 0.0f, -5.0f}, upperArmR{0.0f, 0.0f, 5.0f};
  Vec3 forearmL{-10.0f, 0.0f, 0.0f}, forearmR{-10.0f, 0.0f, 0.0f};
  Vec3 thighL{0.0f}, thighR{0.0f}, shinL{0.0f}, shinR{0.0f};
  bool ballInHands = true;  // a held ball (kHeldBallName under the hands) shows
};

// Keys are listed in rising time, in seconds from the clip's start, with the last one at the
// clip's length.
struct Key {
  float time;
  Pose pose;
};

// Turns a list of whole poses into one track per joint, each with a frame for every key. The paths
// name joints from the hips down and must match the figure's object tree. A joint added to Pose
// also needs a track here, or its angles never reach the figure.
std::shared_ptr<const AnimationClip> Clip(float length, AnimationClip::Wrap wrap,
                                          const std::vector<Key>& keys) {
  auto clip = std::make_shared<AnimationClip>(length, wrap);
  // The member pointer picks which joint of each pose this track reads.
  auto track = [&](const char* path, Vec3 Pose::*joint) {
    std::vector<Keyframe<Vec3>> frames;
    for (const Key& key : keys) frames.push_back({key.time, key.pose.*joint});
    clip->EulerRotation(path, std::move(frames), Ease::SmoothStep);
  };
  std::vector<Keyframe<Vec3>> hips;
  for (const Key& key : keys) hips.push_back({key.time, key.pose.hips});
  clip->Position("Hips", std::move(hips), Ease::SmoothStep);
  track("Hips", &Pose::hipsTurn);
  track("Hips/Spine", &Pose::spine);
  track("Hips/Spine/Head", &Pose::head);
  track("Hips/Spine/UpperArmL", &Pose::upperArmL);
  track("Hips/Spine/UpperArmL/ForearmL", &Pose::forearmL);
  track("Hips/Spine/UpperArmR", &Pose::upperArmR);
  track("Hips/Spine/UpperArmR/ForearmR", &Pose::forearmR);
  track("Hips/ThighL", &Pose::thighL);
  track("Hips/ThighL/ShinL", &Pose::shinL);
  track("Hips/ThighR", &Pose::thighR);
  track("Hips/ThighR/ShinR", &Pose::shinR);
  std::vector<Keyframe<bool>> held;
  for (const Key& key : keys) held.push_back({key.time, key.pose.ballInHands});
  clip->Active(std::string("Hips/Spine/UpperArmR/ForearmR/Hands/") + kHeldBallName,
               std::move(held));
  return clip;
}

// Pose's defaults are the standing pose, so changing one there also changes the other poses that
// leave that joint alone.
Pose Standing() { return {}; }

// With side at 1 or -1 this gives two mirrored poses. The head turns 4 degrees against the spine's
// 3, so the face stays almost forward while the body sways.
Pose Swayed(float side) {
  Pose p;
  p.spine = {0.0f, 3.0f * side, 2.5f * side};
  p.head = {-2.0f, -4.0f * side, -2.0f * side};
  p.upperArmL = {-4.0f * side, 0.0f, -7.0f};
  p.upperArmR = {4.0f * side, 0.0f, 7.0f};
  p.hips.y = 0.915f;
  return p;
}

// Knees bent, weight back, the ball held high over the head.
Pose Crouched() {
  Pose p;
  p.hips = {0.0f, 0.78f, -0.1f};
  p.spine = {14.0f, 0.0f, 0.0f};
  // Tilts back against the spine's 14 degrees, leaving the head about 4 degrees back from upright.
  p.head = {-18.0f, 0.0f, 0.0f};
  p.upperArmL = {-158.0f, 0.0f, 8.0f};
  p.upperArmR = {-158.0f, 0.0f, -8.0f};
  p.forearmL = p.forearmR = {-40.0f, 0.0f, 0.0f};
  p.thighL = p.thighR = {-48.0f, 0.0f, 0.0f};
  p.shinL = p.shinR = {72.0f, 0.0f, 0.0f};
  return p;
}

// Works on a copy and replaces only the arms, so it can be combined with the body poses below. A
// larger spread opens the arms further outwards.
Pose ArmsUp(Pose p, float spread) {
  p.upperArmL = {-168.0f, 0.0f, -spread};
  p.upperArmR = {-168.0f, 0.0f, spread};
  p.forearmL = p.forearmR = {-8.0f, 0.0f, 0.0f};
  return p;
}

// Replaces hips, legs and spine and keeps the arms and head of the pose given. Depth scales the
// bend: 1 lowers the hips from 0.92 to 0.80, 0.35 to 0.878. The 0.92 repeats Pose's default
// height, so the two must change together.
Pose Bent(float depth, Pose p) {
  p.hips = {0.0f, 0.92f - 0.12f * depth, -0.05f * depth};
  p.thighL = p.thighR = {-35.0f * depth, 0.0f, 0.0f};
  p.shinL = p.shinR = {55.0f * depth, 0.0f, 0.0f};
  p.spine = {10.0f * depth, 0.0f, 0.0f};
  return p;
}

// The jump is made by the hips' height alone, 1.3 against 0.92 standing. The arms stay as given.
Pose Airborne(Pose p) {
  p.hips = {0.0f, 1.3f, 0.0f};
  p.thighL = p.thighR = {-15.0f, 0.0f, 0.0f};
  p.shinL = p.shinR = {30.0f, 0.0f, 0.0f};
  p.spine = {-6.0f, 0.0f, 0.0f};
  p.head = {-10.0f, 0.0f, 0.0f};
  return p;
}

// The first and last keys are the same pose, so the loop closes without a jump.
std::shared_ptr<const AnimationClip> IdleClip() {
  return Clip(2.4f, AnimationClip::Wrap::Loop,
              {{0.0f, Swayed(1.0f)}, {1.2f, Swayed(-1.0f)}, {2.4f, Swayed(1.0f)}});
}

// Ends in the crouch that the throwing clip begins with, so the throw carries on from the same
// pose.
std::shared_ptr<const AnimationClip> PreparingClip() {
  return Clip(0.35f, AnimationClip::Wrap::Once, {{0.0f, Standing()}, {0.35f, Crouched()}});
}

std::shared_ptr<const AnimationClip> ThrowingClip() {
  Pose extended = ArmsUp(Standing(), 6.0f);
  extended.hips.y = 0.97f;
  extended.spine = {-6.0f, 0.0f, 0.0f};
  extended.head = {-12.0f, 0.0f, 0.0f};
  Pose release = extended;
  release.upperArmL = {-95.0f, 0.0f, 6.0f};
  release.upperArmR = {-95.0f, 0.0f, -6.0f};
  release.forearmL = release.forearmR = {-5.0f, 0.0f, 0.0f};
  release.spine = {12.0f, 0.0f, 0.0f};
  release.head = {4.0f, 0.0f, 0.0f};
  release.ballInHands = false;  // the ball leaves the hands half a second after the release
  Pose followThrough = Standing();
  // A pose shows the held ball by default, so without this line it would reappear in the hands at
  // 0.6 s. It comes back with the idle clip, whose poses leave the default.
  followThrough.ballInHands = false;
  followThrough.upperArmL = {-45.0f, 0.0f, 0.0f};
  followThrough.upperArmR = {-45.0f, 0.0f, 0.0f};
  followThrough.forearmL = followThrough.forearmR = {-30.0f, 0.0f, 0.0f};
  followThrough.spine = {6.0f, 0.0f, 0.0f};
  return Clip(0.6f, AnimationClip::Wrap::Once,
              {{0.0f, Crouched()}, {0.3f, extended}, {0.5f, release}, {0.6f, followThrough}});
}

std::shared_ptr<const AnimationClip> WinClip() {
  const Pose up = ArmsUp(Standing(), 28.0f);
  const Pose crouch = Bent(1.0f, ArmsUp(Standing(), 18.0f));
  const Pose air = Airborne(ArmsUp(Standing(), 35.0f));
  Pose wave = up;
  wave.upperArmL.z = -40.0f;
  wave.upperArmR.z = 40.0f;
  // Two hops, with a crouch before, between and after them, then the raised arms open from 28 to
  // 40 degrees and close again.
  return Clip(2.2f, AnimationClip::Wrap::Once,
              {{0.0f, Standing()},
               {0.2f, crouch},
               {0.45f, air},
               {0.7f, crouch},
               {0.95f, air},
               {1.2f, crouch},
               {1.45f, up},
               {1.8f, wave},
               {2.2f, up}});
}

// Shoulders down, head hanging: held a few seconds, over the game-over screen.
std::shared_ptr<const AnimationClip> LoseClip() {
  Pose slump = Bent(0.35f, Standing());
  // Set after Bent, which would otherwise leave the spine at 10 * 0.35 = 3.5 degrees.
  slump.spine = {38.0f, 0.0f, 0.0f};
  slump.head = {32.0f, 0.0f, 0.0f};
  slump.upperArmL = {8.0f, 0.0f, -2.0f};
  slump.upperArmR = {8.0f, 0.0f, 2.0f};
  slump.forearmL = slump.forearmR = {-4.0f, 0.0f, 0.0f};
  Pose shake = slump;
  shake.head = {30.0f, 12.0f, 0.0f};
  Pose shakeBack = slump;
  shakeBack.head = {30.0f, -12.0f, 0.0f};
  // The same slump at 1.7 s and 4.0 s keeps the figure still for the rest of the clip.
  return Clip(4.0f, AnimationClip::Wrap::Once,
              {{0.0f, Standing()},
               {0.5f, slump},
               {0.9f, shake},
               {1.3f, shakeBack},
               {1.7f, slump},
               {4.0f, slump}});
}

// The flags choose the state: setting one leads into its state from wherever the figure is, and
// clearing it leads back to idle. Preparing also asks for isthrowing to be off; otherwise, with
// both flags set, it would compete with the throw. State names in the transitions must match those
// added above them.
std::shared_ptr<const AnimatorController> BuildController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", IdleClip())
      .AddState("preparing", PreparingClip())
      .AddState("throwing", ThrowingClip())
      .AddState("win", WinClip())
      .AddState("lose", LoseClip())
      .AddParameter("ispreparingtothrow", false)
      .AddParameter("isthrowing", false)
      .AddParameter("iswin", false)
      .AddParameter("islose", false)
      .AddAnyStateTransition("win", {{"iswin", true}})
      .AddAnyStateTransition("lose", {{"islose", true}})
      .AddAnyStateTransition("throwing", {{"isthrowing", true}})
      .AddAnyStateTransition("preparing", {{"ispreparingtothrow", true}, {"isthrowing", false}})
      .AddTransition("preparing", "standidle", {{"ispreparingtothrow", false}})
      .AddTransition("throwing", "standidle", {{"isthrowing", false}})
      .AddTransition("win", "standidle", {{"iswin", false}}, 1.0f)
      .AddTransition("lose", "standidle", {{"islose", false}}, 1.0f);
  return controller;
}

}  // namespace

// Built on the first call and then shared by all callers, which is why it is handed out as const.
std::shared_ptr<const AnimatorController> FigureAnimatorController() {
  static const std::shared_ptr<const AnimatorController> controller = BuildController();
  return controller;
}

}  // namespace swish
