/*
 * Answers the guide's questions about the player's progress and passes its few commands on, with
 * one direct call through the shared GameCtrl for each. Controllers are looked up afresh on every
 * call, and most queries answer false or 0 when theirs does not exist yet. Nothing is cached, so
 * an answer is as current as the controller behind it, and the GameCtrl must outlive this host.
 */
#include "play/GameGuideHost.h"

#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"

namespace Velmora {

bool GameGuideHost::AquariumIsUnLock(int aquariumId) const {
    return game.Aquarium() != nullptr && game.Aquarium()->AquariumIsUnLock(aquariumId);
}

bool GameGuideHost::BingoInActivity() const {
    return game.MiniGameBingo() != nullptr && game.MiniGameBingo()->CheckInActivity();
}

bool GameGuideHost::DiamondFishEnabled() const {
    return game.Aquarium() != nullptr && game.Aquarium()->CheckDiamondFishEnabled();
}

int GameGuideHost::UnlockedCoinFishCount() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetUnlockedFishCount() : 0;
}

long long GameGuideHost::CoinCount() const {
    return game.PlayerProperty() != nullptr ? game.PlayerProperty()->GetItemCount(ItemConst::GoldID, true) : 0;
}

long long GameGuideHost::CheapestFishPrice() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetCheapestFishPrice() : 0;
}

bool GameGuideHost::FishOwned(int fishId) const {
    return game.Aquarium() != nullptr && game.Aquarium()->IsHaveFish(fishId);
}

// With no window controller the request is dropped, not kept for later.
void GameGuideHost::EnableHomeTankEntry() {
    if (IGameView* view = game.View()) {
        view->EnableHomeTankEntry();
    }
}

void GameGuideHost::ReportGuideStep(const std::string& step) {
    Json properties = Json::object();
    // The step's name becomes the key of the event's single property.
    properties[step] = "";
    game.LogController().Sink().LogEvent("Guide", properties);
}

void GameGuideHost::ReportGuideFinish(GuideEventType eventType) {
    game.LogController().GuideFinish(GuideCtrl::GetGameLogGuideTypeByEventType(eventType));
}

int GameGuideHost::HistoryMaxFishNum() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetHistoryMaxFishCount() : 0;
}

bool GameGuideHost::OneOffCheckTriggered(const std::string& name) const {
    const std::optional<OneOffEventType> type = ParseEnum<OneOffEventType>(name);
    // A name that parses to no event type answers false before the empty optional could be read.
    return type && game.OneOffCheckTriggered(*type);
}

int GameGuideHost::AllFinishedLevelCount() const {
    return game.AllFinishedLevelCount();
}

} // namespace Velmora
