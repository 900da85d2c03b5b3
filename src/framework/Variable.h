#pragma once

#include <any>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/ReferencePool.h"
#include "framework/Utility.h"
#include "utils/TextFormat.h"

namespace Velmora {

template <class T = void>
class Variable;

/// A small poolable holder of one value that can be handled without knowing its type: the state machines keep their
/// named data in these. `Variable<>` is the untyped view; `Variable<T>` holds a T.
template <>
class Variable<void> : public IReference {
public:
    virtual std::type_index Type() const = 0;
    virtual std::any GetValue() const = 0;
    /// Throws std::bad_any_cast for a value of another type, and keeps the old one.
    virtual void SetValue(const std::any& value) = 0;
    /// "<Null>" for an absent value.
    virtual std::string ToString() const = 0;
};

template <class T>
class Variable : public Variable<void> {
public:
    Variable() = default;
    explicit Variable(T value) : m_Value(std::move(value)) {}

    const T& Value() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    std::type_index Type() const override { return typeid(T); }
    std::any GetValue() const override { return m_Value; }
    void SetValue(const std::any& value) override { m_Value = std::any_cast<const T&>(value); }
    void Clear() override { m_Value = T{}; }

    std::string ToString() const override {
        if constexpr (std::is_pointer_v<T> || requires(const T& held) { held == nullptr; }) {
            if (m_Value == nullptr) {
                return "<Null>";
            }
        }
        if constexpr (requires(const T& held) { held.has_value(); }) {
            if (!m_Value.has_value()) {
                return "<Null>";
            }
        }
        if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>) {
            return FormatArg(m_Value).ToText("");
        } else if constexpr (requires(std::ostream & stream, const T& held) { stream << held; }) {
            std::ostringstream stream;
            stream << m_Value;
            return stream.str();
        } else {
            return Utility::Assembly::FullNameOf(typeid(T));
        }
    }

protected:
    T m_Value{};
};

} // namespace Velmora
