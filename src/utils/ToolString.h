#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"

namespace Velmora {

/// Text functions, above all for the list-valued cells of tables and feature keys. Every split drops empty pieces
/// and takes its separator as a whole text. Numbers are read the same on every machine, with a point before the
/// decimals. The parsing splits throw FormatError on a bad piece; the parse-with-default functions never throw.
class ToolString {
public:
    static constexpr const char* SizeSuffixes[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    static constexpr std::string_view charsForRandom = "0123456789abcdefghijklmnopqrstuvwxyz";

    static std::vector<std::string> SplitStringToStringList(std::string_view text, std::string_view separator);
    static std::vector<int> SplitStringToIntList(std::string_view text, std::string_view separator);
    static std::vector<float> SplitStringToFloatList(std::string_view text, std::string_view separator);
    /// True or false in any letter case.
    static std::vector<bool> SplitStringToBoolList(std::string_view text, std::string_view separator);
    /// Entries like "(x|y|z)" or "(x|y)" between commas.
    static std::vector<Vec3> SplitStringToVector3List(std::string_view text);

    /// Appends the pieces as texts, integers or floats. True (an error) for any other T, false otherwise; false too
    /// for a text of no pieces.
    template <class T>
    static bool SetValueListDataByString(std::string_view text, std::vector<T>& target, std::string_view separator) {
        const std::vector<std::string> pieces = SplitStringToStringList(text, separator);
        if (pieces.empty()) {
            return false;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            target.insert(target.end(), pieces.begin(), pieces.end());
        } else if constexpr (std::is_same_v<T, int>) {
            for (const std::string& piece : pieces) {
                target.push_back(ParseInt(piece));
            }
        } else if constexpr (std::is_same_v<T, float>) {
            for (const std::string& piece : pieces) {
                target.push_back(ParseFloat(piece));
            }
        } else {
            return true;
        }
        return false;
    }

    /// "1,2;3" with ";" and "," gives {{1, 2}, {3}}.
    template <class T>
    static std::vector<std::vector<T>> GetListValueListByKey(std::string_view text, std::string_view outerSeparator,
                                                             std::string_view innerSeparator) {
        std::vector<std::vector<T>> lists;
        if (text.empty()) {
            return lists;
        }
        for (const std::string& piece : SplitStringToStringList(text, outerSeparator)) {
            std::vector<T> inner;
            if (SetValueListDataByString(piece, inner, innerSeparator)) {
                Debugger::LogDError(FormatText(
                    "ToolString.GetListValueListByKey error only type of \"string\" \"int\" \"float\" is support {0}",
                    text));
            }
            lists.push_back(std::move(inner));
        }
        if (lists.empty()) {
            Debugger::LogDWarning(
                FormatText("error in ToolString.GetListValueListByKey At least one must be supported name:{0}", text));
        }
        return lists;
    }

    template <class List>
    static std::string JoinToString(const List& list, std::string_view separator) {
        std::string text;
        bool first = true;
        for (const auto& item : list) {
            text += (first ? "" : std::string(separator)) + TextOf(item);
            first = false;
        }
        return text;
    }

    /// "[a, b]"; "[]" for none.
    template <class List>
    static std::string GetPrettyFormatStringOfList(const List& list) {
        return "[" + JoinToString(list, ", ") + "]";
    }

    static std::string GetStringBySubwords(const std::vector<std::string>& words);

    /// The rows of a comma-separated table after its header line: no quoting, blank lines and empty fields dropped.
    static std::vector<std::vector<std::string>> GetCsvData(std::string_view text);
    /// Starts at the non-empty line of that index instead of skipping the header.
    static std::vector<std::vector<std::string>> GetCsvData(std::string_view text, int beginIndex);

    static int GetInt(std::string_view text, int defaultValue);
    static float GetFloat(std::string_view text, float defaultValue);
    static double GetDouble(std::string_view text, double defaultValue);
    /// True or false in any letter case, blanks around allowed.
    static bool GetBool(std::string_view text, bool defaultValue);
    /// Local now for an empty text, the earliest date-time for an unreadable one.
    static DateTime GetDateTime(std::string_view text);

    /// PlayerLevel gives player_level, myID my_id, ABCWord abcword.
    static std::string ConverCamelStringToUnderLineString(std::string_view text);
    /// player_level gives playerLevel.
    static std::string ConverUnderLineStringToCamelString(std::string_view text);

    /// 36 characters, lower-case, drawn from the game's random source.
    static std::string GetUuid();
    static std::string GetRandString(int length);
    /// "100  KB": divided by 1024 while above 102400.
    static std::string GetSizeInfo(std::int64_t byteCount);
    /// 1 gives "a", 26 "z".
    static std::string GetASCIIStringLower(int unitId);
    static std::string GetTextWithSprite(std::string_view name);
    static std::string GetDailyRewardMarkString();
    /// A warning line with the tag, the local time of day and the seconds since start-up, for timing start-up steps
    /// by eye. It reads the frame clock, so it lives with the scene-side utilities.
    static void ShowTimeStamp(std::string_view tag);
    static bool IsPalindromeString(std::string_view text);
    /// Takes out tabs, line feeds and carriage returns; spaces stay.
    static std::string RemoveSpace(std::string_view text);

    /// By the first two pieces of the dotted versions: -1, 0 or 1. "2" against "2.0" is -1, "2" against "2" is 0.
    static int CompareVersion(std::string_view a, std::string_view b);
    /// 1 to 4 by the last hexadecimal digit of the id.
    static int GetGroupIdByClientId(std::string_view clientId);

    static std::string StringToUTF8ByteArray(std::string_view text) { return std::string(text); }
    /// Invalid sequences become U+FFFD.
    static std::string UTF8ByteArrayToString(std::string_view bytes);
    static std::string GetStringFromUTF8Bytes(std::string_view bytes) { return UTF8ByteArrayToString(bytes); }
    static std::vector<std::uint32_t> Byte2Uint(std::string_view bytes, bool includeLength);
    /// Nothing when the length word does not fit the words.
    static std::optional<std::string> Uint2Byte(const std::vector<std::uint32_t>& words, bool includeLength);

    /// Throw FormatError.
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
    static bool ParseBool(std::string_view text);

private:
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return FormatArg(item).ToText("");
        } else {
            std::ostringstream stream;
            stream << item;
            return stream.str();
        }
    }
};

} // namespace Velmora
