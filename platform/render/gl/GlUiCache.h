#pragma once
// GlUiCache: the UI as drawn last, kept as a picture the window's size, so that a UI that stays
// as it was (a shop, the menu, a board that has filled) is laid over the scene from the picture
// instead of drawn again glyph by glyph and card by card. The picture holds the UI over
// transparent black, premultiplied: laid over the scene it gives the pixels the UI itself gives,
// give or take one in a channel where translucent shapes blend (the driver rounds blends into
// the picture apart from blends into the window).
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

  // Whether `list`, drawn with the atlas at `atlasRevision` into a window of `width` x `height`,
  // is what was drawn last time. When not, keeps a copy of it and drops the picture.
  bool Same(const UiDrawList& list, std::uint64_t atlasRevision, int width, int height);
  bool HasPicture() const { return hasPicture_; }
  // Makes the picture's framebuffer (with a depth buffer for the labels) the one drawn into,
  // cleared to transparent black; End goes back to the window's.
  void BeginPicture(int width, int height);
  void EndPicture();
  // Lays the picture over the window's framebuffer, in the rows where the UI draws anything:
  // without blending where opaque bars or a cover hide the scene (UiDrawList).
  void Show();

 private:
  // A run of window rows, from the top, that the picture is laid over.
  struct Rows {
    int top, bottom;
  };
  void Release();
  // The rows that the kept list's triangles reach, within their clips, in runs.
  void NoteRows();
  void ShowRows(int top, int bottom, bool opaque);

  UiDrawList list_;
  std::uint64_t atlasRevision_ = 0;
  int width_ = 0, height_ = 0;
  bool hasPicture_ = false;
  std::vector<int> edges_;  // NoteRows': how many triangles start and end at each row
  std::vector<Rows> rows_;
  GlProgram program_;
  GLuint vao_ = 0;
  GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
};

}  // namespace swish
