/*
 * Sends a bonus submarine across the table and trades a watched reward video for coins. Init reads
 * the settings, picks the appearance time and hides the node; UpdateSubmarine then polls until its
 * conditions hold and calls StartMove, after which OnUpdate moves the node each frame. ShowRv
 * interrupts the crossing for a video, whose result leads to Pay or, through GoOn, back to the
 * crossing. The state field links these steps: the node advances only while Moving, and Paid or
 * Gone stops GoOn from bringing it back.
 */
#include "table/views/level/SubmarineLayer.h"

#include <cmath>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/views/FlyItemMgr.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

// The appear time must be exactly two whole numbers, the smaller first: "30,60" and "30,30" pass,
// while "30", "60,30" and "-5,60" are refused.
std::optional<SubmarineSettings> SubmarineSettings::Read(std::string_view appearTime, float duration, int enableLevel,
                                                         int rewardGold) {
    const std::vector<std::string> parts = ToolString::SplitStringToStringList(appearTime, ",");
    std::vector<int> times;
    for (const std::string& part : parts) {
        try {
            size_t used = 0;
            times.push_back(std::stoi(part, &used));
            // std::stoi stops at the first character that is not part of the number, so "60s"
            // would pass as 60; comparing the used length (2 of 3) catches it.
            if (used != part.size()) {
                times.clear();
                break;
            }
        } catch (const std::exception&) {
            // std::stoi throws on text without a number and on values outside int. An emptied list
            // lets the size check below report these cases along with the others.
            times.clear();
            break;
        }
    }
    if (times.size() != 2 || times[0] < 0 || times[1] < times[0]) {
        Debugger::LogDError("error in Submarine_AppearTime \"" + std::string(appearTime) + "\": no submarine");
        return std::nullopt;
    }
    // The negated comparison also refuses NaN. StartMove divides by the duration, so 0 would give
    // an endless speed, and an infinite duration a speed of 0 that never arrives.
    if (!(duration > 0) || !std::isfinite(duration)) {
        Debugger::LogDError("error in Submarine_Duration: no submarine");
        return std::nullopt;
    }
    return SubmarineSettings{enableLevel, rewardGold, times[0], times[1], duration};
}

std::optional<SubmarineSettings> SubmarineSettings::FromFeatureConfig() {
    return Read(FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::Submarine_AppearTime),
                FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum::Submarine_Duration),
                FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Submarine_EnableLevel),
                FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Submarine_GoldReward));
}

void SubmarineLayer::Init(BaseGameUI* newGameUI, BasePlayCtrl* newPlayCtrl) {
    gameUI = newGameUI;
    playCtrl = newPlayCtrl;
    settings = SubmarineSettings::FromFeatureConfig();
    // Equal ends are used directly, with no random draw. The 0 for missing settings is never
    // compared, since UpdateSubmarine returns before reaching it.
    appearTime = settings ? (settings->appearTimeMax > settings->appearTimeMin
                                 ? Random::Range(settings->appearTimeMin, settings->appearTimeMax)
                                 : settings->appearTimeMin)
                          : 0;
    // Resetting this and the state lets the same layer cross again in a new deal.
    hasAppeared = false;
    state = State::Waiting;
    const std::string reward = std::to_string(settings ? settings->rewardGold : 0);
    for (const Handle<Label>& label : {rewardTxtL, rewardTxtR}) {
        if (label) {
            label->SetText(reward);
        }
    }
    Hide();
}

void SubmarineLayer::Hide() {
    if (submarineRoot) {
        submarineRoot->SetActive(false);
    }
}

void SubmarineLayer::UpdateSubmarine() {
    if (!settings || hasAppeared || !gameUI || !playCtrl || gameUI->GameLifeState() != GameLevelLifeState::InGame) {
        return;
    }
    const BaseGameUIData* record = gameUI->BaseUIData();
    GameCtrl* game = GameCtrl::Instance();
    const bool videoReady = record && record->IsRvAdsReady();
    // A condition that fails leaves hasAppeared unset, so the next check tries again. With an
    // appearTime of 45 and a video that becomes ready only at 60 seconds, the submarine sets off
    // at the first check from 60 on.
    if (game && game->AllFinishedLevelCount() >= settings->enableLevel && videoReady &&
        playCtrl->GetLevelDuration() >= static_cast<float>(appearTime)) {
        hasAppeared = true;
        StartMove();
    }
}

void SubmarineLayer::StartMove() {
    if (!settings || !submarineRoot) {
        return;
    }
    submarineRoot->SetActive(true);
    if (rvBtn) {
        rvBtn->interactable = true;
    }
    // Adding the submarine's own width makes it start and end just outside the table, given
    // centred anchors. A table of 1000 and a submarine of 200 give 1200: it runs from 600 to -600,
    // and a duration of 10 makes the speed -120 a second.
    const float width = GetNode().Size().x + submarineRoot->Size().x;
    speed = -width / settings->duration;
    endPositionX = -width / 2;
    const bool toTheRight = Random::Range(0, 100) >= 51;
    if (toTheRight) {
        // Speed and end position change sign together; the arrival test in OnUpdate relies on both
        // pointing the same way.
        speed = -speed;
        endPositionX = -endPositionX;
    }
    if (submarineRootL) {
        submarineRootL->SetActive(!toTheRight);
    }
    if (submarineRootR) {
        submarineRootR->SetActive(toTheRight);
    }
    submarineRoot->SetAnchoredPosition({toTheRight ? -width / 2 : width / 2, submarineRoot->AnchoredPosition().y});
    state = State::Moving;
}

void SubmarineLayer::OnUpdate() {
    // While the game screen is not on top, no time is added, so the crossing stands still and
    // later continues from the same spot.
    if (state != State::Moving || !submarineRoot || !gameUI || !gameUI->IsTop()) {
        return;
    }
    Vec2 at = submarineRoot->AnchoredPosition();
    at.x += Time::Delta() * speed;
    submarineRoot->SetAnchoredPosition(at);
    // A frame's step can jump past the end, so the test is for reaching or passing it, with the
    // comparison chosen by direction.
    if ((speed < 0 && at.x <= endPositionX) || (speed > 0 && at.x >= endPositionX)) {
        state = State::Gone;
        Hide();
    }
}

void SubmarineLayer::ShowRv() {
    if (!gameUI || gameUI->GameLifeState() != GameLevelLifeState::InGame || !GameViewController::HasInstance()) {
        return;
    }
    GameViewController& views = GameViewController::Instance();
    GameCtrl* ads = views.AdLogic();
    if (rvBtn) {
        // Turned off before anything else so that a second tap cannot ask for another video;
        // StartMove and GoOn turn it on again.
        rvBtn->interactable = false;
    }
    if (ads == nullptr || !ads->IsRewardVideoAvailable()) {
        // With no video to show, the state is left alone, so a moving submarine carries on while a
        // new ad is requested.
        views.ShowCommonTip(TextConfigManager::Instance().GetText("RV_failed_des"));
        if (GameCtrl* game = GameCtrl::Instance()) {
            game->LogController().AdsRvRequest(RVAdsSourceType::submarine);
        }
        if (ads != nullptr) {
            ads->RequestRVAd();
        }
        return;
    }
    // Set before the video is requested, so OnUpdate no longer moves the node while it is hidden.
    state = State::VideoRunning;
    Hide();
    views.ShowRewardVideoAd(RVAdsSourceType::submarine,
                            {this, [this](RewardVideoStatus status) {
                                 // Several statuses may arrive for one video. Successful pays, and
                                 // a Close that follows it finds Paid and is ignored; a Close
                                 // without payment, or another status, resumes the crossing.
                                 if (status == RewardVideoStatus::Successful) {
                                     Pay();
                                 } else if (status != RewardVideoStatus::Close || state != State::Paid) {
                                     StartRoutine(GoOn());
                                 }
                             }});
}

void SubmarineLayer::Pay() {
    // Set first so that a GoOn still waiting its two frames sees the payment and does not show the
    // submarine again.
    state = State::Paid;
    Hide();
    const int gold = settings ? settings->rewardGold : 0;
    // The credit and the flight are checked separately, so a missing FlyItemMgr does not cost the
    // player the coins.
    if (GameCtrl* game = GameCtrl::Instance(); game != nullptr && game->PlayerProperty() != nullptr) {
        game->PlayerProperty()->AddItem(ItemHelper::Coin, gold, ItemGotSourceType::submarine, false);
    }
    if (FlyItemMgr* flights = FlyItemMgr::Instance()) {
        flights->FlyAddItem({0, 0}, CommonRewardItemData(ItemHelper::Coin, gold), {}, -1, 1);
    }
}

Routine SubmarineLayer::GoOn() {
    // A video that did not pay: the crossing goes on from where it stopped, unless a payment came meanwhile.
    co_await NextFrame();
    // The two frames leave room for a Successful that arrives just after Close; the state is
    // therefore read only after the wait.
    co_await NextFrame();
    if (state == State::Paid || state == State::Gone) {
        co_return;
    }
    state = State::Moving;
    if (submarineRoot) {
        submarineRoot->SetActive(true);
    }
    if (rvBtn) {
        rvBtn->interactable = true;
    }
}

VELMORA_COMPONENT(SubmarineLayer);

} // namespace Velmora
