#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Velmora {

/// A format text that is broken, or names an argument that was not given.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// One argument of a composite format: a flag, a number or a text. Other types are given as their text.
class FormatArg {
public:
    FormatArg(bool flag) : value(flag) {}
    template <std::signed_integral T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T number) : value(static_cast<std::uint64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const std::string& text) : value(text) {}

    /// The text of the argument under one format string ("N0", "#,#.##", "D2", "" ...).
    std::string ToText(std::string_view formatString) const;

private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string> value;
};

/// Composite formatting with "{index[,alignment][:format]}" items and "{{" "}}" for braces, the same on every machine:
/// a point before decimals, "," between thousands, True and False for flags. Numbers take the standard formats N, F,
/// D, X, P, E and G with their precision, or custom patterns of 0 # . , % and quoted literals, with up to three
/// sections for positive, negative and zero values. Throws FormatError.
std::string FormatText(std::string_view format, std::span<const FormatArg> args);
/// The same, appended to `text`, for callers that keep a buffer.
void AppendFormatText(std::string& text, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};
    return FormatText(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

/// A number under one format string, as in a format item.
std::string FormatNumber(double number, std::string_view formatString);
std::string FormatNumber(std::int64_t number, std::string_view formatString);

} // namespace Velmora
