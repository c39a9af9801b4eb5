#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/services/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"

namespace swish {
namespace {

constexpr float kBlinkPeriod = 1.0f;  // seconds: shown for the first half, hidden for the rest

}  // namespace

void InputField::Append(char32_t c) {
  if (IsControlCharacter(c)) return;
  if (setup.characterLimit > 0 && codePoints_ >= static_cast<std::size_t>(setup.characterLimit))
    return;
  AppendUtf8(text_, c);
  ++codePoints_;
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  text_.clear();
  codePoints_ = 0;
  for (std::size_t pos = 0; pos < text.size();) Append(NextCodePoint(text, pos));
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
  const std::string before = text_;
  bool ended = false;
  for (std::size_t pos = 0; pos < typed.size() && !ended;) {
    const char32_t c = NextCodePoint(typed, pos);
    if (c == U'\b' || c == 0x7F) {
      if (RemoveLastCodePoint(text_)) --codePoints_;
    } else if (c == U'\r' || c == U'\n') {
      ended = true;  // what follows the Return belongs to no edit
    } else {
      Append(c);
    }
  }
  blinkSeconds_ = 0.0f;
  if (text_ != before) onValueChanged.Invoke(text_);
  if (ended && focused_) canvas().Focus(nullptr);
}

bool InputField::caretVisible() const {
  return focused_ && std::fmod(blinkSeconds_, kBlinkPeriod) < kBlinkPeriod * 0.5f;
}

void InputField::Update() {
  // Real time, so that the caret blinks on while the game is paused.
  if (focused_) blinkSeconds_ += scene().time().UnscaledDeltaTime();
}

void InputField::OnDisable() {
  if (focused_) canvas().Focus(nullptr);
}

void InputField::OnFocusChanged(bool focused) {
  focused_ = focused;
  blinkSeconds_ = 0.0f;
  if (!focused) onEndEdit.Invoke(text_);
}

void InputField::Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) {
  if (box.rect.Empty()) return;
  // One line that scrolls, so that what is being typed stays in view, caret and all.
  const float caretWidth = std::max(setup.caretWidth * box.scale.x, 1.0f);
  layout_.UpdateOneLine(font, text_, setup, box, caretWidth);
  const Vec2 caret = layout_.Draw(painter, font, text_, setup, box, TintedColor());
  if (text_.empty() && !setup.placeholder.empty()) {
    placeholderLayout_.Update(font, setup.placeholder, setup, box);
    placeholderLayout_.Draw(painter, font, setup.placeholder, setup, box,
                            Multiply(setup.placeholderColor, TintedColor()));
  }
  if (caretVisible()) {
    const Vec2 size(caretWidth, font.LineHeight(layout_.pixelSize()));
    painter.AddRect({caret, size}, Multiply(setup.caretColor, TintedColor()));
  }
}

}  // namespace swish
