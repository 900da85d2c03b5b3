/*
 * Sends reward icons flying over the UI and settles the reward as they land. A flight pairs a
 * start node and a target with a FinishFly callback, which hears the number of the icon that has
 * just arrived and the total. FlyItemMgr then runs the flight, and without that manager the
 * landings are reported on the spot, so the caller's finish still runs. Coins, diamonds, stars and
 * experience also clean the player's temporary properties from the landing callback, so those
 * totals are settled by an arrival and not by the launch.
 */
#include <algorithm>
#include <functional>

#include "data/config/ConfigManager.h"
#include "data/config/ConfigRecords.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/FlyStarBar.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "ui/window/UIWindowBase.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// Upper bound on the icons derived from an amount: 4 coins fly as 4 icons, 250 coins as 10, while
// the bar is still told the full amount. Mission points use it as a fixed count, and FlyStars does
// not apply it.
constexpr int MAX_ICONS = 10;

// Callers may leave finish empty, so the landings and early exits below go through this test
// instead of calling it directly.
void Call(const Action<>& finish) {
    if (finish) {
        finish();
    }
}

Node* FlyLayer() {
    TvUIMgr* ui = TvUIMgr::Instance();
    return ui ? ui->flyItemLayer.Get() : nullptr;
}

// A flight without a start point begins at the fly layer itself. The result can still be null when
// there is no UI manager or no layer, which FlyPicture has to check because it reads a position
// from the node.
Node* OrFlyLayer(Node* start) {
    return start ? start : FlyLayer();
}

UIWindowBase* HomeWindow() {
    TvUIMgr* ui = TvUIMgr::Instance();
    return ui ? ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI) : nullptr;
}

// Hidden children are searched too, so a bar that is inactive at launch is still found. Null means
// that home is not there or holds no such bar.
template <class Bar>
Bar* HomeBar() {
    UIWindowBase* home = HomeWindow();
    return home ? home->GetNode().GetComponentInChildren<Bar>(Search::IncludeInactive) : nullptr;
}

/// The fly manager, or null when there is none, in which case the flight's landings are all reported now.
FlyItemMgr* FlightsOr(FinishFly& landing, int icons) {
    // The landing is taken by reference because it is moved out only when there is no manager. On
    // null the caller must return at once, as its landing has been used up and finish has run;
    // otherwise the landing is still the caller's to move into the flight. The icon count passed
    // here should match the flight's, since some landings wait for arrived == total.
    FlyItemMgr* flights = FlyItemMgr::Instance();
    if (!flights) {
        FlightReport::Make(std::move(landing), icons)->LandAll();
    }
    return flights;
}

/// Coins and diamonds: at the first landing the sound, the commit, the caller's finish, the event and the bar's
/// count; at every landing the bar's hit.
FinishFly BalanceLanding(const Object& owner, Handle<FlyBalanceBar> bar, GameCtrl* logic, int amount, int itemId,
                         bool collectMission, const char* changed, Action<> finish) {
    // The callback outlives the launching call, so it keeps the bar as a Handle and tests it at
    // each landing in case the bar has gone by then. The event name is kept as a bare pointer, so
    // callers must pass text that lives as long as the flight, such as the string literals used
    // here.
    return {&owner, [bar, logic, amount, itemId, collectMission, changed, finish](int arrived, int total) {
                PlayerPropertyCtrl* property = logic ? logic->PlayerProperty() : nullptr;
                // Settling on the first arrival keeps it to one run per flight: with 10 icons,
                // landings 2 to 10 only hit the bar. The temporary properties are cleaned before
                // the bar is touched, so the count read further down is taken after that step.
                if (arrived == 1) {
                    SoundConfigManager::PlayAudio("au_common_coinCollect");
                    if (property && collectMission) {
                        property->CleanCollectMissionTempProperty();
                    } else if (property) {
                        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                    }
                }
                if (bar) {
                    bar->OnHit(arrived, total, amount);
                }
                if (arrived == 1) {
                    Call(finish);
                    UIUtil::Broadcast(changed);
                    // This comes after finish and the event, so the number left on the bar
                    // includes whatever they changed. With no bar the reward is still settled,
                    // only nothing is displayed.
                    if (bar && property) {
                        bar->SetCount(property->GetItemCount(itemId, false));
                    }
                }
            }};
}

} // namespace

// Hands the current game controller to the fly manager and the UI manager. The full coin and
// diamond overloads call it before each launch, so a controller replaced since the last flight is
// picked up.
void GameViewController::ConnectFlights() {
    if (FlyItemMgr* flights = FlyItemMgr::Instance()) {
        flights->gameCtrl = gameCtrl;
    }
    if (TvUIMgr* ui = TvUIMgr::Instance()) {
        ui->SetCtrl(gameCtrl);
    }
}

void GameViewController::FlyCoins(Node* start, int amount, Action<> finish) {
    FlyCoins(start, nullptr, amount, std::move(finish), 0, FlyItemType::Fly_Coin, 0);
}

// Fills in what the caller left out, then calls the full overload. A null start becomes the fly
// layer and a null end the latest coin bar; if there is no such bar, no flight is built and finish
// runs at once, so a caller waiting on it can go on.
void GameViewController::FlyCoins(Node* start, Node* end, int amount, Action<> finish, float delay, FlyItemType kind,
                                  int showMulTimes) {
    start = OrFlyLayer(start);
    if (!end) {
        FlyCoinBar* bar = TvUIMgr::Instance() ? TvUIMgr::Instance()->GetLatestFlyCoinBar() : nullptr;
        if (!bar) {
            Debugger::LogDError("FlyCoins cann't find latest coinBar ");
            Call(finish);
            return;
        }
        end = &bar->GetNode();
    }
    // The number shown with the flight is kept apart from the amount. For 500 daily reward coins
    // the amount stays 500 and 10 icons fly, but showAddNum becomes 0 and the kind turns into
    // plain Fly_Coin. Other kinds pass through unchanged, which the collect mission test in the
    // full overload relies on.
    int showAddNum = amount;
    if (kind == FlyItemType::Fly_DailyRewardCoin || kind == FlyItemType::Fly_LevelSummaryRewardCoin) {
        kind = FlyItemType::Fly_Coin;
        showAddNum = 0;
    }
    FlyCoins(start, end, amount, std::move(finish), std::min(amount, MAX_ICONS), 1, 1, delay, showAddNum, kind,
             showMulTimes);
}

void GameViewController::FlyCoins(Node* start, Node* target, int amount, Action<> finish, int iconsInView,
                                  float /*fromScale*/, float /*toScale*/, float delay, int showAddNum, FlyItemType kind,
                                  int showMulTimes) {
    ConnectFlights();
    FlyCoinBar* bar = target ? target->GetComponent<FlyCoinBar>() : nullptr;
    // The target arrives as the bar's own node and is swapped for the icon point inside it. The
    // bar has to be looked up first, because the landing needs it for its hits and count. A target
    // without a coin bar is flown to as it is.
    if (bar) {
        bar->SetGameCtrl(gameCtrl);
        target = bar->TargetIconPoint();
    }
    // Fly_CollectMissionRewardCoin chooses the separate clean-up for collect mission properties;
    // the other kinds use the normal one.
    FinishFly landing =
        BalanceLanding(*this, bar, gameCtrl, amount, ItemConst::GoldID,
                       kind == FlyItemType::Fly_CollectMissionRewardCoin, "ui_coin_count_changed", std::move(finish));
    // Nothing to fly: the landing (and its commit) happens now, without a flight that would lock the input.
    if (amount <= 0) {
        FlightReport::Make(std::move(landing), 1)->LandAll();
        return;
    }
    FlyItemMgr* flights = FlightsOr(landing, iconsInView);
    if (!flights) {
        return;
    }
    flights->FlyCoins(OrFlyLayer(start), target, std::move(landing), delay, iconsInView, showAddNum, showMulTimes);
}

// Looks for a target in the same way as the coin version, but with no diamond bar it falls back to
// the latest coin bar. The shared base type FlyItemBarBase lets one variable hold either. With
// neither bar, finish runs without a flight.
void GameViewController::FlyDiamond(Node* start, Node* end, int amount, Action<> finish, float delay) {
    start = OrFlyLayer(start);
    if (!end) {
        TvUIMgr* ui = TvUIMgr::Instance();
        FlyItemBarBase* bar = ui ? static_cast<FlyItemBarBase*>(ui->GetLatestFlyDiamondBar()) : nullptr;
        if (!bar && ui) {
            bar = ui->GetLatestFlyCoinBar();
        }
        if (!bar) {
            Call(finish);
            return;
        }
        end = &bar->GetNode();
    }
    FlyDiamond(start, end, amount, std::move(finish), std::min(amount, MAX_ICONS), 1, 1, delay, amount,
               FlyItemType::Fly_Diamond);
}

void GameViewController::FlyDiamond(Node* start, Node* target, int amount, Action<> finish, int iconsInView,
                                    float /*fromScale*/, float /*toScale*/, float delay, int showAddNum,
                                    FlyItemType /*kind*/) {
    ConnectFlights();
    FlyDiamondBar* bar = target ? target->GetComponent<FlyDiamondBar>() : nullptr;
    // Only a diamond bar is kept for the landing. If the target holds a coin bar, the icons fly to
    // its icon point but bar stays null, so the coin bar gets neither hits nor a diamond count.
    // The clean-up, finish and the changed event run in both cases.
    if (bar) {
        bar->SetGameCtrl(gameCtrl);
        target = bar->TargetIconPoint();
    } else if (FlyCoinBar* coins = target ? target->GetComponent<FlyCoinBar>() : nullptr) {
        target = coins->TargetIconPoint();
    }
    FinishFly landing = BalanceLanding(*this, bar, gameCtrl, amount, ItemConst::Diamond, false,
                                       "ui_diamond_count_changed", std::move(finish));
    FlyItemMgr* flights = FlightsOr(landing, iconsInView);
    if (!flights) {
        return;
    }
    flights->FlyDiamond(OrFlyLayer(start), target, std::move(landing), delay, iconsInView, showAddNum);
}

void GameViewController::FlySmallCoin(Node* start, Node* target, int /*amount*/, Action<> finish, int iconsInView,
                                      float /*fromScale*/, float /*toScale*/, float delay) {
    if (FlyCoinBar* bar = target ? target->GetComponent<FlyCoinBar>() : nullptr) {
        target = bar->TargetIconPoint();
    }
    // A purely visual flight: the amount is ignored, no properties are cleaned and the bar is not
    // hit. Finish runs at the first arrival, and a flight of a single icon makes no sound here.
    FinishFly landing = {this, [iconsInView, finish](int arrived, int) {
                             if (arrived == 1) {
                                 if (iconsInView != 1) {
                                     SoundConfigManager::PlayAudio("au_common_coinCollect");
                                 }
                                 Call(finish);
                             }
                         }};
    FlyItemMgr* flights = FlightsOr(landing, iconsInView);
    if (!flights) {
        return;
    }
    flights->FlySmallCoins(OrFlyLayer(start), target, std::move(landing), delay, iconsInView, 0);
}

// Home must exist, because its star bar is the first choice for the hits. Without home the error
// is logged and finish still runs, so the caller is not left waiting.
void GameViewController::FlyStars(Node* start, Node* target, Action<> finish, int amount) {
    if (!HomeWindow()) {
        Debugger::LogDError("error in HomeUIOneByOne FlyStars");
        Call(finish);
        return;
    }
    const Handle<FlyStarBar> remembered = HomeBar<FlyStarBar>();
    GameCtrl* logic = gameCtrl;
    FinishFly landing = {this, [remembered, logic, amount, finish](int arrived, int total) {
                             // The bar found at launch may be gone when a star lands, so the
                             // latest star bar takes over. If there is none either, the error is
                             // logged and the rest of the landing goes on.
                             FlyStarBar* bar = remembered.Get();
                             if (!bar && TvUIMgr::Instance()) {
                                 bar = TvUIMgr::Instance()->GetLatestFlyStarBar();
                             }
                             if (bar) {
                                 bar->OnHit(arrived, total, amount);
                             } else {
                                 Debugger::LogDError("error in FlyStar, no star bar exists now");
                             }
                             if (arrived == 1) {
                                 SoundConfigManager::PlayAudio("au_starChest_starDrop");
                             }
                             // Unlike coins, stars settle on the last arrival. With 3 stars,
                             // landing 1 plays the sound, landings 1 to 3 hit the bar, and landing
                             // 3 cleans the temporary properties and calls finish. The total must
                             // therefore be reached, or finish would not run.
                             if (arrived == total) {
                                 if (logic && logic->PlayerProperty()) {
                                     logic->PlayerProperty()->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                                 }
                                 Call(finish);
                             }
                         }};
    // One icon flies per star, with no cap, so amount serves both as the icon count and as the
    // value given to the bar.
    FlyItemMgr* flights = FlightsOr(landing, amount);
    if (!flights) {
        return;
    }
    flights->FlyStars(OrFlyLayer(start), target, std::move(landing), 0, amount);
}

void GameViewController::FlyExps(Node* start, Node* target, Action<> finish, int amount) {
    if (!HomeWindow()) {
        Debugger::LogDError("error in HomeUIOneByOne FlyExps");
        Call(finish);
        return;
    }
    const Handle<FlyExpBar> remembered = HomeBar<FlyExpBar>();
    // The bar gets its game controller before the flight starts, so it is already set when the
    // first OnHit reaches it.
    if (remembered) {
        remembered->SetGameCtrl(gameCtrl);
    }
    GameCtrl* logic = gameCtrl;
    // The experience cache is cleaned at every landing and before the bar's hit, so OnHit runs
    // after that step. The sound, the property clean-up and finish belong to the first landing, so
    // finish can run while later icons are still in the air.
    FinishFly landing = {this, [remembered, logic, amount, finish](int arrived, int total) {
                             if (logic && logic->PlayerInfo()) {
                                 logic->PlayerInfo()->CleanExpCache();
                             }
                             if (remembered) {
                                 remembered->OnHit(arrived, total, amount);
                             } else {
                                 Debugger::LogDError("error in FlyExp, no exp bar exists now");
                             }
                             if (arrived == 1) {
                                 SoundConfigManager::PlayAudio("au_starChest_starDrop");
                                 if (logic && logic->PlayerProperty()) {
                                     logic->PlayerProperty()->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                                 }
                                 Call(finish);
                             }
                         }};
    // For 35 experience points 10 icons fly, while both the bar's hits and the flight are given
    // the full 35.
    const int icons = std::min(amount, MAX_ICONS);
    FlyItemMgr* flights = FlightsOr(landing, icons);
    if (!flights) {
        return;
    }
    flights->FlyExp(OrFlyLayer(start), target, std::move(landing), 0, icons, amount);
}

// The amount is ignored: 10 icons fly whatever was earned, and finish waits for the last of them.
// Points are not credited here, so the caller has to do that itself.
void GameViewController::FlyMissionPoints(Node* start, Node* target, int /*amount*/, Action<> finish) {
    FinishFly landing = {this, [finish](int arrived, int total) {
                             if (arrived == total) {
                                 Call(finish);
                             }
                         }};
    FlyItemMgr* flights = FlightsOr(landing, MAX_ICONS);
    if (!flights) {
        return;
    }
    flights->FlyMissionPoints(OrFlyLayer(start), target, std::move(landing), MAX_ICONS);
}

void GameViewController::FlyDailyMissionPoint(Node* start, Node* end, int /*amount*/, Action<> finish) {
    // The 0 is harmless, as FlyMissionPoints does not read its amount.
    FlyMissionPoints(OrFlyLayer(start), end, 0, std::move(finish));
}

void GameViewController::FlyCardBackOrFace(int itemId, Node* start, FlyItemType kind, Action<> finish) {
    std::string icon;
    const int itemClass = ItemHelper::GetItemClass(itemId);
    // The kind and the item's class must agree before a picture is looked up. A mismatch is logged
    // and a missing config row leaves icon unset, but the flight starts either way, so finish is
    // not lost. The name is copied into icon because back and its row are gone from scope by
    // launch time.
    if (kind == FlyItemType::Fly_CardBack && itemClass == 11) {
        const CardBackData back =
            GetPlayerPropertyCtrl() ? GetPlayerPropertyCtrl()->GetCardBackDataById(itemId) : CardBackData{};
        if (back.configData) {
            icon = back.configData->CardBackName;
        }
    } else if (kind == FlyItemType::Fly_CardFace && itemClass == 12) {
        for (const CardDeckConfig& deck : ConfigManager::GetCardDeckConfigData()) {
            if (deck.Id == itemId) {
                icon = deck.ResCover;
                break;
            }
        }
    } else {
        Debugger::LogDError("error in FlyCardBackOrFace itemId: " + std::to_string(itemId));
    }
    FinishFly landing = {this, [finish](int, int) {
                             SoundConfigManager::PlayAudio("au_common_bubble");
                             UIUtil::Broadcast("ui_home_flush_collection_red_poing");
                             Call(finish);
                         }};
    FlyItemMgr* flights = FlightsOr(landing, 1);
    if (!flights) {
        return;
    }
    flights->FlyCardBackOrFace(icon, OrFlyLayer(start), GetCollectionPageTransform(), std::move(landing), 1);
}

void GameViewController::FlyBackground(int backgroundId, Node* start, int count, Action<> finish,
                                       float /*startScale*/) {
    const BackgroundData background =
        GetPlayerPropertyCtrl() ? GetPlayerPropertyCtrl()->GetBackgroundDataById(backgroundId) : BackgroundData{};
    const std::string icon = background.configData ? background.configData->BgSmallName : std::string();
    // Finish waits for the last picture, so a flight of several backgrounds reports once.
    FinishFly landing = {this, [finish](int arrived, int total) {
                             if (arrived == total) {
                                 Call(finish);
                             }
                         }};
    // The count is raised to at least 1, so a count of 0 still flies one picture and reaches
    // arrived == total. The same value goes to FlightsOr and to the flight, which keeps both paths
    // at the same total.
    FlyItemMgr* flights = FlightsOr(landing, std::max(1, count));
    if (!flights) {
        return;
    }
    flights->FlyCardBackOrFace(icon, OrFlyLayer(start), GetCollectionPageTransform(), std::move(landing),
                               std::max(1, count));
}

void GameViewController::FlyCrown(Node* start, Node* end, std::string_view spritePath, Action<> finish) {
    FinishFly landing = {this, [finish](int arrived, int total) {
                             if (arrived == total) {
                                 Call(finish);
                             }
                         }};
    FlyItemMgr* flights = FlightsOr(landing, 1);
    if (!flights) {
        return;
    }
    flights->FlyCrown(OrFlyLayer(start), end, spritePath, std::move(landing), 1);
}

namespace {

/// The one-icon picture flights, from a point to a place on home (the picture lands at once without one).
void FlyPicture(const Object& owner, Node* fromPoint, Node* to, const Action<>& finish,
                const std::function<void(FlyItemMgr&, Vec2, Node*, FinishFly)>& fly) {
    // With one icon there is one landing, so finish is called without looking at the arrival
    // numbers.
    FinishFly landing = {&owner, [finish](int, int) { Call(finish); }};
    Node* from = OrFlyLayer(fromPoint);
    if (!from) {
        FlightReport::Make(std::move(landing), 1)->LandAll();
        return;
    }
    // The callback fly is called before this function returns, which is why callers can capture
    // their picture data by reference or as a string_view. The start is passed as a world position
    // read now, so the flight does not depend on the start node afterwards.
    if (FlyItemMgr* flights = FlightsOr(landing, 1)) {
        fly(*flights, from->WorldPosition(), to, std::move(landing));
    }
}

} // namespace

void GameViewController::FlyDecoretion(Node* fromPoint, const DecoConfig& deco, Action<> finish) {
    // A decoration goes into its aquarium, which home's aquarium button opens.
    HomeUI* home = OpenHome();
    // The target is null when home is not there; the flight is launched all the same and the fly
    // manager receives the null target.
    FlyPicture(*this, fromPoint, home ? home->TankButtonTransform() : nullptr, finish,
               [&deco](FlyItemMgr& flights, Vec2 from, Node* to, FinishFly landing) {
                   flights.FlyDecoretion(from, to, deco.Thumbnail, std::move(landing));
               });
}

void GameViewController::FlyTankImg(Node* fromPoint, std::string_view imgName, Action<> finish) {
    HomeUI* home = OpenHome();
    FlyPicture(*this, fromPoint, home ? home->TankButtonTransform() : nullptr, finish,
               [imgName](FlyItemMgr& flights, Vec2 from, Node* to, FinishFly landing) {
                   flights.FlyTankImg(from, to, imgName, std::move(landing));
               });
}

void GameViewController::FlyNpcImg(Node* fromPoint, std::string_view imgName, Action<> finish) {
    // A character joins the fishing crew.
    HomeUI* home = OpenHome();
    FlyPicture(*this, fromPoint, home ? home->FishingButtonTransform() : nullptr, finish,
               [imgName](FlyItemMgr& flights, Vec2 from, Node* to, FinishFly landing) {
                   flights.FlyNpcImg(from, to, imgName, std::move(landing));
               });
}

void GameViewController::FlyFish(Node* start, int /*targetKind*/, int fishId, Action<> finish, FlyItemType kind,
                                 int showAddNum) {
    FinishFly landing = {this, [finish](int, int) {
                             SoundConfigManager::PlayAudio("au_common_bubble");
                             Call(finish);
                         }};
    FlyItemMgr* flights = FlightsOr(landing, 1);
    if (!flights) {
        return;
    }
    // No target node is given and targetKind is not read, so the fly manager has to work out the
    // destination from the remaining arguments.
    flights->FlyFish(OrFlyLayer(start), nullptr, fishId, std::move(landing), 0, kind, showAddNum);
}

// Target of the card and background flights. It is null when home is not there, and callers pass
// it on without a check.
Node* GameViewController::GetCollectionPageTransform() const {
    UIWindowBase* home = HomeWindow();
    return home ? home->GetNode().FindDescendant("LeftSide/Collection") : nullptr;
}

} // namespace Velmora
