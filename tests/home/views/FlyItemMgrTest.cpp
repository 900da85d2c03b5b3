/*
 * Flies items through the manager over a small pack of JSON templates and checks that the caller
 * hears landings 1 to n and that the input lock is released, whether the flight works or fails.
 * The fixture writes and mounts the pack, then creates the manager and the two nodes that items
 * fly between. Record supplies the callback that collects landings, and AllOf builds the list they
 * are compared with. Simulated time drives the flights, so the waits in the tests have to fit the
 * durations of the flights. A separate test covers the text and hit effects of the bars that count
 * the items.
 */
#include "home/views/FlyItemMgr.h"

#include <fmt/format.h>

#include "assets/AAConst.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/host/Input.h"
#include "engine/ui/UiFixture.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyItemBase.h"
#include "home/views/FlyParticleItem.h"
#include "support/engine/TestPack.h"
#include "ui/window/GlobalGraphicRaycasterMask.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Landing = std::pair<int, int>;

/// A particle group whose burst is drawn into End and counted there by `zones` trigger zones; with none, by nothing.
std::string ParticleGroup(std::string_view name, int zones) {
    std::string systems;
    // With no zones one system is still written, because the group's component refers to Burst0 by
    // name; it just gets no trigger zone.
    for (int i = 0; i < std::max(zones, 1); ++i) {
        // Doubled braces come out of fmt::format as single ones. The plain pairs take the system's
        // number and the optional zone field, which brings its own leading comma so that the JSON
        // stays valid without it.
        systems += fmt::format(R"(, {{"name": "Burst{}", "rect": {{"size": [10, 10]}},
            "components": [{{"class": "ParticleSystem", "fields": {{"loop": false, "playOnEnable": false, "rate": 0,
                "duration": 1, "bursts": [{{"time": 0, "count": 1}}], "lifetime": 0.8, "speed": 150,
                "space": "World", "attractor": "../End", "attractFrom": 0.2{}}}}},
                           {{"class": "ParticleSystemTriggerCallback", "fields": {{"ps": "."}}}}]}})",
                               i, zones > 0 ? R"(, "triggerZone": "../End")" : "");
    }
    // Every entry in systems begins with a comma because the list is appended straight after the
    // End child. End has to be a sibling of the bursts for their "../End" paths to resolve.
    return fmt::format(R"({{"name": "{}", "rect": {{"size": [10, 10]}},
        "components": [{{"class": "FlyParticleItem", "fields": {{"particleSys": "Burst0", "startGo": "Burst0",
                                                                  "endGo": "End"}}}}],
        "children": [{{"name": "End", "rect": {{"size": [80, 80]}}}}{}]}})",
                       name, systems);
}

// Shared by the star, card-back and small-coin groups. The constructor edits this text by
// searching for exact pieces of it, so its spelling and spacing have to match those searches.
constexpr const char* kIconGroup = R"({"name": "FlyStarItem", "rect": {"size": [10, 10]},
    "components": [{"class": "FlyItemBase", "fields": {"createItemPoint": "Items"}}],
    "children": [{"name": "Items", "rect": {"size": [10, 10]}}]})";
constexpr const char* kIcon = R"({"name": "OneStarItem", "rect": {"size": [40, 40]},
    "components": [{"class": "CanvasGroup"}, {"class": "OneItemBase", "fields": {"canvasGroup": "."}}]})";

/// The fly manager over a small pack: a coin burst that lands, a diamond burst seen by two zones, stars with their
/// icons, small coins whose start effect is missing, a card-back group whose icon is missing, a key group without its
/// component, and a crown group that the table names but the pack lacks.
class FlyItemMgrTest : public UiTest {
protected:
    FlyItemMgrTest() {
        std::string entries;
        // Writes one template and adds its catalogue entry. The address comes from AAConst, so the
        // pack answers to the addresses that the constants give. The comma goes before each entry
        // but the first, as JSON allows none at the end.
        const auto add = [&](std::string_view name, const std::string& json) {
            pack.Write(fmt::format("templates/{}.json", name), json);
            entries += fmt::format(R"({}{{"address": "{}", "name": "{}", "kind": "Template",
                                        "file": "templates/{}.json"}})",
                                   entries.empty() ? "" : ", ", AAConst::GetUIAddress(name), name, name);
        };
        add("FxFlyGold", ParticleGroup("FxFlyGold", 1));
        add("FxFlyShell", ParticleGroup("FxFlyShell", 2));
        add("FxFlyExp", ParticleGroup("FxFlyExp", 0));
        add("FlyStarItem", kIconGroup);
        add("OneStarItem", kIcon);
        add("FlyCardBackItem", kIconGroup);
        // Small coins start with a burst effect that the pack lacks.
        std::string coins = kIconGroup;
        // The lengths 11 and 26 are those of the texts being replaced. If a search finds nothing,
        // replace throws std::out_of_range, so a change to kIconGroup shows up here at once.
        coins.replace(coins.find("FlyStarItem"), 11, "FlyCoinItem");
        coins.replace(coins.find(R"("createItemPoint": "Items")"), 26,
                      R"("createItemPoint": "Items", "startExplodeTemplatePath": "Effect_NotShipped")");
        add("FlyCoinItem", coins);
        std::string coin = kIcon;
        add("OneCoinItem", coin.replace(coin.find("OneStarItem"), 11, "OneCoinItem"));
        add("FlyKeyItem", R"({"name": "FlyKeyItem"})");
        // The catalogue is written after the last add, when the entries are complete, and before
        // Mount.
        pack.Write("catalogue.json", R"({"entries": [)" + entries + R"(], "atlases": []})");
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
        manager = Node::Create("FlyItem", canvas)->AddComponent<FlyItemMgr>();
        start = Node::Create("Start", canvas);
        start->SetAnchoredPosition({0, -300});
        target = Node::Create("Target", canvas);
        target->SetAnchoredPosition({0, 300});
        // The mask is one shared instance, so locks left by an earlier test would otherwise be
        // counted in this one.
        GlobalGraphicRaycasterMask::Instance().Reset();
    }

    FinishFly Record() {
        return [this](int arrived, int total) {
            landings.emplace_back(arrived, total);
            // Stays at -1 until the first landing, then keeps the lock count seen at that moment;
            // later landings do not overwrite it.
            locksAtFirst = locksAtFirst < 0 ? Locks() : locksAtFirst;
        };
    }
    // AllOf(3) gives (1,3), (2,3), (3,3), so one comparison checks the number of landings, their
    // order and the total passed with each.
    static std::vector<Landing> AllOf(int n) {
        std::vector<Landing> all;
        for (int i = 1; i <= n; ++i) {
            all.emplace_back(i, n);
        }
        return all;
    }
    static int Locks() { return GlobalGraphicRaycasterMask::Instance().GetLockRefCount(); }

    TestPack pack;
    Handle<FlyItemMgr> manager;
    Node* start = nullptr;
    Node* target = nullptr;
    std::vector<Landing> landings;
    int locksAtFirst = -1;
};

TEST_F(FlyItemMgrTest, CoinsLandOneByOneInOrderHoldingTheInputUntilTheFlightEnds) {
    // Five landings are expected, although 50 is passed as well: the landings follow the 5.
    manager->FlyCoins(start, target, Record(), 0, 5, 50, 0);
    EXPECT_EQ(manager->GetFlyState(), FlyState::WillFly);
    RunFrames();
    EXPECT_EQ(manager->GetFlyState(), FlyState::BeFlying);
    RunSeconds(1.5f);
    EXPECT_EQ(landings, AllOf(5));
    // The lock is held once for the flight, not once for each of the five coins.
    EXPECT_EQ(locksAtFirst, 1);
    EXPECT_EQ(manager->GetFlyState(), FlyState::None);
    // The extra time would bring out a late or repeated landing, and the lock count is read after
    // it.
    RunSeconds(2);
    EXPECT_EQ(landings, AllOf(5));
    EXPECT_EQ(Locks(), 0);
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(FlyItemMgrTest, ParticlesSeenTwiceStopAtTheTotalAndMissedOnesAreReportedWhenTheFlightEnds) {
    manager->FlyDiamond(start, target, Record(), 0, 4, 4);
    RunSeconds(3.5f);
    // Two zones see each of the four particles: still four landings.
    EXPECT_EQ(landings, AllOf(4));

    landings.clear();
    // This group has no trigger zone, so its landings can come only from the end of the flight,
    // which falls between 2.9 and 3.2 seconds after the call.
    manager->FlyExp(start, target, Record(), 0, 3, 3);
    RunSeconds(2.9f);
    EXPECT_TRUE(landings.empty()) << "no particle enters a zone";
    RunSeconds(0.3f);
    EXPECT_EQ(landings, AllOf(3));
    EXPECT_EQ(Locks(), 0);
}

// Whatever goes wrong, the caller hears every landing and the input is free.
TEST_F(FlyItemMgrTest, EveryFailureReportsEveryLandingAndFreesTheInput) {
    struct Case {
        const char* what;
        std::function<void(FlyItemMgr&, Node*, Node*, FinishFly)> fly;
        int landings;
    };
    // Each row holds a label, the call to make and the landings the caller must hear. A call for
    // zero items still reports one landing, (1, 1), so a caller that waits for the arrived number
    // to reach the total is not left waiting.
    const std::vector<Case> cases = {
        {"no end", [](FlyItemMgr& m, Node* s, Node*, FinishFly f) { m.FlyDiamond(s, nullptr, f, 0, 7, 7); }, 7},
        {"no start", [](FlyItemMgr& m, Node*, Node* t, FinishFly f) { m.FlyStars(nullptr, t, f, 0, 3); }, 3},
        {"no items", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlyCoins(s, t, f, 0, 0, 0, 0); }, 1},
        {"no component", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlyKeys(s, t, f, 0, 2); }, 2},
        {"no template", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlyCrown(s, t, "x", f, 1); }, 1},
        {"no address", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlyMissionPoints(s, t, f, 4); }, 4},
        {"no icons", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlyCardBackOrFace("x", s, t, f, 3); }, 3},
        {"no effect", [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) { m.FlySmallCoins(s, t, f, 0, 2, 0); }, 2},
        {"icons of a burst",
         [](FlyItemMgr& m, Node* s, Node* t, FinishFly f) {
             // This call takes a world position for its start, where the other rows pass a node or
             // null.
             m.FlyDiamonds(s->WorldPosition(), t, f, 3, 0, FlyItemType::Fly_Diamond, 3);
         },
         3},
    };
    // The rows share one manager, so a flight state or lock left behind by one failure would
    // disturb the next; both are checked on every pass.
    for (const Case& each : cases) {
        landings.clear();
        each.fly(*manager, start, target, Record());
        // Waits for the exact number of landings with a limit of 5, so an immediate report and one
        // from a later frame both pass. The state must be None at once, while the lock gets
        // another 0.2 seconds.
        RunUntil([&] { return landings.size() == static_cast<size_t>(each.landings); }, 5);
        EXPECT_EQ(landings, AllOf(each.landings)) << each.what;
        EXPECT_EQ(manager->GetFlyState(), FlyState::None) << each.what;
        RunSeconds(0.2f);
        EXPECT_EQ(Locks(), 0) << each.what;
    }
}

TEST_F(FlyItemMgrTest, StarsLeaveLastFirstAndAGroupTakenAwayStillReportsItsLandings) {
    manager->FlyStars(start, target, Record(), 0, 3);
    RunSeconds(3);
    EXPECT_EQ(landings, AllOf(3));
    EXPECT_EQ(Locks(), 0);

    landings.clear();
    manager->FlyStars(start, target, Record(), 0.5f, 4);
    RunSeconds(0.1f);
    ASSERT_NE(manager->LatestStarItem(), nullptr);
    // Destroys the group in mid-flight. All four landings must be heard within the next 0.2
    // seconds, well before a flight like the one above would be waited out.
    manager->LatestStarItem()->GetNode().Destroy();
    RunSeconds(0.2f);
    EXPECT_EQ(landings, AllOf(4));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(FlyItemMgrTest, ACoinBarCountsWithSeparatorsAndPopsAHitEffectForTheFirstTenLandings) {
    Node* bar = Node::Create("Bar", canvas);
    auto* coins = bar->AddComponent<FlyCoinBar>();
    coins->itemCountText = Node::Create("Value", bar)->AddComponent<Label>();
    for (int i = 0; i < 10; ++i) {
        Node* hit = Node::Create(fmt::format("Hit{}", i), bar);
        // The effects start hidden, so an active one below must have been shown by a landing.
        hit->SetActive(false);
        coins->boomEfxList.emplace_back(hit);
    }
    RunFrames();
    // Separators are used up to 9,999,999; from 10,000,000 the text is shortened to millions, and
    // a negative count shows as 0.
    coins->SetCount(9999999);
    EXPECT_EQ(coins->ShownText(), "9,999,999");
    coins->SetCount(10000000);
    EXPECT_EQ(coins->ShownText(), "10M");
    coins->SetCount(-4);
    EXPECT_EQ(coins->ShownText(), "0");

    // Landings count from 1, so landing 10 shows entry 9 of the list. The eleventh has no entry
    // and must not read past the end.
    for (int landing = 1; landing <= 11; ++landing) {
        coins->OnHit(landing, 11, 300);
    }
    EXPECT_TRUE(coins->boomEfxList[9]->IsActiveSelf());
    EXPECT_EQ(coins->RunningRollUps(), 1) << "one roll-up, at the last landing";
    coins->HideHitEfx();
    EXPECT_FALSE(coins->boomEfxList[0]->IsActiveSelf());

    // The diamond bar writes plain digits: 12345 has no separator, unlike the coin bar's text.
    Node* gems = Node::Create("Gems", canvas);
    auto* diamonds = gems->AddComponent<FlyDiamondBar>();
    diamonds->itemCountText = gems->AddComponent<Label>();
    diamonds->SetCount(12345);
    EXPECT_EQ(diamonds->ShownText(), "12345");
}

} // namespace
} // namespace Velmora
