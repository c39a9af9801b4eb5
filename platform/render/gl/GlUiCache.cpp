#include "platform/render/gl/GlUiCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GlCheck.h"

namespace swish {

namespace {

// One triangle over the whole window, from its vertex number alone.
const char* const kVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// The picture's pixel under this one: both are the window's size, rows from the bottom.
const char* const kFragmentShader = R"(
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

GlUiCache::GlUiCache() : program_(kVertexShader, kFragmentShader, "ui picture") {
  glGenVertexArrays(1, &vao_);  // core profiles draw only with a vertex array bound
}

GlUiCache::~GlUiCache() {
  Release();
  glDeleteVertexArrays(1, &vao_);
}

void GlUiCache::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = texture_ = depth_ = 0;
  pictured_ = 0;
}

std::size_t GlUiCache::SameCommands(const UiDrawList& list) const {
  // What decides which indices are drawn, and how, for every command.
  if (list.labels != list_.labels || list.coversWindow != list_.coversWindow ||
      list.coveredBefore != list_.coveredBefore)
    return 0;
  const std::size_t commands = std::min(list.commands.size(), list_.commands.size());
  for (std::size_t c = 0; c < commands; ++c) {
    const UiDrawCommand& command = list.commands[c];
    if (!(command == list_.commands[c])) return c;
    const std::size_t end = std::size_t{command.firstIndex} + command.indexCount;
    if (end > list.indices.size() || end > list_.indices.size()) return c;
    for (std::size_t i = command.firstIndex; i < end; ++i) {
      const std::uint32_t v = list.indices[i];
      if (v != list_.indices[i] || v >= list.vertices.size() || v >= list_.vertices.size() ||
          !(list.vertices[v] == list_.vertices[v]))
        return c;
    }
  }
  return commands;
}

std::size_t GlUiCache::Steady(const UiDrawList& list, std::uint64_t atlasRevision, int width,
                              int height) {
  const bool sameWindow = atlasRevision == atlasRevision_ && width == width_ && height == height_;
  const std::size_t same = sameWindow ? SameCommands(list) : 0;
  const std::size_t steady = std::min(same, steadyBefore_);
  steadyBefore_ = same;
  list_ = list;  // into the copy's storage: no allocation once it has grown
  atlasRevision_ = atlasRevision;
  if (width != width_ || height != height_) Release();  // a picture of another size
  width_ = width;
  height_ = height;
  // A command the picture holds has changed: the picture is of another UI now.
  if (pictured_ > same) pictured_ = 0;
  return steady;
}

void GlUiCache::BeginPicture() {
  if (!framebuffer_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (list_.labels > 0) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlUiCache::EndPicture(std::size_t commands) {
  // The labels' depth served the picture only: deleted while its framebuffer is bound, it is
  // taken off it, and its memory goes back.
  glDeleteRenderbuffers(1, &depth_);
  depth_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  pictured_ = commands;
  NoteRows();
  CheckGl("ui picture");
}

void GlUiCache::NoteRows() {
  // Each triangle counts from the first row it reaches to the row after its last.
  edges_.assign(static_cast<std::size_t>(height_) + 1, 0);
  for (std::size_t c = 0; c < pictured_ && c < list_.commands.size(); ++c) {
    const UiDrawCommand& command = list_.commands[c];
    float low = 0.0f, high = static_cast<float>(height_);
    if (command.clip.width > 0.0f) {
      low = std::max(low, command.clip.y);
      high = std::min(high, command.clip.y + command.clip.height);
    }
    const std::uint32_t end = command.firstIndex + command.indexCount;
    for (std::uint32_t i = std::max(command.firstIndex, list_.coveredBefore);
         i + 3 <= end && i + 3 <= list_.indices.size(); i += 3) {
      float top = high, bottom = low;
      for (std::uint32_t k = i; k < i + 3; ++k) {
        const std::uint32_t v = list_.indices[k];
        if (v >= list_.vertices.size()) continue;
        top = std::min(top, list_.vertices[v].position.y);
        bottom = std::max(bottom, list_.vertices[v].position.y);
      }
      const int first = static_cast<int>(std::floor(std::max(top, low)));
      const int last = static_cast<int>(std::ceil(std::min(bottom, high)));
      if (first >= last) continue;
      ++edges_[static_cast<std::size_t>(first)];
      --edges_[static_cast<std::size_t>(last)];
    }
  }
  // Runs of rows with something in them; short gaps are taken in, to keep the draws few.
  constexpr int kGapTakenIn = 16;
  rows_.clear();
  int reaching = 0;
  for (int row = 0; row < height_; ++row) {
    reaching += edges_[static_cast<std::size_t>(row)];
    if (reaching <= 0) continue;
    if (!rows_.empty() && row - rows_.back().bottom <= kGapTakenIn)
      rows_.back().bottom = row + 1;
    else
      rows_.push_back({row, row + 1});
  }
}

void GlUiCache::Show() {
  program_.Use();
  program_.Set("uPicture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // the scene's meshes leave it on, facing the other way
  // Premultiplied, as the UI is drawn; the frame stays opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glBindVertexArray(vao_);
  glEnable(GL_SCISSOR_TEST);
  // Where a cover or opaque bars hide the scene, the picture is opaque when it holds them: it
  // needs no blending there.
  const bool whole = pictured_ == list_.commands.size();
  const bool covered = list_.coversWindow && pictured_ > 0 &&
                       list_.coveredBefore < list_.commands[pictured_ - 1].firstIndex +
                                                 list_.commands[pictured_ - 1].indexCount;
  int above = whole ? static_cast<int>(std::max(list_.hiddenAbove, 0.0f)) : 0;
  int below =
      whole ? static_cast<int>(std::ceil(std::min(list_.hiddenBelow, float(height_)))) : height_;
  if (covered) above = height_, below = 0;
  for (const Rows& rows : rows_) {
    ShowRows(rows.top, std::min(rows.bottom, above), true);
    ShowRows(std::max(rows.top, above), std::min(rows.bottom, below), false);
    ShowRows(std::max(rows.top, std::max(above, below)), rows.bottom, true);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glEnable(GL_BLEND);
  CheckGl("ui picture shown");
}

void GlUiCache::ShowRows(int top, int bottom, bool opaque) {
  if (top >= bottom) return;
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
  }
  glScissor(0, height_ - bottom, width_, bottom - top);  // GL counts rows from the bottom
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace swish
