#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/VelmoraException.h"

namespace Velmora {

/// What the reference pool can reuse: an object that can be reset.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

struct ReferencePoolInfo {
    std::type_index Type;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

/// Reusable objects, one collection per class: acquired instead of made, released (and cleared) when done, the
/// oldest released going out first. An acquired object belongs to its caller until it is released, exactly once.
/// The state machines take their machines and data from it. Safe from any thread.
class ReferencePool {
public:
    static bool EnableStrictCheck();
    /// Kept for callers; a double release is reported whether it is set or not.
    static void SetEnableStrictCheck(bool enable);
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    /// Drops every free object and forgets the collections.
    static void ClearAll();

    template <class T>
    static T* Acquire() {
        CheckType<T>();
        return static_cast<T*>(AcquireOf(typeid(T), Factory<T>()));
    }
    /// Teaches the pool to make T where only its type is known. Every typed call does the same, and what the pool
    /// has learnt outlasts ClearAll.
    template <class T>
    static void Register() {
        CheckType<T>();
        Learn(typeid(T), Factory<T>());
    }
    /// By type, for a class the pool has learnt to make; any other throws VelmoraException "Reference type '{0}' is
    /// invalid." and changes nothing.
    static IReference* Acquire(std::type_index type);
    static void Add(std::type_index type, int count);
    static void Remove(std::type_index type, int count) { RemoveOf(type, count); }
    static void RemoveAll(std::type_index type) { RemoveOf(type, -1); }
    /// Throws VelmoraException "Reference is invalid." for null, and "The reference has been released." for an
    /// object that is free already, which changes nothing.
    static void Release(IReference* reference);
    template <class T>
    static void Add(int count) {
        CheckType<T>();
        AddOf(typeid(T), Factory<T>(), count);
    }
    template <class T>
    static void Remove(int count) {
        RemoveOf(typeid(T), count);
    }
    template <class T>
    static void RemoveAll() {
        RemoveOf(typeid(T), -1);
    }

private:
    using Create = std::function<IReference*()>;

    template <class T>
    static void CheckType() {
        static_assert(std::is_base_of_v<IReference, T> && !std::is_abstract_v<T>,
                      "a pooled type is a concrete class that implements IReference");
    }
    template <class T>
    static Create Factory() {
        return [] { return static_cast<IReference*>(new T()); };
    }

    static void Learn(std::type_index type, const Create& create);
    static Create Learnt(std::type_index type);
    static IReference* AcquireOf(std::type_index type, const Create& create);
    static void AddOf(std::type_index type, const Create& create, int count);
    static void RemoveOf(std::type_index type, int count);
};

} // namespace Velmora
