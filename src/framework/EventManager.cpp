/*
 * Delivers named events to observers and cuts the links between the two when either is destroyed.
 * Subscribe records each link on both sides: the bus lists the observer, and the observer lists
 * the bus. An observer's destructor has each listed bus forget it, and a bus's Shutdown strikes
 * the bus from each known observer. Each side has its own mutex, and the two are taken one after
 * the other, never nested.
 */
#include "framework/EventManager.h"

#include <algorithm>

#include "framework/VelmoraEntry.h"

namespace Velmora {

VELMORA_MODULE(IEventManager, EventManager);

// The flag is cleared first because the shared flag itself outlives this body: a delivery that has
// already copied this observer then reads false and skips it.
IEventObserver::~IEventObserver() {
    *alive = false;
    std::vector<EventBus*> left;
    {
        const std::scoped_lock lock(busesMutex);
        // Swapped out so that the buses are called with this lock released; Forget takes the bus's
        // own lock.
        left.swap(buses);
    }
    for (EventBus* bus : left) {
        bus->Forget(this);
    }
}

// May be the second Shutdown, after the module's own; by then the lists are empty and it changes
// nothing.
EventBus::~EventBus() {
    Shutdown();
}

// Callers hold m_syncRoot, which guards the flag.
void EventBus::CheckAlive() const {
    if (shutDown) {
        throw VelmoraException("You must initialize event first.");
    }
}

int EventBus::EventCount() {
    const std::scoped_lock lock(m_syncRoot);
    CheckAlive();
    return static_cast<int>(m_observerMap.size());
}

int EventBus::EventObserverCount(std::string_view eventName) {
    const std::scoped_lock lock(m_syncRoot);
    CheckAlive();
    const auto found = m_observerMap.find(eventName);
    return found == m_observerMap.end() ? 0 : static_cast<int>(found->second.size());
}

bool EventBus::Check(std::string_view eventName, const IEventObserver* observer) {
    const std::scoped_lock lock(m_syncRoot);
    CheckAlive();
    const auto found = eventName.empty() ? m_observerMap.end() : m_observerMap.find(eventName);
    return found != m_observerMap.end() &&
           std::find(found->second.begin(), found->second.end(), observer) != found->second.end();
}

void EventBus::Subscribe(IEventObserver* observer) {
    if (!observer) {
        return;
    }
    // Read before locking, because this runs the observer's code: if that called back into the
    // bus, the non-recursive mutex would block it.
    const std::vector<std::string> interests = observer->ListEventInterests();
    {
        const std::scoped_lock lock(m_syncRoot);
        CheckAlive();
        for (const std::string& name : interests) {
            std::vector<IEventObserver*>& list = m_observerMap[name];
            // Keeps one entry per name, so an observer that subscribes twice still hears each
            // event once.
            if (std::find(list.begin(), list.end(), observer) == list.end()) {
                list.push_back(observer);
            }
        }
        if (std::find(m_knownObservers.begin(), m_knownObservers.end(), observer) == m_knownObservers.end()) {
            m_knownObservers.push_back(observer);
        }
    }
    const std::scoped_lock lock(observer->busesMutex);
    if (std::find(observer->buses.begin(), observer->buses.end(), this) == observer->buses.end()) {
        observer->buses.push_back(this);
    }
}

// Goes by the interests as they are now; a name subscribed earlier but no longer returned keeps
// its subscription.
void EventBus::Unsubscribe(IEventObserver* observer) {
    if (!observer) {
        return;
    }
    for (const std::string& name : observer->ListEventInterests()) {
        Unsubscribe(name, observer);
    }
}

void EventBus::Unsubscribe(std::string_view eventName, IEventObserver* observer) {
    bool listed = false;
    {
        const std::scoped_lock lock(m_syncRoot);
        RemoveLocked(eventName, observer);
        // The links are cut only when no name lists the observer. With "A" and "B" subscribed,
        // leaving "A" keeps them and leaving "B" then drops them.
        listed = std::ranges::any_of(m_observerMap, [observer](const auto& entry) {
            return std::find(entry.second.begin(), entry.second.end(), observer) != entry.second.end();
        });
        // Nor may the bus reach for it when it shuts down after the observer has gone.
        if (!listed) {
            std::erase(m_knownObservers, observer);
        }
    }
    // An observer that has left the bus altogether must not reach for it once the bus is gone.
    if (!listed && observer) {
        const std::scoped_lock lock(observer->busesMutex);
        std::erase(observer->buses, this);
    }
}

// The caller must hold m_syncRoot. A name goes when its list empties, so EventCount counts only
// names that have observers.
void EventBus::RemoveLocked(std::string_view eventName, IEventObserver* observer) {
    const auto found = m_observerMap.find(eventName);
    if (found == m_observerMap.end()) {
        return;
    }
    std::vector<IEventObserver*>& list = found->second;
    if (const auto at = std::find(list.begin(), list.end(), observer); at != list.end()) {
        list.erase(at);
    }
    if (list.empty()) {
        m_observerMap.erase(found);
    }
}

// Called from the observer's destructor, so the pointer is only compared, never followed.
void EventBus::Forget(IEventObserver* observer) {
    const std::scoped_lock lock(m_syncRoot);
    std::erase(m_knownObservers, observer);
    for (auto entry = m_observerMap.begin(); entry != m_observerMap.end();) {
        std::erase(entry->second, observer);
        entry = entry->second.empty() ? m_observerMap.erase(entry) : std::next(entry);
    }
}

void EventBus::Broadcast(EventData& e) {
    std::vector<std::pair<IEventObserver*, std::weak_ptr<bool>>> copy;
    {
        const std::scoped_lock lock(m_syncRoot);
        const auto found = m_observerMap.find(e.Name());
        // An event without listeners ends here quietly, and so does any broadcast after Shutdown,
        // which has emptied the map.
        if (found == m_observerMap.end()) {
            return;
        }
        for (IEventObserver* observer : found->second) {
            // The weak reference lets the delivery test the flag without touching an observer that
            // may be gone.
            copy.emplace_back(observer, observer->alive);
        }
    }
    for (const auto& [observer, alive] : copy) {
        // An observer destroyed by an earlier handler is passed over; one merely unsubscribed still hears this event.
        if (const std::shared_ptr<bool> living = alive.lock(); living && *living) {
            observer->HandleEvent(e);
        }
    }
}

// The event lives only for this call. To read what observers changed in it, pass an EventData to
// the other overload.
void EventBus::Broadcast(std::string name, std::any body, std::string type) {
    EventData e(std::move(name), std::move(body), std::move(type));
    Broadcast(e);
}

void EventBus::Shutdown() {
    std::vector<IEventObserver*> observers;
    {
        const std::scoped_lock lock(m_syncRoot);
        observers.swap(m_knownObservers);
        m_observerMap.clear();
        // Set under the same lock that clears the lists, so no Subscribe can refill them in
        // between; later ones throw.
        shutDown = true;
    }
    for (IEventObserver* observer : observers) {
        const std::scoped_lock lock(observer->busesMutex);
        std::erase(observer->buses, this);
    }
}

} // namespace Velmora
