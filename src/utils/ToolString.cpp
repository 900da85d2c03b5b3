/*
 * Turns text into typed values and back: delimited cells into lists and vectors, comma-separated
 * tables into rows, and names, versions, ids and sizes into other forms. The splits share one
 * cutter, Pieces, and the typed ones hand each piece to a strict parser that throws FormatError,
 * so one bad piece abandons the whole list. The lenient getters use the same readers but put the
 * caller's default in place of a failure. No state is kept between calls; beyond the arguments,
 * results depend only on the clock or a random source where one is read.
 */
#include "utils/ToolString.h"

#include <algorithm>
#include <cctype>
#include <random>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "utils/TimeUtil.h"
#include "utils/ToolMath.h"
#include "utils/WordCipher.h"

namespace Velmora {
namespace {

// The pieces are views into text, so the text must outlive them. With "," the text "a,,b" gives a
// and b: the second search starts and ends at 2, and that empty stretch is left out.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at start itself and never move it on, so the loop below
    // would not end. The whole text counts as one piece instead.
    if (separator.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    size_t start = 0;
    while (start <= text.size()) {
        // When no separator is left, find gives npos and min turns it into the text's size; the
        // step past that end then stops the loop.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + separator.size();
    }
    return pieces;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The empty optional keeps unreadable text apart from a readable false, so that ParseBool can
// throw and GetBool can fall back on the same reading.
std::optional<bool> ReadBool(std::string_view text) {
    const std::string lower = Lower(Trim(text));
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

// Never returns, which is why callers may dereference the optional, or index the parts, straight
// after their check.
[[noreturn]] void NotANumber(std::string_view text) {
    throw FormatError(fmt::format("The input string '{}' was not in a correct format.", text));
}

} // namespace

int ToolString::ParseInt(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) {
        NotANumber(text);
    }
    return *number;
}

float ToolString::ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number) {
        NotANumber(text);
    }
    return *number;
}

bool ToolString::ParseBool(std::string_view text) {
    const std::optional<bool> flag = ReadBool(text);
    if (!flag) {
        throw FormatError(fmt::format("String '{}' was not recognized as a valid Boolean.", text));
    }
    return *flag;
}

std::vector<std::string> ToolString::SplitStringToStringList(std::string_view text, std::string_view separator) {
    std::vector<std::string> list;
    for (std::string_view piece : Pieces(text, separator)) {
        list.emplace_back(piece);
    }
    return list;
}

std::vector<int> ToolString::SplitStringToIntList(std::string_view text, std::string_view separator) {
    std::vector<int> list;
    for (std::string_view piece : Pieces(text, separator)) {
        list.push_back(ParseInt(piece));
    }
    return list;
}

std::vector<float> ToolString::SplitStringToFloatList(std::string_view text, std::string_view separator) {
    std::vector<float> list;
    for (std::string_view piece : Pieces(text, separator)) {
        list.push_back(ParseFloat(piece));
    }
    return list;
}

std::vector<bool> ToolString::SplitStringToBoolList(std::string_view text, std::string_view separator) {
    std::vector<bool> list;
    for (std::string_view piece : Pieces(text, separator)) {
        list.push_back(ParseBool(piece));
    }
    return list;
}

std::vector<Vec3> ToolString::SplitStringToVector3List(std::string_view text) {
    std::vector<Vec3> points;
    for (std::string_view entry : Pieces(text, ",")) {
        // Takes off the first and last characters without looking at what they are. An entry
        // shorter than two characters becomes empty and fails the count below, instead of letting
        // size() - 2 wrap around.
        const std::string_view inner = entry.size() >= 2 ? entry.substr(1, entry.size() - 2) : std::string_view();
        const std::vector<std::string_view> parts = Pieces(inner, "|");
        // Empty parts are gone before the count, so "(1||3)" reads as x = 1, y = 3, z = 0. Parts
        // after the third are ignored.
        if (parts.size() < 2) {
            NotANumber(entry);
        }
        points.emplace_back(ParseFloat(parts[0]), ParseFloat(parts[1]), parts.size() > 2 ? ParseFloat(parts[2]) : 0.0f);
    }
    return points;
}

std::string ToolString::GetStringBySubwords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word;
    }
    return text;
}

std::vector<std::vector<std::string>> ToolString::GetCsvData(std::string_view text) {
    return GetCsvData(text, 1);
}

std::vector<std::vector<std::string>> ToolString::GetCsvData(std::string_view text, int beginIndex) {
    std::vector<std::vector<std::string>> rows;
    std::string unified(text);
    // Without this step, text with "\r\n" line ends would keep a "\r" in the last field of its
    // rows. A lone "\r" is left in place.
    for (size_t at = unified.find("\r\n"); at != std::string::npos; at = unified.find("\r\n", at)) {
        unified.replace(at, 2, "\n");
    }
    // The lines are views into unified, which must not change from here on. Empty lines are
    // already gone and do not count towards beginIndex, but a line of blanks does, although it
    // yields no row.
    const std::vector<std::string_view> lines = Pieces(unified, "\n");
    for (size_t index = std::max(beginIndex, 0); index < lines.size(); ++index) {
        if (Trim(lines[index]).empty()) {
            continue;
        }
        // Empty fields close up, so "1,,3" gives two fields, and a line of nothing but commas
        // gives an empty row.
        rows.push_back(SplitStringToStringList(lines[index], ","));
    }
    return rows;
}

// Reads with the same ParseNumber as ParseInt, so both accept the same spellings. A result equal
// to the default does not tell whether the text was readable.
int ToolString::GetInt(std::string_view text, int defaultValue) {
    return ParseNumber<int>(text).value_or(defaultValue);
}

float ToolString::GetFloat(std::string_view text, float defaultValue) {
    return ParseNumber<float>(text).value_or(defaultValue);
}

double ToolString::GetDouble(std::string_view text, double defaultValue) {
    return ParseNumber<double>(text).value_or(defaultValue);
}

bool ToolString::GetBool(std::string_view text, bool defaultValue) {
    return ReadBool(text).value_or(defaultValue);
}

DateTime ToolString::GetDateTime(std::string_view text) {
    if (text.empty()) {
        return Clock::LocalNow();
    }
    return DateTime::Parse(Trim(text)).value_or(DateTime::Min());
}

std::string ToolString::ConverCamelStringToUnderLineString(std::string_view text) {
    std::string result;
    for (size_t index = 0; index < text.size(); ++index) {
        const unsigned char c = text[index];
        if (std::isupper(c)) {
            // Only the first capital of a run gets an underscore, and none goes before the first
            // character. Anything that is not a capital opens a new word, digits included:
            // Level2Up gives level2_up.
            if (index > 0 && !std::isupper(static_cast<unsigned char>(text[index - 1]))) {
                result += '_';
            }
            result += static_cast<char>(std::tolower(c));
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

// An underscore is dropped and only marks the next character for upper case, so "a__b" gives aB,
// "_name" gives Name, and a trailing underscore vanishes. It does not undo the opposite conversion
// exactly: myID becomes my_id, which comes back as myId.
std::string ToolString::ConverUnderLineStringToCamelString(std::string_view text) {
    std::string result;
    bool upper = false;
    for (const char c : text) {
        if (c == '_') {
            upper = true;
            continue;
        }
        result += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return result;
}

std::string ToolString::GetUuid() {
    // Ids name a player or a record across runs and devices: they come from the system's random source, never from
    // the game's seeded stream, which repeats with its seed.
    std::random_device device;
    // Widening before the shift is essential, since shifting a 32-bit value by 32 is undefined.
    const auto bits = [&device] { return (static_cast<std::uint64_t>(device()) << 32) | device(); };
    std::uint64_t high = bits();
    std::uint64_t low = bits();
    // Version 4, variant 1.
    high = (high & ~0xF000ull) | 0x4000ull;
    // The masks are written for a 16-bit group and moved to the top of low, where the fourth group
    // sits. Its two highest bits become 10, so that group starts with 8, 9, a or b.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    // Zero padding keeps the text at 32 digits, which the fixed cuts below rely on.
    const std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string ToolString::GetRandString(int length) {
    std::string text;
    for (int index = 0; index < length; ++index) {
        // The upper bound is excluded, so the index stays inside the alphabet. The draws follow
        // ToolMath's stream and repeat with its seed; a length of zero or less gives "".
        text += charsForRandom[ToolMath::GetRandom(0, static_cast<int>(charsForRandom.size()))];
    }
    return text;
}

// Integer division drops the remainder at each step: 102400 stays "102400  Bytes", while 102401
// becomes "100  KB". The second loop condition keeps unit inside the suffix table, and negative
// counts are never divided.
std::string ToolString::GetSizeInfo(std::int64_t byteCount) {
    size_t unit = 0;
    while (byteCount > 102400 && unit + 1 < std::size(SizeSuffixes)) {
        byteCount /= 1024;
        ++unit;
    }
    return fmt::format("{}  {}", byteCount, SizeSuffixes[unit]);
}

// The mask keeps the low eight bits of the code, and codes above 127 become "?". Nothing limits
// the input to letters: 27 gives "{", the character after "z".
std::string ToolString::GetASCIIStringLower(int unitId) {
    const unsigned char code = static_cast<unsigned char>((unitId + 96) & 0xFF);
    return std::string(1, code > 127 ? '?' : static_cast<char>(code));
}

std::string ToolString::GetTextWithSprite(std::string_view name) {
    return fmt::format("<sprite name=\"{}\">", name);
}

std::string ToolString::GetDailyRewardMarkString() {
    return TimeUtil::GetDateStringYear_Month_Day(Clock::LocalNow()) + "/got";
}

// Compares bytes, so letter case counts, and a character of several UTF-8 bytes does not mirror
// itself. An empty text passes.
bool ToolString::IsPalindromeString(std::string_view text) {
    return std::equal(text.begin(), text.end(), text.rbegin());
}

std::string ToolString::RemoveSpace(std::string_view text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != '\t' && c != '\n' && c != '\r'; });
    return result;
}

// Pieces compare as numbers, so "1.10" is later than "1.9", and an unreadable piece counts as 0.
// Pieces after the second have no say: "1.2.3" against "1.2.9" gives 0.
int ToolString::CompareVersion(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> left = Split(a, '.');
    const std::vector<std::string_view> right = Split(b, '.');
    const auto compare = [](std::string_view x, std::string_view y) {
        const int first = GetInt(x, 0);
        const int second = GetInt(y, 0);
        return first > second ? 1 : first < second ? -1 : 0;
    };
    if (const int major = compare(left[0], right[0]); major != 0) {
        return major;
    }
    if (left.size() == 1 || right.size() == 1) {
        // Equal versions compare equal; otherwise the longer one is the later.
        return left.size() == right.size() ? 0 : left.size() == 1 ? -1 : 1;
    }
    return compare(left[1], right[1]);
}

int ToolString::GetGroupIdByClientId(std::string_view clientId) {
    if (clientId.empty()) {
        Debugger::LogDError("error in GetGroupIdByClientId null");
        return 1;
    }
    // Lower-casing first puts "B" and "b" in the same group. The sixteen hexadecimal digits then
    // fall into four equal ranges.
    const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(clientId.back())));
    if (last >= '0' && last <= '3') {
        return 1;
    }
    if (last >= '4' && last <= '7') {
        return 2;
    }
    if (last == '8' || last == '9' || last == 'a' || last == 'b') {
        return 3;
    }
    if (last >= 'c' && last <= 'f') {
        return 4;
    }
    Debugger::LogDError("error in GetGroupIdByClientId not hex string");
    // A non-negative remainder, so that every character gives a group from 1 to 4.
    return ((static_cast<unsigned char>(last) - 103) % 4 + 4) % 4 + 1;
}

std::string ToolString::UTF8ByteArrayToString(std::string_view bytes) {
    return WordCipher::GetString(bytes);
}

std::vector<std::uint32_t> ToolString::Byte2Uint(std::string_view bytes, bool includeLength) {
    return WordCipher::Byte2Uint(bytes, includeLength);
}

std::optional<std::string> ToolString::Uint2Byte(const std::vector<std::uint32_t>& words, bool includeLength) {
    return WordCipher::Uint2Byte(words, includeLength);
}

} // namespace Velmora
