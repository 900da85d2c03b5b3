/*
 * Connects the daily mission window to the mission controller. GetDailyMissionData builds a shared
 * record of callbacks, ShowDailyMisisonUI hands it to the view, and the window's later questions
 * and claims come back through that record. The handlers here hold no mission state of their own:
 * they look the controller up through Missions(), forward the call and fall back to a neutral
 * answer when there is none. Controller types are turned into plain tuples and pairs on the way
 * out, so the window needs no knowledge of them.
 */
#include "economy/logic/DailyMissionCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/DailyUIData.h"

namespace Velmora {

// May return null, so callers test the result before use. Keeping the gameCtrl check here saves
// each handler from repeating it.
DailyMissionCtrl* GameViewController::Missions() const {
    return gameCtrl ? gameCtrl->DailyMisisonCtrl() : nullptr;
}

std::shared_ptr<DailyMissionUIData> GameViewController::GetDailyMissionData() {
    auto record = std::make_shared<DailyMissionUIData>();
    // The callbacks bound to methods of this class look the controller up again when they run, so
    // they can be set whether or not it exists now.
    record->onDayOver = {this, &GameViewController::DailyMissionOnDayOver};
    record->onAfterOpen = {this, &GameViewController::DailyMissionOnAfterOpen};
    record->onGoClick = {this, &GameViewController::DailyMissionOnGoClick};
    record->claimpPogressReward = {this, &GameViewController::DailyMissionOnCliamProgressReward};
    record->onClaimMission = {this, &GameViewController::DailMissionOnClaimMission};
    record->getDes = {this, &GameViewController::DailyMissionGetMissionDes};
    record->getMissions = {this, &GameViewController::GetDailyMissions};
    record->getProgressTargetList = {this, &GameViewController::GetDailyMissionProgressTarget};
    record->onGetMissionReward = {this, &GameViewController::GetDailyMissionReward};
    record->anyMissionNoFinished = {this, &GameViewController::DailyMissionAnyNoFinished};
    record->anyMissionFinishedNoClaim = {this, &GameViewController::DailyMisisonAnyFinishNoClaim};
    record->onClose = {this, &GameViewController::CloseDailyMission};
    record->isClaimed = {this, &GameViewController::IsDailyMissionClaimed};
    record->getClaimableMissions = {this, &GameViewController::GetClaimableMissions};
    record->onFlyCoin = {
        this, [this](Node* start, int amount, Action<> finish) { FlyCoins(start, amount, std::move(finish)); }};
    record->onFlyMissionPoint = {this, &GameViewController::FlyDailyMissionPoint};
    // These five callbacks are set only if the controller exists while the record is being built.
    // Otherwise they keep their default state, and a controller that appears later does not fill
    // them in.
    if (DailyMissionCtrl* missions = Missions()) {
        // The lambdas keep the raw controller pointer, so the controller has to outlive the record
        // and every copy of these callbacks.
        record->currentMissionPoint = {this, [missions] { return missions->GetDailyMissionPoint(); }};
        record->getClaimedBoxIndex = {this, [missions] { return missions->GetDailyMissionClaimedBoxIndex(); }};
        record->getAnimData = {this, [missions](int id) { return missions->GetDailyRewardCache(id); }};
        record->cleanMissionCache = {this, [missions](int id) { missions->CleanMissionCache(id); }};
        record->cleanTotalMissionCache = {this, [missions](int count) { missions->CleanTotalProgressCache(count); }};
    }
    return record;
}

void GameViewController::ShowDailyMisisonUI(std::shared_ptr<DailyMissionUIData> record) {
    ShowView(GameViewConfigEnum::DailyMissionUI, std::move(record));
}

void GameViewController::CloseDailyMission() {
    // Leaving the missions window leads to the home view; no mission state is touched here.
    ShowHomeUI(false);
}

void GameViewController::DailyMissionOnDayOver() {
    if (DailyMissionCtrl* missions = Missions()) {
        missions->OnDayOver();
    }
}

void GameViewController::DailyMissionOnAfterOpen() {
    if (DailyMissionCtrl* missions = Missions()) {
        missions->OnShowDailyMissionUI();
    }
}

void GameViewController::DailyMissionOnGoClick(int missionId) {
    // Only three mission ids lead anywhere: the challenge mission opens the daily challenge
    // window, while the main level and star missions both start a main game. Any other id is
    // ignored and the window stays as it is.
    if (missionId == DailyMissionConst::MISSION_ID_DAILY_CHALLENGE) {
        ShowDailyChallengeUI();
    } else if (missionId == DailyMissionConst::MISSION_ID_MAIN_LEVEL ||
               missionId == DailyMissionConst::MISSION_ID_COLLECT_STAR) {
        StartMainGame(GameStartType::DailyMission, false);
    }
}

void GameViewController::DailyMissionOnCliamProgressReward(int boxIndex) {
    if (DailyMissionCtrl* missions = Missions()) {
        missions->ClaimProgressReward(boxIndex);
    }
}

void GameViewController::DailMissionOnClaimMission(int missionId) {
    if (DailyMissionCtrl* missions = Missions()) {
        missions->ClaimMissinPoint(missionId);
    }
}

std::string GameViewController::DailyMissionGetMissionDes(int missionId) {
    DailyMissionCtrl* missions = Missions();
    // Without a controller the text is empty, so the window can show the result without a null
    // check.
    return missions ? missions->GetMissionDes(missionId) : std::string();
}

std::vector<std::tuple<int, int, int>> GameViewController::GetDailyMissions() {
    std::vector<std::tuple<int, int, int>> list;
    if (DailyMissionCtrl* missions = Missions()) {
        for (const MissionEntry& mission : missions->GetDailyMissions()) {
            // Copies the three fields in order, so an entry with x 3, y 5 and z 20 becomes the
            // tuple (3, 5, 20). The window reads them by position, so changing the order here
            // changes their meaning there.
            list.emplace_back(mission.x, mission.y, mission.z);
        }
    }
    return list;
}

std::vector<std::pair<int, int>> GameViewController::GetDailyMissionProgressTarget() {
    std::vector<std::pair<int, int>> list;
    if (DailyMissionCtrl* missions = Missions()) {
        for (const MissionBox& box : missions->GetProgressConfig()) {
            // Same positional rule with two fields per box. The order of the config is kept, and
            // the list is empty when there is no controller.
            list.emplace_back(box.x, box.y);
        }
    }
    return list;
}

int GameViewController::GetDailyMissionReward(int missionId) {
    DailyMissionCtrl* missions = Missions();
    return missions ? missions->GetMissionReward(missionId) : 0;
}

bool GameViewController::DailyMissionAnyNoFinished() {
    DailyMissionCtrl* missions = Missions();
    // False has two causes: every mission is finished, or there is no controller to ask.
    return missions && missions->AnyMissionNoFinish();
}

bool GameViewController::DailyMisisonAnyFinishNoClaim() {
    DailyMissionCtrl* missions = Missions();
    // The mission query returns an id, and only a positive one counts as found. An id of 0 with a
    // claimable box still gives true, because progress boxes are claimed separately from missions;
    // the box check runs only if no mission was found.
    return missions && (missions->GetFinishButNoClaimMissionID() > 0 || missions->AnyBoxClaimable());
}

bool GameViewController::IsDailyMissionClaimed(int missionId) {
    DailyMissionCtrl* missions = Missions();
    return missions && missions->IsDailyMissionClaimed(missionId);
}

std::vector<int> GameViewController::GetClaimableMissions() {
    DailyMissionCtrl* missions = Missions();
    return missions ? missions->GetClaimableMissions() : std::vector<int>();
}

} // namespace Velmora
