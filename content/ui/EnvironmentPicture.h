#pragma once
// The pictures of the five environments, drawn from each one's palette: sky, sun, skyline or
// palms, water and ground. The level-passed and new-environment panels show them through an
// EnvironmentPicture, an Image that draws the scenery of the environment whose sprite it holds.
#include <vector>

#include "platform/ui/Image.h"

namespace swish::ui {

// By environment number 1 to 5; entry 0 is environment 1 again, which follows environment 5.
std::vector<Sprite> EnvironmentPictures();

class EnvironmentPicture : public Image {
 public:
  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;
};

}  // namespace swish::ui
