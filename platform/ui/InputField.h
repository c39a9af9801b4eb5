#pragma once
// InputField: a one-line text the player types, such as the name on the menu.
//
// A press on the field gives it the focus (the Canvas routes it; a press anywhere else takes
// the focus away and ends the edit). While focused it shows a blinking caret after its text
// and takes the text typed each frame (Input::TypedText). Whatever arrives, typed, pasted or
// set by code, is made safe on the way in: invalid UTF-8 becomes U+FFFD, control characters
// are dropped, and the text never grows past characterLimit code points. In typed text, "\b"
// or DEL erases the last whole code point and "\r" or "\n" ends the edit; the desktop host
// turns Backspace and Return into those (SdlTextEditing.h).
#include <string>
#include <string_view>

#include "platform/ui/PointerTarget.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace swish {

class InputField : public Widget, public PointerTarget {
 public:
  struct Setup : Widget::Setup, TextStyle {
    Setup() { raycastTarget = true; }
    std::string placeholder;  // shown while the text is empty
    Color32 placeholderColor{255, 255, 255, 128};
    Color32 caretColor{255, 255, 255, 255};
    float caretWidth = 4.0f;  // reference pixels
    int characterLimit = 16;  // code points; 0 or less: no limit
    bool interactable = true;
  };
  Setup setup;

  UiEvent<const std::string&> onValueChanged;  // after each change of the text
  UiEvent<const std::string&> onEndEdit;       // when the field loses the focus

  const std::string& text() const { return text_; }
  // Replaces the text, made safe and cut to the limit as typed text is (no editing keys).
  void SetText(std::string_view text);
  // This frame's typed text, with its editing keys.
  void Type(std::string_view typed);

  bool isFocused() const { return focused_; }
  bool caretVisible() const;

  bool Interactable() const override { return setup.interactable; }
  void Update() override;
  void OnDisable() override;
  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;

 protected:
  Widget::Setup& widgetSetup() override { return setup; }

 private:
  friend class Canvas;
  void OnFocusChanged(bool focused);
  // Appends one code point unless it is a control character or the text is full.
  void Append(char32_t c);

  std::string text_;
  std::size_t codePoints_ = 0;  // in text_
  TextLayout layout_;
  TextLayout placeholderLayout_;
  bool focused_ = false;
  float blinkSeconds_ = 0.0f;  // real time since the caret last showed afresh
};

}  // namespace swish
