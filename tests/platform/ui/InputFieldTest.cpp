/*
 * Checks that a text field holds valid UTF-8 within its limit whatever is typed, and that focus,
 * drawing and listeners follow the edit. Some tests call Type or SetText on the field directly;
 * the others go the player's way, where a tap gives focus, PushText queues bytes and the next Step
 * delivers them to the focused field. The fixture records each value change and each end of an
 * edit, so tests can check both the text and how often listeners were told.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/services/Utf8.h"
#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// Valid UTF-8 re-encodes to itself.
bool IsValidUtf8(std::string_view text) {
  // NextCodePoint moves `pos` on and yields U+FFFD for a broken part. That takes three bytes when
  // encoded, so broken input comes back different, while a genuine U+FFFD comes back the same.
  std::string again;
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(again, NextCodePoint(text, pos));
  return again == text;
}

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest()
      : field(Make<InputField>("name", RectTransform::At({0.5f, 0.5f}, {0, 0}, {600, 100}))) {
    field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }
  // The edit ends while the listeners' vectors still live, not as the scene goes.
  ~InputFieldTest() override { canvas.Focus(nullptr); }
  InputField& field;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

struct TypedCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string typed;
  std::string expected;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter is added through WithParamInterface
// instead of TestWithParam.
class InputFieldTyping : public InputFieldTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(InputFieldTyping, KeepsSafeTextWithinTheLimitInCodePoints) {
  // Typed straight into the field, without focus or a frame.
  field.Type(GetParam().typed);
  EXPECT_EQ(field.text(), GetParam().expected);
  EXPECT_TRUE(IsValidUtf8(field.text()));
  EXPECT_LE(CodePointCount(field.text()), 16u);
}

// The limit counts code points, not bytes: "LongMixed" keeps 6 + 2 + 1 + 4 + 1 + 2 = 16. A
// sequence cut short gives one U+FFFD, an overlong pair gives two. In the case of controls, the
// length 8 keeps the NUL inside the string; NUL, escape and tab are dropped, and the final DEL
// erases the "c", leaving "ab[". After a line break the rest of the text is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldTyping,
    ::testing::Values(TypedCase{"Latin", "Anna", "Anna"}, TypedCase{"Cyrillic", "Привет", "Привет"},
                      TypedCase{"Cjk", "你好世界", "你好世界"},
                      TypedCase{"Emoji", "😀👍🏽", "😀👍🏽"},
                      TypedCase{"RightToLeft", "שלום عالم", "שלום عالم"},
                      TypedCase{"LongLatin", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
                      TypedCase{"LongMixed", "Привет世界😀שלום-abcdefgh", "Привет世界😀שלום-ab"},
                      TypedCase{"Byte0xFF",
                                "a\xff"
                                "b",
                                "a\uFFFD"
                                "b"},
                      TypedCase{"Truncated", "ab\xe4\xb8", "ab\uFFFD"},
                      TypedCase{"Overlong", "\xc0\xaf", "\uFFFD\uFFFD"},
                      TypedCase{"ControlsDroppedDelErases", std::string("a\0b\x1b[c\t\x7f", 8),
                                "ab["},
                      TypedCase{"BackspaceRemovesWholeCodePoints", "a中😀\b\bé\b", "a"},
                      TypedCase{"BackspaceOnEmpty", "\b\b", ""},
                      TypedCase{"ReturnEndsTheEdit", "ab\ncd", "ab"}),
    [](const auto& c) { return c.param.name; });

TEST_F(InputFieldTest, AnyBytesLeaveValidTextWithinTheLimit) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(random() % 48, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 256);
    field.Type(bytes);
    ASSERT_TRUE(IsValidUtf8(field.text()));
    ASSERT_LE(CodePointCount(field.text()), 16u);
    const std::string& text = field.text();
    for (std::size_t pos = 0; pos < text.size();)
      ASSERT_FALSE(IsControlCharacter(NextCodePoint(text, pos)));
    // Between clearings the text builds up, so bytes arrive at empty, partly filled and full
    // fields alike.
    if (round % 5 == 0) field.SetText("");
  }
}

TEST_F(InputFieldTest, SetTextIsCleanedLikeTypingAndNoLimitMeansNone) {
  // The length 5 keeps the bytes after the NUL: the NUL is dropped and the lone \xff becomes
  // U+FFFD.
  field.SetText(std::string("Zo\0e\xff", 5));
  EXPECT_EQ(field.text(), "Zoe\uFFFD");
  field.setup.characterLimit = 0;
  const std::string longName(5000, 'x');
  field.SetText(longName);
  EXPECT_EQ(field.text(), longName);
  Begin();
  ExpectWellFormed(canvas.drawList());
  // Four vertices a quad: all 5000 characters would need 20000, and the bound allows fewer than
  // 8000.
  EXPECT_LT(canvas.drawList().vertices.size(), 4u * 2000u);  // only what fits is drawn
}

TEST_F(InputFieldTest, TextPastItsWidthStaysOnOneLineScrolledToItsEnd) {
  field.setup.characterLimit = 0;
  field.setup.overflow = TextOverflow::Clip;  // 24 px glyphs in a 300 x 50 px box
  Begin();
  canvas.Focus(&field);
  // 37 characters, far wider than the box. The capital Z occurs only here, at the end, so its
  // glyph identifies the last character.
  input.PushText("abcdefghijklmnopqrstuvwxyz0123456789Z");
  Step();

  // The glyph of the last character, then the caret, each a quad of four vertices.
  const std::vector<UiVertex>& v = canvas.drawList().vertices;
  // Also guards the indexing below, where a size under 8 would wrap around.
  ASSERT_GE(v.size(), 8u);
  const UiVertex* glyph = &v[v.size() - 8];
  const UiVertex* caret = &v[v.size() - 4];
  std::vector<GlyphQuad> z;
  canvas.font().LayoutLine("Z", 24.0f, z);
  // A glyph is stored once in the atlas, so laying out "Z" separately gives the same texture
  // corner as the one drawn.
  EXPECT_EQ(glyph[0].uv, z[0].uvMin) << "the text shows its end";
  const UiRect box = field.ScreenRect();
  EXPECT_GT(glyph[0].position.x, box.min.x);
  // The caret stays in the box, up to the half pixel of snapping the text to whole pixels.
  EXPECT_NEAR(caret[2].position.x, box.max().x, 0.5f);
  for (const UiVertex& vertex : v) {  // one line, inside the box's height
    EXPECT_GE(vertex.position.y, box.min.y);
    EXPECT_LE(vertex.position.y, box.max().y);
  }

  field.setup.rect.sizeDelta = {0, 100};  // no width: nothing, not even the caret
  Step();
  EXPECT_TRUE(canvas.drawList().vertices.empty());
}

TEST_F(InputFieldTest, APressFocusesItAndTypedTextArrivesThroughInput) {
  Begin();
  EXPECT_FALSE(canvas.WantsTextInput());
  Tap(field.ScreenRect().center());
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(canvas.WantsTextInput());
  EXPECT_TRUE(field.caretVisible());

  input.PushText("Жё");
  input.PushText("\xf0\x9f");  // half an emoji, then the rest in the next frame
  Step();
  input.PushText("\x98\x80");
  Step();
  // The halves of the emoji are not joined across frames. The first two bytes, a sequence cut
  // short, become one U+FFFD; the other two are stray continuation bytes and become one each,
  // three in all.
  EXPECT_EQ(field.text(), "Жё\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(changes.size(), 2u);  // once per frame that changed it

  Advance(0.5);
  EXPECT_FALSE(field.caretVisible());  // blinking
  Advance(0.5);
  EXPECT_TRUE(field.caretVisible());

  Tap({5, 5});  // elsewhere
  EXPECT_FALSE(field.isFocused());
  // Losing focus reports the end once, with the final text.
  EXPECT_EQ(ends, (std::vector<std::string>{field.text()}));
  input.PushText("more");
  Step();
  EXPECT_EQ(field.text(), "Жё\uFFFD\uFFFD\uFFFD");  // typing goes nowhere now
}

TEST_F(InputFieldTest, HidingTheFieldOrPressingReturnEndsTheEdit) {
  Begin();
  Tap(field.ScreenRect().center());
  // Hiding the field ends the edit at once, with no Step() in between, so the canvas stops asking
  // for text input straight away.
  field.gameObject().SetActive(false);
  EXPECT_FALSE(canvas.WantsTextInput());
  EXPECT_EQ(ends.size(), 1u);

  field.gameObject().SetActive(true);
  Tap(field.ScreenRect().center());
  input.PushText("Al\r");
  Step();
  EXPECT_FALSE(field.isFocused());
  // The first edit ended with nothing typed and is still reported, as an empty string. The second
  // ends on the carriage return, which is not kept in the text.
  EXPECT_EQ(ends, (std::vector<std::string>{"", "Al"}));
}

}  // namespace
}  // namespace swish::testing
