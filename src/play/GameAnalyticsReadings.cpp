/*
 * Answers each analytics question by asking the logic root's controllers at the moment of the
 * call, with no copy kept here, so an answer follows the controller's state. The root is held by
 * reference and must outlive this object; a controller is looked up anew each time because the
 * root creates them step by step during the start.
 */
#include "play/GameAnalyticsReadings.h"

#include "aquarium/logic/AquariumController.h"
#include "data/config/ABTestController.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"

namespace Velmora {

int GameAnalyticsReadings::BoughtFishCount() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetBoughtFishNum() : 0;
}

int GameAnalyticsReadings::FishTotalIncludeCache() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetTotalFishCountIncludeCache() : 0;
}

int GameAnalyticsReadings::OwnAquariumCount() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->GetOwnAquariumCount() : 0;
}

float GameAnalyticsReadings::TotalPaidMoney() const {
    return game.Shop() != nullptr ? game.Shop()->GetTotalPayedMoney() : 0;
}

int GameAnalyticsReadings::PayTimes() const {
    return game.Shop() != nullptr ? game.Shop()->GetPayTimes() : 0;
}

bool GameAnalyticsReadings::OwnsRemoveAds() const {
    // No controller is looked up here: the root answers by itself, as it does for the two level
    // figures at the end.
    return game.HasNoAds();
}

int GameAnalyticsReadings::MagicUsedCount() const {
    // Counts only the magic stick among the boosters whose use the profile totals.
    return game.PlayerInfo() != nullptr ? game.PlayerInfo()->GetTotalUsedBoostItemCount(ItemConst::MagicStick) : 0;
}

int GameAnalyticsReadings::DeviceGroupId() const {
    return game.AbTestCtrl() != nullptr ? game.AbTestCtrl()->GetDeviceGroupId() : 0;
}

int GameAnalyticsReadings::CardDeckId() const {
    return game.PlayerProperty() != nullptr ? game.PlayerProperty()->GetCurrentUseCardDeckId() : 0;
}

int GameAnalyticsReadings::CardBackId() const {
    return game.PlayerProperty() != nullptr ? game.PlayerProperty()->GetCurrentUseCardBackId() : 0;
}

int GameAnalyticsReadings::AquariumId() const {
    return game.Aquarium() != nullptr ? game.Aquarium()->CurrentAquariumID() : 0;
}

int GameAnalyticsReadings::MaxEnteredLevelId() const {
    return game.MaxEnteredLevelId();
}

int GameAnalyticsReadings::PlayingMainLevelId() const {
    return game.GetMainCurrentLevel();
}

} // namespace Velmora
