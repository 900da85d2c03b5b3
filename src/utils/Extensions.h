#pragma once

#include <algorithm>
#include <any>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

/// Small safe lookups and tests that windows and widgets use everywhere: a parse that falls back, a list or map
/// entry with a default, and texts that may be missing.
namespace StaticExtend {

/// The whole number of the text, or the default when it is not one.
template <class Number>
Number TryParse(std::string_view text, Number defaultValue) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}
inline std::int32_t TryParseInt(std::string_view text, std::int32_t defaultValue) {
    return TryParse(text, defaultValue);
}
inline std::int64_t TryParseLong(std::string_view text, std::int64_t defaultValue) {
    return TryParse(text, defaultValue);
}

/// A boxed whole number (a 64-bit one cut to 32 bits), a float or double cut toward zero, a byte or a long double as
/// a 32-bit number; the default for nothing or any other type.
std::int32_t TryCastInt(const std::any& value, std::int32_t defaultValue);

inline bool IsNullOrEmpty(const std::string* text) {
    return !text || text->empty();
}

template <class T>
bool IsOneOf(const T& value, const std::vector<T>* list) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

/// `safeValue` when the value is `unsafeValue`, else the value.
template <class T>
T SafeValue(const T& value, const T& safeValue, const T& unsafeValue) {
    return value == unsafeValue ? safeValue : value;
}

template <class T>
T TryGetValue(const std::vector<T>* list, int index, T defaultValue) {
    return list && index >= 0 && index < static_cast<int>(list->size()) ? (*list)[index] : defaultValue;
}

template <class Key, class Value, class Compare>
Value TryGetValue(const std::map<Key, Value, Compare>* map, const Key& key, Value defaultValue) {
    if (!map) {
        return defaultValue;
    }
    const auto found = map->find(key);
    return found == map->end() ? defaultValue : found->second;
}

/// The value under the key, or the default; the map may be missing.
template <class Key, class Value, class Compare>
Value MapValue(const Key& key, const std::map<Key, Value, Compare>* map, Value defaultValue) {
    return TryGetValue(map, key, std::move(defaultValue));
}

} // namespace StaticExtend

namespace StringExtention {

inline bool IsNotNullAndEmpty(const std::string* selfStr) {
    return selfStr && !selfStr->empty();
}

/// False for a text of white space only.
inline bool IsTrimNotNullAndEmpty(std::string_view selfStr) {
    return std::any_of(selfStr.begin(), selfStr.end(),
                       [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}
/// False for a missing text or one of white space only.
inline bool IsTrimNotNullAndEmpty(const std::string* selfStr) {
    return selfStr && IsTrimNotNullAndEmpty(std::string_view(*selfStr));
}

} // namespace StringExtention

/// Steps that each get a continuation, run one after another: a step that never calls it ends the chain there.
namespace InvokeSeq {

using Step = std::function<void(std::function<void()> next)>;
using Steps = std::vector<Step>;

/// From `index` on, empty steps are passed over; with no step left, `callBack` runs.
void IteratorInvoke(std::shared_ptr<const Steps> steps, std::function<void()> callBack = {}, size_t index = 0);
inline std::shared_ptr<Steps> CreateInvokeSeq(Steps steps) {
    return std::make_shared<Steps>(std::move(steps));
}
/// A step that runs `action` and goes on at once.
inline void AddSynchronized(Steps& steps, std::function<void()> action) {
    steps.push_back([action = std::move(action)](std::function<void()> next) {
        if (action) {
            action();
        }
        next();
    });
}

} // namespace InvokeSeq

} // namespace Velmora
