#pragma once
// The font of the UI's canvas, which both hosts share: the headless one lays text out with it
// (buttons and fields take their sizes from it), the desktop one draws it too.
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/ui/FontAtlas.h"

namespace swish {

// `asked` (the --font file) when it loads, else `systemFont`, else a stand-in whose glyphs are
// plain boxes, so the game runs and its UI works without a usable font. Each font that could
// not be used is one line on `messages`.
std::unique_ptr<FontAtlas> ChooseCanvasFont(const std::string& asked, const std::string& systemFont,
                                            std::ostream& messages);

}  // namespace swish
