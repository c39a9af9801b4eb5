#pragma once
// WindowSize: a desktop window's size in window units, and the sides one may have, whether
// asked for on the command line or remembered from the last run.
namespace swish {

struct WindowSize {
  static constexpr int kSmallestSide = 200;
  static constexpr int kLargestSide = 8192;

  int width = 0;
  int height = 0;

  bool Fits() const {
    return width >= kSmallestSide && width <= kLargestSide && height >= kSmallestSide &&
           height <= kLargestSide;
  }
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

}  // namespace swish
