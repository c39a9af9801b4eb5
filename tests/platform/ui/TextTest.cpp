#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/services/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// Wrapping measured with the monospaced DejaVu, where every character is one width wide.
class TextWrap : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto mono =
        std::filesystem::path(FontAtlas::FindSystemFont()).parent_path() / "DejaVuSansMono.ttf";
    font_ = FontAtlas::Load(mono.string());
    ASSERT_TRUE(font_) << mono;
    std::vector<GlyphQuad> quads;
    cell_ = font_->LayoutLine("x", kSize, quads);
  }

  // The lines of `text` wrapped at `columns` characters.
  std::vector<std::string> Wrap(std::string_view text, float columns, std::size_t maxLines = 100,
                                bool* complete = nullptr) {
    std::vector<std::string> out;
    for (const TextLine& line :
         WrapText(*font_, text, kSize, cell_ * columns + 0.5f, maxLines, complete))
      out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
  }

  static constexpr float kSize = 40.0f;
  std::unique_ptr<FontAtlas> font_;
  float cell_ = 0.0f;
};

using Lines = std::vector<std::string>;

TEST_F(TextWrap, BreaksBetweenWordsThenInsideWordsTooLong) {
  EXPECT_EQ(Wrap("aaa bbb ccc", 7), (Lines{"aaa bbb", "ccc"}));
  EXPECT_EQ(Wrap("aaa bbb ccc", 6), (Lines{"aaa", "bbb", "ccc"}));
  EXPECT_EQ(Wrap("aaa   bbb", 4), (Lines{"aaa", "bbb"}));  // spaces at a break vanish
  EXPECT_EQ(Wrap("abcdefghij", 4), (Lines{"abcd", "efgh", "ij"}));
  EXPECT_EQ(Wrap("ab abcdefghij", 4), (Lines{"ab", "abcd", "efgh", "ij"}));
  EXPECT_EQ(Wrap("ab\ncd\n\nef", 10), (Lines{"ab", "cd", "", "ef"}));
  EXPECT_EQ(Wrap("Привет мир", 6), (Lines{"Привет", "мир"}));  // by code points, not bytes
  EXPECT_EQ(Wrap("", 5), Lines{});
  EXPECT_EQ(Wrap("abc", 0), (Lines{"a", "b", "c"}));  // at least one character a line
}

TEST_F(TextWrap, StopsAtTheLinesThatFit) {
  bool complete = true;
  EXPECT_EQ(Wrap("aa bb cc dd", 2, 2, &complete), (Lines{"aa", "bb"}));
  EXPECT_FALSE(complete);
  Wrap("aa bb", 2, 2, &complete);
  EXPECT_TRUE(complete);
}

class TextLabel : public UiFixture {
 protected:
  TextLabel() : label(Make<Text>("label", RectTransform::At({0, 0}, {0, 0}, {400, 200}))) {}

  // The left and right edges of what the label drew, in window pixels.
  std::pair<float, float> InkSpan() {
    float left = 1e9f, right = -1e9f;
    for (const UiVertex& v : canvas.drawList().vertices) {
      left = std::min(left, v.position.x);
      right = std::max(right, v.position.x);
    }
    return {left, right};
  }
  // The label's lines once the canvas has drawn the frame.
  const TextLayout& Drawn() {
    canvas.drawList();
    return label.layout();
  }
  Text& label;
};

TEST_F(TextLabel, AlignsLinesLeftCentredOrRight) {
  label.SetText("Best 42");
  Begin();
  const auto [centreLeft, centreRight] = InkSpan();
  EXPECT_NEAR((centreLeft + centreRight) / 2, 100.0f, 2.0f);  // the rect is 200 px wide
  label.setup.horizontalAlign = HorizontalAlign::Left;
  Step();
  EXPECT_NEAR(InkSpan().first, 0.0f, 3.0f);
  label.setup.horizontalAlign = HorizontalAlign::Right;
  Step();
  EXPECT_NEAR(InkSpan().second, 200.0f, 3.0f);
}

TEST_F(TextLabel, ShrinksToFitOrClipsAsItsStyleSays) {
  label.SetText("LEVEL 00001 with a long tail of words that cannot fit at this size");
  label.setup.fontSize = 80.0f;
  label.setup.minFontSize = 10.0f;
  Begin();
  EXPECT_TRUE(Drawn().complete());
  EXPECT_LT(Drawn().pixelSize(), 40.0f);  // 80 reference px would be 40 window px

  label.setup.overflow = TextOverflow::Clip;
  Step();
  EXPECT_FALSE(Drawn().complete());
  EXPECT_FLOAT_EQ(Drawn().pixelSize(), 40.0f);
  EXPECT_EQ(Drawn().lines().size(), 2u);  // 100 px tall holds two 40 px lines
}

TEST_F(TextLabel, SizesThatAreNotFiniteStillEndTheLayout) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  label.SetText("a line too long to fit at any size\nand another");
  Begin();
  for (float bad : {kInf, -kInf, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    label.setup.fontSize = bad;
    label.setup.minFontSize = 20.0f;
    Step();
    EXPECT_EQ(Drawn().pixelSize(), 0.0f);  // as a size of 0
    label.setup.fontSize = 80.0f;
    label.setup.minFontSize = bad;
    Step();
    EXPECT_GE(Drawn().pixelSize(), 1.0f);  // shrinks no smaller than 1 px
  }
}

TEST_F(TextLabel, EachGlyphIsOneQuadGrownToHoldItsOutlineAndShadow) {
  label.SetText("AB");
  Begin();
  const std::vector<UiVertex> plain = canvas.drawList().vertices;
  ASSERT_EQ(plain.size(), 2u * 4u);

  label.setup.shadowColor = {0, 0, 0, 128};  // 4 reference px right and down
  label.setup.outlineColor = {0, 0, 80, 255};
  label.setup.outlineWidth = 3.0f;
  Step();
  const std::vector<UiVertex>& v = canvas.drawList().vertices;
  ASSERT_EQ(v.size(), 2u * 4u) << "one quad a glyph";
  ASSERT_EQ(canvas.drawList().commands.size(), 1u);
  EXPECT_EQ(canvas.drawList().commands[0].textOrder, 1u);
  // At the canvas's half scale: an outline of 1.5 px, a shadow 2 px right and down.
  const Vec2 low(-1.5f), high(2.0f);
  for (std::size_t glyph = 0; glyph < 2; ++glyph) {
    const UiVertex* fill = &plain[4 * glyph];
    const UiVertex* grown = &v[4 * glyph];
    const Vec2 uvPerPixel = (fill[2].uv - fill[0].uv) / (fill[2].position - fill[0].position);
    EXPECT_NEAR(grown[0].position.x, fill[0].position.x + low.x, 1e-3f);
    EXPECT_NEAR(grown[0].position.y, fill[0].position.y + low.y, 1e-3f);
    EXPECT_NEAR(grown[2].position.x, fill[2].position.x + high.x, 1e-3f);
    EXPECT_NEAR(grown[2].position.y, fill[2].position.y + high.y, 1e-3f);
    // The atlas runs on past the glyph at the glyph's own scale, so the fill stays in place.
    for (int corner : {0, 2}) {
      const Vec2 expected =
          fill[corner].uv + (grown[corner].position - fill[corner].position) * uvPerPixel;
      EXPECT_NEAR(grown[corner].uv.x, expected.x, 1e-6f);
      EXPECT_NEAR(grown[corner].uv.y, expected.y, 1e-6f);
    }
    EXPECT_LT(grown->glyph.x, fill[0].uv.x) << "its room in the atlas holds the glyph";
    EXPECT_GT(grown->glyph.w, fill[2].uv.y);
    EXPECT_EQ(grown->outlineColor, label.setup.outlineColor);
    EXPECT_EQ(grown->shadowColor, label.setup.shadowColor);
    EXPECT_NEAR(grown->outline.x, 1.5f, 1e-6f);
    EXPECT_NEAR(grown->shadowShift.x, 2.0f * uvPerPixel.x, 1e-7f);
  }

  label.SetText("ABC");
  Step();
  EXPECT_EQ(canvas.drawList().vertices.size(), 3u * 4u) << "a new text is placed anew";
}

TEST_F(TextLabel, AnEmptyBoxDrawsNothing) {
  label.SetText("HELLO WORLD");
  label.setup.outlineColor = {0, 0, 0, 255};  // its margin must not open a clip either
  Begin();
  for (Vec2 size : {Vec2(0, 100), Vec2(300, 0), Vec2(-100, 100)}) {
    label.setup.rect = RectTransform::At({0, 0}, {100, 100}, size);
    Step();
    EXPECT_TRUE(canvas.drawList().vertices.empty()) << size.x << " x " << size.y;
  }
}

TEST_F(TextLabel, TextOfAnyLengthOrScriptDrawsAWellFormedBoundedList) {
  std::string huge;
  const std::string samples[] = {
      "Latin ",   "Кириллица ",           "中文字符",          "😀🏀", "עברית ",
      "\xff\xfe", std::string("\0\n", 2), "\u0301\u0301\u0301"};
  while (huge.size() < 1'000'000)
    for (const std::string& s : samples) huge += s;
  label.SetText(huge);
  label.setup.outlineColor = {0, 0, 0, 255};
  label.setup.shadowColor = {0, 0, 0, 128};
  Begin();
  ExpectWellFormed(canvas.drawList());
  EXPECT_GT(canvas.drawList().vertices.size(), 0u);
  EXPECT_LT(canvas.drawList().vertices.size(), 200'000u);
  ASSERT_EQ(canvas.drawList().commands.size(), 1u);
  EXPECT_GT(canvas.drawList().commands[0].clip.width, 0.0f);  // clipped to its rectangle
}

}  // namespace
}  // namespace swish::testing
