/*
 * Keeps a queue of free objects for each class, along with the counters reported for it. Calls
 * find or create the class's collection under the pool's lock, then work on it under its own lock,
 * so different classes do not block each other for long. Factories are stored apart from the
 * collections, which lets a class be made by type alone once a typed call has taught the pool how.
 */
#include "framework/ReferencePool.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

// The queue owns free objects only; acquired ones are not tracked individually, just counted.
// `usingCount` equals `acquireCount` minus `releaseCount`.
struct ReferenceCollection {
    std::mutex mutex;
    std::deque<std::unique_ptr<IReference>> references;
    std::function<IReference*()> create;
    int usingCount = 0;
    int acquireCount = 0;
    int releaseCount = 0;
    // Objects put in by Add plus those made because the queue was empty.
    int addCount = 0;
    int removeCount = 0;
};

struct PoolState {
    std::mutex mutex;
    std::map<std::type_index, std::unique_ptr<ReferenceCollection>> collections;
    bool strictCheck = false;
    // How to make each class the pool has met; kept when the collections are forgotten.
    std::map<std::type_index, std::function<IReference*()>> factories;
};

PoolState& Pool() {
    return PerRun<PoolState>();
}

// The pool's lock is taken before a collection's, never the other way round.
ReferenceCollection& CollectionOf(std::type_index type, const std::function<IReference*()>& create) {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    std::unique_ptr<ReferenceCollection>& collection = pool.collections[type];
    if (!collection) {
        collection = std::make_unique<ReferenceCollection>();
    }
    if (create) {
        pool.factories.try_emplace(type, create);
    }
    // Release and Remove pass no factory, so a collection they create takes the one learnt
    // earlier, if there is one.
    if (!collection->create) {
        const auto known = pool.factories.find(type);
        if (known != pool.factories.end()) {
            collection->create = known->second;
        }
    }
    return *collection;
}

} // namespace

bool ReferencePool::EnableStrictCheck() {
    return Pool().strictCheck;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    Pool().strictCheck = enable;
}

// Counts classes with a collection, not objects.
int ReferencePool::Count() {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    return static_cast<int>(pool.collections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, collection] : pool.collections) {
        // Each row is consistent in itself, but other collections may change while it is being
        // copied.
        const std::scoped_lock collectionLock(collection->mutex);
        infos.push_back({type, static_cast<int>(collection->references.size()), collection->usingCount,
                         collection->acquireCount, collection->releaseCount, collection->addCount,
                         collection->removeCount});
    }
    return infos;
}

void ReferencePool::ClearAll() {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    for (const auto& [type, collection] : pool.collections) {
        // This lock ends with each pass of the loop, before the clear below destroys the mutexes.
        const std::scoped_lock collectionLock(collection->mutex);
        collection->removeCount += static_cast<int>(collection->references.size());
        collection->references.clear();
    }
    pool.collections.clear();
}

// Example: after Add of 2, three acquires use up both free objects and build one more, leaving
// `addCount`, `acquireCount` and `usingCount` at 3. A reused object needs no reset here, as
// Release cleared it.
IReference* ReferencePool::AcquireOf(std::type_index type, const Create& create) {
    ReferenceCollection& collection = CollectionOf(type, create);
    const std::scoped_lock lock(collection.mutex);
    ++collection.usingCount;
    ++collection.acquireCount;
    if (!collection.references.empty()) {
        IReference* reference = collection.references.front().release();
        collection.references.pop_front();
        return reference;
    }
    ++collection.addCount;
    return collection.create();
}

void ReferencePool::Learn(std::type_index type, const Create& create) {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    pool.factories.try_emplace(type, create);
}

// Returns a copy, so the caller can use the factory after the lock is gone.
ReferencePool::Create ReferencePool::Learnt(std::type_index type) {
    PoolState& pool = Pool();
    const std::scoped_lock lock(pool.mutex);
    const auto known = pool.factories.find(type);
    if (known == pool.factories.end()) {
        throw VelmoraException(fmt::format("Reference type '{}' is invalid.", type.name()));
    }
    return known->second;
}

IReference* ReferencePool::Acquire(std::type_index type) {
    // Learnt runs first, so an unknown type throws before a collection is created for it.
    return AcquireOf(type, Learnt(type));
}

void ReferencePool::Add(std::type_index type, int count) {
    AddOf(type, Learnt(type), count);
}

void ReferencePool::Release(IReference* reference) {
    if (!reference) {
        throw VelmoraException("Reference is invalid.");
    }
    // Uses the object's dynamic class, so releasing through a base pointer still reaches the
    // collection it was acquired from.
    ReferenceCollection& collection = CollectionOf(typeid(*reference), {});
    const std::scoped_lock lock(collection.mutex);
    // Always looked for, strict or not: a second copy among the free objects would be deleted twice.
    if (std::any_of(collection.references.begin(), collection.references.end(),
                    [reference](const std::unique_ptr<IReference>& each) { return each.get() == reference; })) {
        throw VelmoraException("The reference has been released.");
    }
    // Runs while this class's lock is held, and std::mutex is not recursive, so a Clear must not
    // acquire or release its own class. If it throws, the object has not yet joined the queue.
    reference->Clear();
    collection.references.emplace_back(reference);
    ++collection.releaseCount;
    --collection.usingCount;
}

// Fills the queue ahead of need; `usingCount` stays as it is because nobody holds these objects
// yet.
void ReferencePool::AddOf(std::type_index type, const Create& create, int count) {
    ReferenceCollection& collection = CollectionOf(type, create);
    const std::scoped_lock lock(collection.mutex);
    collection.addCount += count;
    for (int index = 0; index < count; ++index) {
        collection.references.emplace_back(collection.create());
    }
}

void ReferencePool::RemoveOf(std::type_index type, int count) {
    ReferenceCollection& collection = CollectionOf(type, {});
    const std::scoped_lock lock(collection.mutex);
    const int free = static_cast<int>(collection.references.size());
    // A negative count means all. With 5 free, 3 removes the three oldest, while 8 and -1 both
    // remove 5. Objects in use are untouched.
    count = count < 0 ? free : std::min(count, free);
    collection.removeCount += count;
    collection.references.erase(collection.references.begin(), collection.references.begin() + count);
}

} // namespace Velmora
