#pragma once
// The throw's part of every basket: the three sensors on the volumes the track builds, and the
// effects of a score at that basket (its particles, the circle splash "basketSplash", the rising
// score text, the gold particles of a clean shot, the green material). Handed to the track as
// the fitter of its baskets.
namespace swish {

struct BasketSensorVolumes;

void FitBasketSensors(const BasketSensorVolumes& volumes);

}  // namespace swish
