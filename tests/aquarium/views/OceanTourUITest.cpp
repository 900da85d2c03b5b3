/*
 * Opens the ocean tour's chart and claim windows from hand-made records and compares what they
 * show with those records. The fixture loads the shipped pack, tables and texts without starting a
 * game, and Open builds a window from its template and fills it. The tests then read the window's
 * nodes directly.
 */
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "aquarium/views/OceanTourUI.h"
#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/views/CommonrewardItemUI.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

class OceanTourUITest : public EngineTest {
protected:
    // The pack is mounted before the tables are loaded, and the texts start after the loading is
    // over. EXPECT is used because googletest's ASSERT returns from the function, which a
    // constructor does not allow.
    OceanTourUITest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        TextConfigManager::Instance().Init();
    }

    template <class Window>
    Window* Open(const char* path, const std::any& record) {
        Node* root = Assets::Instantiate(path);
        EXPECT_NE(root, nullptr);
        // Gives null when the template or its component is missing, so callers assert on the
        // result before using it.
        Window* window = root ? root->GetComponent<Window>() : nullptr;
        if (window) {
            // UIInit comes first here, and the record is filled into a window that is already set
            // up.
            window->UIInit();
            window->InitExternalData(record);
        }
        return window;
    }
};

// A route shorter than the chart hides the stops it lacks; a stop reached past its end stays at the last stop; the
// stops before the boat are ticked and the boat rides at the stop reached.
TEST_F(OceanTourUITest, TheChartShowsTheRouteWithTheBoatAtTheStopReached) {
    struct Case {
        int stops, current, boatAt;
    };
    // The stop reached is kept within the route. With 3 stops, 5 becomes index 2 and the text
    // reads "Stop 3 of 3"; with 4 stops, -1 becomes index 0, no stop is ticked and the text reads
    // "Stop 1 of 4".
    for (const Case c : {Case{7, 2, 2}, Case{3, 5, 2}, Case{4, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.stops << " stops, at " << c.current);
        OceanTourMainUIData record;
        for (int i = 0; i < c.stops; ++i) {
            record.stops.push_back({"Aquarium_Name_4110" + std::to_string(i + 1), "SelectAquariumItem_Level1"});
        }
        record.currentStop = c.current;
        auto* window = Open<OceanTourMainUI>("aquarium/OceanTourMainUI", record);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->stops.size(), 7u);
        // The chart has seven nodes whatever the route, so the loop covers the spare ones too;
        // record.stops is read only below c.stops.
        for (int i = 0; i < 7; ++i) {
            Node& stop = *window->stops[i];
            ASSERT_EQ(stop.IsActiveSelf(), i < c.stops) << i;
            if (i < c.stops) {
                EXPECT_EQ(stop.Find("Passed")->IsActiveSelf(), i < c.boatAt) << i;
                EXPECT_EQ(stop.Find<Label>("Name")->text,
                          TextConfigManager::Instance().GetText(record.stops[i].nameKey))
                    << i;
            }
        }
        // Only x is compared, so the boat may sit higher or lower than its stop.
        EXPECT_EQ(window->boat->AnchoredPosition().x, window->stops[c.boatAt]->AnchoredPosition().x);
        EXPECT_EQ(window->progressTxt->text, fmt::format("Stop {} of {}", c.boatAt + 1, c.stops));
        // Each case opens a window of its own, so the last one is removed before the next.
        window->GetNode().Destroy();
    }
}

// The rewards sit centred, one cell apart, the spare cells hidden; collect runs the record's action once.
TEST_F(OceanTourUITest, TheClaimCentresItsRewardsAndCollectRunsTheAction) {
    int claims = 0;
    OceanTourClaimUIData record;
    record.stopNameKey = "Aquarium_Name_41102";
    // Two rewards for three cells: their centres lie half a spacing left and right of the middle,
    // one whole spacing apart, and the third cell is hidden.
    record.rewards = {{ItemConst::GoldID, 300}, {20004, 5}};
    // The action refers to the local counter, which outlives the click below.
    record.onClaim = [&claims] { ++claims; };
    auto* window = Open<OceanTourClaimUI>("aquarium/OceanTourClaimUI", record);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rewardItems.size(), 3u);
    EXPECT_EQ(window->rewardItems[0]->GetNode().AnchoredPosition().x, -OceanTourClaimUI::CELL_SPACING / 2);
    EXPECT_EQ(window->rewardItems[1]->GetNode().AnchoredPosition().x, OceanTourClaimUI::CELL_SPACING / 2);
    EXPECT_EQ(window->rewardItems[1]->Data().Count, 5);
    EXPECT_FALSE(window->rewardItems[2]->GetNode().IsActiveSelf());
    window->claimBtn->Click();
    EXPECT_EQ(claims, 1);
}

} // namespace
} // namespace Velmora
