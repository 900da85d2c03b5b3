/*
 * Checks the event bus: who receives a broadcast, in what order, and what happens when observers
 * or the bus itself go away. Test observers write each delivery into a shared vector and can run a
 * hook that changes the bus while it is delivering. Observers and bus refer to each other, so
 * either may be destroyed first and the other must forget it; several tests have few expectations
 * and rely on destruction passing without a stale access.
 */
#include <gmock/gmock.h>

#include "framework/EventManager.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Notes name:event, with /type added when the type is not empty, and only then runs the hook. A
// hook that changes the event or broadcasts again therefore shows up in later entries, not in its
// own.
class Listener : public IEventObserver {
public:
    Listener(std::vector<std::string>* heard, std::string name, std::vector<std::string> interests)
        : heard(heard), name(std::move(name)), interests(std::move(interests)) {}

    std::vector<std::string> ListEventInterests() override { return interests; }
    void HandleEvent(EventData& e) override {
        heard->push_back(name + ":" + e.Name() + (e.Type().empty() ? "" : "/" + e.Type()));
        if (onEvent) {
            onEvent(e);
        }
    }

    std::vector<std::string>* heard;
    std::string name;
    std::vector<std::string> interests;
    std::function<void(EventData&)> onEvent;
};

TEST(EventBus, DeliversInSubscriptionOrderOncePerObserver) {
    EventBus bus;
    std::vector<std::string> heard;
    Listener first(&heard, "first", {"a", "b"});
    Listener second(&heard, "second", {"a"});
    bus.Subscribe(&first);
    bus.Subscribe(&second);
    // Subscribing again adds nothing: event a still has two observers, and each hears it once.
    bus.Subscribe(&first);
    EXPECT_EQ(bus.EventCount(), 2);
    EXPECT_EQ(bus.EventObserverCount("a"), 2);
    EXPECT_TRUE(bus.Check("b", &first));
    EXPECT_FALSE(bus.Check("b", &second));
    EXPECT_FALSE(bus.Check("", &first));

    first.onEvent = [](EventData& e) { e.SetType("changed"); };
    bus.Broadcast("a", 21, "");
    bus.Broadcast("nobody");
    // One event object passes through all observers, so the type set by first is seen by second.
    // Broadcasting a name with no observers is allowed and does nothing.
    EXPECT_THAT(heard, ElementsAre("first:a", "second:a/changed"));

    heard.clear();
    // Leaving one event keeps the others: first no longer hears a but still hears b.
    bus.Unsubscribe("a", &first);
    bus.Broadcast("a");
    bus.Broadcast("b");
    EXPECT_THAT(heard, ElementsAre("second:a", "first:b"));

    bus.Unsubscribe(&first);
    // With its last observer gone, b is no longer counted as an event, so only a is left.
    EXPECT_EQ(bus.EventCount(), 1);
    EXPECT_EQ(bus.EventObserverCount("b"), 0);
}

TEST(EventBus, HandlersChangeTheListOnlyForLaterBroadcasts) {
    EventBus bus;
    std::vector<std::string> heard;
    Listener first(&heard, "first", {"go"});
    Listener second(&heard, "second", {"go"});
    Listener late(&heard, "late", {"go"});
    bus.Subscribe(&first);
    bus.Subscribe(&second);
    // Both changes are made while go is being delivered. The round under way keeps its observers,
    // so second still hears it and late does not; the next round has first and late.
    first.onEvent = [&](EventData&) {
        bus.Unsubscribe(&second);
        bus.Subscribe(&late);
        // The hook runs once, or the second broadcast would repeat the changes.
        first.onEvent = nullptr;
    };
    bus.Broadcast("go");
    EXPECT_THAT(heard, ElementsAre("first:go", "second:go"));
    heard.clear();
    bus.Broadcast("go");
    EXPECT_THAT(heard, ElementsAre("first:go", "late:go"));
}

TEST(EventBus, ADestroyedObserverLeavesAndIsSkippedMidDelivery) {
    EventBus bus;
    std::vector<std::string> heard;
    Listener first(&heard, "first", {"go"});
    auto doomed = std::make_unique<Listener>(&heard, "doomed", std::vector<std::string>{"go"});
    bus.Subscribe(&first);
    bus.Subscribe(doomed.get());
    // Destroys the next observer in line during delivery. Unlike one that merely unsubscribes,
    // which is still served in that round, a destroyed one must be skipped.
    first.onEvent = [&](EventData&) { doomed.reset(); };
    bus.Broadcast("go");
    EXPECT_THAT(heard, ElementsAre("first:go"));
    EXPECT_EQ(bus.EventObserverCount("go"), 1);

    first.onEvent = [](EventData& e) { throw std::runtime_error("handler failed on " + e.Name()); };
    // An exception from a handler is not swallowed by the bus but reaches whoever called
    // Broadcast.
    EXPECT_THROW(bus.Broadcast("go"), std::runtime_error);

    bus.Shutdown();
    // After Shutdown even a simple count is refused with an exception.
    EXPECT_THROW(bus.EventCount(), VelmoraException);
}

TEST(EventBus, AnObserverThatLeftOutlivesTheBus) {
    std::vector<std::string> heard;
    Listener early(&heard, "early", {"a", "b"});
    Listener late(&heard, "late", {"a"});
    {
        EventBus bus;
        bus.Subscribe(&early);
        bus.Subscribe(&late);
        // The two observers leave by different routes, one from all its events and one by name,
        // and both must be able to end after the bus.
        bus.Unsubscribe(&early);
        bus.Unsubscribe("a", &late);
    }
    EXPECT_TRUE(heard.empty());
}

// A bus that goes first is forgotten by every observer that was ever on it, one that has left all its events and
// one that listed none included; under the address checker a stale bus would show when they end.
TEST(EventBus, ABusDestroyedBeforeItsObserversIsForgottenByAllOfThem) {
    std::vector<std::string> heard;
    Listener left(&heard, "left", {"go"});
    Listener deaf(&heard, "deaf", {});
    {
        EventBus bus;
        bus.Subscribe(&left);
        bus.Subscribe(&deaf);
        bus.Unsubscribe(&left);
        EXPECT_EQ(bus.EventObserverCount("go"), 0);
    }
    EXPECT_THAT(heard, testing::IsEmpty());
}

// A pooled icon leaves the bus as it is put away and may be destroyed before the bus ends.
TEST(EventBus, AnObserverThatLeftAndDiedBeforeTheBusIsNotReachedByItsEnd) {
    std::vector<std::string> heard;
    // Bus and observer are held by pointers so that the test sets the order in which they end: the
    // observer first, then the bus.
    auto bus = std::make_unique<EventBus>();
    auto icon = std::make_unique<Listener>(&heard, "icon", std::vector<std::string>{"app_fake_reboot"});
    bus->Subscribe(icon.get());
    bus->Unsubscribe(icon.get());
    icon.reset();
    bus.reset();
    EXPECT_TRUE(heard.empty());
}

TEST(EventBus, NestedBroadcastsArriveAtOnce) {
    EventBus bus;
    std::vector<std::string> heard;
    Listener outer(&heard, "outer", {"outer"});
    Listener inner(&heard, "inner", {"inner", "outer"});
    outer.onEvent = [&](EventData&) { bus.Broadcast("inner"); };
    bus.Subscribe(&outer);
    bus.Subscribe(&inner);
    bus.Broadcast("outer");
    // The nested broadcast finishes before the outer one goes on, so inner hears inner before
    // outer, although outer was sent first.
    EXPECT_THAT(heard, ElementsAre("outer:outer", "inner:inner", "inner:outer"));
}

} // namespace
} // namespace Velmora
