/*
 * Checks loading a font and laying out lines of text as textured quads from a shared glyph atlas.
 * Each test starts with the system's DejaVu Sans loaded and lays out text through one helper,
 * which returns the quads and, if asked, the pen advance. The atlas fills as text is laid out: a
 * glyph seen for the first time changes the revision, a known one does not. Glyphs must keep their
 * place, because quads laid out earlier point at it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/services/Utf8.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/TrueTypeFontAtlas.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

class FontAtlasTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running, so the tests use font_ without
  // checking it for null.
  void SetUp() override {
    path_ = FontAtlas::FindSystemFont();
    ASSERT_FALSE(path_.empty()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    std::string error;
    font_ = FontAtlas::Load(path_, &error);
    ASSERT_TRUE(font_) << error;
  }

  // Collects the quads of one line; `advance` may be null when only the quads matter.
  std::vector<GlyphQuad> Layout(std::string_view text, float size, float* advance = nullptr) {
    std::vector<GlyphQuad> quads;
    const float width = font_->LayoutLine(text, size, quads);
    if (advance) *advance = width;
    return quads;
  }

  // A file in the test's temporary folder holding `bytes`.
  std::string WriteFile(const std::string& name, const std::vector<char>& bytes) {
    const std::string file = dir_.File(name);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the path is returned and loaded.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
  }

  testing::TempDir dir_;
  std::string path_;
  std::unique_ptr<FontAtlas> font_;
};

TEST_F(FontAtlasTest, FindsDejaVuSans) {
  EXPECT_NE(path_.find("DejaVuSans.ttf"), std::string::npos);
}

TEST_F(FontAtlasTest, RefusesFilesThatAreNoFontWithAReason) {
  std::ifstream in(path_, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<char> real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The truncated file starts with the font's real first 4096 bytes, so a look at its opening
  // bytes alone would accept it.
  const std::vector<std::pair<std::string, std::vector<char>>> files = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
      {"truncated", std::vector<char>(real.begin(), real.begin() + 4096)},
  };
  for (const auto& [name, bytes] : files) {
    std::string error;
    EXPECT_EQ(FontAtlas::Load(WriteFile(name, bytes), &error), nullptr) << name;
    EXPECT_NE(error.find("cannot use font"), std::string::npos) << name << ": " << error;
  }
  // A missing file has its own reason, apart from that of a file whose content is refused.
  std::string error;
  EXPECT_EQ(FontAtlas::Load("/no/such/font.ttf", &error), nullptr);
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

TEST_F(FontAtlasTest, LaysOutOneQuadPerVisibleGlyphInsideTheAtlas) {
  float advance = 0.0f;
  const auto quads = Layout("Hi there", 48.0f, &advance);
  EXPECT_EQ(quads.size(), 7u);  // the space draws nothing
  EXPECT_GT(advance, 100.0f);
  for (const GlyphQuad& q : quads) {
    EXPECT_LT(q.min.x, q.max.x);
    EXPECT_LT(q.min.y, 0.0f);  // above the baseline
    EXPECT_GE(q.uvMin.x, 0.0f);
    EXPECT_LE(q.uvMax.y, 1.0f);
    // Room for an outline an eighth of the base size wide, at the size drawn.
    EXPECT_FLOAT_EQ(q.pad, float(TrueTypeFontAtlas::kPads[1]));
  }
  // Pen advance scales with the size: the same text at twice the size is twice as wide.
  float doubled = 0.0f;
  Layout("Hi there", 96.0f, &doubled);
  EXPECT_NEAR(doubled, 2.0f * advance, 0.01f * advance);
}

TEST_F(FontAtlasTest, MissingAndInvalidCharactersDrawABoxAndNeverCrash) {
  // Two private-use characters the font lacks both show its .notdef box.
  const auto missing = Layout("\uE000\uE001", 48.0f);
  ASSERT_EQ(missing.size(), 2u);
  // The same place in the atlas means both characters share one stored box.
  EXPECT_EQ(missing[0].uvMin, missing[1].uvMin);
  // Each invalid part reads as U+FFFD; control characters draw nothing.
  EXPECT_EQ(Layout("a\xff\xc0"
                   "b",
                   48.0f)
                .size(),
            4u);
  // The length 5 keeps the bytes after the embedded NUL, and the literal is split so that "b" is
  // not read as part of the hex escape. Of the five characters only "a" and "b" draw.
  EXPECT_EQ(Layout(std::string("a\0\t\x1b"
                               "b",
                               5),
                   48.0f)
                .size(),
            2u);
  for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()})
    EXPECT_TRUE(Layout("abc", size).empty()) << size;
}

TEST_F(FontAtlasTest, ItsWhiteTexelIsOpaque) {
  const Vec2 uv = font_->WhiteUv();
  const int x = static_cast<int>(uv.x * float(font_->Width()));
  const int y = static_cast<int>(uv.y * float(font_->Height()));
  // Texels lie row by row with two bytes each, coverage first and distance to the edge second,
  // hence the factor of 2 below. In the second byte 255 stands for distance 0.
  const std::size_t texel = std::size_t(y) * std::size_t(font_->Width()) + std::size_t(x);
  EXPECT_EQ(font_->Pixels()[texel * 2], 255);
  EXPECT_EQ(font_->Pixels()[texel * 2 + 1], 255) << "inside: nearest";
}

TEST_F(FontAtlasTest, RasterisesEachGlyphOnceAndChangesRevisionOnlyForNewOnes) {
  Layout("abc", 30.0f);
  const std::uint64_t revision = font_->Revision();
  // The same letters in another order need no new glyph, so whoever watches the revision has
  // nothing to update.
  Layout("cab", 30.0f);
  EXPECT_EQ(font_->Revision(), revision);
  Layout("xyz", 30.0f);
  EXPECT_GT(font_->Revision(), revision);
}

TEST_F(FontAtlasTest, AFullAtlasFallsBackWithoutMovingWhatItHolds) {
  const auto before = Layout("A", 200.0f);
  std::string cjk;
  // 1500 code points from U+4E00 to U+53DB, appended as UTF-8, so they are counted by code point
  // and not by byte.
  for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c) AppendUtf8(cjk, c);
  const auto quads = Layout(cjk, 200.0f);
  // No character may vanish: each gets a quad whether or not its own glyph found room.
  EXPECT_EQ(quads.size(), CodePointCount(cjk));
  for (const GlyphQuad& q : quads) EXPECT_LE(q.uvMax.y, 1.0f);
  // "A" was laid out before the flood and must still be found at the same place, or quads made
  // earlier would show other glyphs.
  EXPECT_EQ(Layout("A", 200.0f)[0].uvMin, before[0].uvMin);
  // The cast to a reference throws if Load returned another kind of atlas, so the test fails
  // instead of reading a wrong object.
  const auto& atlas = dynamic_cast<const TrueTypeFontAtlas&>(*font_);
  // At most one entry per character and base size, with 10 to spare for others such as "A".
  EXPECT_LE(atlas.CachedGlyphCount(), 1500u * TrueTypeFontAtlas::kBaseSizes.size() + 10);
}

}  // namespace
}  // namespace swish
