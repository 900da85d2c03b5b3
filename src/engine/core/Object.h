#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <vector>

namespace Velmora {

/// Names one object for the life of the process, and tells whether it still exists.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsNone() const { return generation == 0; }
    bool Exists() const;
    // Its comparison category is compared with a literal 0, which the null pointer check mistakes.
    auto operator<=>(const ObjectId&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The base of whatever can be held weakly: nodes, components, controllers. An object can own callbacks, routines,
/// timers and tweens, which end when it does. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return instanceId; }
    /// False from the moment of destruction, although a scene object's memory lasts until the end of the frame.
    bool Exists() const { return instanceId.Exists(); }

protected:
    /// Empties every handle to this object, ahead of its destructor.
    void Expire();

private:
    ObjectId instanceId;
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference, which reads as null once its object is destroyed. Whatever keeps an object across frames holds
/// one. Going through an empty handle throws, so that the slip is logged at the loop and the game goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), id(object ? object->InstanceId() : ObjectId{}) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return id.Exists() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.Exists()) {
            ThrowEmptyHandle();
        }
        return object;
    }

    /// Stays the same after the object is gone.
    ObjectId InstanceId() const { return id; }

private:
    T* object = nullptr;
    ObjectId id;
};

} // namespace Velmora
