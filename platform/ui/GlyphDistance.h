#pragma once
// The outline channel of a font atlas: for each texel around a glyph, how far it lies outside
// the glyph's edge, so that one lookup tells a renderer whether an outline of any width up to
// the glyph's padding covers it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace swish {

// Distances are stored in a byte as nearness: 255 inside the glyph down to 0 at
// kGlyphDistanceRange texels or farther, so that the empty texels of an atlas, all zero, lie far
// from every glyph.
inline constexpr float kGlyphDistanceRange = 16.0f;

// Writes the texel pairs (coverage, distance) of a `width` x `height` region of an atlas whose
// rows are `stride` texels apart, starting at `region`: `coverage` holds the glyph's coverage,
// `width - 2 * pad` by `height - 2 * pad` bytes, placed `pad` texels in from the region's
// sides, and the padding around it is empty. The distance runs from the edge the coverage
// draws: the nearest texel at least half covered, moved by how much more than half it is.
void WriteGlyphTexels(std::span<const std::uint8_t> coverage, int width, int height, int pad,
                      std::uint8_t* region, std::size_t stride);

}  // namespace swish
