#pragma once
// Where the demo stage puts things: a street of the city environment with one hoop, a ball
// thrown at it from the figure's hands, and the camera that watches both from behind and to the
// left, so that the arc is seen from the side. Scene units are metres; x across the street, y up,
// z down the street. Tests read these to know where to look.
#include "platform/scene/Math.h"

namespace swish::demo {

// The city street's sky and fog (environment 1 of the game).
inline constexpr Color32 kSkyColor{108, 207, 203, 255};
inline constexpr Color32 kFogColor{82, 188, 184, 255};
inline constexpr float kFogStart = 14.0f;  // metres from the camera: clear up to here
inline constexpr float kFogEnd = 120.0f;   // and all fog from here on

inline constexpr Vec3 kCameraPosition{-2.6f, 3.4f, -4.6f};
inline constexpr Vec3 kCameraLookAt{0.6f, 2.4f, 5.0f};

inline constexpr float kGroundHeight = 0.0f;  // the top of the road
inline constexpr float kStreetHalfWidth = 4.0f;

// The ball leaves the figure's hands here and drops through the rim's centre.
inline constexpr Vec3 kLaunchOrigin{0.0f, 1.5f, 0.0f};
inline constexpr Vec3 kRimCenter{0.0f, 3.05f, 7.0f};
inline constexpr float kFlightSeconds = 1.45f;  // from the hands to the rim: a high, soft arc
inline constexpr float kLaunchPeriodSeconds = 2.5f;

inline constexpr float kBallRadius = 0.2f;
inline constexpr float kRimRadius = 0.36f;  // to the middle of the tube
inline constexpr float kRimTubeRadius = 0.03f;

// The houses along both sides: facades at |x| = kHouseFront, one every kHousePitch down the
// street from kFirstHouseZ, their colours repeating every kHousePaintCount houses.
inline constexpr float kHouseFront = kStreetHalfWidth + 1.5f;
inline constexpr float kHousePitch = 9.0f;
inline constexpr float kFirstHouseZ = -6.0f;
inline constexpr int kHousePaintCount = 4;

// Two points on the shop fronts (3 m high) of two houses of one colour on the right of the
// street, one near the camera and one far down the street, where the fog shows.
inline constexpr Vec3 kNearFacadePoint{kHouseFront, 1.5f, kFirstHouseZ + 2.0f * kHousePitch};
inline constexpr Vec3 kFarFacadePoint{kHouseFront, 1.5f,
                                      kNearFacadePoint.z + 2.0f * kHousePaintCount* kHousePitch};

}  // namespace swish::demo
