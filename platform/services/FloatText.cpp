#include "platform/services/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace swish {

namespace {

template <typename T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// The fewest significant digits that read back as `value`: correctly rounded printf digits at
// each precision in turn, so the first that reads back is also the closest of its length.
template <typename T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char scientific[40];
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<T>(scientific) == value) break;
  }
  // "-1.25e+02" -> sign "-", digits "125", exponent 2.
  const std::string text(scientific);
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  const int exponent = std::atoi(text.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());

  std::string sci = digits.substr(0, 1);
  if (count > 1) sci += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  sci += tail;

  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number in fixed notation is written with all its exact digits, as printf does.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    fixed = whole;
  } else if (exponent >= 0) {
    const auto point = static_cast<std::size_t>(exponent + 1);
    fixed = digits.substr(0, point) + "." + digits.substr(point);
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return (negative ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
}

template <typename T>
std::optional<T> Read(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  // strtod's forms that std::from_chars does not take: a sign of '+', spaces, hexadecimal.
  if (body.empty() || body.front() == '+' || body.front() == '-' ||
      std::isspace(static_cast<unsigned char>(body.front())) ||
      (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')))
    return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  T value{};
  if constexpr (std::is_same_v<T, float>) {
    value = std::strtof(copy.c_str(), &end);
  } else {
    value = std::strtod(copy.c_str(), &end);
  }
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Out of range: too large for the type, or so small that nothing of it is left.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

}  // namespace

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }
std::optional<double> ReadDouble(std::string_view text) { return Read<double>(text); }
std::optional<float> ReadFloat(std::string_view text) { return Read<float>(text); }

}  // namespace swish
