/*
 * Gathers a frame's blended extras into one vertex and index list, then draws that list range by
 * range. Build empties the list, appends the shadows, lines, sprites and texts in turn, and notes
 * which indices belong to which group. Draw uploads the list once and walks the ranges, switching
 * uMode so that one program serves them all. The list and ranges stay in members between the two
 * calls, so Draw shows what the last Build laid out and needs the same frame and font.
 */
#include "platform/render/gl/GlEffectsPass.h"

#include <string>

#include "platform/render/gl/GlCheck.h"
#include "platform/render/gl/GlFog.h"
#include "platform/render/gl/GlFontTexture.h"

namespace swish {

namespace {

// The fog is worked out per vertex, like the meshes': everything here is small against the fog's
// reach (a shadow, a particle, a string of a net, a label), and a software rasteriser pays for
// every varying of every triangle and every instruction of every fragment. The shadows, the
// particles and the labels are most of the pass's fragments.
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vUvFog;  // xy: the quad's coordinate or the atlas's; z: fog visibility
out vec4 vColor;
void main() {
  vUvFog = vec3(aUv, FogVisibility(aPosition));
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragmentBody = R"(
in vec3 vUvFog;
in vec4 vColor;
uniform int uMode;  // 0 solid, 1 soft disc, 2 font atlas alpha, 3 a label's outline
uniform sampler2D uFont;
uniform float uFontVScale;  // the atlas's v to the texture's (GlFontTexture.h)
uniform float uOutline;  // texels
uniform vec3 uOutlineColor;
out vec4 fragColor;
void main() {
  float alpha = vColor.a;
  vec3 rgb = vColor.rgb;
  if (uMode == 1) {
    float r = length(vUvFog.xy * 2.0 - 1.0);
    alpha *= 1.0 - smoothstep(0.3, 1.0, r);
  } else if (uMode == 2) {
    alpha *= texture(uFont, vUvFog.xy * vec2(1.0, uFontVScale)).r;
  } else if (uMode == 3) {
    // How near the glyph each texel lies (GlyphDistance.h), with a soft edge a pixel wide.
    float d = (1.0 - texture(uFont, vUvFog.xy * vec2(1.0, uFontVScale)).g) * 16.0;
    alpha *= clamp((uOutline - d) / max(fwidth(d), 0.01) + 0.5, 0.0, 1.0);
    rgb = uOutlineColor;
  }
  if (alpha <= 0.002) discard;
  fragColor = vec4(mix(uFogColor, rgb, vUvFog.z), alpha);
}
)";

std::string VertexShader() { return std::string(kFogGlsl) + kVertexBody; }

std::string FragmentShader() { return std::string(kFogGlsl) + kFragmentBody; }

constexpr Color32 kLabelOutline{27, 38, 74, 255};  // the ink of the interface's outlined titles

}  // namespace

GlEffectsPass::GlEffectsPass()
    : program_(VertexShader().c_str(), FragmentShader().c_str(), "effects"),
      stream_(sizeof(Vertex), {{0, 3, GL_FLOAT, false, offsetof(Vertex, position)},
                               {1, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                               {2, 4, GL_FLOAT, false, offsetof(Vertex, color)}}) {}

// The corners go round the quad, with a at uvMin and c at uvMax; both triangles share the diagonal
// from a to c.
void GlEffectsPass::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                            const Vec4& color, const Vec2& uvMin, const Vec2& uvMax) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({a, uvMin, color});
  vertices_.push_back({b, Vec2(uvMax.x, uvMin.y), color});
  vertices_.push_back({c, uvMax, color});
  vertices_.push_back({d, Vec2(uvMin.x, uvMax.y), color});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GlEffectsPass::Build(const RenderFrame& frame, FontAtlas* font) {
  vertices_.clear();
  indices_.clear();
  const Mat4& view = frame.environment.view;
  // The rows of the view's rotation are the camera's axes in world space. Matrices are indexed
  // column first, so a row takes the same second index from three columns.
  const Vec3 right(view[0][0], view[1][0], view[2][0]);
  const Vec3 up(view[0][1], view[1][1], view[2][1]);

  std::size_t first = indices_.size();
  for (const ShadowDraw& s : frame.shadows) {
    const Vec3 c = s.center + Vec3(0, 0.01f, 0);  // just over the ground, against z-fighting
    const Vec3 x(s.radius, 0, 0), z(0, 0, s.radius);
    AddQuad(c - x - z, c + x - z, c + x + z, c - x + z, Vec4(0, 0, 0, s.opacity));
  }
  shadows_ = Since(first);

  first = indices_.size();
  BuildLines(frame);
  lines_ = Since(first);

  first = indices_.size();
  for (const SpriteDraw& p : frame.sprites) {
    const Vec3 x = right * (p.size * 0.5f), y = up * (p.size * 0.5f);
    // Keeps the default uv of 0 to 1, which the soft disc needs to find its centre at 0.5.
    AddQuad(p.center - x - y, p.center + x - y, p.center + x + y, p.center - x + y, p.color);
  }
  sprites_ = Since(first);

  first = indices_.size();
  if (font) BuildTexts(frame, *font);
  texts_ = Since(first);
}

void GlEffectsPass::BuildLines(const RenderFrame& frame) {
  const Vec3 eye = frame.environment.cameraPosition;
  for (const LineDraw& line : frame.lines) {
    const Vec3* p = &frame.linePoints[line.firstPoint];
    const std::uint32_t n = line.pointCount;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i = 0; i < n; ++i) {
      // The ribbon turns about the line's direction to face the eye.
      const Vec3 along = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
      // The direction runs from the previous point to the next, clamped at the ends: of three
      // points, the first uses p1 - p0 and the middle one p2 - p0. Its cross product with the way
      // to the eye lies across the ribbon.
      Vec3 side = glm::cross(along, eye - p[i]);
      const float length = glm::length(side);
      const float v = static_cast<float>(i) / static_cast<float>(n - 1);
      const float width = glm::mix(line.width, line.endWidth, v);
      // Where points coincide or the line runs straight at the eye there is no sideways direction,
      // so the ribbon narrows to nothing instead of dividing by zero.
      side = length > 1e-6f ? side * (width * 0.5f / length) : Vec3(0);
      vertices_.push_back({p[i] - side, Vec2(0, v), line.color});
      vertices_.push_back({p[i] + side, Vec2(1, v), line.color});
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      const std::uint32_t a = first + 2 * i;
      // Each point left two vertices, so segment 1 of a line starting at vertex 0 has a = 2 and
      // draws triangles 2, 3, 5 and 2, 5, 4.
      indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
}

void GlEffectsPass::BuildTexts(const RenderFrame& frame, FontAtlas& font) {
  // Resizing keeps the surviving layouts, so a label at the same index as last frame can reuse its
  // glyphs; a change of order makes the moved labels lay out again.
  labels_.resize(frame.texts.size());
  for (std::size_t i = 0; i < frame.texts.size(); ++i) {
    const TextDraw& text = frame.texts[i];
    const auto at = [&](float x, float y) { return Vec3(text.model * Vec4(x, y, 0.0f, 1.0f)); };
    for (const GlyphQuad& g : labels_[i].Update(font, text.text, text.characterSize, text.anchor))
      AddQuad(at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y),
              at(g.min.x, g.max.y), text.color, g.uvMin, g.uvMax);
  }
}

void GlEffectsPass::Draw(const RenderFrame& frame, GlFontTexture& fontTexture,
                         const FontAtlas* font) {
  if (indices_.empty()) return;
  program_.Use();
  program_.Set("uViewProjection", frame.environment.projection * frame.environment.view);
  program_.Set("uFont", 0);
  SetFogUniforms(program_, frame.environment);
  stream_.Upload(vertices_.data(), vertices_.size(), indices_);

  glEnable(GL_DEPTH_TEST);
  // Depth is still tested, so meshes hide what lies behind them, but not written, so blended quads
  // do not cut holes in each other. Nothing is sorted here: overlaps blend in list order.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                      GL_ONE);  // keep the frame opaque

  program_.Set("uMode", 1);
  glEnable(GL_POLYGON_OFFSET_FILL);  // shadows lie on the ground without fighting it
  // Negative values pull the shadows towards the viewer in depth; the offset goes off again before
  // the lines.
  glPolygonOffset(-1.0f, -1.0f);
  GlStream::DrawRange(shadows_.first, shadows_.count);
  glDisable(GL_POLYGON_OFFSET_FILL);
  program_.Set("uMode", 0);
  GlStream::DrawRange(lines_.first, lines_.count);
  program_.Set("uMode", 1);
  GlStream::DrawRange(sprites_.first, sprites_.count);
  if (font && texts_.count > 0) {
    // Labels read over any ground: every outline first, then the glyphs over them.
    fontTexture.Bind(*font);
    // Read after Bind, which may resize the texture: an atlas 1024 rows high with 256 held gives a
    // scale of 4, taking v from 0.125 to 0.5.
    program_.Set("uFontVScale", fontTexture.VScale());
    program_.Set("uMode", 3);
    program_.Set("uOutline", kTextMeshOutlineTexels);
    program_.Set("uOutlineColor", Vec3(kLabelOutline.ToLinear()));
    GlStream::DrawRange(texts_.first, texts_.count);
    program_.Set("uMode", 2);
    GlStream::DrawRange(texts_.first, texts_.count);
  }
  // A later depth clear obeys this mask, so it must be on again. Blending stays on and culling off
  // for whatever draws next.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  CheckGl("effects pass");
}

}  // namespace swish
