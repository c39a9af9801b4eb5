#include "platform/ui/WebTextEditing.h"

#include "platform/input/Input.h"
#include "platform/services/WebAnswer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

// Defined in WebTextEditing.js.
extern "C" {
// Whether a field has the focus, and its text.
void swishline_text_field(int focused, const char* text);
// The text typed since the last call, as TextFromPage wants it.
int swishline_text_take(char* out, int size);
}

namespace swish {

void SyncWebTextInput(const Canvas& canvas, Input* input) {
  const InputField* field = input ? canvas.FocusedField() : nullptr;
  // First the field's text, which holds everything taken before; then what is new.
  swishline_text_field(field ? 1 : 0, field ? field->text().c_str() : "");
  if (!field) return;
  const std::string typed = TextFromPage(swishline_text_take);
  if (!typed.empty()) input->PushText(typed);
}

}  // namespace swish
