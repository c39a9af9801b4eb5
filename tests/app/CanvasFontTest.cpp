// The UI's font: the one asked for, else the system's, else boxes; never a game that stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CanvasFont.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

// Gives each test a real font and a file that is none, with the messages caught in a stream. `dir`
// must stay declared above `notAFont`, whose initialiser uses it. Skipping in SetUp keeps the test
// body from running at all.
struct CanvasFontTest : ::testing::Test {
  void SetUp() override {
    systemFont = FontAtlas::FindSystemFont();
    if (systemFont.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    // The unnamed stream closes at the end of the statement, so the text is on disk before a test
    // reads it.
    std::ofstream(notAFont) << "not a font";
  }

  TempDir dir;
  std::string systemFont;
  std::filesystem::path notAFont = dir.File("not-a-font.ttf");
  std::ostringstream messages;
};

TEST_F(CanvasFontTest, TheFontAskedForIsUsedSilently) {
  // The fallback is empty here, so the font must come from the first path.
  auto font = ChooseCanvasFont(systemFont, "", messages);
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->LineHeight(20.0f), 0.0f);
  EXPECT_EQ(messages.str(), "");
}

TEST_F(CanvasFontTest, ABadFontFallsBackToTheSystemsWithTheReason) {
  auto font = ChooseCanvasFont(notAFont.string(), systemFont, messages);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Width(), FontAtlas::Load(systemFont)->Width()) << "the system font";
  EXPECT_NE(messages.str().find("cannot use font " + notAFont.string()), std::string::npos)
      << messages.str();
  EXPECT_NE(messages.str().find("using the system font"), std::string::npos);
}

TEST_F(CanvasFontTest, WithNoUsableFontTextShowsAsOneBoxPerCharacter) {
  auto font = ChooseCanvasFont("/nonexistent/font.ttf", notAFont.string(), messages);
  ASSERT_NE(font, nullptr);
  std::vector<GlyphQuad> quads;
  // The word is seven bytes in UTF-8 but five characters, as two of them take two bytes each; a
  // width of 30 at size 10 makes each box advance 6 pixels.
  const float width = font->LayoutLine("Größe", 10.0f, quads);
  EXPECT_EQ(quads.size(), 5u) << "characters, not bytes";
  EXPECT_FLOAT_EQ(width, 30.0f);
  const std::string said = messages.str();
  EXPECT_NE(said.find("text shows as boxes"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << "one line for each font";
}

}  // namespace
}  // namespace swish::testing
