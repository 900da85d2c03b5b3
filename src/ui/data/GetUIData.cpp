/*
 * Builds the records that windows open with, filling them from the game's logic, the feature
 * configuration and the text table. Plain fields are read once, while the record is built, and
 * keep that value; callbacks ask the logic again at each call, so a figure that can change while a
 * window is open belongs in a callback. The callbacks are bound with the logic root as owner and
 * capture raw pointers to it or its controllers, which must still exist when a callback runs.
 * Where the logic root or a needed controller is null, the getters hand back a record with
 * defaults and empty callbacks instead of failing.
 */
#include "ui/data/GetUIData.h"

#include "data/config/FeatureConfigMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "events/logic/StarRankCtrl.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "play/PreloadCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

namespace {

// The text is looked up while the record is being built and stored as a finished string, so a
// record kept for later does not follow a change in the text table.
std::string Text(std::string_view key, const std::vector<std::string>& args = {}) {
    return TextConfigManager::Instance().GetText(key, args);
}

/// A dialog of fixed texts whose one button only closes it.
MessageDialogUIData OkDialog(std::string_view title, std::string_view content, bool ownClose) {
    std::vector<ButtonBaseInfo> buttons;
    buttons.push_back(GetUIData::GetButtonInfo(Text("Message_OK_Button"), nullptr));
    // The trailing null is the record's CloseAction: a dialog made here tells nobody that it was
    // closed.
    return GetUIData::GetMessageUIData(Text(title), Text(content), ownClose, std::move(buttons), nullptr);
}

/// A dialog whose first button acts and whose second only closes it.
MessageDialogUIData ActOrCancelDialog(std::string_view title, std::string_view content, std::string_view actLabel,
                                      Action<> act) {
    std::vector<ButtonBaseInfo> buttons;
    // The acting button goes in first because the position in the list is what sets it apart from
    // Cancel; the record has no other mark for it.
    buttons.push_back(GetUIData::GetButtonInfo(Text(actLabel), std::move(act)));
    buttons.push_back(GetUIData::GetButtonInfo(Text("Message_Cancel_Button"), nullptr));
    return GetUIData::GetMessageUIData(Text(title), Text(content), true, std::move(buttons), nullptr);
}

/// The collection windows' getters, use operations and unlock marks on the property store, and the once-only help.
void FillCollectionQueries(CollectionSharedUIData& record, GameCtrl* game) {
    // The controller is looked up once, and the callbacks below capture the pointer found here, so
    // a controller created later is not picked up by a record built earlier.
    PlayerPropertyCtrl* store = game ? game->PlayerProperty() : nullptr;
    // Without a store nothing is bound, not even the two help callbacks at the end, which need
    // only the game.
    if (!store) {
        return;
    }
    // The true is the flag that GetGameStuckUIData's query calls includeTemp. The draw-card, shop
    // and stuck records pass it for coins too, so the windows agree on the balance; changing it in
    // one place would make them differ.
    record.GetCoinCount = {game, [store] { return store->GetItemCount(ItemHelper::Coin, true); }};
    record.GetAllOwnCardDeckDatas = {game, [store] { return store->GetAllOwnCardDeckDatas(); }};
    record.GetOwnCardDeckDataById = {game, [store](int id) { return store->GetOwnCardDeckDataById(id); }};
    record.GetAllCardBackDatas = {game, [store] { return store->GetAllCardBackDatas(); }};
    record.GetCardBackDataById = {game, [store](int id) { return store->GetCardBackDataById(id); }};
    record.GetCurBackgroundId = {game, [store] { return store->GetCurBackgroundId(); }};
    record.GetAllBackgroundDatas = {game, [store] { return store->GetAllBackgroundDatas(); }};
    record.GetBackgroundDataById = {game, [store](int id) { return store->GetBackgroundDataById(id); }};
    // The use operations hand the store's own result back to the window. Decks and backs are
    // passed as whole records, a background by its id alone.
    record.UseCardDeck = {game, [store](const OwnCardDeckData& deck) { return store->UseCardDeck(deck); }};
    record.UnuseCardDeck = {game, [store](const OwnCardDeckData& deck) { return store->UnuseCardDeck(deck); }};
    record.UseCardBack = {game, [store](const CardBackData& back) { return store->UseCardBack(back); }};
    record.UseBackground = {game, [store](int id) { return store->UseBackground(id); }};
    record.CurUnCompleteAniFace = {game, [store] { return store->CurUnCompleteAniFace(); }};
    record.CurUnCompleteAniBack = {game, [store] { return store->CurUnCompleteAniBack(); }};
    record.UnlockFaceAni = {game, [store] { store->UnlockFaceAni(); }};
    record.UnlockBackAni = {game, [store] { store->UnlockBackAni(); }};
    // The check and the mark below must name the same one-off event. If they differed, marking the
    // help as shown would not change what the check reports.
    record.checkTriggeredOneOffShowCollectionHelp = {
        game, [game] { return game->OneOffCheckTriggered(OneOffEventType::GuideShowBackpackHelp); }};
    record.setTriggedOneOffShowCollectionHelp = {
        game, [game] { game->OneOffTriggerEvent(OneOffEventType::GuideShowBackpackHelp, true); }};
}

} // namespace

// The parameters are taken by value and moved on, so a caller that passes a temporary text or a
// moved action pays for no extra copy.
ButtonBaseInfo GetUIData::GetButtonInfo(std::string showInfo, Action<> callback) {
    return {std::move(showInfo), std::move(callback)};
}

// The message getters here end in this function, directly or through the two dialog helpers, so a
// new field of the record needs its value set in this one place. Button order is kept as given.
MessageDialogUIData GetUIData::GetMessageUIData(std::string titleInfo, std::string contentInfo, bool ownCloseButton,
                                                std::vector<ButtonBaseInfo> buttonInfo, Action<> closeAction) {
    MessageDialogUIData record;
    record.TitleInfo = std::move(titleInfo);
    record.ContentInfo = std::move(contentInfo);
    record.OwnCloseButton = ownCloseButton;
    record.ButtonInfo = std::move(buttonInfo);
    record.CloseAction = std::move(closeAction);
    return record;
}

MessageDialogUIData GetUIData::GetDailyChallengeMonthTipUIData() const {
    return OkDialog("Message_DailyChallengeMonthTip_Title", "Message_DailyChallengeMonthTip_Content", true);
}

MessageDialogUIData GetUIData::GetDailyChallengeQuestionTipUIData() const {
    return OkDialog("Message_DailyChallengeQuestionTip_Title", "Message_DailyChallengeQuestionTip_Content", true);
}

// An empty callback would give the Quit button the same null action as Cancel, and both would then
// only close the dialog.
MessageDialogUIData GetUIData::GetQuitGameUIData(Action<> clickCallback) const {
    return ActOrCancelDialog("Message_QuitGame_Title", "Message_QuitGame_Content", "Message_QuitGame_Quit_Button",
                             std::move(clickCallback));
}

MessageDialogUIData GetUIData::GetNetErrorUIData() const {
    return OkDialog("Message_NoInternet_Title", "Message_NoInternet_Content", true);
}

// The record offers no close button of its own here, so OK is the one way out that it provides.
MessageDialogUIData GetUIData::GetSupportErrorUIData() const {
    return OkDialog("Message_Support_Title", "Message_SupportError_Content", false);
}

MessageDialogUIData GetUIData::GetSupportClaimedUIData(const std::string& claimTimeInfo) const {
    MessageDialogUIData record = OkDialog("Message_Support_Title", "Message_SupportClaimed_Content", false);
    // OkDialog takes no text arguments, so the content it resolved lacks the claim time. The same
    // key is resolved again with the time filled in and replaces it, while the title, the button
    // and the close setting stay.
    record.ContentInfo = Text("Message_SupportClaimed_Content", {claimTimeInfo});
    return record;
}

MessageDialogUIData GetUIData::GetRestoreConfirmUIData(Action<> rvFinishCallback) const {
    std::vector<ButtonBaseInfo> buttons;
    // This has the layout of ActOrCancelDialog with the plain OK text as the acting label. The
    // callback runs from this button; Cancel carries none.
    buttons.push_back(GetButtonInfo(Text("Message_OK_Button"), std::move(rvFinishCallback)));
    buttons.push_back(GetButtonInfo(Text("Message_Cancel_Button"), nullptr));
    return GetMessageUIData(Text("Message_RestoreConfirm_Title"), Text("Message_RestoreConfirm_Content"), true,
                            std::move(buttons), nullptr);
}

MessageDialogUIData GetUIData::GetRestoreCompleteUIData() const {
    return OkDialog("Claim_Title_3", "Claim_Title_3", true);
}

MessageDialogUIData GetUIData::GetRestoreFailedUIData() const {
    return OkDialog("Message_RestoreFailed_Title", "Message_RestoreFailed_Content", true);
}

MessageDialogUIData GetUIData::GetPurchaseFailedUIData() const {
    return OkDialog("Message_PurchaseFailed_Title", "Message_PurchaseFailed_Content", true);
}

MessageDialogUIData GetUIData::GetDailyPuzzleLockedUIData() const {
    return OkDialog("Message_DailyPuzzleLocked_Title", "Message_DailyPuzzleLocked_Content", true);
}

NotEnoughCoinsUIData GetUIData::GetNotEnoughCoinUIData(RVAdsSourceType commonRvAdsSourceType) {
    NotEnoughCoinsUIData record;
    // The reward is copied from the configuration now, so the number the window shows stays fixed
    // for the life of the record.
    record.RewardNumber = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RVAds_Reward);
    record.CommonRvAdsSourceType = commonRvAdsSourceType;
    return record;
}

MessageDialogUIData GetUIData::GetRVFailMessage(const RvLoadFailUIData& record) {
    std::vector<ButtonBaseInfo> buttons;
    // The action is copied, not moved, because the caller's record is const and keeps its own
    // okCallback.
    buttons.push_back(GetButtonInfo(Text("Message_OK_Button"), record.okCallback));
    return GetMessageUIData(Text("RV_failed_Title"), Text("RV_failed_des"), true, std::move(buttons), nullptr);
}

MessageDialogUIData GetUIData::GetScoreDescMessage(const ScoreDescUIData& /*record*/) {
    return OkDialog("Message_ScoreDesc_Title", "Message_ScoreDesc_Content", true);
}

// The one message getter here that sets a CloseAction. The rating action belongs to the button and
// the close action to the dialog as a whole, so the two must not be swapped.
MessageDialogUIData GetUIData::GetRateUsMessageUIData(Action<> rateUsAction, Action<> closeAction) const {
    std::vector<ButtonBaseInfo> buttons;
    buttons.push_back(GetButtonInfo(Text("Message_RateUs_Rate_Button"), std::move(rateUsAction)));
    return GetMessageUIData(Text("Message_RateUs_Title"), Text("Message_RateUs_Content"), true, std::move(buttons),
                            std::move(closeAction));
}

NavigationUIData GetUIData::GetNavigationUIData() const {
    NavigationUIData record;
    if (!gameCtrl) {
        return record;
    }
    // The pointer is copied to a local so that the lambdas capture it by value. Using the member
    // directly would capture this, and the callbacks would dangle once a short-lived builder was
    // gone.
    GameCtrl* game = gameCtrl;
    // The controller is looked up at each call, unlike in the collection records, so one that
    // appears or goes away later is noticed. While it is null, the && stops before the call and
    // the answer is false.
    record.CanDrawCard = {game, [game] { return game->PlayerProperty() && game->PlayerProperty()->CanDrawCard(); }};
    record.IsDrawCardRedPointUnlocked = {
        game, [game] { return game->PlayerProperty() && game->PlayerProperty()->IsDrawCardRedPointUnlocked(); }};
    record.IsDailyChallengeUnlocked = {
        game, [game] { return game->DailyChallenge() && game->DailyChallenge()->IsDailyChallengeUnlocked(); }};
    record.IsDailyChallengeRedPointUnlocked = {
        game, [game] { return game->DailyChallenge() && game->DailyChallenge()->IsDailyChallengeRedPointUnlocked(); }};
    record.IsDailyChallengeCurDayHaveUnsolvedLevel = {
        game,
        [game] { return game->DailyChallenge() && game->DailyChallenge()->IsDailyChallengeCurDayHaveUnsolvedLevel(); }};
    // The return type is spelled out so that the window gets a pointer to const and can only read
    // the day. It is null while there is no daily challenge controller, so the caller has to test
    // it.
    record.GetCurrentDayData = {game, [game](int year, int month, int day) -> const DailyChallengeDayData* {
                                    return game->DailyChallenge() ? game->DailyChallenge()->GetDayData(year, month, day)
                                                                  : nullptr;
                                }};
    return record;
}

CollectionUIData GetUIData::GetCollectionUIData() const {
    CollectionUIData record;
    FillCollectionQueries(record, gameCtrl);
    // FillCollectionQueries returns nothing, so the store has to be checked again before this
    // window's one extra getter is bound.
    if (PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
        // The lambda's deduced return type is a value, so the window receives its own configData
        // and not a reference into the result of GetBackgroundDataById.
        record.GetBackgroundConfig = {gameCtrl,
                                      [store](int id) { return store->GetBackgroundDataById(id).configData; }};
    }
    return record;
}

CollectionInGameUIData GetUIData::GetCollectionInGameUIData() const {
    CollectionInGameUIData record;
    // The part shared with the collection window is bound first. It stops on the same missing
    // store as the check below, so a record without a store has neither the shared nor the in-game
    // callbacks.
    FillCollectionQueries(record, gameCtrl);
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!store) {
        return record;
    }
    GameCtrl* game = gameCtrl;
    // Named like plain data, but these two are callbacks: the back and the deck are asked for at
    // each call, so a change made while the window is open shows at the next read.
    record.cardBackConfig = {game, [store] { return store->GetCurUseBackSourceConfig(); }};
    record.cardFrontConfig = {game, [store] { return store->GetCurrentDeckConfig(); }};
    record.IsCardAniUnLock = {game, [store](int id) { return store->IsCardAniUnLock(id); }};
    record.GetAllChooseAnis = {game, [store] { return store->GetAllChooseAnis(); }};
    // Using and cancelling forward the id as it is, without consulting IsCardAniUnLock, so a
    // window that needs that check has to make it before calling.
    record.UseCardAni = {game, [store](int id) { store->UseCardAni(id); }};
    record.CancelCardAni = {game, [store](int id) { store->CancelCardAni(id); }};
    record.GetCurrentUseCardDeckId = {game, [store] { return store->GetCurrentUseCardDeckId(); }};
    record.GetCurrentUseCardBackId = {game, [store] { return store->GetCurrentUseCardBackId(); }};
    record.ClearNewCardAni = {game, [store] { store->ClearNewCardAni(); }};
    return record;
}

CardDeckDetailUIData GetUIData::GetCardDeckDetailUIData() const {
    CardDeckDetailUIData record;
    if (PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
        // The window gets a lookup by id and not a copied deck, so it can ask again after a deck
        // has changed.
        record.GetOwnCardDeckDataById = {gameCtrl, [store](int id) { return store->GetOwnCardDeckDataById(id); }};
    }
    return record;
}

ClaimUIData GetUIData::GetClaimUIData(ItemGotSourceType sourceType, std::vector<CommonRewardItemData> items) {
    ClaimUIData record;
    record.ClaimSourceType = sourceType;
    // The list is taken by value and moved, so a caller that still needs its items should pass a
    // copy.
    record.RewardItems = std::move(items);
    return record;
}

// The record is shared, and none of its callbacks capture it, so it forms no reference cycle with
// itself and is freed when its last holder lets go.
std::shared_ptr<HomeUIData> GetUIData::GetHomeUIData() const {
    auto record = std::make_shared<HomeUIData>();
    record->gameCtrl = gameCtrl;
    // The builder is a link to the logic and nothing more, so the record's calls keep a copy of it.
    const GetUIData builder = *this;
    // IsCanShowSaleBtn tests the logic root itself, so this can be bound ahead of the null check
    // below. It is asked at each call, so the sale button can follow a purchase or a newly
    // finished level.
    record->CanShowOnSale = {gameCtrl, [builder] { return builder.IsCanShowSaleBtn(); }};
    record->CanShowFreeCoin = true;
    record->LevelProgressText = Text("Homescreen_Level");
    record->LevelUpTipText = Text("LevelUp_tips");
    record->afterOpen = {gameCtrl, [builder] { builder.PreloadDataInHome(); }};
    GameCtrl* game = gameCtrl;
    // Past this point the root is dereferenced. A record returned here still has its texts, the
    // free-coin flag and the two callbacks that cope with a null root.
    if (!game) {
        return record;
    }
    // While levels remain, Home offers the highest level reached; once all are passed, it offers
    // the current one. With current 3 and highest 10 the result is 10 before the last pass and 3
    // after it.
    record->PlayLevelId = game->IsPassAllLevels() ? game->MainCurLevel() : game->MainMaxLevel();
    record->allFinishedLevelCount = game->AllFinishedLevelCount();
    record->miniGamePuzzleCtrl = game->MiniGamePuzzle();
    record->IsHomeRVUnolck = {game, [game] { return game->IsHomeRVUnlock(); }};
    record->CanPlayHomeRewardAd = {game, [game] { return game->IsCanPlayHomeRewardAd(); }};
    record->GetRVCoinCount = {game, [game] { return game->GetRewardVideoCoin(); }};
    record->GetPlayerLevel = {game, [game] { return game->GetUserLevel(); }};
    // Each controller is tested on its own from here on, so a missing one leaves only its own
    // fields at their defaults and the rest of Home still works.
    if (PlayerInfoCtrl* info = game->PlayerInfo()) {
        record->GetCurWinStreak = {game, [info] { return info->GetCurWinStreak(); }};
        record->JustPassLevelViewRefresed = {game, [info] { info->JustPassLevelViewRefreshed(); }};
    }
    if (PlayerPropertyCtrl* store = game->PlayerProperty()) {
        record->GetItemCount = {game,
                                [store](int itemId, bool isAddTemp) { return store->GetItemCount(itemId, isAddTemp); }};
        // The source goes along with the item and the count, so the store is told where the items
        // came from. The lambda returns nothing, so the window has to read the count again to see
        // the effect.
        record->AddItem = {game, [store](int itemId, int count, ItemGotSourceType source, bool isAddTemp) {
                               store->AddItem(itemId, count, source, isAddTemp);
                           }};
        record->CheckRedPointInCollectionBtn = {game, [store] { return store->CheckUnCompleteAniFaceOrFace(); }};
    }
    if (BetProgressCtrl* bet = game->BetProgress()) {
        record->betSaveData = bet->SaveData();
        // Read once, while the event state below is asked at each call. After a reward is claimed
        // the flag keeps its old value until a new record is built.
        record->hasUnclaimedReward = bet->CheckHasUnclaimedReward();
        record->CheckBetEventState = {game, [bet] { return bet->CheckEventState(); }};
        record->EnterBetNewEventState = {game, [bet](BetEventState state) { bet->EnterNewEventState(state); }};
    }
    if (StarRankCtrl* rank = game->StarRank()) {
        record->getStarRankState = {game, [rank] { return rank->GetStarRankState(); }};
        record->getStarRankLeftTime = {game, [rank] { return rank->GetStarRankLeftTime(); }};
        record->getStarRankOpenLeftTime = {game, [rank] { return rank->GetStarRankOpenLeftTime(); }};
        // This goes through a call that processes settlement as well as returning the rank, so
        // treat it as one that may change state and do not add calls as if it were a plain getter.
        record->getStarRankRank = {game, [rank] { return rank->ProcessSettlementAndGetStarRank(); }};
        record->getStarRankOldRanks = {game, [rank] { return rank->GetOldRanks(); }};
        // Bound to the end of the entry animation, so the old ranks offered by the callback above
        // should be read before this one runs.
        record->onEntryPointAnimOver = {game, [rank] { rank->CleanEntryPointOldState(); }};
        // The record wants a float, so the cast is explicit. Whole seconds stay exact up to
        // 16,777,216, about 194 days; longer waits are rounded.
        record->getNextOpenCheckEarliestSeconds = {
            game, [rank] { return static_cast<float>(rank->GetNextOpenCheckEarliestSeconds()); }};
    }
    return record;
}

void GetUIData::PreloadDataInHome() const {
    // Both the root and its preloader may be null, in which case nothing is preloaded and Home
    // opens all the same. GetHomeUIData relies on this when it binds afterOpen without a check.
    if (PreloadCtrl* preload = gameCtrl ? gameCtrl->Preload() : nullptr) {
        preload->Preload(PreloadType::Home);
    }
}

WaitDialogUIData GetUIData::GetWaitUIForMask(std::string content) {
    WaitDialogUIData record;
    record.WaitUIType = WaitUIType::Wait;
    // With no close button the player cannot dismiss the mask from the record's own controls, so
    // whoever opens it has to take it down.
    record.IsHasCloseBtn = false;
    record.Content = std::move(content);
    return record;
}

HelpContentUIData GetUIData::GetHelpContentUIData(HelpContentType infoType, int pageIndex,
                                                  ShowHelpContentType showType) {
    return HelpContentUIData::Make(infoType, pageIndex, showType);
}

// Fills in the facts of the offer: stock, price, balance and mode. The actions and the video,
// new-deal and replay flags keep their defaults and are left to the opener.
GameStuckUIData GetUIData::GetGameStuckUIData(SolitaireMode gameMode, bool isOnlyRvOption) const {
    GameStuckUIData record;
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // One magic stick is enough. Without a store the answer is false, and so is the coin check
    // below, so neither way of paying is offered on a guess.
    record.isByInventory = store && store->GetItemCount(ItemHelper::MagicStick, true) > 0;
    record.goldCost = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MagicStick_Cost);
    // The price is scaled before it is compared with the balance. With a configured cost of 100,
    // bet times of 3 and 250 coins, the cost becomes 300 and the coins do not cover it; comparing
    // first would have said they did.
    if (gameMode == SolitaireMode::Bet && gameCtrl && gameCtrl->BetProgress()) {
        record.goldCost *= gameCtrl->BetProgress()->GetBetTimes();
    }
    // An exact balance counts as enough: 300 coins cover a cost of 300.
    record.isGoldEnought = store && store->GetItemCount(ItemHelper::Coin, true) >= record.goldCost;
    record.gameMode = gameMode;
    record.isOnlyRvOption = isOnlyRvOption;
    // Depends on main-level progress alone, whatever mode the stuck level is in. GetSettingUIData
    // additionally requires Main mode for its flag of the same name.
    record.isTutorialLevel = gameCtrl && gameCtrl->MainMaxLevel() == 1;
    if (store) {
        record.GetItemCount = {
            gameCtrl, [store](int itemId, bool includeTemp) { return store->GetItemCount(itemId, includeTemp); }};
    }
    // The check only logs. The record is still returned as filled above, and with isOnlyRvOption
    // set any mode passes without a message.
    if (!isOnlyRvOption && gameMode != SolitaireMode::Main && gameMode != SolitaireMode::DailyChallenge &&
        gameMode != SolitaireMode::Bet) {
        Log::Error("error in GetUIData GetGameStuckUIData");
    }
    return record;
}

TermsNoticeUIData GetUIData::GetTermsNoticeUI() const {
    TermsNoticeUIData record;
    // Without the logic root the address keeps its default, so the window must be ready to have
    // none.
    if (gameCtrl) {
        record.PrivateUrl = gameCtrl->GetPrivateUrl();
    }
    return record;
}

// The counterpart of the mask: this one carries the callback for the video's status and the place
// the video was asked from, and it can be closed by the player.
WaitDialogUIData GetUIData::GetWaitUIForPlayRV(Action<HiRewardVideoStatus> actionCallBack, RVAdsSourceType viewType) {
    WaitDialogUIData record;
    record.WaitUIType = WaitUIType::PlayRV;
    record.RvCallBack = std::move(actionCallBack);
    record.ViewType = viewType;
    record.IsHasCloseBtn = true;
    return record;
}

RateUsUIData GetUIData::GetRateUsUIData() const {
    RateUsUIData record;
    // On any other channel the address stays at its default while the star threshold below is
    // still set, so a high rating alone does not mean there is a page to open.
    switch (PlatformManager::GetSDKType()) {
    case DistChannel::Google:
        record.RateUsUrl = FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::RateUs_GoogleUrl);
        break;
    case DistChannel::Apple:
        record.RateUsUrl = FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::RateUs_AppleUrl);
        break;
    default: break;
    }
    record.CanRateUsStarNumber = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RateUs_CanJumpStars);
    // One report for every rating window: how it closed and with how many stars.
    static const Action<RateUsCloseType, int> reportClose = [](RateUsCloseType type, int stars) {
        // The shared action captures nothing and finds the logic root when it runs, so it depends
        // on no particular builder. If the root is gone by then, the report is dropped.
        if (GameCtrl* logic = GameCtrl::Instance()) {
            logic->LogController().RateUs(type, stars);
        }
    };
    record.CloseAction = reportClose;
    return record;
}

FreeCoinsUIData GetUIData::GetFreeCoinsUIData(int rewardNumber, RVAdsSourceType adsType) {
    FreeCoinsUIData record;
    // Only the amount and the source are set. The start node and the watch, fly and close actions
    // stay empty until they are filled in elsewhere, so this record alone cannot start a video.
    record.CoinCount = rewardNumber;
    record.sourceType = adsType;
    return record;
}

UpdateNoticeUIData GetUIData::GetUpdateNoticeUIData(std::string titleInfo, std::string contentInfo,
                                                    std::vector<ButtonBaseInfo> buttonInfo) {
    UpdateNoticeUIData record;
    record.TitleInfo = std::move(titleInfo);
    record.ContentInfo = std::move(contentInfo);
    record.ButtonInfo = std::move(buttonInfo);
    return record;
}

OptoutUIData GetUIData::GetOptoutUIData() const {
    return {Text("Optout_iOS_Content")};
}

PromotionTimeLimitPackUIData GetUIData::GetPromotionTimeLimitPackUIData(IAPType iapType) {
    PromotionTimeLimitPackUIData record;
    // Any type other than DoublePackage becomes Starter, so the window sees one of two packs. A
    // third pack would need its own case here or it would be shown as the starter pack.
    record.packType = iapType == IAPType::DoublePackage ? IAPType::DoublePackage : IAPType::Starter;
    return record;
}

DrawCardUIData GetUIData::GetDrawCardUIData() const {
    DrawCardUIData record;
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // The record's callbacks all need the store except those for other windows, which this getter
    // does not bind in any case; without a store the whole record stays empty.
    if (!store) {
        return record;
    }
    GameCtrl* owner = gameCtrl;
    record.GetCurrentDrawCardData = {owner, [store] { return store->GetCurrentDrawCardData(); }};
    record.GetCurrentDrawCardCost = {owner, [store] { return store->GetCurrentDrawCardCost(); }};
    // The store works with plain ints for cards, so the id is cast to PokerCardId on the way out
    // and back to int in the draw lambda below. Both casts keep the number as it is.
    record.GetCurrentDrawCardId = {owner, [store] { return static_cast<PokerCardId>(store->GetCurrentDrawCardId()); }};
    record.GetOwnCoinCount = {owner, [store] { return store->GetItemCount(ItemHelper::Coin, true); }};
    // One lambda serves the normal and the guided draw, so the two cannot drift apart in how they
    // reach the store. The cost comes from the window, which should pass the figure it got from
    // GetCurrentDrawCardCost.
    const auto draw = [store](int deck, PokerCardId card, int cost) {
        return store->DrawCard(deck, static_cast<int>(card), cost);
    };
    record.DrawCard = {owner, draw};
    record.DrawCardByGuide = {owner, draw};
    record.CanDrawCard = {owner, [store] { return store->CanDrawCard(); }};
    // The shop, settings, tip, navigation-lock and guide callbacks are still empty at this point
    // and have to be bound by the caller.
    return record;
}

ShopUIData GetUIData::GetShopUIData() const {
    ShopUIData record;
    GameCtrl* game = gameCtrl;
    if (!game) {
        return record;
    }
    // The shop is looked up at each call and may be null, which gives an empty map. The result is
    // a map by value, so the window holds a snapshot and has to call again after a purchase.
    record.RefreshPurchasedData = {game, [game] {
                                       ShopCtrl* shop = game->Shop();
                                       return shop ? shop->GetPurchasedDict() : std::map<int, int>{};
                                   }};
    record.getAllShopItems = {game, [game] {
                                  ShopCtrl* shop = game->Shop();
                                  // Both branches need one common type, so the empty case spells
                                  // out the full map type.
                                  return shop ? shop->GetAllShopItemData()
                                              : std::map<SHOPITEMTYPE, std::vector<ShopItemData>>{};
                              }};
    PlayerPropertyCtrl* property = game->PlayerProperty();
    // A plain number taken now: coins bought while the shop is open do not show in it, unlike in
    // the two callbacks above.
    record.coinNum = property ? property->GetItemCount(ItemHelper::Coin, true) : 0;
    return record;
}

PersonalUIData GetUIData::GetPersonalUIData() const {
    PersonalUIData record;
    GameCtrl* logic = gameCtrl;
    if (!logic) {
        return record;
    }
    // The window reads every figure through the logic root's own statistics.
    const auto perDraw = [logic](int (GameCtrl::*get)(bool) const) -> Callback<int(bool)> {
        // The pointer to member picks the statistic and the bool is passed on as draw1, so each
        // figure can be read separately for the two draw modes. A new statistic fits only if it is
        // a const method of GameCtrl that takes a bool and returns an int.
        return {logic, [logic, get](bool draw1) { return (logic->*get)(draw1); }};
    };
    record.getGamePlayedTimes = perDraw(&GameCtrl::GetGamePlayedTimes);
    record.getGameFailTimes = perDraw(&GameCtrl::GetGameFailTimes);
    record.getGameWinTimes = perDraw(&GameCtrl::GetGameWinTimes);
    record.getHighScore = perDraw(&GameCtrl::GetHighScore);
    record.getBestTime = perDraw(&GameCtrl::GetBestTime);
    record.getFewestSteps = perDraw(&GameCtrl::GetFewestSteps);
    // This and the callbacks below take no draw flag: they give one value for the player, not one
    // for each draw mode.
    record.getLongestWinSteak = {logic, [logic] { return logic->GetLongestWinSteak(); }};
    record.getUserLevel = {logic, [logic] { return logic->GetUserLevel(); }};
    record.getNickName = {logic, [logic] { return logic->GetUserNickName(); }};
    record.getHeadID = {logic, [logic] { return logic->GetUserHeadID(); }};
    return record;
}

SettingUIData GetUIData::GetSettingUIData(bool /*currentShowHome*/) const {
    SettingUIData record;
    // None stands both for being outside a level and for having no logic root, so in either case
    // the quit entry is shown.
    const SolitaireMode mode = gameCtrl ? gameCtrl->CurGameMode() : SolitaireMode::None;
    record.gameMode = mode;
    // The mode test matters because MainMaxLevel stays 1 while a new player is in another mode,
    // and such a game is not the tutorial.
    record.isTutorialLevel = mode == SolitaireMode::Main && gameCtrl && gameCtrl->MainMaxLevel() == 1;
    // The desktop quits like a phone that has a back key.
    record.ShowQuitGame = mode == SolitaireMode::None;
    // Without the logic root the toggle reads Close, so the window does not claim that
    // notifications are on.
    record.NotificationsState =
        gameCtrl && gameCtrl->NotificationState() ? SettingToggleState::Open : SettingToggleState::Close;
    // Only Apple has its own entry; every other channel, not just Google, shows the Google
    // version.
    record.VersionInfo = FeatureConfigMgr::GetValueByKey<std::string>(
        PlatformManager::GetSDKType() == DistChannel::Apple ? FeatureConfigEnum::AppConfig_VersionApple
                                                            : FeatureConfigEnum::AppConfig_VersionGoogle);
    record.otaState = FeatureConfigOtaMgr::Instance().GetCurrentOtaStateData();
    return record;
}

VersionUpgradeTipInfo GetUIData::GetTestVersionUpgradeTipInfo() {
    VersionUpgradeTipInfo info;
    // Sample content in fixed English that bypasses the text table, so it looks the same whatever
    // texts are loaded.
    info.Title = "Update Message";
    // Eight copies of an 80-character sentence give a body of 640 characters, long enough to show
    // how the window copes with much text. The space that ends the sentence keeps the copies
    // apart.
    for (int line = 0; line < 8; ++line) {
        info.Content += "A new version of the game is ready, with new tanks, new fish and smoother play. ";
    }
    info.Button1Title = "Sure";
    info.UpdateButton1App = true;
    info.UpdateButton2App = true;
    return info;
}

ChapterUIData GetUIData::GetSelectLevelUIData() const {
    // The namespace is needed: the member of the same name hides the free function, so an
    // unqualified call would find only the member, which takes no argument, and would not compile.
    return gameCtrl ? Velmora::GetSelectLevelUIData(*gameCtrl) : ChapterUIData{};
}

void GetUIData::GetCalendarData(CalendarUIData& uiData) const {
    // The caller owns the record and this fills it in place. Without the logic root the three
    // level fields keep whatever the caller had in them.
    if (gameCtrl) {
        uiData.isPassAllLevels = gameCtrl->IsPassAllLevels();
        uiData.curMainLevel = gameCtrl->MainCurLevel();
        uiData.maxMainLeve = gameCtrl->MainMaxLevel();
    }
    // Set outside the null check, so both costs become 0 even when nothing else is filled,
    // replacing any value the caller put there before.
    uiData.MedalCostForBrozonTrophy = 0;
    uiData.MedalCostForSilverTrophy = 0;
}

DailyChallengeUIData GetUIData::GetDailyChallengeUIData() const {
    DailyChallengeUIData record;
    DailyChallengeCtrl* calendar = gameCtrl ? gameCtrl->DailyChallenge() : nullptr;
    if (!calendar) {
        return record;
    }
    GameCtrl* game = gameCtrl;
    // Both days are fixed when the record is built. If midnight passes while the calendar is open,
    // currentDay still names the earlier day, while the callbacks below ask the calendar afresh.
    record.registerDay = calendar->GetRegisterDay();
    record.currentDay = calendar->GetCurrentDay();
    record.GetMonthData = {game, [calendar](int year, int month) { return calendar->GetMonthData(year, month); }};
    record.GetPerMonthData = {
        game, [calendar](const DailyChallengeMonthData& month) { return calendar->GetPerMonthData(month); }};
    record.GetNextMonthData = {
        game, [calendar](const DailyChallengeMonthData& month) { return calendar->GetNextMonthData(month); }};
    record.GetDayData = {game,
                         [calendar](int year, int month, int day) { return calendar->GetDayData(year, month, day); }};
    // The window passes a pointer to a mutable day and the calendar works on that object, so it
    // must point to a live day and not to a copy that is about to go away.
    record.OnLevelPass_BD = {game, [calendar](DailyChallengeDayData* day) { calendar->OnLevelPass(day); }};
    record.RefreshAndSaveViewDisplayDayData = {
        game, [calendar](DailyChallengeDayData* day) { calendar->RefreshAndSaveViewDisplayDayData(day); }};
    record.IsTodayFirstEnter = {game, [calendar] { return calendar->IsTodayFirstEnter(); }};
    record.EnterDailyChallenge = {game, [calendar] { calendar->EnterDailyChallenge(); }};
    // As with the collection help, the check and the mark share one event. The event is separate
    // from the collection's, so seeing one help does not use up the other.
    record.checkTriggeredOneOffShowDCHelp = {
        game, [game] { return game->OneOffCheckTriggered(OneOffEventType::GuideShowDailyChallengeHelp); }};
    record.setTriggedOneOffShowDCHelp = {
        game, [game] { game->OneOffTriggerEvent(OneOffEventType::GuideShowDailyChallengeHelp, true); }};
    return record;
}

RankListUIData GetUIData::GetDRankListUIData() const {
    RankListUIData record;
    GameCtrl* game = gameCtrl;
    StarRankCtrl* rank = game ? game->StarRank() : nullptr;
    if (!rank) {
        return record;
    }
    record.GetRankListUIData = {game, [rank] { return rank->GetUserRankData(); }};
    // The end time and the player's own stars are taken once, while the list above them is fetched
    // at each call. A list refreshed in an open window can therefore show a newer star count than
    // starNum.
    record.endTimePoint = rank->GetEndTimePoint();
    record.starNum = rank->GetSelfStarNum();
    record.getUserName = {game, [game] { return game->GetUserNickName(); }};
    record.getUserHeadID = {game, [game] { return game->GetUserHeadID(); }};
    // The backup is bound to the end of the rank-change animation and not run here, so building a
    // record does not by itself ask for one.
    record.onChangeAnimComplete = {game, [rank] { rank->BackupRankInfo(); }};
    return record;
}

BetMapUIData GetUIData::GetBetMapUIData() const {
    // Qualified for the same reason as in GetSelectLevelUIData; without the logic root an empty
    // map record is returned.
    return gameCtrl ? Velmora::GetBetMapUIData(*gameCtrl) : BetMapUIData{};
}

bool GetUIData::IsCanShowSaleBtn() const {
    // The null test has to come first because HasNoAds is called on the root. A player who already
    // has no ads gets no sale button, however many levels are finished.
    if (!gameCtrl || gameCtrl->HasNoAds()) {
        return false;
    }
    // The threshold itself counts: with an unlock value of 5, four finished levels give false and
    // five give true.
    return gameCtrl->AllFinishedLevelCount() >=
           FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarterPack_UnlockDeal);
}

} // namespace Velmora
