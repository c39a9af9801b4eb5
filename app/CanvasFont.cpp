/*
 * Each candidate is returned as soon as it loads, so reaching a later step means the earlier names
 * were empty or failed; the result is never null.
 */
#include "app/CanvasFont.h"

#include <ostream>

#include "app/BoxGlyphFont.h"

namespace swish {

std::unique_ptr<FontAtlas> ChooseCanvasFont(const std::string& asked, const std::string& systemFont,
                                            std::ostream& messages) {
  std::string error;
  if (!asked.empty()) {
    if (auto font = FontAtlas::Load(asked, &error)) return font;
    messages << "swishline: " << error << "; using the system font\n";
  }
  if (!systemFont.empty()) {
    if (auto font = FontAtlas::Load(systemFont, &error)) return font;
    messages << "swishline: " << error << "\n";
  }
  // Also reached with both names empty, when nothing has been reported yet.
  messages << "swishline: no usable font (DejaVu Sans, or one given with --font FILE): text "
              "shows as boxes\n";
  return std::make_unique<BoxGlyphFont>();
}

}  // namespace swish
