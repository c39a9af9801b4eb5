#include "platform/render/gl/GlUiPass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/GlCheck.h"
#include "platform/render/gl/GlFontTexture.h"

namespace swish {

namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGlyph;
layout(location = 4) in vec2 aReach;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vGlyph;
flat out vec2 vReach;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGlyph = aGlyph;
  vReach = aReach;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// An outline (a reach above zero) is what eight copies of its glyph, each shifted by the reach
// in one of the eight directions and blended one over the other, would cover: one minus the
// share that shows through all eight. A copy covers nothing outside the glyph's rectangle.
const char* const kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vGlyph;
flat in vec2 vReach;
uniform sampler2D uFont;
out vec4 fragColor;
float Copy(vec2 shift) {
  vec2 uv = vUv - shift * vReach;
  if (any(lessThan(uv, vGlyph.xy)) || any(greaterThan(uv, vGlyph.zw))) return 0.0;
  return texture(uFont, uv).r;
}
void main() {
  float alpha;
  if (vReach.x > 0.0 || vReach.y > 0.0) {
    const float d = 0.70710678;
    float through = (1.0 - Copy(vec2(-d, -d))) * (1.0 - Copy(vec2(-1.0, 0.0))) *
                    (1.0 - Copy(vec2(-d, d))) * (1.0 - Copy(vec2(0.0, -1.0))) *
                    (1.0 - Copy(vec2(0.0, 1.0))) * (1.0 - Copy(vec2(d, -d))) *
                    (1.0 - Copy(vec2(1.0, 0.0))) * (1.0 - Copy(vec2(d, d)));
    alpha = 1.0 - through;
  } else {
    alpha = texture(uFont, vUv).r;
  }
  fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

}  // namespace

GlUiPass::GlUiPass()
    : program_(kVertexShader, kFragmentShader, "ui"),
      stream_(sizeof(UiVertex), {{0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
                                 {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
                                 {2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color)},
                                 {3, 4, GL_FLOAT, false, offsetof(UiVertex, glyph)},
                                 {4, 2, GL_FLOAT, false, offsetof(UiVertex, reach)}}) {}

void GlUiPass::Draw(const UiDrawList& list, const FontAtlas& font, GlFontTexture& fontTexture,
                    int width, int height) {
  if (list.commands.empty() || list.vertices.empty()) return;
  program_.Use();
  // Window pixels, origin at the top left, y down.
  program_.Set("uProjection", glm::ortho(0.0f, static_cast<float>(width),
                                         static_cast<float>(height), 0.0f, -1.0f, 1.0f));
  program_.Set("uFont", 0);
  fontTexture.Bind(font);
  stream_.Upload(list.vertices.data(), list.vertices.size(), list.indices);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                      GL_ONE);  // keep the frame opaque
  for (const UiDrawCommand& command : list.commands) {
    if (command.firstIndex + command.indexCount > list.indices.size()) continue;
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
  glBindVertexArray(0);
  CheckGl("ui pass");
}

}  // namespace swish
