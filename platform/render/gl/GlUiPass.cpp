#include "platform/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/GlCheck.h"
#include "platform/render/gl/GlFontTexture.h"
#include "platform/ui/FontAtlas.h"

namespace swish {

namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGlyph;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aShadowColor;
layout(location = 6) in vec2 aShadowShift;
layout(location = 7) in vec2 aOutline;
uniform mat4 uProjection;
uniform sampler2D uFont;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vGlyph;
flat out vec4 vOutlineColor;
flat out vec4 vShadowColor;
flat out vec2 vShadowShift;
flat out vec2 vOutline;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGlyph = aGlyph;
  vOutlineColor = aOutlineColor;
  vShadowColor = aShadowColor;
  vShadowShift = aShadowShift;
  // The outline's width and a window pixel, both in atlas texels.
  float texels = aOutline.y * float(textureSize(uFont, 0).x);
  vOutline = vec2(aOutline.x * texels, texels);
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// A glyph's shadow, outline and fill, composed in each pixel from the atlas: red is the glyph's
// coverage, green how near the texel lies to the glyph (GlyphDistance.h). Premultiplied.
//
// Depth keeps the layers of a label's overlapping glyph quads in order: a pixel takes the depth
// of its nearest layer that covers it (the fill nearest, then the outline, then the shadow), so
// a glyph's outline or shadow never draws over another glyph's fill, nor its shadow over
// another's outline; each label is nearer than those before it (uDepth).
const char* const kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vGlyph;
flat in vec4 vOutlineColor;
flat in vec4 vShadowColor;
flat in vec2 vShadowShift;
flat in vec2 vOutline;
uniform sampler2D uFont;
uniform float uFontVScale;  // the atlas's v to the texture's (GlFontTexture.h)
uniform float uDepth;
out vec4 fragColor;
const float kDistanceRange = 16.0;
const float kLayer = 1.0 / 1048576.0;
bool Inside(vec2 uv) {
  return all(greaterThanEqual(uv, vGlyph.xy)) && all(lessThanEqual(uv, vGlyph.zw));
}
void main() {
  vec2 texel = Inside(vUv) ? texture(uFont, vUv * vec2(1.0, uFontVScale)).rg : vec2(0.0);
  float fill = vColor.a * texel.r;
  if (vOutlineColor.a == 0.0 && vShadowColor.a == 0.0) {
    fragColor = vec4(vColor.rgb * fill, fill);
    gl_FragDepth = uDepth;
    return;
  }
  float outline = vOutlineColor.a *
      clamp((vOutline.x - (1.0 - texel.g) * kDistanceRange) / vOutline.y + 0.5, 0.0, 1.0);
  vec2 shadowUv = vUv - vShadowShift;
  float shadow = vShadowColor.a > 0.0 && Inside(shadowUv)
                     ? vShadowColor.a * texture(uFont, shadowUv * vec2(1.0, uFontVScale)).r
                     : 0.0;
  if (fill + outline + shadow <= 0.0) discard;
  vec3 rgb = vShadowColor.rgb * shadow;
  float alpha = shadow;
  rgb = mix(rgb, vOutlineColor.rgb, outline);
  alpha = mix(alpha, 1.0, outline);
  rgb = mix(rgb, vColor.rgb, fill);
  alpha = mix(alpha, 1.0, fill);
  fragColor = vec4(rgb, alpha);
  gl_FragDepth = uDepth + (fill > 0.0 ? 0.0 : outline > 0.0 ? kLayer : 2.0 * kLayer);
}
)";

// Shapes in their colours alone (UiDrawCommand::flat): what the shader above gives them from
// the atlas's white texel, without reading it.
const char* const kFlatVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kFlatFragmentShader = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// The depth of the n-th label: each nearer than the last, three layers apart (see above).
float LabelDepth(std::uint32_t order) {
  constexpr std::uint32_t kMostLabels = (1u << 18) - 1;
  constexpr float kLayer = 1.0f / 1048576.0f;
  return 1.0f - 4.0f * kLayer * static_cast<float>(std::min(order, kMostLabels));
}

}  // namespace

GlUiPass::GlUiPass()
    : program_(kVertexShader, kFragmentShader, "ui"),
      stream_(sizeof(UiVertex), {{0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
                                 {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
                                 {2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color)},
                                 {3, 4, GL_FLOAT, false, offsetof(UiVertex, glyph)},
                                 {4, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outlineColor)},
                                 {5, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, shadowColor)},
                                 {6, 2, GL_FLOAT, false, offsetof(UiVertex, shadowShift)},
                                 {7, 2, GL_FLOAT, false, offsetof(UiVertex, outline)}}),
      depth_(program_.Uniform("uDepth")),
      flat_(kFlatVertexShader, kFlatFragmentShader, "ui shapes") {}

void GlUiPass::Draw(const UiDrawList& list, const FontAtlas& font, GlFontTexture& fontTexture,
                    int width, int height) {
  if (list.commands.empty() || list.vertices.empty()) return;
  // What changes from frame to frame is drawn straight over the scene. The commands before it
  // that have stayed as they are for three frames are drawn into the picture once, and shown
  // from it for as long as they stay so.
  const std::size_t steady = cache_.Steady(list, font.Revision(), width, height);
  if (steady > cache_.Pictured()) {
    cache_.BeginPicture();
    DrawTriangles(list, font, fontTexture, width, height, 0, steady, true);
    cache_.EndPicture(steady);
  }
  if (cache_.Pictured() > 0) cache_.Show();
  DrawTriangles(list, font, fontTexture, width, height, cache_.Pictured(), list.commands.size(),
                false);
}

void GlUiPass::DrawTriangles(const UiDrawList& list, const FontAtlas& font,
                             GlFontTexture& fontTexture, int width, int height, std::size_t first,
                             std::size_t last, bool picture) {
  if (first >= last) return;
  // Window pixels, origin at the top left, y down.
  const Mat4 projection =
      glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
  flat_.Use();
  flat_.Set("uProjection", projection);
  program_.Use();
  program_.Set("uProjection", projection);
  program_.Set("uFont", 0);
  const GlProgram* inUse = &program_;
  fontTexture.Bind(font);
  program_.Set("uFontVScale", fontTexture.VScale());
  stream_.Upload(list.vertices.data(), list.vertices.size(), list.indices);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Premultiplied. The frame stays opaque; a picture's alpha gathers what its layers cover.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, picture ? GL_ONE : GL_ZERO,
                      picture ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
  if (list.labels > 0) {  // the scene's depth means nothing to the labels
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
  }
  for (std::size_t c = first; c < last && c < list.commands.size(); ++c) {
    const UiDrawCommand& whole = list.commands[c];
    if (whole.firstIndex + whole.indexCount > list.indices.size()) continue;
    // What an opaque cover of the window hides is not drawn.
    UiDrawCommand command = whole;
    const std::uint32_t end = command.firstIndex + command.indexCount;
    if (end <= list.coveredBefore) continue;
    command.firstIndex = std::max(command.firstIndex, list.coveredBefore);
    command.indexCount = end - command.firstIndex;
    const bool flat = command.flat && command.textOrder == 0;
    if (GlProgram* wanted = flat ? &flat_ : &program_; wanted != inUse) {
      wanted->Use();
      inUse = wanted;
    }
    // An opaque pixel replaces what lies under it, blended or not; unblended, the driver need
    // not read what it covers.
    if (command.opaque && flat) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
    if (command.textOrder > 0) {
      glEnable(GL_DEPTH_TEST);
      GlProgram::Set(depth_, LabelDepth(command.textOrder));
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    if (command.clip.width > 0.0f) {
      // GL counts scissor rows from the bottom of the window.
      const auto x = static_cast<GLint>(std::floor(command.clip.x));
      const auto top = static_cast<GLint>(std::floor(command.clip.y));
      const auto w = static_cast<GLsizei>(std::ceil(command.clip.width));
      const auto h = static_cast<GLsizei>(std::ceil(command.clip.height));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x, height - top - h, std::max(w, 0), std::max(h, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    GlStream::DrawRange(command.firstIndex, command.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  CheckGl("ui pass");
}

}  // namespace swish
