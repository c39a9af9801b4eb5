#pragma once
// GlUiCache: the UI's first commands kept as a picture the window's size, for as long as they
// stay as they were, so that a UI that does not change (a shop, the menu, a board that has
// filled), or changes only in the commands after them (a slider gliding over a panel), is laid over
// the scene from the picture instead of drawn again glyph by glyph and card by card. The
// picture holds those commands over transparent black, premultiplied: laid over the scene it
// gives the pixels they give themselves, give or take one or two in a channel where translucent
// shapes blend (the driver rounds blends into the picture apart from blends into the window).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlProgram.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class GlUiCache {
 public:
  GlUiCache();
  GlUiCache(const GlUiCache&) = delete;
  GlUiCache& operator=(const GlUiCache&) = delete;
  ~GlUiCache();

  // How many of `list`'s commands, from the first, have been drawn as they are now (with the
  // atlas at `atlasRevision`, into a window of `width` x `height`) in each of the last two
  // frames as well: those the picture may hold. Keeps a copy of the list, and drops a picture
  // that holds more.
  std::size_t Steady(const UiDrawList& list, std::uint64_t atlasRevision, int width, int height);
  // How many of the list's commands the picture holds: 0 when there is none.
  std::size_t Pictured() const { return pictured_; }
  // Makes the picture's framebuffer (with a depth buffer for the labels) the one drawn into,
  // cleared to transparent black; EndPicture goes back to the window's, the picture holding the
  // first `commands` of the list.
  void BeginPicture();
  void EndPicture(std::size_t commands);
  // Lays the picture over the window's framebuffer, in the rows its commands draw in: without
  // blending where it covers the window, or where opaque bars hide the scene (UiDrawList) and
  // it holds every command.
  void Show();

 private:
  // A run of window rows, from the top, that the picture is laid over.
  struct Rows {
    int top, bottom;
  };
  void Release();
  // How many commands, from the first, `list` draws as the kept copy does.
  std::size_t SameCommands(const UiDrawList& list) const;
  // The rows that the pictured commands' triangles reach, within their clips, in runs.
  void NoteRows();
  void ShowRows(int top, int bottom, bool opaque);

  UiDrawList list_;  // the last frame's
  std::uint64_t atlasRevision_ = 0;
  int width_ = 0, height_ = 0;
  std::size_t steadyBefore_ = 0;  // the commands the last frame drew as the one before
  std::size_t pictured_ = 0;
  std::vector<int> edges_;  // NoteRows': how many triangles start and end at each row
  std::vector<Rows> rows_;
  GlProgram program_;
  GLuint vao_ = 0;
  GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
};

}  // namespace swish
