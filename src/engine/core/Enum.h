#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` at namespace scope, together with its names:
///     VELMORA_ENUM(Suit, Heart = 1, Diamond, Club, Spade);
/// A value is a decimal number or the name of an earlier member.
#define VELMORA_ENUM(Type, ...)                                                                                        \
    enum class Type : int;                                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Type : int { __VA_ARGS__ }

namespace Velmora {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace Velmora
