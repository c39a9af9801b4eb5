#pragma once
// Floating-point numbers as text, the same in every build: the shortest decimal that reads back
// as the same value, and strict reading of a whole text. They answer as std::to_chars and
// std::from_chars do, which not every standard library we build with has for floating point.
#include <optional>
#include <string>
#include <string_view>

namespace swish {

// "0.1", "300", "1e+20", "-0", "inf", "nan": the digits of the shortest text that reads back
// as `value`, written in fixed or scientific notation, whichever is shorter (fixed on a tie).
std::string ShortestText(double value);
std::string ShortestText(float value);

// The number the whole of `text` spells, in the C locale ("1.5", "-2e3", ".5", "inf"); none for
// an empty text, a leading '+' or space, a hexadecimal number, anything left over, or a value
// out of the type's range.
std::optional<double> ReadDouble(std::string_view text);
std::optional<float> ReadFloat(std::string_view text);

}  // namespace swish
