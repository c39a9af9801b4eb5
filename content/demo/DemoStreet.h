#pragma once
// The street the demo is played on: road, lane marks, pavements, trees and the blocks of houses
// on both sides that run far down into the fog.
namespace swish {

class Scene;

namespace demo {

void BuildStreet(Scene& scene);

}  // namespace demo
}  // namespace swish
