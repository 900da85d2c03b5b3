#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The trimmed items of a comma-separated list; none for a blank text.
std::vector<std::string_view> SplitList(std::string_view text);

/// The number that the whole text spells, whatever the locale. Surrounding blanks and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace Velmora
