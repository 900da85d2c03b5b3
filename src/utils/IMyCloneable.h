#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Fields.h"

namespace Velmora {

template <class T>
inline constexpr bool kIsSharedPointer = false;
template <class T>
inline constexpr bool kIsSharedPointer<std::shared_ptr<T>> = true;

/// Walks the listed fields of a copy and gives every shared object it reaches a copy of its own, once: objects that
/// the original shares stay shared, between the copies.
class DeepCopier {
public:
    template <class T>
    void Deepen(T& value) {
        if constexpr (kIsSharedPointer<T>) {
            using U = typename T::element_type;
            if (!value) {
                return;
            }
            if (const auto found = copies.find(value.get()); found != copies.end()) {
                value = std::static_pointer_cast<U>(found->second);
                return;
            }
            auto copy = std::make_shared<U>(*value);
            copies.emplace(value.get(), copy);
            value = copy;
            Deepen(*copy);
        } else if constexpr (requires(T & object, DeepCopier & copier) { FieldAccess::List(object, copier); }) {
            FieldAccess::List(value, *this);
        } else if constexpr (requires(T & object) {
                                 object.begin();
                                 object.end();
                             } &&
                             !std::is_convertible_v<T, std::string_view>) {
            for (auto& item : value) {
                if constexpr (requires { item.second; }) {
                    Deepen(item.second);
                } else {
                    Deepen(item);
                }
            }
        }
    }

    /// What the field lists call.
    template <class... T>
    void AddAll(std::string_view /*names*/, T&... values) {
        (Deepen(values), ...);
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> copies;
};

/// A base for records that want typed copies of themselves; T is the deriving class. A shallow copy shares what the
/// original points at; a deep copy follows the fields listed with VELMORA_FIELDS through shared objects.
template <class T>
class IMyCloneable {
public:
    virtual ~IMyCloneable() = default;

    std::unique_ptr<T> Clone() const { return ShallowClone(); }
    std::unique_ptr<T> ShallowClone() const { return std::make_unique<T>(static_cast<const T&>(*this)); }
    std::unique_ptr<T> DeepClone() const {
        std::unique_ptr<T> copy = ShallowClone();
        DeepCopier().Deepen(*copy);
        return copy;
    }
};

} // namespace Velmora
