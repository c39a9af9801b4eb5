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
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r); }
)";

}  // namespace

GlUiPass::GlUiPass()
    : program_(kVertexShader, kFragmentShader, "ui"),
      stream_(sizeof(UiVertex), {{0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
                                 {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
                                 {2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color)}}) {}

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
