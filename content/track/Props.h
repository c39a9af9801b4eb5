#pragma once
// The props of the track's environments, each put together from primitive shapes into a kit,
// standing on `base` (world y of its foot) and low-poly. Colours are the caller's, so one prop
// serves every palette.
#include <memory>

#include "content/track/MeshKit.h"

namespace swish::props {

using Paint = std::shared_ptr<Material>;

// A block of flats or offices: `walls` (a window-striped material reads as floors of windows),
// a flat roof with a parapet.
void Building(ShapeSink& kit, const Vec3& base, const Vec3& size, const Paint& walls,
              const Paint& roof);
void LampPost(ShapeSink& kit, const Vec3& base, float reachX, const Paint& pole, const Paint& lamp);
void Hydrant(ShapeSink& kit, const Vec3& base, const Paint& body);
void Tree(ShapeSink& kit, const Vec3& base, float height, const Paint& trunk, const Paint& leaves);
// Fronds fan out from the top of a slightly leaning trunk.
void Palm(ShapeSink& kit, const Vec3& base, float height, const Paint& trunk, const Paint& leaves);
void Umbrella(ShapeSink& kit, const Vec3& base, const Paint& pole, const Paint& canopy);
void Towel(ShapeSink& kit, const Vec3& base, float yawDegrees, const Paint& cloth);
// A hut on short stilts with a pitched roof.
void Hut(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& roof);
void WaterTank(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& legs);
void Antenna(ShapeSink& kit, const Vec3& base, float height, const Paint& metal);
// A raised hut on four legs with a ladder: the lifeguard's.
void LifeguardTower(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& cabin,
                    const Paint& roof);
// A glowing sign on a facade facing the track (`facing` +1: towards +x, -1: towards -x).
void NeonSign(ShapeSink& kit, const Vec3& centre, float facing, const Vec2& size, const Paint& glow,
              const Paint& frame);
void Planter(ShapeSink& kit, const Vec3& base, const Paint& box, const Paint& leaves);
void Bench(ShapeSink& kit, const Vec3& base, float yawDegrees, const Paint& wood,
           const Paint& metal);

}  // namespace swish::props
