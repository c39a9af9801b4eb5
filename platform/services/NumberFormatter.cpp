#include "platform/services/NumberFormatter.h"

#include <cmath>

#include "platform/services/FloatText.h"

namespace swish {

std::string NumberFormatter::Format(float value, std::string_view pattern) const {
  if (!std::isfinite(value)) return Format(static_cast<double>(value), pattern);
  // The shortest digits of the float, read as a double: the double nearest to that decimal,
  // whose own shortest digits are the same.
  return Format(*ReadDouble(ShortestText(value)), pattern);
}

}  // namespace swish
