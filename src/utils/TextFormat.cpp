/*
 * Turns flags, numbers and texts into strings, either under one format string or as the items of a
 * composite text. AppendFormatText cuts an item into index, width and format string and passes the
 * last to FormatArg::ToText, which sends numbers on to Number. Number tells a standard format, a
 * letter with up to two digits, from a custom pattern, which goes through Sections and Pattern.
 * Most number formats work on a Decimal, so rounding and scaling happen on decimal digits rather
 * than on a binary fraction. The helpers change their own copies and share no state, so calls do
 * not depend on one another.
 */
#include "utils/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Velmora {
namespace {

// A number as its decimal digits: the value is 0.digits times ten to the power `point`, so `point` digits stand
// before the decimal point. No leading zeros; zero has no digits.
struct Decimal {
    // 1234.5 is held as "12345" with point 4, and 0.05 as "5" with point -1. The sign stays set
    // even when the digits round away, so code that prints a minus must also ask IsZero.
    bool negative = false;
    std::string digits;
    int point = 0;

    // Relies on Normalise having run: a run of '0' characters that was not stripped would still
    // count as a nonzero value.
    bool IsZero() const { return digits.empty(); }

    // Dropping a leading zero moves every later digit one place up, so `point` falls with it;
    // trailing zeros carry no value and go without touching `point`. "0050" with point 2 becomes
    // "5" with point 0, which is 0.5 both times.
    void Normalise() {
        const size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, first);
        point -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    /// Rounds half away from zero to that many decimals.
    void Round(int decimals) {
        // The number of leading digits that survive. It can be 0 and still round up: 0.05 to one
        // decimal keeps no digit, sees the '5' and becomes 0.1.
        const long keep = static_cast<long>(point) + decimals;
        if (keep >= static_cast<long>(digits.size())) {
            return;
        }
        // Here at least one zero stands between the last kept place and the first digit, so the
        // value is below half a unit and becomes zero: 0.004 to one decimal gives -1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        // The first dropped digit decides alone, and it must be read before the resize removes it.
        // The digits are a magnitude, so negative values round away from zero too.
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // Carries through trailing nines. 9.99 to one decimal keeps "99", which turns to "00";
            // the carry runs off the front, a '1' goes in and `point` grows from 1 to 2, giving
            // 10.
            long index = keep - 1;
            for (; index >= 0 && digits[index] == '9'; --index) {
                digits[index] = '0';
            }
            if (index < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[index];
            }
        }
        Normalise();
    }

    // Empty for a value below 1, so callers supply their own "0" where they want one. Zeros that
    // Normalise stripped come back here: "12" with point 4 reads "1200".
    std::string IntegerDigits() const {
        if (point <= 0) {
            return {};
        }
        std::string text = digits.substr(0, std::min<size_t>(point, digits.size()));
        text.append(point - text.size(), '0');
        return text;
    }

    /// Exactly `count` digits after the point.
    std::string FractionDigits(int count) const {
        std::string text;
        for (int index = 0; index < count; ++index) {
            // Negative while the place lies before the first stored digit. For 0.05 the first
            // place looks at -1 and yields '0', the second looks at 0 and yields '5'.
            const long at = static_cast<long>(point) + index;
            text += at >= 0 && at < static_cast<long>(digits.size()) ? digits[at] : '0';
        }
        return text;
    }
};

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal decimal{negative, std::to_string(magnitude), 0};
    // Must be set before Normalise, which strips trailing zeros: 1200 has to keep point 4 when its
    // digits shrink to "12".
    decimal.point = static_cast<int>(decimal.digits.size());
    decimal.Normalise();
    return decimal;
}

// `significant` digits, or enough for an exact rounding to any precision the formats use.
Decimal FromDouble(double value, int significant = 40) {
    Decimal decimal;
    decimal.negative = std::signbit(value);
    // Scientific notation puts one digit before the point whatever the size of the value, so the
    // digits can be read off in a row. The sign is left out of the text because signbit has
    // already recorded it.
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
    const size_t e = text.find('e');
    for (size_t index = 0; index < e; ++index) {
        if (std::isdigit(static_cast<unsigned char>(text[index]))) {
            decimal.digits += text[index];
        }
    }
    // The exponent counts from a point after the first digit, while Decimal puts the point before
    // it, hence the 1: 1234.5 prints with exponent 3 and gets point 4.
    decimal.point = std::stoi(text.substr(e + 1)) + 1;
    decimal.Normalise();
    return decimal;
}

// Expects bare digits without a sign. A comma goes in wherever the number of digits still to come
// is a multiple of three, so "1234567" becomes "1,234,567".
std::string Grouped(const std::string& integer) {
    std::string text;
    for (size_t index = 0; index < integer.size(); ++index) {
        if (index > 0 && (integer.size() - index) % 3 == 0) {
            text += ',';
        }
        text += integer[index];
    }
    return text;
}

std::string Fixed(Decimal number, int decimals, bool group) {
    number.Round(decimals);
    std::string integer = number.IntegerDigits();
    if (integer.empty()) {
        integer = "0";
    }
    // The sign is decided after rounding, so -0.004 with two decimals reads "0.00" and not
    // "-0.00".
    std::string text = (number.negative && !number.IsZero() ? "-" : "") + (group ? Grouped(integer) : integer);
    if (decimals > 0) {
        text += '.' + number.FractionDigits(decimals);
    }
    return text;
}

std::string Scientific(Decimal number, int decimals, bool upper) {
    int exponent = 0;
    if (!number.IsZero()) {
        exponent = number.point - 1;
        number.point = 1;
        number.Round(decimals);
        // Rounding can carry into a second integer digit. 9.996 with two decimals becomes 10, so
        // the exponent goes up by one and the point back to 1, giving "1.00e+001".
        if (number.point == 2) {
            ++exponent;
            number.point = 1;
        }
    }
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += number.IsZero() ? "0" : std::string(1, number.digits[0]);
    if (decimals > 0) {
        // The digits after the first are wrapped as a fraction of their own with point 0, so
        // FractionDigits can pad them with zeros to the asked length.
        text += '.' + Decimal{false, number.digits.empty() ? "" : number.digits.substr(1), 0}.FractionDigits(decimals);
    }
    return text + fmt::format("{}{}{:03}", upper ? 'E' : 'e', exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string Shortest(double value, bool isFloat) {
    // A float arrives widened to double and is narrowed again here; otherwise 0.1f would print the
    // long tail of digits that the double needs.
    std::string text = isFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
    if (text == "inf") {
        return "Infinity";
    }
    if (text == "-inf") {
        return "-Infinity";
    }
    if (text == "nan" || text == "-nan") {
        return "NaN";
    }
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return text;
}

// One section of a custom pattern, taken apart.
struct Pattern {
    enum class Kind { Zero, Hash, Point, Comma, Percent, PerMille, Literal };
    struct Token {
        Kind kind;
        std::string text;
    };

    // The section in written order; Write walks this list, so literals keep their place among the
    // digits.
    std::vector<Token> tokens;
    // Index of the decimal point in `tokens`, or -1 when the section has none.
    int pointToken = -1;
    int integerPlaces = 0;
    // Counted from the first '0' up to the point, later '#' places included: "#0##" asks for at
    // least three digits.
    int minimumIntegerDigits = 0;
    int fractionPlaces = 0;
    // Position of the last '0' after the point: "0.0#0#" prints at least three decimals and at
    // most four.
    int minimumFractionDigits = 0;
    // This and the next two count signs rather than hold factors; Prepare turns them into shifts
    // of the decimal point.
    int scale = 0;
    int percent = 0;
    int perMille = 0;
    bool group = false;

    explicit Pattern(std::string_view section) {
        for (size_t index = 0; index < section.size(); ++index) {
            const char c = section[index];
            switch (c) {
            case '0': tokens.push_back({Kind::Zero, {}}); break;
            case '#': tokens.push_back({Kind::Hash, {}}); break;
            case '.':
                // The first point counts; a later one is dropped without leaving a token.
                if (pointToken < 0) {
                    pointToken = static_cast<int>(tokens.size());
                    tokens.push_back({Kind::Point, {}});
                }
                break;
            case ',': tokens.push_back({Kind::Comma, {}}); break;
            case '%': tokens.push_back({Kind::Percent, {}}); break;
            case '\\':
                // A backslash makes the next character a literal; at the very end of the section
                // it has nothing to escape and adds nothing.
                if (index + 1 < section.size()) {
                    tokens.push_back({Kind::Literal, std::string(1, section[++index])});
                }
                break;
            case '\'':
            case '"': {
                // Without a closing quote the literal runs to the end of the section, and the
                // index is set so that the loop ends.
                const size_t end = section.find(c, index + 1);
                tokens.push_back({Kind::Literal, std::string(section.substr(index + 1, end - index - 1))});
                index = end == std::string_view::npos ? section.size() : end;
                break;
            }
            default:
                // The per mille sign takes three bytes in UTF-8, two of them skipped here and one
                // by the loop. Other multi-byte characters pass as one literal per byte and come
                // out whole because the order is kept.
                if (section.substr(index, 3) == "\u2030") {
                    tokens.push_back({Kind::PerMille, {}});
                    index += 2;
                } else {
                    tokens.push_back({Kind::Literal, std::string(1, c)});
                }
            }
        }
        Analyse();
    }

    static bool IsDigit(const Token& token) { return token.kind == Kind::Zero || token.kind == Kind::Hash; }

    // Derives the counts from the finished token list. "#,##0.0#" gives four integer places with a
    // minimum of one digit, two fraction places with a minimum of one, and grouping.
    void Analyse() {
        const int end = pointToken < 0 ? static_cast<int>(tokens.size()) : pointToken;
        int lastDigit = -1;
        bool seenZero = false;
        for (int index = 0; index < end; ++index) {
            if (IsDigit(tokens[index])) {
                ++integerPlaces;
                seenZero = seenZero || tokens[index].kind == Kind::Zero;
                minimumIntegerDigits += seenZero;
                lastDigit = index;
            }
        }
        // Commas right after the last integer place scale by a thousand each; commas between places group.
        for (int index = 0; index < end; ++index) {
            if (tokens[index].kind != Kind::Comma) {
                continue;
            }
            // A comma before the first place neither groups nor scales. In "#,#," the first comma
            // groups and the second divides by a thousand; "0,," turns 1234567 into 1.
            const bool placeBefore = std::any_of(tokens.begin(), tokens.begin() + index, IsDigit);
            if (index > lastDigit) {
                scale += placeBefore;
            } else if (placeBefore) {
                group = true;
            }
        }
        // Without a point the loop would start at token 0 and count the integer places as fraction
        // places, which is why the condition also tests pointToken.
        for (size_t index = pointToken + 1; pointToken >= 0 && index < tokens.size(); ++index) {
            if (IsDigit(tokens[index])) {
                ++fractionPlaces;
                if (tokens[index].kind == Kind::Zero) {
                    minimumFractionDigits = fractionPlaces;
                }
            }
        }
        for (const Token& token : tokens) {
            percent += token.kind == Kind::Percent;
            perMille += token.kind == Kind::PerMille;
        }
    }

    // Must run before Write, and scales before it rounds: 0.1234 under "0.0%" becomes 12.34, then
    // 12.3. Zero is not shifted, because IntegerDigits would turn a positive point without digits
    // into a row of zeros.
    void Prepare(Decimal& number) const {
        if (!number.IsZero()) {
            number.point += 2 * percent + 3 * perMille - 3 * scale;
        }
        number.Round(fractionPlaces);
    }

    // Expects a number already scaled and rounded by Prepare, or a plain zero. It writes no sign;
    // Custom decides about that.
    std::string Write(const Decimal& number) const {
        std::string integer = number.IntegerDigits();
        if (static_cast<int>(integer.size()) < minimumIntegerDigits) {
            integer.insert(0, minimumIntegerDigits - integer.size(), '0');
        }
        std::string fraction = number.FractionDigits(fractionPlaces);
        // Trailing zeros go until the last '0' place is reached: under "0.0#" the value 1.5 keeps
        // one decimal, and 2 reads "2.0".
        while (static_cast<int>(fraction.size()) > minimumFractionDigits && fraction.back() == '0') {
            fraction.pop_back();
        }

        std::string text;
        size_t nextDigit = 0;
        int placesLeft = integerPlaces;
        const auto emitIntegerDigit = [&] {
            text += integer[nextDigit++];
            // Grouping follows the digits still to be written, not where the pattern has its
            // comma, so "#,#" is enough for 1,234,567. Padding zeros are grouped as well: 12 under
            // "0,000" reads "0,012".
            const size_t after = integer.size() - nextDigit;
            if (group && after > 0 && after % 3 == 0) {
                text += ',';
            }
        };
        size_t nextFraction = 0;
        bool inFraction = false;
        for (const Token& token : tokens) {
            switch (token.kind) {
            case Kind::Zero:
            case Kind::Hash:
                if (inFraction) {
                    // Trimming may have left fewer digits than places; the spare places print
                    // nothing.
                    if (nextFraction < fraction.size()) {
                        text += fraction[nextFraction++];
                    }
                    break;
                }
                // The first place takes every digit that the places do not cover.
                while (integer.size() - nextDigit > static_cast<size_t>(placesLeft - 1) && nextDigit < integer.size()) {
                    // Digits line up with the places from the right. For 12345 under "00-00" the
                    // first place writes 1 and 2, the others one digit each, giving "123-45"; with
                    // fewer digits than places the early places stay silent.
                    emitIntegerDigit();
                }
                --placesLeft;
                break;
            case Kind::Point:
                inFraction = true;
                // The point appears only with a digit to follow it: 3 under "0.##" reads "3".
                if (!fraction.empty()) {
                    text += '.';
                }
                break;
            case Kind::Comma: break;
            case Kind::Percent: text += '%'; break;
            case Kind::PerMille: text += "\u2030"; break;
            case Kind::Literal: text += token.text; break;
            }
        }
        while (nextDigit < integer.size()) {
            emitIntegerDigit();
        }
        return text;
    }
};

// Splits at semicolons that are neither quoted nor escaped and returns at least one section. The
// pieces are views into `format` and keep their quotes and backslashes, since Pattern interprets
// those itself.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t index = 0; index < format.size(); ++index) {
        const char c = format[index];
        if (quote) {
            // Only the same kind of quote closes a quoted part, and a backslash inside it is an
            // ordinary character, just as Pattern reads it.
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++index;
        } else if (c == ';') {
            sections.push_back(format.substr(start, index - start));
            start = index + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

std::string Custom(const Decimal& exact, std::string_view format) {
    const std::vector<std::string_view> sections = Sections(format);
    const bool negative = exact.negative && !exact.IsZero();
    // A negative value takes the second section if there is one, and that section must show the
    // sign itself: -5 under "0;(0)" reads "(5)".
    size_t chosen = negative && sections.size() > 1 ? 1 : 0;
    if (exact.IsZero() && sections.size() > 2) {
        chosen = 2;
    }
    Pattern pattern(sections[chosen]);
    Decimal number = exact;
    pattern.Prepare(number);
    // A value that rounds away to nothing moves to the zero section: 0.004 under "0.00;-0.00;none"
    // reads "none". Prepare can be left out there, as zero needs no scaling or rounding.
    if (number.IsZero() && sections.size() > 2 && chosen != 2) {
        return Pattern(sections[2]).Write(Decimal{});
    }
    const std::string text = pattern.Write(number);
    // The minus is added only for the first section and a nonzero result, so -0.4 under "0" reads
    // "0".
    return negative && chosen == 0 && !number.IsZero() ? "-" + text : text;
}

struct Standard {
    // Keeps its case, which picks the case of hexadecimal digits and of the exponent letter.
    char letter;
    // Empty when no digits were given, so each format can apply its own default; that differs from
    // an explicit 0.
    std::optional<int> precision;
};

std::optional<Standard> ParseStandard(std::string_view format) {
    // Three characters at most limit the precision to 99. Anything longer, such as "N100", is
    // treated as a custom pattern, while a lone unknown letter counts as standard and ends in a
    // FormatError.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])) ||
        !std::all_of(format.begin() + 1, format.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    Standard standard{format[0], std::nullopt};
    if (format.size() > 1) {
        standard.precision = std::stoi(std::string(format.substr(1)));
    }
    return standard;
}

[[noreturn]] void BadFormatString(std::string_view format) {
    throw FormatError(fmt::format("Format specifier was invalid: '{}'.", format));
}

// Integers and fractions meet here; `integer` holds the exact value when there is one.
std::string Number(double value, bool isFloat, std::optional<std::int64_t> integer,
                   std::optional<std::uint64_t> unsignedValue, std::string_view format) {
    // Integers are built from their own 64-bit value and not from `value`, because a double cannot
    // hold every integer beyond 2^53.
    const auto exact = [&] {
        if (unsignedValue) {
            return FromInteger(*unsignedValue, false);
        }
        if (integer) {
            const bool negative = *integer < 0;
            // Negating in unsigned arithmetic also works for the lowest 64-bit integer, whose
            // magnitude does not fit the signed type.
            return FromInteger(
                negative ? 0 - static_cast<std::uint64_t>(*integer) : static_cast<std::uint64_t>(*integer), negative);
        }
        return FromDouble(value);
    };
    const bool isInteger = integer || unsignedValue;
    if (format.empty()) {
        return isInteger ? Fixed(exact(), 0, false) : Shortest(value, isFloat);
    }
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard) {
        // Patterns see a fraction to 15 significant digits (7 for a float), as it would be printed.
        return Custom(isInteger ? exact() : FromDouble(value, isFloat ? 7 : 15), format);
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(standard->letter)));
    switch (letter) {
    case 'N': return Fixed(exact(), standard->precision.value_or(2), true);
    case 'F': return Fixed(exact(), standard->precision.value_or(2), false);
    case 'C': {
        const Decimal number = exact();
        // Fixed gets the number without its sign, because the minus belongs before the currency
        // sign: -1234.5 reads "-¤1,234.50". The search for a nonzero digit drops the minus when
        // the amount rounds to zero.
        std::string text = Fixed(Decimal{false, number.digits, number.point}, standard->precision.value_or(2), true);
        return (number.negative && text.find_first_not_of("0.,") != std::string::npos ? "-\u00A4" : "\u00A4") + text;
    }
    case 'P': {
        Decimal number = exact();
        // A percentage is the same digits with the point two places on: 0.256 reads "25.60 %".
        if (!number.IsZero()) {
            number.point += 2;
        }
        return Fixed(number, standard->precision.value_or(2), true) + " %";
    }
    case 'E': return Scientific(exact(), standard->precision.value_or(6), standard->letter == 'E');
    case 'D':
    case 'X': {
        // D and X have a meaning for integers alone; a float or double ends in a FormatError even
        // when its value is whole.
        if (!isInteger) {
            BadFormatString(format);
        }
        std::string text;
        if (letter == 'D') {
            text = exact().IntegerDigits();
            if (text.empty()) {
                text = "0";
            }
        } else {
            // Negative integers show their 64-bit two's complement pattern, so -1 gives sixteen F
            // digits.
            const std::uint64_t bits = unsignedValue ? *unsignedValue : static_cast<std::uint64_t>(*integer);
            text = standard->letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
        }
        const int width = standard->precision.value_or(0);
        // The width counts digits and not the sign, which is put in front afterwards: -5 under
        // "D3" reads "-005".
        if (static_cast<int>(text.size()) < width) {
            text.insert(0, width - text.size(), '0');
        }
        return (letter == 'D' && exact().negative && integer && *integer != 0 ? "-" : "") + text;
    }
    case 'G':
    case 'R':
        if (isInteger || !standard->precision || letter == 'R') {
            // The letter alone gives the same text as an empty format string.
            return isInteger ? Fixed(exact(), 0, false) : Shortest(value, isFloat);
        } else {
            std::string text = fmt::format("{:.{}G}", value, std::max(1, *standard->precision));
            return text;
        }
    default: BadFormatString(format);
    }
}

} // namespace

std::string FormatArg::ToText(std::string_view formatString) const {
    return std::visit(
        [&](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            // Flags and texts ignore the format string, so an unsuitable one raises no error for
            // them.
            if constexpr (std::is_same_v<Held, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, std::int64_t>) {
                // The double is just a companion here; the integer passed beside it is what gets
                // printed.
                return Number(static_cast<double>(held), false, held, std::nullopt, formatString);
            } else if constexpr (std::is_same_v<Held, std::uint64_t>) {
                return Number(static_cast<double>(held), false, std::nullopt, held, formatString);
            } else {
                return Number(held, std::is_same_v<Held, float>, std::nullopt, std::nullopt, formatString);
            }
        },
        value);
}

std::string FormatNumber(double number, std::string_view formatString) {
    return FormatArg(number).ToText(formatString);
}

std::string FormatNumber(std::int64_t number, std::string_view formatString) {
    return FormatArg(number).ToText(formatString);
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    text.reserve(format.size() + 16);
    AppendFormatText(text, format, args);
    return text;
}

// If an item is broken, the exception leaves `text` with what was appended before it, so a caller
// that keeps its buffer must reset it.
void AppendFormatText(std::string& text, std::string_view format, std::span<const FormatArg> args) {
    // Always throws, so the code after each call can rely on the condition being met, for example
    // on `close` being a real position.
    const auto broken = [] { throw FormatError("Input string was not in a correct format."); };
    for (size_t index = 0; index < format.size(); ++index) {
        const char c = format[index];
        if (c == '}') {
            if (index + 1 < format.size() && format[index + 1] == '}') {
                text += '}';
                ++index;
                continue;
            }
            broken();
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (index + 1 < format.size() && format[index + 1] == '{') {
            text += '{';
            ++index;
            continue;
        }
        // The first closing brace ends the item, even inside a quoted literal of its format
        // string.
        const size_t close = format.find('}', index);
        if (close == std::string_view::npos) {
            broken();
        }
        std::string_view item = format.substr(index + 1, close - index - 1);
        index = close;

        std::string_view formatString;
        // The colon is looked for before the comma because a format string may hold commas of its
        // own. "{0,8:N2}" splits into "0,8" and "N2", then into index 0 and width 8.
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            formatString = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            const std::string width(item.substr(comma + 1));
            char* end = nullptr;
            alignment = static_cast<int>(std::strtol(width.c_str(), &end, 10));
            // An empty width also leaves `end` at the terminator, so it needs its own test;
            // leftover characters mean it was not a plain number.
            if (width.empty() || *end != '\0') {
                broken();
            }
            item = item.substr(0, comma);
        }
        // Spaces are allowed after the index, as in "{0 ,5}", but not before it.
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        if (item.empty() || !std::all_of(item.begin(), item.end(), [](char d) { return d >= '0' && d <= '9'; })) {
            broken();
        }
        const size_t argument = std::stoul(std::string(item));
        if (argument >= args.size()) {
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                              "argument list.");
        }
        std::string piece = args[argument].ToText(formatString);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // The width is a minimum and never cuts. 42 with alignment 5 gets three spaces in front,
        // with -5 three spaces behind.
        if (piece.size() < width) {
            piece.insert(alignment > 0 ? 0 : piece.size(), width - piece.size(), ' ');
        }
        text += piece;
    }
}

} // namespace Velmora
