#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Velmora {

/// Who a callback belongs to and which method it calls: what makes two callbacks the same.
struct CallbackIdentity {
    const void* receiver = nullptr;
    ObjectId owner;
    std::array<char, 2 * sizeof(void*)> method{};

    template <class Receiver>
    void SetReceiver(Receiver* object) {
        receiver = AddressOf(object);
        if constexpr (std::is_base_of_v<Object, Receiver>) {
            owner = object->InstanceId();
        }
    }

    template <class Function>
    void SetMethod(const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            std::memcpy(method.data(), &function, sizeof function);
        }
    }

    /// The same address whichever base class the object is seen through.
    template <class Receiver>
    static const void* AddressOf(Receiver* object) {
        if constexpr (std::is_polymorphic_v<Receiver>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }

    bool NamesMethod() const { return method != decltype(method){}; }
    bool operator==(const CallbackIdentity&) const = default;
};

template <class Signature>
class Callback;

/// A function to call later. Calling one that is empty, or whose owner is destroyed, does nothing and gives a default
/// value, so a lambda may capture its owner:
///     Action<int> a{this, &Shop::OnBought};          // equal to any other of this object and method
///     Action<int> b{this, [this](int count) {...}};  // equal only to its own copies
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function) {
        identity.SetMethod(function);
        Keep(std::move(function));
    }

    template <class Receiver, class Function>
    Callback(Receiver* receiver, Function function) {
        identity.SetReceiver(receiver);
        identity.SetMethod(function);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Keep([receiver, function](Args... args) { return (receiver->*function)(std::forward<Args>(args)...); });
        } else {
            Keep(std::move(function));
        }
    }

    explicit operator bool() const { return target && (identity.owner.IsNone() || identity.owner.Exists()); }

    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        // The call may well overwrite or destroy this very callback.
        const auto running = target;
        return (*running)(std::forward<Args>(args)...);
    }

    bool HasReceiver() const { return identity.receiver != nullptr; }
    template <class Receiver>
    bool BelongsTo(Receiver* receiver) const {
        return identity.receiver == CallbackIdentity::AddressOf(receiver);
    }

    bool operator==(const Callback& other) const {
        return target == other.target || (identity.NamesMethod() && identity == other.identity);
    }

private:
    void Keep(std::function<Result(Args...)> function) {
        if (function) {
            target = std::make_shared<std::function<Result(Args...)>>(std::move(function));
        }
    }

    std::shared_ptr<std::function<Result(Args...)>> target;
    CallbackIdentity identity;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// A list of callbacks, called in the order they were added. It is walked as a copy, so listeners may change it.
template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    template <class Receiver, class Function>
    void Add(Receiver* receiver, Function function) {
        Add(Listener(receiver, std::move(function)));
    }

    void Remove(const Listener& listener) { std::erase(listeners, listener); }

    template <class Receiver>
    void RemoveAllOf(Receiver* receiver) {
        std::erase_if(listeners, [receiver](const Listener& each) { return each.BelongsTo(receiver); });
    }

    void Clear() { listeners.clear(); }
    bool Contains(const Listener& listener) const {
        return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    }
    /// A copy, for those who call in another order or guard each call.
    std::vector<Listener> Listeners() const { return listeners; }

    void operator()(Args... args) const {
        for (const Listener& listener : Listeners()) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

} // namespace Velmora
