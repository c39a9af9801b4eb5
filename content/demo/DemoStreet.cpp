/*
 * Lays out the street from the layout constants and simple shapes: a road with its markings and
 * pavements, a row of trees, and two rows of houses. The three builders do not depend on each
 * other's objects, only on the shared measures, and may run in any order. Only the road gets a
 * collider; the rest is there to be seen. Materials are made before the loops and shared by the
 * props that repeat.
 */
#include "content/demo/DemoStreet.h"

#include <array>

#include "content/demo/DemoLayout.h"
#include "content/demo/DemoProps.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish::demo {

namespace {

constexpr float kStreetStart = -12.0f;  // metres of z: behind the camera
constexpr float kStreetEnd = 160.0f;    // past the fog's end, so the road never visibly stops
constexpr float kPavementWidth = kHouseFront - kStreetHalfWidth;
constexpr float kPavementHeight = 0.15f;
constexpr float kHouseDepth = 8.0f;
constexpr float kHouseWidth = kHousePitch - 1.0f;  // a metre of alley between two houses
constexpr float kShopHeight = 3.0f;  // the ground floor: a plain shop front under the windows
constexpr std::array kUpperHeights{5.0f, 8.0f, 4.0f, 6.0f, 9.0f, 4.5f};

// The shop colour covers the ground floor; the wall colour covers the floors above, with the
// windows colour striped over it.
struct HousePaint {
  Color32 shop;
  Color32 wall;
  Color32 windows;
};
// Sunny pastels that stand out against the teal sky; every house of a colour shares materials.
constexpr std::array<HousePaint, kHousePaintCount> kPaints{{
    {{236, 118, 92, 255}, {244, 162, 97, 255}, {255, 236, 200, 255}},
    {{90, 120, 200, 255}, {133, 170, 235, 255}, {230, 240, 255, 255}},
    {{246, 196, 83, 255}, {255, 222, 140, 255}, {120, 90, 60, 255}},
    {{222, 92, 122, 255}, {250, 155, 170, 255}, {255, 240, 245, 255}},
}};

void BuildRoad(Scene& scene) {
  const float length = kStreetEnd - kStreetStart;
  const float middle = (kStreetStart + kStreetEnd) * 0.5f;
  GameObject& road = AddProp(scene, "Road", nullptr, Vec3(0.0f, kGroundHeight, middle),
                             MakePlane(2.0f * kStreetHalfWidth, length),
                             MakeMaterial("asphalt", {78, 86, 104, 255}));
  road.SetTag("ground");
  // A thick slab under the surface, so that a fast ball cannot pass through the road.
  auto& slab = road.AddComponent<BoxCollider>();
  // The object sits at road height, so a box 2 m thick centred 1 m below it has its top exactly at
  // the surface. Its width, 2 * (4 + 1.5) = 11 m, runs under both pavements as well.
  slab.setup.size = Vec3(2.0f * (kStreetHalfWidth + kPavementWidth), 2.0f, length);
  slab.setup.center = Vec3(0.0f, -1.0f, 0.0f);
  auto pavement = MakeMaterial("pavement", {214, 208, 196, 255});
  for (float side : {-1.0f, 1.0f})
    AddProp(scene, "Pavement", nullptr,
            Vec3(side * (kStreetHalfWidth + kPavementWidth * 0.5f), kPavementHeight * 0.5f, middle),
            MakeBox(Vec3(kPavementWidth, kPavementHeight, length)), pavement);
  // Dashes down the middle of the road draw the eye towards the hoop.
  auto paint = MakeMaterial("lane paint", {250, 246, 232, 255});
  // A 2.5 m dash every 6 m leaves gaps of 3.5 m. Centred at half its 0.01 m thickness, a dash
  // rests on the road with its top clear of the surface.
  for (float z = kStreetStart; z < kStreetEnd; z += 6.0f)
    AddProp(scene, "LaneMark", nullptr, Vec3(2.0f, kGroundHeight + 0.005f, z),
            MakeBox(Vec3(0.15f, 0.01f, 2.5f)), paint);
}

void BuildTrees(Scene& scene) {
  auto trunk = MakeMaterial("trunk", {125, 86, 60, 255});
  auto leaves = MakeMaterial("leaves", {96, 190, 100, 255});
  for (float z = 14.0f; z < kStreetEnd; z += 18.0f) {
    GameObject& tree =
        AddProp(scene, "Tree", nullptr, Vec3(kStreetHalfWidth + 0.7f, kPavementHeight + 1.0f, z),
                MakeCylinder(0.12f, 2.0f, 8), trunk);
    // The crown's centre is 1.6 m above the trunk's and its radius is 1 m, so it begins 0.6 m up
    // and hides the top 0.4 m of the trunk's upper half.
    AddProp(scene, "Crown", &tree.transform(), Vec3(0.0f, 1.6f, 0.0f), MakeSphere(1.0f, 10, 8),
            leaves);
  }
}

void BuildHouses(Scene& scene) {
  struct Materials {
    std::shared_ptr<Material> shop, upper;
  };
  std::array<Materials, kPaints.size()> paints;
  for (std::size_t i = 0; i < kPaints.size(); ++i)
    paints[i] = {MakeMaterial("shop front", kPaints[i].shop),
                 PatternedMaterial("house", kPaints[i].wall, MaterialPattern::Stripes,
                                   kPaints[i].windows, 0.6f)};
  for (int side : {-1, 1}) {
    const float x = static_cast<float>(side) * (kHouseFront + kHouseDepth * 0.5f);
    for (int k = 0; kFirstHouseZ + kHousePitch * static_cast<float>(k) < kStreetEnd; ++k) {
      const float z = kFirstHouseZ + kHousePitch * static_cast<float>(k);
      // The added constants keep both sums from going negative before the cast: k + 3 and k on the
      // left, k + 5 and k + 4 on the right. Paints must repeat every kHousePaintCount houses,
      // because the layout's two facade points count on one colour: they lie on houses k = 2 and k
      // = 10 on the right, and (2 + 5) % 4 and (10 + 5) % 4 are both 3.
      const Materials& paint = paints[static_cast<std::size_t>(k + side + 4) % paints.size()];
      const float upper =
          kUpperHeights[static_cast<std::size_t>(k + 2 * side + 2) % kUpperHeights.size()];
      GameObject& house = AddProp(scene, "House", nullptr, Vec3(x, kShopHeight * 0.5f, z),
                                  MakeBox(Vec3(kHouseDepth, kShopHeight, kHouseWidth)), paint.shop);
      house.SetTag("cityblock");
      // The position counts from the shop's centre, 1.5 m up. For upper = 5 it is (3 + 5) / 2 = 4,
      // so the floors span 3 m to 8 m and rest on the shop, set in by 0.2 m all round.
      AddProp(scene, "Floors", &house.transform(), Vec3(0.0f, (kShopHeight + upper) * 0.5f, 0.0f),
              MakeBox(Vec3(kHouseDepth - 0.4f, upper, kHouseWidth - 0.4f)), paint.upper);
    }
  }
}

}  // namespace

void BuildStreet(Scene& scene) {
  BuildRoad(scene);
  BuildTrees(scene);
  BuildHouses(scene);
}

}  // namespace swish::demo
