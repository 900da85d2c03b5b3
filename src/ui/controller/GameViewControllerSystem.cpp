/*
 * Opens system windows such as the terms notice, message boxes, the rating, notification and
 * update prompts, and tips. An opener typically fills a data record, puts callbacks in it and
 * hands it to ShowView under the window's enum value; the player's choice comes back later through
 * those callbacks. Fixed messages get their records from Records() or GetUIData, while the one-
 * and two-option openers build theirs from plain arguments. Lasting state sits in the game logic
 * behind gameCtrl, which the callbacks test again when they run, not only when the window opens.
 */
#include <algorithm>
#include <cctype>

#include "assets/localization/TextLocalizaionMgr.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/CommonrewardItemUI.h"
#include "play/GameCtrl.h"
#include "play/PreloadCtrl.h"
#include "services/logic/GDPRCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/UrlOpener.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/AutoCompleteConfirmUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/PromptUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/SystemUIData.h"
#include "ui/data/UpdateNoticeUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

bool GameViewController::IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   // The cast matters for non-ASCII bytes: where char is signed they are negative,
                   // and std::tolower is undefined for negative values other than EOF.
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return (startsWith("http://") || startsWith("https://")) && IsOpenableUrl(url);
}

namespace {

// The consent record: accepting the notice is marked once with its funnel step, which the notice reports as it
// closes, so a later start finds it given.
constexpr NewbieStep kConsentStep = NewbieStep::guide_close_gdpr;

// The stored consent; saves from before it was kept count the notice's closing step as consent too.
bool ConsentGiven(const GameCtrl& game) {
    // Any stored state other than NotSet settles the answer; the one-off step is looked up only
    // when nothing has been stored.
    if (game.GetGDPRPrivacyState() != GDPRPrivacyState::NotSet) {
        return true;
    }
    return game.OneOffCheckNewbieStepTriggered(EnumName(kConsentStep));
}

} // namespace

// Returns what the opener reports, and false when the address is refused or no opener service
// exists. It uses no controller instance, so callbacks that capture nothing can call it.
bool GameViewController::OpenWebAddress(const std::string& url) {
    if (!IsWebAddress(url)) {
        // An empty address is refused without a warning; ShowRateUs passes one when the channel
        // has no rating address.
        if (!url.empty()) {
            Log::Warning("[GameViewController]: not a web address, left unopened: " + url);
        }
        return false;
    }
    UrlOpener* opener = Services().opener.get();
    return opener && opener->Open(url);
}

// Runs next at once when there is no game logic, when the notice is not required or when consent
// is already known. Otherwise next waits in the record until the notice finishes.
void GameViewController::ShowTermsNoticeUI(Action<> next) {
    if (!gameCtrl || !gameCtrl->IsOpenGdpr() || ConsentGiven(*gameCtrl)) {
        next();
        return;
    }
    TermsNoticeUIData record = Records().GetTermsNoticeUI();
    record.FinishCallback = {this, [this, next] {
                                 if (gameCtrl) {
                                     // Consent is stored and its step logged before next runs, so
                                     // whatever next starts already finds the consent. With Accept
                                     // stored, a later call here goes straight to next.
                                     gameCtrl->SetGDPRPrivacyState(GDPRPrivacyState::Accept);
                                     gameCtrl->LogController().LogNewbieStep(kConsentStep);
                                 }
                                 next();
                             }};
    // The callback keeps its own copy of the address, because record is a local that no longer
    // exists when the link is tapped.
    record.ServiceCallback = [url = record.PrivateUrl] { OpenWebAddress(url); };
    ShowView(GameViewConfigEnum::TermsNotice, record);
}

void GameViewController::ShowMessageUIWithSingleOption(std::string title, std::string content, bool withClose,
                                                       std::string label, Action<> action) {
    MessageDialogUIData record;
    record.TitleInfo = std::move(title);
    record.ContentInfo = std::move(content);
    // The close button is a separate flag and not an entry in ButtonInfo, so withClose set to
    // false leaves the record with the labelled option alone.
    record.OwnCloseButton = withClose;
    record.ButtonInfo.push_back({std::move(label), std::move(action)});
    ShowView(GameViewConfigEnum::MessageUI, std::move(record));
}

// Options are stored in argument order: label1 with action1 becomes entry 0, label2 with action2
// entry 1. Swapping the two pairs at a call therefore swaps the entries, while each label keeps
// its own action.
void GameViewController::ShowMessageUIWithTwoOptions(std::string title, std::string content, bool withClose,
                                                     std::string label1, Action<> action1, std::string label2,
                                                     Action<> action2) {
    MessageDialogUIData record;
    record.TitleInfo = std::move(title);
    record.ContentInfo = std::move(content);
    record.OwnCloseButton = withClose;
    record.ButtonInfo.push_back({std::move(label1), std::move(action1)});
    record.ButtonInfo.push_back({std::move(label2), std::move(action2)});
    ShowView(GameViewConfigEnum::MessageUI, std::move(record));
}

// Quitting is the first option and carries okAction. Resuming is the second and has an empty
// action, since going back to the level needs no work here. No extra close button is requested.
void GameViewController::ShowLevelQuitConfirmUI(bool /*fromStuck*/, Action<> okAction) {
    const TextConfigManager& texts = TextConfigManager::Instance();
    ShowMessageUIWithTwoOptions(texts.GetText("TorvenGlist_Page_QuitGame_confirm_title"),
                                texts.GetText("TorvenGlist_Page_QuitGame_confirm_desc"), false,
                                texts.GetText("TorvenGlist_Page_QuitGame_confirm_btn_quit"), std::move(okAction),
                                texts.GetText("TorvenGlist_Page_QuitGame_confirm_btn_resume"), nullptr);
}

void GameViewController::ShowAutoCompleteConfirmUI(Action<> autoCompleteAction) {
    auto record = std::make_shared<AutoCompleteConfirmUIData>();
    // The caller's action runs first and the window is closed after it, so the action still finds
    // the confirmation open. An empty action is allowed and merely closes the window, as
    // cancelling does.
    record->okEventAction = {this, [this, autoCompleteAction] {
                                 if (autoCompleteAction) {
                                     autoCompleteAction();
                                 }
                                 CloseView(GameViewConfigEnum::AutoCompleteConfirmUI);
                             }};
    record->cancelEventAction = {this, [this] { CloseView(GameViewConfigEnum::AutoCompleteConfirmUI); }};
    ShowView(GameViewConfigEnum::AutoCompleteConfirmUI, record);
}

void GameViewController::ShowQuitGame() {
    ShowView(GameViewConfigEnum::MessageUI,
             Records().GetQuitGameUIData({this, [this] {
                                              Log::Info("quit game...");
                                              if (gameCtrl) {
                                                  // The pause is logged before the quit is requested,
                                                  // so the log controller gets its call while the
                                                  // engine is still running normally. Without game
                                                  // logic the quit goes ahead unlogged.
                                                  gameCtrl->LogController().OnAppPause(true);
                                              }
                                              Engine::Get().RequestQuit();
                                          }}));
}

bool GameViewController::IsCanShowRate() const {
    return gameCtrl && gameCtrl->CanShowRateUs();
}

// The result tells the caller whether the rating prompt was requested; false means that nothing
// was shown or marked.
bool GameViewController::TryShowRateUs() {
    if (!IsCanShowRate()) {
        return false;
    }
    ShowAndroidRate();
    return true;
}

// Repeats the check made by TryShowRateUs because it can also be called directly. The check also
// proves gameCtrl non-null for the lines below.
void GameViewController::ShowAndroidRate() {
    if (!IsCanShowRate()) {
        return;
    }
    // Marked before the window opens, so the showing counts whatever the player then chooses.
    // Calling ShowRateUs directly skips both the check and this mark.
    gameCtrl->MarkShowRate();
    ShowRateUs();
}

void GameViewController::ShowRateUs() {
    // Neither callback captures the controller. Each fetches the game logic when it runs, and
    // skips its log entry if there is none by then.
    const Action<> rate = [] {
        std::string url;
        switch (PlatformManager::GetSDKType()) {
        case DistChannel::Google:
            url = GameCtrl::GetValueByKey<std::string>(FeatureConfigEnum::RateUs_GoogleUrl);
            break;
        case DistChannel::Apple: url = GameCtrl::GetValueByKey<std::string>(FeatureConfigEnum::RateUs_AppleUrl); break;
        // Other channels leave url empty. OpenWebAddress then returns false quietly, and the
        // choice is still logged as rate below.
        default: break;
        }
        OpenWebAddress(url);
        if (GameCtrl* logic = GameCtrl::Instance()) {
            logic->LogController().RateUs(RateUsCloseType::rate, 0);
        }
    };
    const Action<> close = [] {
        if (GameCtrl* logic = GameCtrl::Instance()) {
            logic->LogController().RateUs(RateUsCloseType::close, 0);
        }
    };
    ShowRateUsByMessageUI(rate, close);
}

void GameViewController::ShowRateUsByMessageUI(Action<> rateAction, Action<> closeAction) {
    ShowView(GameViewConfigEnum::RateUsUI,
             Records().GetRateUsMessageUIData(std::move(rateAction), std::move(closeAction)));
}

void GameViewController::PreloadByType(PreloadType type) {
    // Without game logic or a preloader the request is dropped; it is not kept for a later try.
    if (PreloadCtrl* preload = gameCtrl ? gameCtrl->Preload() : nullptr) {
        preload->Preload(type);
    }
}

// Joins the pairs into a query string in their given order: {a, 1} and {b, 2} give a=1&b=2, and an
// empty list gives an empty string. Duplicate keys are all kept. Keys and values are encoded
// separately, before the separators are added, so the = and & written here stay distinct from the
// data.
std::string GameViewController::ArrayToUrlValuePair(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string joined;
    for (const auto& [key, value] : pairs) {
        // A non-empty string means that a pair has already been written. This holds even after a
        // pair of two empty strings, since that still adds the = sign.
        if (!joined.empty()) {
            joined += '&';
        }
        joined += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return joined;
}

void GameViewController::ShowNotificationNoticeUI() {
    NotificationNoticeUIData record = GetUIData::GetNotificationNoticeUIData();
    // The permission is read once, as the prompt opens, and the callback keeps returning that
    // value. ShowNotificationTutorialUI differs: its callback asks the system again on each call.
    const bool allowed = PlatformManager::CheckNotificationState();
    record.CurrentNeedAutoClose = [allowed] { return allowed; };
    record.ClickSureCallBack = {this, [this] {
                                    if (gameCtrl) {
                                        gameCtrl->SetNotificationState(true);
                                    }
                                }};
    // The prompt has no template in this game, so only the mark of its showing stays.
    ShowView(GameViewConfigEnum::NotificationNoticeUI, std::move(record));
    // The showing is marked as soon as ShowView returns, without waiting for an answer; only the
    // sure button turns the notification state on.
    if (gameCtrl) {
        gameCtrl->MardShowNotication();
    }
}

void GameViewController::ShowCommonTip(const std::string& text, Action<> finish) {
    ShowCommonTipByType(CommonTipType::Normal, text, std::move(finish));
}

// When there is no tip manager, the text is still logged but neither opened nor closed runs.
// Callers that must continue in that case need the overload with finish.
void GameViewController::ShowCommonTipByType(CommonTipType type, const std::string& text, Vec2 position, float duration,
                                             Action<> opened, Action<> closed) {
    Log::Info("[Tip]: " + text);
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->ShowTip(type, text, position, duration, std::move(opened), std::move(closed));
    }
}

void GameViewController::ShowCommonTipByType(CommonTipType type, const std::string& text, Action<> finish) {
    Log::Info("[Tip]: " + text);
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->ShowTip(type, text, std::move(finish));
    } else if (finish) {
        // With no manager to show the tip, finish runs at once, so a flow waiting for the tip to
        // end does not stall.
        finish();
    }
}

void GameViewController::HideCommonTip() {
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->HideTip(CommonTipHideType::InterruptByOperation);
    }
}

// ---- Information and error messages ----

void GameViewController::ShowDailyChallengeMonthTip() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetDailyChallengeMonthTipUIData());
}

void GameViewController::ShowDailyChallengeQuestionTip() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetDailyChallengeQuestionTipUIData());
}

// Returns true only when the error message was requested. On false, because the network is up or
// there is no game logic, close is neither kept nor run, so the caller has to carry on by itself.
bool GameViewController::ShowNetError(Action<> close) {
    if (gameCtrl == nullptr || gameCtrl->GetNetWorkState()) {
        return false;
    }
    MessageDialogUIData record = Records().GetNetErrorUIData();
    record.CloseAction = std::move(close);
    ShowView(GameViewConfigEnum::MessageUI, std::move(record));
    return true;
}

void GameViewController::ShowSupportError() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetSupportErrorUIData());
}

void GameViewController::ShowSupportClaimed(const std::string& claimTime) {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetSupportClaimedUIData(claimTime));
}

void GameViewController::ShowRestoreConfirm() {
    // This only asks the question; the restore starts from OnClickRestoreInShop, which the record
    // calls back.
    ShowView(GameViewConfigEnum::MessageUI,
             Records().GetRestoreConfirmUIData({this, &GameViewController::OnClickRestoreInShop}));
}

void GameViewController::ShowRestoreComplete() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetRestoreCompleteUIData());
}

void GameViewController::ShowRestoreFailed() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetRestoreFailedUIData());
}

void GameViewController::ShowPurchaseFailed() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetPurchaseFailedUIData());
}

void GameViewController::ShowDailyPuzzleLocked() {
    ShowView(GameViewConfigEnum::MessageUI, Records().GetDailyPuzzleLockedUIData());
}

void GameViewController::ShowScoreDescUI() {
    ShowView(GameViewConfigEnum::ScoreDescUI, GetUIData::GetScoreDescUIData());
}

BaseScoreData GameViewController::GetBaseScoreData() {
    BaseScoreData record;
    // Whoever shows this record gets the score description on click without having to know the
    // controller.
    record.ClickAction = {this, &GameViewController::ShowScoreDescUI};
    return record;
}

void GameViewController::ShowRVFail(Action<> okAction) {
    RvLoadFailUIData record = GetUIData::GetRVFailUIData();
    record.okCallback = std::move(okAction);
    ShowView(GameViewConfigEnum::RvLoadFailUI, std::move(record));
}

void GameViewController::ShowOptoutUI() {
    ShowView(GameViewConfigEnum::OptoutUI, Records().GetOptoutUIData());
}

void GameViewController::ShowHelpMenuUI() {
    HelpUIData record = GetUIData::GetHelpMenuUIData();
    // The menu opens no help page itself: the chosen content type and display type come back here
    // and are passed on unchanged to ShowHelpContentUI.
    record.OnClickShowHelpContent = {
        this, [this](HelpContentType type, ShowHelpContentType showType) { ShowHelpContentUI(type, showType); }};
    ShowView(GameViewConfigEnum::HelpMenuUI, std::move(record));
}

void GameViewController::ShowCommonArrowTip(const std::string& text, CommonTipArrowPositionType positionType,
                                            Node* parent, int layer, float duration, Action<> opened, Action<> closed) {
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->ShowArrowTip(text, positionType, parent, layer, duration, std::move(opened), std::move(closed));
    }
}

// ---- Notifications ----

void GameViewController::ShowNotificationTutorialUI() {
    NotificationTutorialUIData record = GetUIData::GetNotificationTutorialUIData();
    record.ClickSureCallBack = [] { PlatformManager::TryToNotificationSettings(); };
    // Asked afresh on each call, so a permission granted in the system settings while this window
    // is open is noticed.
    record.CurrentNeedAutoClose = [] { return PlatformManager::CheckNotificationState(); };
    // However it closes, the game's switch follows what the system now allows.
    record.CloseCallback = {this, [this] {
                                if (gameCtrl) {
                                    // The state is stored before the refresh is broadcast, so
                                    // settings views that read it again in response get the new
                                    // value.
                                    gameCtrl->SetNotificationState(PlatformManager::CheckNotificationState());
                                }
                                RefreshSettingUI();
                                return true;
                            }};
    ShowView(GameViewConfigEnum::NotificationTutorialUI, std::move(record));
}

// A refusal leads to the tutorial window, whose closing stores the system's actual permission and
// refreshes the settings again. For example, enable set to true but refused opens the tutorial,
// and the switch ends up on only if the system allows notifications by the time it closes.
void GameViewController::MenuTrySetInGameNotificationState(bool enable) {
    // The walk-through to the system's settings opens only when the logic refuses the switch.
    if (gameCtrl) {
        gameCtrl->SettingSetNotification(enable, {this, [this](bool accepted) {
                                                      if (!accepted) {
                                                          ShowNotificationTutorialUI();
                                                      }
                                                  }});
    }
    // Runs whether or not the switch was accepted, and even without game logic, so a settings view
    // can return to the stored state.
    RefreshSettingUI();
}

void GameViewController::RefreshSettingUI() {
    UIUtil::Broadcast("ui_mainmenu_refreshuidata");
}

// ---- The update notice ----

void GameViewController::ShowUpdateNotice() {
    const TextConfigManager& texts = TextConfigManager::Instance();
    UpdateNoticeUIData record = GetUIData::GetUpdateNoticeUIData(
        texts.GetText("UpdateNotice_Title"), texts.GetText("UpdateNotice_Content"),
        {{texts.GetText("UpdateNotice_Later_Button"), {this, &GameViewController::LaterUpdateNotice}},
         {texts.GetText("UpdateNotice_Update_Button"), {this, &GameViewController::TryUpdate}}});
    record.CloseAction = {this, &GameViewController::CloseUpdateNotice};
    ShowView(GameViewConfigEnum::UpdateNoticeUI, std::move(record));
}

void GameViewController::CloseUpdateNotice() {
    if (gameCtrl) {
        // Closed or put off, the notice waits for its next turn.
        if (UserSystemSettingsCtrl* versions = gameCtrl->GetUserSystemSettingsCtrl()) {
            versions->ShowVersionUpgradeTipsNoAgree();
        }
        // Closing and choosing later both tell the version controller that the player did not
        // agree; they differ only in the log entry, which keeps the two apart.
        gameCtrl->LogController().CloseUpgradeView();
    }
}

void GameViewController::LaterUpdateNotice() {
    if (gameCtrl) {
        if (UserSystemSettingsCtrl* versions = gameCtrl->GetUserSystemSettingsCtrl()) {
            versions->ShowVersionUpgradeTipsNoAgree();
        }
        gameCtrl->LogController().LaterShowUpgradeView();
    }
}

void GameViewController::TryUpdate() {
    if (gameCtrl) {
        gameCtrl->LogController().UpdateApplication();
    }
}

} // namespace Velmora
