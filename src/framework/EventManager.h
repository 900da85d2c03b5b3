#pragma once

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "framework/VelmoraModule.h"

namespace Velmora {

/// One named event: a name, a body of any type and a free sub-type text. The same object reaches every observer, so
/// an observer may change the body and the type for the ones after it.
class EventData {
public:
    explicit EventData(std::string name, std::any body = {}, std::string type = {})
        : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

    const std::string& Name() const { return m_name; }
    const std::string& Type() const { return m_type; }
    void SetType(std::string type) { m_type = std::move(type); }
    const std::any& Body() const { return m_body; }
    void SetBody(std::any body) { m_body = std::move(body); }

    /// The body as a T, or null when it holds something else.
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&m_body);
    }

private:
    std::string m_name;
    std::string m_type;
    std::any m_body;
};

class EventBus;

/// Whoever listens on an event bus. Its interests are read at each subscribe and unsubscribe. An observer that is
/// destroyed leaves every bus it was on, and is skipped by a delivery already under way.
class IEventObserver {
public:
    IEventObserver() = default;
    IEventObserver(const IEventObserver&) = delete;
    IEventObserver& operator=(const IEventObserver&) = delete;
    virtual ~IEventObserver();

    virtual std::vector<std::string> ListEventInterests() = 0;
    virtual void HandleEvent(EventData& e) = 0;

private:
    friend class EventBus;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::mutex busesMutex;
    std::vector<EventBus*> buses;
};

/// The logic of a named-event bus: observers by event name, in subscription order. Delivery is synchronous, on the
/// broadcasting thread, over a copy of the list taken under the lock, so handlers may subscribe, unsubscribe and
/// broadcast; an exception from a handler ends the delivery and reaches the broadcaster.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;
    ~EventBus();

    /// Throw VelmoraException "You must initialize event first." after Shutdown.
    int EventCount();
    int EventObserverCount(std::string_view eventName);
    bool Check(std::string_view eventName, const IEventObserver* observer);

    void Subscribe(IEventObserver* observer);
    void Unsubscribe(IEventObserver* observer);
    void Unsubscribe(std::string_view eventName, IEventObserver* observer);
    void Broadcast(EventData& e);
    void Broadcast(std::string name, std::any body = {}, std::string type = {});

    void Shutdown();

private:
    friend class IEventObserver;

    void Forget(IEventObserver* observer);
    void RemoveLocked(std::string_view eventName, IEventObserver* observer);
    void CheckAlive() const;

    std::mutex m_syncRoot;
    std::map<std::string, std::vector<IEventObserver*>, std::less<>> m_observerMap;
    /// Every observer that keeps this bus in its list, interested in something now or not, so that a bus shut down
    /// first is forgotten by each of them.
    std::vector<IEventObserver*> m_knownObservers;
    bool shutDown = false;
};

/// The bus of the whole game, as a framework module (priority 100). It does nothing of its own each frame.
class IEventManager {
public:
    virtual ~IEventManager() = default;
    virtual EventBus& Bus() = 0;
};

class EventManager : public VelmoraModule, public IEventManager, public EventBus {
public:
    int Priority() const override { return 100; }
    void Update(float, float) override {}
    void Shutdown() override { EventBus::Shutdown(); }
    EventBus& Bus() override { return *this; }
};

/// A second, stand-alone bus, for animation milestones.
class EventManagerSimple : public EventBus, public Singleton<EventManagerSimple> {};

} // namespace Velmora
