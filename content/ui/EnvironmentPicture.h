#pragma once
// The pictures of the five environments, drawn from each one's palette: sky, sun, skyline or
// palms, water and ground. The level-passed and new-environment panels show them through an
// EnvironmentPicture, an Image that draws the scenery of the environment whose sprite it holds.
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace swish::ui {

// By environment number 1 to 5; entry 0 is environment 1 again, which follows environment 5.
std::vector<Sprite> EnvironmentPictures();

class EnvironmentPicture : public Image {
 public:
  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;
};

// A backdrop in the colours of the environment that a picture shows: its sky, deepened, at the
// top, running into its scenery's colour at the bottom. Without a known picture it draws its own
// sprite.
class EnvironmentBackdrop : public Image {
 public:
  struct Source {
    Ref<Image> picture;
  };
  Source source;

  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;
};

}  // namespace swish::ui
