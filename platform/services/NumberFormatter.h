#pragma once
// NumberFormatter: culture-aware number texts: over ICU on the desktop, over the browser's
// Intl.NumberFormat in the page.
//
// Patterns are the game's .NET-style custom formats:
//   "#,0"    integer with the locale's grouping   9999 -> "9,999" (en_US), "9.999" (de_DE)
//   "0.#"    at most one decimal                  12.345 -> "12.3", 12 -> "12"
//   "00000"  zero-padded to five digits            7 -> "00007"
//   "f"      fixed, two decimals                   29.99 -> "29.99"
//   ""       the shortest general form            0.5 -> "0.5", 300 -> "300"
//
// A float is formatted as the shortest decimal that reads back as the same float, as the
// player would write it: 12.34f reads "12.34" in the general form, not "12.34000015258789".
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace swish {

class NumberFormatter {
 public:
  // `locale` like "de_DE"; empty takes it from the environment (LC_ALL, LC_NUMERIC, LANG), with
  // en_US when none is set or ICU does not know it.
  static std::unique_ptr<NumberFormatter> ForLocale(std::string_view locale = {});

  virtual ~NumberFormatter() = default;
  virtual std::string Format(double value, std::string_view pattern = {}) const = 0;
  std::string Format(float value, std::string_view pattern = {}) const;
  template <std::integral T>
  std::string Format(T value, std::string_view pattern = {}) const {
    return Format(static_cast<double>(value), pattern);
  }
  virtual const std::string& LocaleName() const = 0;

 protected:
  static constexpr const char* kFallbackLocale = "en_US";
  // `locale`, or the environment's (LC_ALL, LC_NUMERIC, LANG) when it is empty, without its
  // encoding: "de_DE.UTF-8" -> "de_DE"; en_US when none is set, and for the C locale.
  static std::string ChosenLocale(std::string_view locale);
};

}  // namespace swish
