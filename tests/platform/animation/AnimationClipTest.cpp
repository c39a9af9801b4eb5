/*
 * Poses a small two-object hierarchy with clips and checks the transforms, active flags and
 * colours that come out. Each test builds a clip from keyed tracks, calls Apply with the root and
 * a time, and reads the child back. Track paths are relative to that root, with the empty path
 * meaning the root itself. No animator or frame stepping is involved, so a pose depends only on
 * the clip and the time passed in.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/animation/AnimationClip.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

// A root with one child "part", posed directly by a clip.
struct ClipFixture : ::testing::Test {
  ClipFixture()
      : root(fx.scene.CreateGameObject("root")),
        part(fx.scene.CreateGameObject("part", &root.transform())) {}
  Transform& Part() { return part.transform(); }

  // Must stay declared ahead of the two references: members are initialised in declaration order,
  // and both objects are created in this fixture's scene.
  SceneFixture fx;
  GameObject& root;
  GameObject& part;
};

// The angle in degrees between two rotations.
float DegreesBetween(const Quat& a, const Quat& b) {
  // The absolute value treats q and -q as the same rotation. The cap at 1 keeps a dot product
  // rounded slightly above 1 from turning acos into NaN. For a quarter turn against the identity,
  // the dot is 0.7071, acos gives 45 degrees and doubling gives 90.
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(ClipFixture, EulerKeysTurnAFullCircleThroughTheAnglesBetween) {
  AnimationClip spin(2.0f, AnimationClip::Wrap::Loop);
  // As quaternions both keys are the same rotation, so blending those would leave the part still.
  // Blending the angles gives 90 degrees at 0.5 s and 180 at 1 s.
  spin.EulerRotation("part", {{0.0f, {0, 0, 0}}, {2.0f, {0, 360, 0}}});
  const Quat quarterTurn = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  spin.Apply(root.transform(), 0.5f);
  EXPECT_NEAR(DegreesBetween(Part().LocalRotation(), quarterTurn), 0.0f, 0.1f);
  spin.Apply(root.transform(), 1.0f);
  EXPECT_NEAR(DegreesBetween(Part().LocalRotation(), quarterTurn * quarterTurn), 0.0f, 0.1f);
}

TEST_F(ClipFixture, EulerAnglesApplyAboutZThenXThenY) {
  AnimationClip pose(1.0f);
  pose.EulerRotation("part", {{0.0f, {90, 90, 0}}});
  pose.Apply(root.transform(), 0.0f);
  // The pitch of 90 about x turns up (+y) to +z, then the yaw of 90 about y turns +z to +x.
  // Yaw first would leave up at +z.
  EXPECT_NEAR(glm::length(Part().LocalRotation() * Vec3(0, 1, 0) - Vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(ClipFixture, QuaternionKeysTakeTheShortArc) {
  const Quat a = IdentityRotation();
  const Quat b = glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));
  AnimationClip turn(1.0f);
  turn.Rotation("part", {{0.0f, a}, {1.0f, -b}});  // -b is the same turn as b, the long way
  turn.Apply(root.transform(), 0.5f);
  // Half way along the short arc is a turn of 45 degrees. Blending towards -b without flipping its
  // sign would give 135 degrees in the opposite direction.
  EXPECT_NEAR(DegreesBetween(Part().LocalRotation(), glm::slerp(a, b, 0.5f)), 0.0f, 0.1f);
}

TEST_F(ClipFixture, ScaleBlendsAndSmoothStepEasesIntoAndOutOfKeys) {
  AnimationClip grow(1.0f);
  grow.Scale("part", {{0.0f, Vec3(1)}, {1.0f, Vec3(3)}}, Ease::SmoothStep);
  grow.Apply(root.transform(), 0.5f);
  EXPECT_NEAR(Part().LocalScale().x, 2.0f, 1e-5f);
  // The midpoint is the same for a linear blend, so this second sample is the one that shows the
  // easing. At t = 0.25, 3t² - 2t³ is 0.15625, which gives a scale of 1.3125 where a linear blend
  // gives 1.5.
  grow.Apply(root.transform(), 0.25f);
  EXPECT_NEAR(Part().LocalScale().x, 1.0f + 2.0f * 0.15625f, 1e-5f) << "slower near the key";
}

TEST_F(ClipFixture, ActiveFlagSwitchesAtItsKey) {
  AnimationClip blink(1.0f);
  // A flag has nothing to blend: the earlier key holds up to 0.5 s, and the new value applies at
  // exactly that time.
  blink.Active("part", {{0.0f, true}, {0.5f, false}});
  blink.Apply(root.transform(), 0.49f);
  EXPECT_TRUE(part.activeSelf());
  blink.Apply(root.transform(), 0.5f);
  EXPECT_FALSE(part.activeSelf());
}

TEST_F(ClipFixture, ValuesHoldBeforeTheFirstAndAfterTheLastKey) {
  AnimationClip move(3.0f);
  move.Position("part", {{1.0f, {1, 0, 0}}, {2.0f, {2, 0, 0}}});
  move.Apply(root.transform(), 0.5f);
  EXPECT_FLOAT_EQ(Part().LocalPosition().x, 1.0f);
  move.Apply(root.transform(), 2.5f);
  EXPECT_FLOAT_EQ(Part().LocalPosition().x, 2.0f);
}

TEST_F(ClipFixture, TrackOfAMissingPathDoesNothing) {
  AnimationClip move(1.0f);
  // The missing path comes first, which shows that it neither throws nor stops the track after it
  // from being applied.
  move.Position("part/nothing", {{0.0f, {5, 5, 5}}}).Position("", {{0.0f, {0, 1, 0}}});
  move.Apply(root.transform(), 0.0f);
  EXPECT_EQ(Part().LocalPosition(), Vec3(0));
  EXPECT_EQ(root.transform().LocalPosition(), Vec3(0, 1, 0)) << "\"\" is the root itself";
}

// A colour track fades every widget and 3D text on its object, channel by channel.
TEST_F(ClipFixture, AColourTrackTintsTheWidgetsAndTextsOfItsObject) {
  auto& image = part.AddComponent<Image>();
  auto& text = part.AddComponent<TextMesh>();
  AnimationClip clip(1.0f);
  clip.Color("part", {{0.0f, {255, 255, 255, 255}}, {1.0f, {55, 255, 155, 0}}});
  clip.Apply(root.transform(), 0.5);
  // Half way, red is 255 - 100 = 155 and blue is 255 - 50 = 205. Alpha lands on 127.5 and is
  // rounded up to 128, not cut to 127.
  EXPECT_EQ(image.color(), (Color32{155, 255, 205, 128}));
  EXPECT_EQ(text.setup.color, (Color32{155, 255, 205, 128}));
  clip.Apply(root.transform(), 2.0);
  EXPECT_EQ(text.setup.color.a, 0);
}

TEST(AnimationClip, ClipTimeWrapsWhenLoopingAndHoldsOtherwise) {
  const AnimationClip once(2.0f, AnimationClip::Wrap::Once);
  const AnimationClip loop(2.0f, AnimationClip::Wrap::Loop);
  EXPECT_FLOAT_EQ(once.ClipTime(5.0f), 2.0f);
  EXPECT_FLOAT_EQ(loop.ClipTime(5.0f), 1.0f);
  // A time before the start is held at 0 even when looping. Wrapping it backwards would give 1.
  EXPECT_FLOAT_EQ(loop.ClipTime(-1.0f), 0.0f);
}

TEST(AnimationClip, RejectsEmptyAndUnorderedKeys) {
  AnimationClip clip(1.0f);
  // Bad keys are refused when the track is added, so the error appears where the clip is built and
  // not at the first Apply.
  EXPECT_THROW(clip.Position("arm", {}), std::invalid_argument);
  EXPECT_THROW(clip.Scale("arm", {{1.0f, Vec3(1)}, {0.5f, Vec3(2)}}), std::invalid_argument);
}

}  // namespace
}  // namespace swish::testing
