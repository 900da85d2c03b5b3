#include "tools/logic/DebugOptions.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "support/logic/ShippedGameTest.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

/// The logic root after the whole start-up, which makes the back door among the last controllers.
class DebugOptionsTest : public ShippedGameTest {
protected:
    void OnGameStarted() override {
        RoutineStarter::StartRoutine(game->InitData({}));
        ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30));
    }

    void SetUp() override {
        ShippedGameTest::SetUp();
        StartGame();
        options = std::make_unique<DebugOptions>(game.get());
    }

    void TearDown() override {
        Time::SetScale(1);
        options.reset();
        ShippedGameTest::TearDown();
    }

    int Coins() const { return game->PlayerProperty()->GetItemCount(20001, false); }

    std::unique_ptr<DebugOptions> options;
};

TEST_F(DebugOptionsTest, TheCoinButtonsGrantTheirAmounts) {
    const int before = Coins();
    options->Find("AddCoin1k")->run();
    EXPECT_EQ(Coins(), before + 1000);
    options->Find("GoldToAdd")->set(250);
    options->Find("AddCoinCustom")->run();
    EXPECT_EQ(Coins(), before + 1250);
}

TEST_F(DebugOptionsTest, EveryValueReadsBackWhatWasWrittenAndEveryButtonRuns) {
    // Entries that read something other than what they write (the pass takes keys only within a level it has a
    // table row for), and the buttons that end the run.
    const std::set<std::string> writeOnly = {"MainLevelDraw3Count", "Race", "PassExpNum", "UserID"};
    const std::set<std::string> ending = {"ForceCrashAccessViolation", "ForceCrashAccessAbort", "ForceCrashFatalError",
                                          "ForceCrashPureVirtualFunction"};
    int values = 0;
    int buttons = 0;
    for (const DebugOption& option : options->Options()) {
        SCOPED_TRACE(option.name);
        if (option.kind == DebugOptionKind::Button) {
            if (ending.count(option.name) != 0) {
                continue;
            }
            if (option.name == "ThrowException") {
                EXPECT_THROW(option.run(), std::runtime_error);
            } else {
                EXPECT_NO_THROW(option.run());
            }
            ++buttons;
        } else if (option.kind == DebugOptionKind::Text) {
            option.setText("a,b");
            if (writeOnly.count(option.name) == 0) {
                EXPECT_EQ(option.getText(), "a,b");
            }
            ++values;
        } else if (writeOnly.count(option.name) == 0) {
            const double current = option.get();
            const bool onOff = option.kind == DebugOptionKind::Switch || option.kind == DebugOptionKind::OnOff;
            double wanted = onOff ? 1 - current : option.kind == DebugOptionKind::Decimal ? 2.5 : current + 1;
            if (option.hasRange && wanted > option.max) {
                wanted = option.min;
            }
            if (option.hasRange && wanted < option.min) {
                wanted = option.min;
            }
            option.set(wanted);
            EXPECT_DOUBLE_EQ(option.get(), wanted);
            ++values;
        }
    }
    EXPECT_GT(values, 30);
    EXPECT_GT(buttons, 30);
}

TEST_F(DebugOptionsTest, TheListIsGroupedByCategoryAndSortedWithin) {
    const std::vector<std::string> categories = options->Categories();
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.front(), "核心玩法调试");
    const std::vector<DebugOption>& list = options->Options();
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].category == list[i - 1].category) {
            EXPECT_LE(list[i - 1].sort, list[i].sort) << list[i].name;
        }
    }
    EXPECT_EQ(options->Find("FishToBuy")->category, "鱼相关") << "sort 10004 still belongs with the fish";
}

TEST_F(DebugOptionsTest, RapidPassIsTheSavedFlag) {
    DebugOption* rapid = options->Find("RapidPass");
    rapid->set(2);
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass()) << "a saved flag counts any value but 0 as on";
    options->Find("IsRapidLevelUp")->set(2);
    EXPECT_FALSE(game->BackDoor()->isRapidLevelUp) << "a run-time flag counts only 1";
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass());
    EXPECT_EQ(rapid->get(), 1);
    RestartGame();
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass()) << "the flag lasts from run to run";
}

TEST_F(DebugOptionsTest, TheCodeComesFromTheSettingAndOnceGivenLetsLaterStartsIn) {
    FeatureConfigMgr::LoadRows({{"BackDoor_Code", ""}}, true);
    Settings::Set("backDoorCode", "4, 2,9");
    BackDoorCtrl* door = game->BackDoor();
    door->Init(game.get());
    EXPECT_FALSE(door->IsCodeValid({4, 2}));
    EXPECT_TRUE(door->IsCodeValid({4, 2, 9}));
    door->EnterCallBack(true);
    EXPECT_TRUE(door->GetRecord().isEverValidPWD);
    Settings::Set("backDoorCode", "");
    RestartGame();
    game->BackDoor()->OnLoadingFinished();
    EXPECT_TRUE(game->BackDoor()->IsDebugPanelInited()) << "a device that gave the code once needs it no more";
}

} // namespace
} // namespace Velmora
