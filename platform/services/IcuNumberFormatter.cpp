// The desktop's number formats, over ICU.
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ures.h>

#include <cmath>

#include "platform/services/FloatText.h"
#include "platform/services/NumberFormatter.h"

namespace swish {

namespace {

namespace number = icu::number;

// ICU answers any well-formed name, with its root data for one it has no data for.
bool IcuHasDataFor(const icu::Locale& locale) {
  if (locale.isBogus() || *locale.getLanguage() == '\0') return false;
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
  ures_close(bundle);
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

class IcuNumberFormatter final : public NumberFormatter {
 public:
  explicit IcuNumberFormatter(const icu::Locale& locale) : name_(locale.getName()) {
    // .NET rounds a tie away from zero, which ICU calls half-up.
    const number::LocalizedNumberFormatter base =
        number::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP);
    const number::LocalizedNumberFormatter plain = base.grouping(UNUM_GROUPING_OFF);
    // ",": group by the locale's separator and sizes, from the first thousand on as .NET does
    // (ICU's default would leave 9999 ungrouped in locales like es or pl).
    grouped_ = base.grouping(UNUM_GROUPING_ON_ALIGNED).precision(number::Precision::integer());
    oneDecimal_ = plain.precision(number::Precision::maxFraction(1));
    fiveDigits_ = plain.precision(number::Precision::integer())
                      .integerWidth(number::IntegerWidth::zeroFillTo(5));
    fixed_ = plain.precision(number::Precision::fixedFraction(2));
    general_ = plain.precision(number::Precision::unlimited());
    // .NET's general form switches to an exponent for very large and very small magnitudes.
    generalScientific_ = general_.notation(number::Notation::scientific());
  }

  using NumberFormatter::Format;
  std::string Format(double value, std::string_view pattern) const override {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        For(pattern, value).formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return Plain(value);
    std::string out;
    text.toUTF8String(out);
    return out;
  }

  const std::string& LocaleName() const override { return name_; }

 private:
  const number::LocalizedNumberFormatter& For(std::string_view pattern, double value) const {
    if (pattern == "#,0") return grouped_;
    if (pattern == "0.#") return oneDecimal_;
    if (pattern == "00000") return fiveDigits_;
    if (pattern == "f" || pattern == "F") return fixed_;
    // "" and any pattern the game does not use: the general form.
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5))
      return generalScientific_;
    return general_;
  }

  // Only when ICU itself fails (out of memory): the shortest C form.
  static std::string Plain(double value) { return ShortestText(value); }

  std::string name_;
  number::LocalizedNumberFormatter grouped_;
  number::LocalizedNumberFormatter oneDecimal_;
  number::LocalizedNumberFormatter fiveDigits_;
  number::LocalizedNumberFormatter fixed_;
  number::LocalizedNumberFormatter general_;
  number::LocalizedNumberFormatter generalScientific_;
};

}  // namespace

std::unique_ptr<NumberFormatter> NumberFormatter::ForLocale(std::string_view locale) {
  icu::Locale chosen(ChosenLocale(locale).c_str());
  if (!IcuHasDataFor(chosen)) chosen = icu::Locale(kFallbackLocale);
  return std::make_unique<IcuNumberFormatter>(chosen);
}

}  // namespace swish
