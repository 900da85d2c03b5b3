/*
 * Feeds sample records to windows and widgets so that they can be looked at on their own. A window
 * preview works in Fill: it finds its target through TargetOf, builds a record from its own fields
 * or fixed values and hands it over, as a rule through InitExternalData. The widget previews near
 * the end work from OnStart and OnUpdate instead, comparing their fields or reading their switches
 * each frame. When no target is found, nothing is handed over. The click callbacks placed in the
 * records write to the log.
 */
#include "tools/views/debug/WindowPreviews.h"

#include <memory>
#include <vector>

#include "data/config/TextConfigManager.h"
#include "economy/views/BasePromote.h"
#include "economy/views/NotEnoughCoinsUIController.h"
#include "engine/core/DateTime.h"
#include "home/views/CommonrewardItemUI.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/HomeUI.h"
#include "home/views/PageButtonController.h"
#include "home/views/SettingUI.h"
#include "play/GameCtrl.h"
#include "services/views/AdOfferUI.h"
#include "services/views/NotificationPromptUI.h"
#include "services/views/OptoutUIController.h"
#include "services/views/TermsNoticeUIController.h"
#include "services/views/WaitDialogUI.h"
#include "tools/views/help/HelpContentUIOld.h"
#include "tools/views/help/HelpUI.h"
#include "tools/views/update/UpdateNoticeUIController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/data/HomeUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/data/PromptUIData.h"
#include "ui/data/SettingUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/UpdateNoticeUIData.h"
#include "ui/data/WaitDialogUIData.h"
#include "ui/window/MessageDialogUIController.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// The preview's target: the one it names, else the one beside it on its node.
template <class Target>
Target* TargetOf(Component& preview, Handle<Target>& ctrl) {
    // A target found on the node is stored in `ctrl`, so later calls need no search. When there is
    // none, `ctrl` stays empty, the caller gets null, and the next call searches again.
    if (!ctrl) {
        if (Target* beside = preview.GetComponent<Target>()) {
            ctrl = beside;
        }
    }
    return ctrl.Get();
}

// The closure owns its copy of the text, because a button can be clicked long after the caller's
// string has changed or gone.
Action<> LogsError(std::string text) {
    return [text = std::move(text)] { Debugger::LogDError(text); };
}

/// One button labelled with the first text, or two with both; each click logs its own line.
std::vector<ButtonBaseInfo> SampleButtons(bool single, const std::string& first, const std::string& second) {
    // The logged line tells the layouts apart: "buttonInfo_0" comes from the single button,
    // "button_0" and "button_1" from the pair. The labels themselves are not logged.
    if (single) {
        return {{first, LogsError("buttonInfo_0")}};
    }
    return {{first, LogsError("button_0")}, {second, LogsError("button_1")}};
}

} // namespace

// `Record` must be default-constructible and have these three members, and `Dialog` must accept it
// in InitExternalData. The fields are read anew on each run, so an edited text shows after the
// next Fill.
template <class Dialog, class Record>
void DialogPreview<Dialog, Record>::Fill() {
    if (Dialog* dialog = TargetOf(*this, ctrl)) {
        Record record;
        record.TitleInfo = title;
        record.ContentInfo = content;
        record.ButtonInfo = SampleButtons(singleButton, buttonInfo_0, buttonInfo_1);
        dialog->InitExternalData(record);
    }
}

// Fill's body is in this source file and the header only declares it, so each dialog and record
// pair needs its instantiation here; a new preview without one would fail to link.
template class DialogPreview<UpdateNoticeUIController, UpdateNoticeUIData>;
template class DialogPreview<MessageDialogUIController, MessageDialogUIData>;

void TermsNoticeUITest::Fill() {
    if (TermsNoticeUIController* notice = TargetOf(*this, ctrl)) {
        TermsNoticeUIData record;
        record.FinishCallback = [] { Debugger::LogD("On Click Sure"); };
        notice->InitExternalData(record);
    }
}

void NotEnoughCoinsUITest::Fill() {
    if (NotEnoughCoinsUIController* window = TargetOf(*this, ctrl)) {
        NotEnoughCoinsUIData record;
        record.WatchVideoCallback = [] { Debugger::LogD("Watch video success"); };
        record.CommonRvAdsSourceType = RVAdsSourceType::rv_ingame;
        window->InitExternalData(record);
    }
}

void OptoutUITest::Fill() {
    if (OptoutUIController* window = TargetOf(*this, ctrl)) {
        // The text is looked up on each run, so a changed `contentKey` takes effect with the next
        // Fill.
        window->InitExternalData(OptoutUIData{TextConfigManager::Instance().GetText(contentKey)});
    }
}

void NotificationNoticeUITest::Fill() {
    if (NotificationNoticeUIController* window = TargetOf(*this, ctrl)) {
        window->InitExternalData(NotificationNoticeUIData{});
    }
}

void NotificationTutorialUITest::Fill() {
    if (NotificationTutorialUIController* window = TargetOf(*this, ctrl)) {
        window->InitExternalData(NotificationTutorialUIData{});
    }
}

void HelpContentUITest::Fill() {
    if (HelpContentUIOld* window = TargetOf(*this, ctrl)) {
        HelpContentUIData record;
        record.Title = Title;
        record.ContentCount = ContentCount;
        // The cast does not check the number, so `infoType` has to be a value that HelpContentType
        // knows.
        record.infoType = static_cast<HelpContentType>(infoType);
        window->InitExternalData(record);
    }
}

void HelpUITest::Fill() {
    if (HelpUI* window = TargetOf(*this, ctrl)) {
        window->InitExternalData(HelpUIData{});
    }
}

void MainMenuUITest::Fill() {
    if (SettingUI* settings = TargetOf(*this, ctrl)) {
        settings->InitExternalData(std::make_shared<SettingUIData>());
    }
}

void HomeUIUnitTest::Fill() {
    if (HomeUI* home = TargetOf(*this, ctrl)) {
        home->UIInit();
        // The player's own record, so the bars show the balances as played; the window had opened with none.
        home->InitExternalData(GetUIData(GameCtrl::Instance()).GetHomeUIData());
        // Either bar may be absent. The coin bar gets the game controller before it is told to
        // refresh its count.
        if (home->flyCoinBar) {
            home->flyCoinBar->SetGameCtrl(GameCtrl::Instance());
            home->flyCoinBar->RefreshCount(false);
        }
        if (home->flyExpBar) {
            home->flyExpBar->SetGameCtrl(GameCtrl::Instance());
        }
    }
}

void WaitDialogUIUnitTesting::Fill() {
    // The switch is static, so it is shared by all wait dialogs and not tied to this target. It
    // goes on before the dialog is set up, and stays on until OnDestroy.
    WaitDialogUI::IsTest = true;
    if (WaitDialogUI* dialog = TargetOf(*this, ctrl)) {
        WaitDialogUIData record;
        record.IsHasCloseBtn = IsHasCloseBtn;
        record.Content = Content;
        dialog->UIInit();
        dialog->InitExternalData(record);
    }
}

void WaitDialogUIUnitTesting::OnDestroy() {
    // A dialog opened later by the game closes as it should.
    WaitDialogUI::IsTest = false;
}

void PageTest::Fill() {
    if (PageButtonController* pages = TargetOf(*this, ctrl)) {
        // The callback keeps a pointer to this preview, which must therefore live as long as the
        // selector can call it. Returning true accepts the page.
        pages->Init(pointNumber, beginIndex, [this](int index) {
            lastChosen = index;
            Debugger::LogD("page " + std::to_string(index));
            return true;
        });
    }
}

void BasePromoteUnitTesting::OnUpdate() {
    const std::array<int, 6> wanted{year, month, day, hour, minute, second};
    // `last` starts empty, so the first frame differs from it and sets the entrance up even with
    // untouched fields.
    if (last == wanted) {
        return;
    }
    // Noted before the target is looked up: values met while there is no target are not tried
    // again until a field changes.
    last = wanted;
    BasePromote* promote = TargetOf(*this, ctrl);
    if (!promote) {
        return;
    }
    // A date that does not exist, such as month 13 or 30 February while the fields are being
    // edited, becomes the earliest DateTime instead of stopping the preview.
    const DateTime end = DateTime::FromParts(year, month, day, hour, minute, second).value_or(DateTime::Min());
    auto record = std::make_shared<PromoteItemUIData>();
    // Hands back the end itself, not a span; it is captured by value because the record outlives
    // this call.
    record->GetTimeRemaining = [end] { return end; };
    record->HasGift = [] { return true; };
    record->ClickGift = [] { Debugger::LogD("点击"); };
    promote->Init(record);
    ++applied;
}

void BaseScoreUnitTesting::OnUpdate() {
    // An empty `last` equals no number, so a `curScore` of 0 is also applied on the first frame.
    if (last == curScore) {
        return;
    }
    last = curScore;
    if (ScoreItemInHome* item = TargetOf(*this, ctrl)) {
        item->SetScore(curScore);
    }
}

void SideScoreUnitTesting::OnStart() {
    if (SideScore* side = TargetOf(*this, ctrl)) {
        side->Init();
    }
}

void SideScoreUnitTesting::OnUpdate() {
    SideScore* side = TargetOf(*this, ctrl);
    // The switches are lowered before acting and even without a target, so one raise acts at most
    // once. With both raised in one frame, the score is added first and then set.
    if (isAddScore) {
        isAddScore = false;
        if (side) {
            side->AddScore(startPoint.Get(), score);
        }
    }
    if (isSetScore) {
        isSetScore = false;
        if (side) {
            side->SetScore(score);
        }
    }
}

VELMORA_COMPONENT(UpdateNoticeUITest);
VELMORA_COMPONENT(MessageDialogUITest);
VELMORA_COMPONENT(TermsNoticeUITest);
VELMORA_COMPONENT(MainMenuUITest);
VELMORA_COMPONENT(NotEnoughCoinsUITest);
VELMORA_COMPONENT(OptoutUITest);
VELMORA_COMPONENT(NotificationNoticeUITest);
VELMORA_COMPONENT(NotificationTutorialUITest);
VELMORA_COMPONENT(HelpContentUITest);
VELMORA_COMPONENT(HelpUITest);
VELMORA_COMPONENT(HomeUIUnitTest);
VELMORA_COMPONENT(WaitDialogUIUnitTesting);
VELMORA_COMPONENT(FreeCoinsUITest);
VELMORA_COMPONENT(PageTest);
VELMORA_COMPONENT(BasePromoteUnitTesting);
VELMORA_COMPONENT(BaseScoreUnitTesting);
VELMORA_COMPONENT(SideScoreUnitTesting);

} // namespace Velmora
