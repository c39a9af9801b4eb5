/*
 * Wraps finished looks in functions that create the scene objects when the level build calls them.
 * AssembleEnvironment makes the meshes up front and hands them to the two template makers, whose
 * lambdas share ownership, so repeated calls add objects but no new meshes.
 */
#include "content/track/TrackTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "content/track/Basket.h"
#include "content/track/TrackGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/DirectionalLight.h"

namespace swish {

using namespace track;

namespace {
// The floor's collider reaches a little past the track on both sides and a metre down, so a
// fast ball cannot pass through it.
constexpr float kFloorColliderDepth = 1.0f;
// Gives a half width of 5.5 + 2 = 7.5 m.
constexpr float kFloorColliderOverhang = 2.0f;
}  // namespace

ObjectTemplate MakeSegmentTemplate(std::shared_ptr<const SegmentLooks> looks,
                                   std::shared_ptr<const BasketBuilder> basket) {
  return [looks = std::move(looks), basket = std::move(basket)](Scene& scene) -> GameObject& {
    GameObject& segment = scene.CreateGameObject("Segment");
    segment.SetTag(looks->tag);
    Transform* root = &segment.transform();
    // The children in SegmentLayout's order.
    scene.CreateGameObject("AimPoint", root).transform().SetLocalPosition(kAimPoint);
    GameObject& floor = AddLook(scene, "Floor", root, Vec3(0.0f), looks->floor);
    auto& slab = floor.AddComponent<BoxCollider>();
    // The collider has its own size, whatever the width of the drawn slab.
    slab.setup.size = Vec3(2.0f * (kTrackHalfWidth + kFloorColliderOverhang), kFloorColliderDepth,
                           kSegmentLength);
    // Half the depth below the floor top: 0.38 - 0.5 = -0.12, so the box's upper face lies exactly
    // at the floor.
    slab.setup.center =
        Vec3(0.0f, kFloorTop - kFloorColliderDepth * 0.5f, (kSegmentStart + kSegmentEnd) * 0.5f);
    slab.setup.bounciness = 0.55f;
    AddLook(scene, "Markings", root, Vec3(0.0f), looks->markings);
    AddLook(scene, "LeftSide", root, Vec3(0.0f), looks->leftSide);
    AddLook(scene, "RightSide", root, Vec3(0.0f), looks->rightSide);
    AddLook(scene, "Props", root, Vec3(0.0f), looks->props);
    basket->Build(scene, *root);
    return segment;
  };
}

ObjectTemplate MakeEnvironmentTemplate(std::shared_ptr<const EnvironmentLooks> looks) {
  return [looks = std::move(looks)](Scene& scene) -> GameObject& {
    GameObject& environment = scene.CreateGameObject(looks->name);
    for (const KitLook& stretch : looks->stretches)
      AddLook(scene, "Scenery", &environment.transform(), Vec3(0.0f), stretch);
    // The direction is normalised and paired with the world's up to find the rotation, so it must
    // be neither zero nor vertical.
    GameObject& sun = scene.CreateGameObject("Sun", &environment.transform());
    // The light shines along the object's +z.
    sun.transform().SetLocalRotation(
        glm::quatLookAtLH(glm::normalize(looks->sunDirection), Vec3(0.0f, 1.0f, 0.0f)));
    auto& light = sun.AddComponent<DirectionalLight>();
    light.setup.color = looks->sunColor;
    light.setup.intensity = looks->sunIntensity;
    return environment;
  };
}

// `segment` is called twice per variant, with set 1 and set 2, and is not kept afterwards. All the
// templates share the one basket builder.
TrackEnvironment AssembleEnvironment(
    std::shared_ptr<const EnvironmentLooks> scenery,
    const std::function<SegmentLooks(int set, int variant)>& segment,
    const std::shared_ptr<const BasketBuilder>& basket) {
  TrackEnvironment assembled;
  // `scenery` is moved from here and is empty afterwards.
  assembled.environment = MakeEnvironmentTemplate(std::move(scenery));
  for (int variant = 0; variant < kGroundVariants; ++variant) {
    assembled.firstGrounds.push_back(
        MakeSegmentTemplate(std::make_shared<const SegmentLooks>(segment(1, variant)), basket));
    assembled.secondGrounds.push_back(
        MakeSegmentTemplate(std::make_shared<const SegmentLooks>(segment(2, variant)), basket));
  }
  return assembled;
}

}  // namespace swish
