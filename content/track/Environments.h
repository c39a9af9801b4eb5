#pragma once
// The five environments of the track, by environment number: each with its scenery and its two
// ground sets of segment templates (TrackTemplates.h).
#include <memory>

#include "content/track/TrackTemplates.h"

namespace swish {

TrackEnvironment MakeCityStreets(const std::shared_ptr<const BasketBuilder>& basket);  // 1
TrackEnvironment MakeIsland(const std::shared_ptr<const BasketBuilder>& basket);       // 2
TrackEnvironment MakeRooftops(const std::shared_ptr<const BasketBuilder>& basket);     // 3
TrackEnvironment MakeBoulevard(const std::shared_ptr<const BasketBuilder>& basket);    // 4
TrackEnvironment MakeBeach(const std::shared_ptr<const BasketBuilder>& basket);        // 5

}  // namespace swish
