/*
 * Formats numbers for display, either in full with commas or shortened with a suffix. Boxed values
 * are first unboxed to double and then take the same path as plain ones, and GetCommaOrSimplify
 * picks between the two styles by size. The functions keep no state.
 */
#include "utils/GameUtils.h"

#include <cmath>
#include <optional>

#include "utils/TextFormat.h"

namespace Velmora {

std::string GameUtils::GetCommaFormat(std::int64_t num) {
    return FormatNumber(num, "N0");
}

std::string GameUtils::GetCommaFormat(double num) {
    // Cut first so that no fraction is left to round up: 1999.9 gives 1,999.
    return FormatNumber(std::trunc(num), "N0");
}

std::string GameUtils::GetAbbreviationFormat(double inNum, int decimalsNum, bool needZeroPlaceHolder,
                                             const std::function<double(double)>& roundingFunction) {
    static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "Q"};
    static constexpr int kLastSuffix = 5;
    double value = std::fabs(inNum);
    int divisions = 0;
    // 1234567 becomes 1.234567 after two divisions, which selects "M". The bound keeps the index
    // inside the table, so values past "Q" simply grow more digits.
    while (value >= 1000 && divisions < kLastSuffix) {
        value /= 1000;
        ++divisions;
    }
    const double scale = std::pow(10.0, decimalsNum);
    // Held as a float on purpose: 1160 becomes 115.99999999999999 and then exactly 116, so it shows 1.16K.
    const double product = static_cast<float>(value * scale);
    value = (roundingFunction ? roundingFunction(product) : std::floor(product)) / scale;
    // Rounding can carry up to the next thousand: 999999 with a round-to-nearest function and two
    // decimals gives 1000, which must turn from "K" into 1M.
    if (value >= 1000 && divisions < kLastSuffix) {
        value /= 1000;
        ++divisions;
    }
    // The steps above work on the magnitude, so the default floor moves negatives toward zero:
    // -1239 shows as -1.23K.
    if (!(inNum > 0)) {
        value = -value;
    }
    // Quoted so that the custom format copies the letter literally.
    const std::string suffix = std::string("'") + kSuffixes[divisions] + "'";
    if (needZeroPlaceHolder) {
        return FormatNumber(value, "N" + std::to_string(decimalsNum)) + kSuffixes[divisions];
    }
    const std::string decimals = decimalsNum > 0 ? "." + std::string(decimalsNum, '#') : "";
    // The sections serve positive, negative and zero values; two decimals with "K" give
    // "#,#.##'K';-#,#.##'K';0".
    return FormatNumber(value, "#,#" + decimals + suffix + ";-#,#" + decimals + suffix + ";0");
}

namespace {

template <class... Types>
std::optional<double> AsDouble(const std::any& value) {
    // any_cast matches the exact type only, so each candidate is tried in turn and the first match
    // is kept. A boxed bool or char matches none and is not numeric.
    std::optional<double> found;
    ((found =
          found ? found
                : (std::any_cast<Types>(&value) ? std::optional<double>(*std::any_cast<Types>(&value)) : std::nullopt)),
     ...);
    return found;
}

std::optional<double> NumberIn(const std::any& value) {
    return AsDouble<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                    std::uint64_t, float, double, long double>(value);
}

} // namespace

bool GameUtils::IsNumeric(const std::any& value) {
    return NumberIn(value).has_value();
}

std::string GameUtils::GetAbbreviationFormat(const std::any& inNum, int decimalsNum, bool needZeroPlaceHolder,
                                             const std::function<double(double)>& roundingFunction) {
    const std::optional<double> number = NumberIn(inNum);
    return number ? GetAbbreviationFormat(*number, decimalsNum, needZeroPlaceHolder, roundingFunction) : std::string();
}

std::string GameUtils::GetCommaOrSimplify(double num, int length) {
    // With length 5 the limit is 10000: 9999 shows as 9,999 and 10000 as 10K. Negative numbers are
    // always below the limit and keep the comma form.
    if (num >= std::pow(10.0, length - 1)) {
        return GetAbbreviationFormat(num, 2, false);
    }
    return GetCommaFormat(num);
}

} // namespace Velmora
