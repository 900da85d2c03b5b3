/*
 * Drives the hidden debug gate through its tap count, its code check and its debug-build path, and
 * looks at who counts as a debug user after each step. Both tests set up saved game data first,
 * then hand the game to a BackDoorCtrl through Init before calling anything else on it.
 * IsDebugUser reads the result in two places, the app record and the common request segment, so a
 * change that reaches just one of them fails.
 */
#include "tools/logic/BackDoorCtrl.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "data/config/FeatureConfigMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/GameLogImplement.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

/// Both the saved app record and what every game-server request carries in its common segment.
bool IsDebugUser(const GameCtrl& game) {
    // The fallback of -1 matches neither 0 nor 1, so a segment that lacks the field fails too.
    Json segment = Json::object();
    game.LogController().LogImplement()->FillCommonSegment(segment, "https://server/api/user/save");
    const bool record = game.AppService()->GetAppServiceData().debugUser > 0;
    EXPECT_EQ(segment.value("debugUser", -1), record ? 1 : 0) << "requests tell the server what the record says";
    return record;
}

TEST_F(SaveTest, TheGateMakesADebugUserOnlyAfterTheCodeOrInADebugBuild) {
    GameCtrl game;
    game.InitNecessaryData();
    FeatureConfigMgr::LoadRows({{"BackDoor_Code", "7,1,7"}}, true);
    {
        BackDoorCtrl door;
        door.Init(&game);
        door.OnLoadingFinished();
        EXPECT_FALSE(door.IsDebugPanelInited()) << "a release build waits for the taps";
        // Starting at 1 and stopping below the limit gives 29 refused taps when thirty are
        // required; the next call is the one that must return true.
        for (int tap = 1; tap < BackDoorCtrl::CLICK_REQUIRED_TIMES; ++tap) {
            EXPECT_FALSE(door.OnHiddenButtonTap());
        }
        EXPECT_TRUE(door.OnHiddenButtonTap()) << "the thirtieth tap asks for the code";
        EXPECT_TRUE(door.BackDoorOpen());
        EXPECT_FALSE(IsDebugUser(game)) << "taps alone make no debug user";
        EXPECT_FALSE(door.IsCodeValid({7, 1}));
        // The result of the check is passed on as the pad's answer, here false for a code that is
        // one digit short.
        door.EnterCallBack(door.IsCodeValid({7, 1}));
        EXPECT_FALSE(IsDebugUser(game));
        EXPECT_TRUE(door.OnHiddenButtonTap()) << "a refused or cancelled pad comes back after one tap";
        door.EnterCallBack(door.IsCodeValid({7, 1, 7}));
        EXPECT_TRUE(IsDebugUser(game));
        EXPECT_TRUE(door.IsDebugPanelInited());
        EXPECT_TRUE(door.GetRecord().isEverValidPWD);
    }

    FeatureConfigMgr::LoadRows({{"BackDoor_Code", ""}}, true);
    BackDoorCtrl empty;
    empty.Init(&game);
    EXPECT_FALSE(empty.IsCodeValid({})) << "an empty code accepts nothing";
}

TEST_F(SaveTest, ADebugBuildOpensThePanelWhenLoadingEnds) {
    SetDebugBuild(true);
    GameCtrl game;
    game.InitNecessaryData();
    BackDoorCtrl door;
    door.Init(&game);
    door.OnLoadingFinished();
    EXPECT_TRUE(door.IsDebugPanelInited());
    EXPECT_TRUE(IsDebugUser(game));
}

} // namespace
} // namespace Velmora
