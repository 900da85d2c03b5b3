/*
 * Checks at which ticks interval triggers fire, and how keys, enabling and removal affect them.
 * Most tests tick a manager of their own by hand, one second at a time, and a recorder notes the
 * key and the second of every call it gets. The recorder reads the time through a pointer to the
 * test's counter, so the counter has to be moved before the tick. The last test uses the shared
 * manager instead and lets engine frames drive it.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "tools/logic/IntervalTriggerMgr.h"

namespace Velmora {
namespace {

/// Writes down the whole seconds of a run at which it was told.
struct Recorder : IIntervalTrigger {
    void TriggerByInterval(const void* key) override {
        keys.push_back(key);
        seconds.push_back(*now);
    }
    std::vector<const void*> keys;
    std::vector<int> seconds;
    // Must point to a live counter before the first trigger fires, because the callback reads
    // through it unchecked.
    const int* now = nullptr;
};

class IntervalTriggerMgrTest : public testing::Test {
protected:
    IntervalTriggerMgrTest() { recorder.now = &second; }

    void RunTicks(int count) {
        for (int each = 0; each < count; ++each) {
            // Counts up before the tick, so a trigger fired by the first tick is noted at second
            // 1, not 0.
            ++second;
            timers.Tick(1);
        }
    }

    IntervalTriggerMgr timers;
    Recorder recorder;
    int second = 0;
    int keyA = 0;
    int keyB = 0;
};

TEST_F(IntervalTriggerMgrTest, EachPatternFiresOnTheTicksThatReachItsIntervals) {
    // Each list holds the firings within 20 ticks. ABBB with 4 and 3 fires at 4 and then every 3,
    // up to 19, as 22 is out of range; its third interval of 100 plays no part. ABCBCBC with 10, 3
    // and 7 gives 10, 13 and 20.
    const struct {
        IntervalTriggerData pattern;
        std::vector<int> fires;
    } cases[] = {
        {{IntervalTriggerType::SimpleRepeat_AAA, 5, 1, 1}, {5, 10, 15, 20}},
        {{IntervalTriggerType::DelayAndRepeat_ABBB, 4, 3, 100}, {4, 7, 10, 13, 16, 19}},
        {{IntervalTriggerType::DelayAndShortLongRepeat_ABCBCBC, 10, 3, 7}, {10, 13, 20}},
        // Time beyond an interval is not carried: 2.5 s fires on every third tick.
        {{IntervalTriggerType::SimpleRepeat_AAA, 2.5f, 0, 0}, {3, 6, 9, 12, 15, 18}},
    };
    for (const auto& each : cases) {
        // A new manager for each case lets keyA be registered again without being refused as a
        // duplicate.
        IntervalTriggerMgr fresh;
        Recorder told;
        int now = 0;
        told.now = &now;
        ASSERT_TRUE(fresh.RegisterTrigger(&told, &keyA, each.pattern, true));
        for (; now < 20;) {
            ++now;
            fresh.Tick(1);
        }
        EXPECT_EQ(told.seconds, each.fires) << static_cast<int>(each.pattern.type);
    }
}

TEST_F(IntervalTriggerMgrTest, ALongerPatternKeepsAlternatingShortAndLong) {
    timers.RegisterTrigger(&recorder, &keyA, {IntervalTriggerType::DelayAndShortLongRepeat_ABCBCBC, 10, 3, 7}, true);
    RunTicks(40);
    EXPECT_EQ(recorder.seconds, (std::vector<int>{10, 13, 20, 23, 30, 33, 40}));
    // The firing at 40 closes a long interval (33 + 7), so the entry is already waiting on the
    // short one.
    EXPECT_EQ(timers.Entries()[0].segment, IntervalTriggerSegment::SegementB);
}

TEST_F(IntervalTriggerMgrTest, KeysAreUniqueAndUnknownKeysAreRefused) {
    const IntervalTriggerData every2{IntervalTriggerType::SimpleRepeat_AAA, 2, 0, 0};
    const IntervalTriggerData every9{IntervalTriggerType::SimpleRepeat_AAA, 9, 0, 0};
    EXPECT_TRUE(timers.RegisterTrigger(&recorder, &keyA, every2, true));
    // The same listener and key with another interval is refused, and the first entry keeps its 2
    // seconds.
    EXPECT_FALSE(timers.RegisterTrigger(&recorder, &keyA, every9, true));
    ASSERT_EQ(timers.Entries().size(), 1u);
    EXPECT_EQ(timers.Entries()[0].intervalData.intervalA, 2);
    EXPECT_FALSE(timers.SetEnable(&keyB, true, true));
}

TEST_F(IntervalTriggerMgrTest, ADisabledEntryKeepsItsCountUntilAReset) {
    timers.RegisterTrigger(&recorder, &keyA, {IntervalTriggerType::SimpleRepeat_AAA, 5, 0, 0}, true);
    timers.RegisterTrigger(&recorder, &keyB, {IntervalTriggerType::SimpleRepeat_AAA, 5, 0, 0}, false);
    RunTicks(3);
    // keyA stops with 3 of its 5 seconds counted. The 10 ticks that follow add nothing, so once
    // enabled without a reset it needs 2 more and fires at second 15.
    timers.SetEnable(&keyA, false, false);
    RunTicks(10);
    EXPECT_TRUE(recorder.seconds.empty());

    timers.SetEnable(&keyA, true, false);
    RunTicks(2);
    EXPECT_EQ(recorder.seconds, std::vector<int>{15});

    // keyA restarts from zero, and keyB, disabled until now, has counted nothing. Both reach 5 at
    // second 20 and are told in the order they were registered; the first keyA in the list is the
    // call at 15.
    timers.SetEnable(&keyA, true, true);
    timers.SetEnable(&keyB, true, false);
    RunTicks(5);
    EXPECT_EQ(recorder.keys, (std::vector<const void*>{&keyA, &keyA, &keyB}));
}

TEST_F(IntervalTriggerMgrTest, UnregisteringDropsEveryEntryOfTheListener) {
    Recorder other;
    other.now = &second;
    const IntervalTriggerData every1{IntervalTriggerType::SimpleRepeat_AAA, 1, 0, 0};
    int keyC = 0;
    timers.RegisterTrigger(&recorder, &keyA, every1, true);
    timers.RegisterTrigger(&other, &keyB, every1, true);
    timers.RegisterTrigger(&recorder, &keyC, every1, true);
    // The entries to drop are the first and the last, so the one between them has to survive the
    // removal.
    timers.UnRegisterTriggerListener(&recorder);
    RunTicks(1);
    EXPECT_TRUE(recorder.keys.empty());
    EXPECT_EQ(other.keys, std::vector<const void*>{&keyB});
    // The key is free again.
    EXPECT_TRUE(timers.RegisterTrigger(&recorder, &keyA, every1, true));
}

class IntervalTriggerFrameTest : public EngineTest {};

TEST_F(IntervalTriggerFrameTest, FramesGatherIntoTicksAndAStoppedClockStopsThem) {
    Recorder told;
    // Never moves, as only the number of calls is checked here, but the recorder still needs
    // something to read.
    int now = 0;
    told.now = &now;
    int key = 0;
    IntervalTriggerMgr& timers = IntervalTriggerMgr::Instance();
    timers.RegisterTrigger(&told, &key, {IntervalTriggerType::SimpleRepeat_AAA, 3, 0, 0}, true);
    RunSeconds(2.9f);
    EXPECT_TRUE(told.keys.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(told.keys.size(), 1u);

    // With the scale at 0, ten seconds of frames would otherwise bring three more calls.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_EQ(told.keys.size(), 1u);
    Time::SetScale(1);
    // The shared manager outlives this test and holds the address of a local recorder, so the
    // entry has to go before the recorder does.
    timers.UnRegisterTriggerListener(&told);
}

} // namespace
} // namespace Velmora
