#pragma once
// Pieces of JSON text, appended to a line being built.
#include <string>
#include <string_view>

namespace swish {

// A JSON string in quotes: quotes, backslashes and control characters escaped, well-formed
// UTF-8 kept as it is, and each ill-formed sequence replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// The shortest text that reads back as the same double, with ".0" on integral values so a
// reader sees a real number (100 -> 100.0). JSON has no NaN or infinity; they are written null.
void AppendJsonNumber(std::string& out, double value);

}  // namespace swish
