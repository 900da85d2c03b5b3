/*
 * Checks how focus and pause reports reach registered listeners, when a back key press gets
 * through, and how device readings turn into physics gravity. The listener tests write each call
 * into one shared list of strings, so a single comparison covers both who was called and in what
 * order. The gravity tests set a reading on a fake device, let frames run, and read the result
 * back from Physics. Both managers are reached through Instance(), and the reports come either
 * from the engine or straight through the Handle methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "services/logic/AccelerationMgr.h"
#include "services/logic/ApplicationMgr.h"
#include "support/engine/EngineTest.h"
#include "support/logic/FakeNativeBridge.h"

namespace Velmora {
namespace {

/// A listener with an owner, which notes each call under its name.
class Listener : public Object {
public:
    // The list is held by reference and belongs to the fixture, so several listeners write to it
    // in call order and it outlives each of them.
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnFocus(bool focused) { calls.push_back(name + (focused ? " focus" : " blur")); }
    void OnPause(bool paused) { calls.push_back(name + (paused ? " pause" : " resume")); }

    std::vector<std::string>& calls;
    std::string name;
};

class ApplicationMgrTest : public EngineTest {
protected:
    ApplicationMgr& manager = ApplicationMgr::Instance();
    std::vector<std::string> calls;
};

TEST_F(ApplicationMgrTest, FocusGoesFirstRegisteredFirstAndPauseLastRegisteredFirst) {
    Listener a(calls, "a");
    Listener b(calls, "b");
    for (Listener* each : {&a, &b}) {
        manager.RegisterApplicationFocus({each, &Listener::OnFocus});
        manager.RegisterApplicationPause({each, &Listener::OnPause});
    }
    // Going through the engine rather than HandleFocus also covers the link from the engine to the
    // manager, along with its log lines.
    engine->ReportFocus(false);
    engine->ReportPause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a blur", "b blur", "b pause", "a pause"}));
    EXPECT_TRUE(log.Contains("OnApplicationFocus focus:false"));
    EXPECT_TRUE(log.Contains("OnApplicationPause pause:true"));
}

TEST_F(ApplicationMgrTest, FocusMayBeListedTwicePauseOnlyOnce) {
    Listener a(calls, "a");
    manager.RegisterApplicationFocus({&a, &Listener::OnFocus});
    manager.RegisterApplicationFocus({&a, &Listener::OnFocus});
    manager.RegisterApplicationPause({&a, &Listener::OnPause});
    manager.RegisterApplicationPause({&a, &Listener::OnPause});
    // An empty callback is accepted and adds nothing to call, so the report below still yields
    // just the two focus entries and one pause.
    manager.RegisterApplicationFocus(nullptr);
    manager.HandleFocus(true);
    manager.HandlePause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a focus", "a focus", "a pause"}));

    calls.clear();
    // A newly built callback with the same owner and method matches the registered ones, and one
    // call removes one entry: of the two listed, one is left.
    manager.UnregisterApplicationFocus({&a, &Listener::OnFocus});
    manager.HandleFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a focus"}));
}

TEST_F(ApplicationMgrTest, ListenersMayChangeTheListsWhileTheyAreCalled) {
    Listener a(calls, "a");
    Listener late(calls, "late");
    // The first listener takes itself off and puts another on, as a soft restart does; this change is for the next
    // report, not this one.
    const Action<bool> self{&a, [&](bool focused) {
                                calls.push_back(std::string("first ") + (focused ? "focus" : "blur"));
                                // The lambda reads self by reference when it is called, by which
                                // time self is fully built, so it can name itself for removal.
                                manager.UnregisterApplicationFocus(self);
                                manager.RegisterApplicationFocus({&late, &Listener::OnFocus});
                            }};
    manager.RegisterApplicationFocus(self);
    manager.RegisterApplicationFocus({&a, &Listener::OnFocus});
    manager.HandleFocus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first blur", "a blur"}));
    calls.clear();
    // The second report shows the changed list: the first listener is gone, and the late one comes
    // after a because it was registered later.
    manager.HandleFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a focus", "late focus"}));
}

TEST_F(ApplicationMgrTest, ADestroyedOwnerHearsNothingMore) {
    auto gone = std::make_unique<Listener>(calls, "gone");
    Listener kept(calls, "kept");
    manager.RegisterApplicationPause({gone.get(), &Listener::OnPause});
    manager.RegisterApplicationPause({&kept, &Listener::OnPause});
    // The owner goes without unregistering; the entry left behind must be skipped, not called on a
    // dead object.
    gone.reset();
    manager.HandlePause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept pause"}));
}

TEST_F(ApplicationMgrTest, TheBackKeyStaysWithAServiceThatCoversTheGame) {
    bool covered = false;
    // The lambda captures covered by reference, so setting the variable later changes what the
    // fake device answers.
    InstallFakeDevice([&] { return covered; });
    int presses = 0;
    manager.AndroidBackListener.Add([&] { ++presses; });
    RunFrames();

    Input::Feed({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    RunFrames();
    EXPECT_EQ(presses, 1);

    covered = true;
    // A fed key takes effect in the frames that follow, so the frames must run before the count
    // means anything.
    Input::Feed({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    RunFrames();
    EXPECT_EQ(presses, 1);
}

class AccelerationMgrTest : public EngineTest {
protected:
    AccelerationMgrTest() { device = InstallFakeDevice(); }

    // Runs two frames so that a new reading reaches Physics, then divides out the layout scale so
    // that tests compare in metres per second squared.
    Vec2 WorldGravity() {
        RunFrames(2);
        return Physics::Gravity() / AccelerationMgr::kLayoutUnitsPerMetre;
    }

    FakeDevice device;
    AccelerationMgr& tilt = AccelerationMgr::Instance();
};

TEST_F(AccelerationMgrTest, TiltIsSoftenedHalfwayTowardsStraightDown) {
    const struct {
        Acceleration reading;
        Vec2 gravity;
    } cases[] = {
        {{0, -1, 0}, {0, -9.81f}},
        // Flat, face up: 90 degrees from down, halfway is 45 degrees.
        {{0, 0, -1}, {0, -6.937f}},
        // Sideways readings below ten g are cleared.
        {{0.8f, -1, 0}, {0, -9.81f}},
        // More than 145 degrees from down: taken as it stands.
        {{0, 1, 0}, {0, 9.81f}},
    };
    for (const auto& each : cases) {
        device.native->acceleration = each.reading;
        const Vec2 gravity = WorldGravity();
        EXPECT_NEAR(gravity.x, each.gravity.x, 0.01f);
        EXPECT_NEAR(gravity.y, each.gravity.y, 0.01f) << each.reading.y << " " << each.reading.z;
    }
}

TEST_F(AccelerationMgrTest, APauseKeepsTheDefaultGravityForItsTime) {
    device.native->acceleration = {0, 0, -1};
    // The pause lasts two seconds. With true as the second argument gravity points up, hence the
    // positive values, and the sign stays after the pause ends: 6.937 is 9.81 times the sine of 45
    // degrees.
    tilt.DisableDeviceAccerateInLevel(2, true);
    RunSeconds(1.9f);
    EXPECT_NEAR(WorldGravity().y, 9.81f, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FALSE(tilt.IsTiltPaused());
    EXPECT_NEAR(WorldGravity().y, 6.937f, 0.01f);

    tilt.isGravityUpsideDown = false;
    // A pause of 100 seconds is cut short by the enable call; two frames later it no longer holds.
    tilt.DisableDeviceAccerateInLevel(100, false);
    tilt.EnableDeviceAccerateEnableInLevel();
    RunFrames(2);
    EXPECT_FALSE(tilt.IsTiltPaused());
}

TEST_F(AccelerationMgrTest, LeanAndScaleFollowTheReading) {
    device.native->acceleration = {20, -0.5f, 0};
    // The comma operator runs the frames first, so the lean is read after the new reading was
    // taken in. Sideways 20 gives 2, -20 gives 1 and 0 gives 0.
    EXPECT_EQ((WorldGravity(), tilt.GetDeviceLeanType()), 2);
    device.native->acceleration = {-20, -0.5f, 0};
    EXPECT_EQ((WorldGravity(), tilt.GetDeviceLeanType()), 1);
    device.native->acceleration = {0, -0.5f, 0};
    EXPECT_EQ((WorldGravity(), tilt.GetDeviceLeanType()), 0);
    EXPECT_FLOAT_EQ(tilt.GetCurrentGravityScale(), 0.85f);
}

} // namespace
} // namespace Velmora
