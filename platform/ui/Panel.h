#pragma once
// Panel: a plain background in the widget's colour, with rounded corners if asked; and, as
// the object it sits on, a container whose children are laid out inside it. A transparent
// panel draws nothing and only lays out.
#include "platform/ui/SpriteMeshCache.h"
#include "platform/ui/Widget.h"

namespace swish {

class Panel : public Widget {
 public:
  struct Setup : Widget::Setup {
    float cornerRadius = 0.0f;  // reference pixels
  };
  Setup setup;

  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;

 protected:
  Widget::Setup& widgetSetup() override { return setup; }

 private:
  SpriteMeshCache mesh_;
};

}  // namespace swish
