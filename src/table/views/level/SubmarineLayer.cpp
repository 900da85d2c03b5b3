#include "table/views/level/SubmarineLayer.h"

#include <cmath>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

std::optional<SubmarineSettings> SubmarineSettings::Read(std::string_view appearTime, float duration, int enableLevel,
                                                         int rewardGold) {
    const std::vector<std::string> parts = ToolString::SplitStringToStringList(appearTime, ",");
    std::vector<int> times;
    for (const std::string& part : parts) {
        try {
            size_t used = 0;
            times.push_back(std::stoi(part, &used));
            if (used != part.size()) {
                times.clear();
                break;
            }
        } catch (const std::exception&) {
            times.clear();
            break;
        }
    }
    if (times.size() != 2 || times[0] < 0 || times[1] < times[0]) {
        Debugger::LogDError("error in Submarine_AppearTime \"" + std::string(appearTime) + "\": no submarine");
        return std::nullopt;
    }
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
    appearTime = settings ? (settings->appearTimeMax > settings->appearTimeMin
                                 ? Random::Range(settings->appearTimeMin, settings->appearTimeMax)
                                 : settings->appearTimeMin)
                          : 0;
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
    const float width = GetNode().Size().x + submarineRoot->Size().x;
    speed = -width / settings->duration;
    endPositionX = -width / 2;
    const bool toTheRight = Random::Range(0, 100) >= 51;
    if (toTheRight) {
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
    if (state != State::Moving || !submarineRoot || !gameUI || !gameUI->IsTop()) {
        return;
    }
    Vec2 at = submarineRoot->AnchoredPosition();
    at.x += Time::Delta() * speed;
    submarineRoot->SetAnchoredPosition(at);
    if ((speed < 0 && at.x <= endPositionX) || (speed > 0 && at.x >= endPositionX)) {
        state = State::Gone;
        Hide();
    }
}

void SubmarineLayer::ShowRv() {
    // No video service answers in this build; a tap only switches the button off, as a refused video would.
    if (!gameUI || gameUI->GameLifeState() != GameLevelLifeState::InGame) {
        return;
    }
    if (rvBtn) {
        rvBtn->interactable = false;
    }
}

VELMORA_COMPONENT(SubmarineLayer);

} // namespace Velmora
