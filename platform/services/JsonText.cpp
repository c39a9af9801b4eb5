/*
 * Appends JSON strings and numbers to a caller's buffer, leaving what is already in it. Strings
 * are consumed from the front, an escaped byte or a whole code point at a time.
 */
#include "platform/services/JsonText.h"

#include <cmath>
#include <cstdio>

#include "platform/services/FloatText.h"
#include "platform/services/Utf8.h"

namespace swish {

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  while (!text.empty()) {
    const char c = text.front();
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c == '\t') {
      out.append("\\t");
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out.append(escape);
    } else {
      // Well-formed text passes through; each ill-formed part becomes one U+FFFD.
      std::size_t length = 0;
      AppendUtf8(out, NextCodePoint(text, length));
      text.remove_prefix(length);
      // The whole sequence is already removed, so the one-byte step below must be skipped.
      continue;
    }
    text.remove_prefix(1);
  }
  out.push_back('"');
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out.append("null");
    return;
  }
  const std::string text = ShortestText(value);
  out.append(text);
  // "1e+20" already reads as a real number and stays; "-0" becomes "-0.0".
  if (text.find_first_of(".e") == std::string::npos) out.append(".0");
}

}  // namespace swish
