#include "platform/services/NumberFormatter.h"

#include <cmath>
#include <cstdlib>

#include "platform/services/FloatText.h"

namespace swish {

std::string NumberFormatter::ChosenLocale(std::string_view locale) {
  // "de_DE.UTF-8" or "de_DE@euro" -> "de_DE"; the C locale has no language, so it means en_US.
  const auto fromPosixName = [](std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return std::string(kFallbackLocale);
    return std::string(name);
  };
  if (!locale.empty()) return fromPosixName(locale);
  // The order in which the C library itself looks for the numeric locale.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return fromPosixName(value);
  }
  return kFallbackLocale;
}

std::string NumberFormatter::Format(float value, std::string_view pattern) const {
  if (!std::isfinite(value)) return Format(static_cast<double>(value), pattern);
  // The shortest digits of the float, read as a double: the double nearest to that decimal,
  // whose own shortest digits are the same.
  return Format(*ReadDouble(ShortestText(value)), pattern);
}

}  // namespace swish
