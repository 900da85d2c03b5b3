#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace Velmora {

/// How counts of coins, experience and the like are shown: with thousands separators, or cut short with a suffix.
class GameUtils {
public:
    /// "," between groups of three digits, no decimals; a fraction is cut toward zero first.
    static std::string GetCommaFormat(std::int64_t num);
    static std::string GetCommaFormat(double num);

    /// A boxed signed or unsigned whole number of 8 to 64 bits, a float, a double or a long double.
    static bool IsNumeric(const std::any& value);
    /// The abbreviation of a boxed number; the empty text for anything that is not one.
    static std::string GetAbbreviationFormat(const std::any& inNum, int decimalsNum = 2,
                                             bool needZeroPlaceHolder = false,
                                             const std::function<double(double)>& roundingFunction = {});

    /// Divides by a thousand while it can, up to "Q", and cuts the rest down to `decimalsNum` decimals (by
    /// `roundingFunction`, floor when none is given): 999, 1K, 1.16K, 999.99K, 1.23M. Without zero placeholders the
    /// trailing zeros of the decimals go; zero is "0".
    static std::string GetAbbreviationFormat(double inNum, int decimalsNum = 2, bool needZeroPlaceHolder = false,
                                             const std::function<double(double)>& roundingFunction = {});

    /// The comma form below 10^(length-1), else the abbreviation with two decimals.
    static std::string GetCommaOrSimplify(double num, int length);
};

} // namespace Velmora
