// The browser's number formats, over its Intl.NumberFormat (WebNumberFormatter.js): the same
// texts as the desktop's ICU gives, from the locale the page was opened in.
#include <cmath>
#include <string>

#include "platform/services/FloatText.h"
#include "platform/services/NumberFormatter.h"
#include "platform/services/WebAnswer.h"

// Defined in WebNumberFormatter.js; they answer as TextFromPage wants.
extern "C" {
int swishline_number_locale(const char* name, char* out, int size);
int swishline_format_number(const char* locale, int style, const char* digits, char* out, int size);
}

namespace swish {

namespace {

// The forms Intl is asked for; WebNumberFormatter.js has their options, in this order.
enum class Style { kGrouped, kOneDecimal, kFiveDigits, kFixed, kGeneral, kGeneralScientific };

Style StyleFor(std::string_view pattern, double value) {
  if (pattern == "#,0") return Style::kGrouped;
  if (pattern == "0.#") return Style::kOneDecimal;
  if (pattern == "00000") return Style::kFiveDigits;
  if (pattern == "f" || pattern == "F") return Style::kFixed;
  // "" and any pattern the game does not use: the general form, which .NET switches to an
  // exponent for very large and very small magnitudes.
  const double magnitude = std::fabs(value);
  if (std::isfinite(value) && magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5))
    return Style::kGeneralScientific;
  return Style::kGeneral;
}

class WebNumberFormatter final : public NumberFormatter {
 public:
  WebNumberFormatter(std::string name, std::string tag)
      : name_(std::move(name)), tag_(std::move(tag)) {}

  using NumberFormatter::Format;
  std::string Format(double value, std::string_view pattern) const override {
    // Intl reads a decimal text exactly, so it rounds the digits the player would write (12.35
    // to "12.4"), as ICU does, and not the binary value just below them.
    std::string digits = std::isnan(value)   ? "NaN"
                         : std::isinf(value) ? (value < 0 ? "-Infinity" : "Infinity")
                                             : ShortestText(value);
    const int style = static_cast<int>(StyleFor(pattern, value));
    return TextFromPage([&](char* out, int size) {
      return swishline_format_number(tag_.c_str(), style, digits.c_str(), out, size);
    });
  }

  const std::string& LocaleName() const override { return name_; }

 private:
  std::string name_;  // "de_DE"
  std::string tag_;   // "de-DE", as the browser names it
};

}  // namespace

std::unique_ptr<NumberFormatter> NumberFormatter::ForLocale(std::string_view locale) {
  std::string name = ChosenLocale(locale);
  // The tag of a locale the browser has formats for, empty when it has none.
  std::string tag = TextFromPage(
      [&](char* out, int size) { return swishline_number_locale(name.c_str(), out, size); });
  if (tag.empty()) {
    name = kFallbackLocale;
    tag = "en-US";
  }
  return std::make_unique<WebNumberFormatter>(std::move(name), std::move(tag));
}

}  // namespace swish
