#pragma once
// Text: a label. Any UTF-8 text (invalid bytes show as U+FFFD, characters the font lacks as
// its .notdef box), wrapped to the rectangle's width, aligned, and shrunk or clipped where it
// does not fit (TextStyle). Drawn in the widget's colour.
#include <string>

#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

namespace swish {

class Text : public Widget {
 public:
  struct Setup : Widget::Setup, TextStyle {};
  Setup setup;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The lines as last drawn.
  const TextLayout& layout() const { return layout_; }

  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;

 protected:
  Widget::Setup& widgetSetup() override { return setup; }

 private:
  std::string text_;
  TextLayout layout_;
};

}  // namespace swish
