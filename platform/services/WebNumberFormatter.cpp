// The browser's number formats until the page's own locale reaches the game: en_US, rounding
// a tie away from zero on the number's shortest decimal digits, as the desktop's ICU does.
#include <cmath>

#include "platform/services/FloatText.h"
#include "platform/services/NumberFormatter.h"

namespace swish {

namespace {

// A number as decimal digits: "-12.35" -> negative, whole "12", fraction "35".
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

Decimal ShortestDecimal(double value) {
  std::string text = ShortestText(std::fabs(value));
  Decimal d{std::signbit(value) && value != 0, "", ""};
  int exponent = 0;
  if (const std::size_t e = text.find('e'); e != std::string::npos) {
    exponent = std::stoi(text.substr(e + 1));
    text.resize(e);
  }
  std::string digits = text;
  std::size_t point = text.find('.');
  if (point != std::string::npos)
    digits.erase(point, 1);
  else
    point = text.size();
  const long at = static_cast<long>(point) + exponent;  // digits before the point
  if (at <= 0) {
    d.whole = "0";
    d.fraction = std::string(static_cast<std::size_t>(-at), '0') + digits;
  } else if (at >= static_cast<long>(digits.size())) {
    d.whole = digits + std::string(static_cast<std::size_t>(at) - digits.size(), '0');
  } else {
    d.whole = digits.substr(0, static_cast<std::size_t>(at));
    d.fraction = digits.substr(static_cast<std::size_t>(at));
  }
  return d;
}

// Rounds to `places` fraction digits, a tie away from zero.
void Round(Decimal& d, std::size_t places) {
  if (d.fraction.size() <= places) return;
  const bool up = d.fraction[places] >= '5';
  d.fraction.resize(places);
  if (!up) return;
  std::string digits = d.whole + d.fraction;
  int i = static_cast<int>(digits.size()) - 1;
  for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
    digits[static_cast<std::size_t>(i)] = '0';
  if (i < 0)
    digits.insert(0, "1");
  else
    ++digits[static_cast<std::size_t>(i)];
  d.whole = digits.substr(0, digits.size() - places);
  d.fraction = digits.substr(digits.size() - places);
}

std::string Join(const Decimal& d, bool grouped) {
  std::string whole = d.whole;
  if (grouped)
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
      whole.insert(static_cast<std::size_t>(at), ",");
  return (d.negative ? "-" : "") + whole + (d.fraction.empty() ? "" : "." + d.fraction);
}

class EnglishNumberFormatter final : public NumberFormatter {
 public:
  using NumberFormatter::Format;
  std::string Format(double value, std::string_view pattern) const override {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    Decimal d = ShortestDecimal(value);
    if (pattern == "#,0" || pattern == "00000") {
      Round(d, 0);
      if (pattern == "00000" && d.whole.size() < 5) d.whole.insert(0, 5 - d.whole.size(), '0');
      return Join(d, pattern == "#,0");
    }
    if (pattern == "0.#") {
      Round(d, 1);
      if (d.fraction == "0") d.fraction.clear();
      return Join(d, false);
    }
    if (pattern == "f" || pattern == "F") {
      Round(d, 2);
      d.fraction.resize(2, '0');
      return Join(d, false);
    }
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5)) {
      // The general form's exponent: "1E20", "1.5E-7".
      std::string text = ShortestText(value);
      const std::size_t e = text.find('e');
      if (e == std::string::npos) return text;
      return text.substr(0, e) + "E" + std::to_string(std::stoi(text.substr(e + 1)));
    }
    return Join(d, false);
  }
  const std::string& LocaleName() const override { return name_; }

 private:
  std::string name_ = "en_US";
};

}  // namespace

std::unique_ptr<NumberFormatter> NumberFormatter::ForLocale(std::string_view) {
  return std::make_unique<EnglishNumberFormatter>();
}

}  // namespace swish
