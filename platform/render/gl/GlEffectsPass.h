#pragma once
// GlEffectsPass: what is drawn over the meshes, blended and without writing depth: contact
// shadows on the ground, lines as ribbons that face the camera, particles as camera-facing soft
// discs, and TextMesh labels as quads from the font atlas. All go through one stream per frame.
#include <cstdint>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/TextMeshLayout.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlStream.h"
#include "platform/ui/FontAtlas.h"

namespace swish {

class GlFontTexture;

class GlEffectsPass {
 public:
  GlEffectsPass();
  // Lays out the frame's texts with `font` (null: texts are not drawn). Call before the font
  // texture is brought up to date, since laying out may add glyphs to the atlas.
  void Build(const RenderFrame& frame, FontAtlas* font);
  void Draw(const RenderFrame& frame, GlFontTexture& fontTexture, const FontAtlas* font);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };
  struct Range {
    std::size_t first = 0, count = 0;
  };
  void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& color,
               const Vec2& uvMin = Vec2(0), const Vec2& uvMax = Vec2(1));
  void BuildLines(const RenderFrame& frame);
  void BuildTexts(const RenderFrame& frame, FontAtlas& font);
  Range Since(std::size_t first) const { return {first, indices_.size() - first}; }

  GlProgram program_;
  GlStream stream_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<TextMeshLayout> labels_;  // one a label, in the frame's order
  Range shadows_, lines_, sprites_, texts_;
};

}  // namespace swish
