/*
 * Runs the tab bar: it lays out the tabs, separators and glow around the chosen one, and shows red
 * points, bubbles and hints on them. A tap or a view-refresh event ends in SetCurrentSelectBtn,
 * which updates currentBtnType first, because the hints and red points are judged against it. Game
 * data and outgoing actions go through the callbacks of the shared uiData record, which are tested
 * before use as they may be unset. InitExternalData leaves the bar locked, and AfterOpen or
 * OnReveal unlocks it.
 */
#include "home/views/NavigationUI.h"

#include <algorithm>

#include "aquarium/logic/AquariumController.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/CommonConst.h"
#include "data/config/ConfigRecords.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/CommonTipMgr.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/data/NavigationUIData.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// The middle of the first tab: four tabs, one of them wide, centred on the shelf.
constexpr float kFirstX = -249;
// The chosen tab takes 120 more room than the others: its middle moves by 60, and the next tab is
// pushed on by another 60.
constexpr float kSelectedShift = 60;
constexpr float kSizeSeconds = 0.2f;

} // namespace

// ---- Bubble ----

void NavigationBubbleView::Show(const std::string& iconName, float duration) {
    // Set before the load starts, because the sprite may arrive later. A Hide in between clears
    // the flag, and the callback then leaves the bubble hidden.
    isShow = true;
    Assets::LoadSprite(iconName, {this, [this, duration](SpriteRef sprite) {
                                      if (!isShow) {
                                          return;
                                      }
                                      // A hide that is still fading would otherwise run on to its
                                      // OnComplete and switch the node off under the new picture.
                                      fade.Kill();
                                      if (canvasGroup && duration > 0) {
                                          GetNode().SetActive(true);
                                          fade = Tweens::Alpha(*canvasGroup, 1, duration);
                                      } else {
                                          if (canvasGroup) {
                                              canvasGroup->alpha = 1;
                                          }
                                          GetNode().SetActive(true);
                                      }
                                      // If no sprite was loaded the bubble still appears, with the
                                      // picture it had before.
                                      if (icon && sprite) {
                                          icon->sprite = sprite;
                                      }
                                  }});
}

void NavigationBubbleView::Hide(float duration) {
    // Cleared at once, not at the end of the fade, so that a sprite arriving meanwhile cannot
    // bring the bubble back.
    isShow = false;
    fade.Kill();
    // The fade is used only on a node that is active in the hierarchy. In the other cases alpha
    // and active state are set directly, so the bubble is hidden on return.
    if (canvasGroup && duration > 0 && GetNode().IsActiveInHierarchy()) {
        fade = Tweens::Alpha(*canvasGroup, 0, duration).OnComplete({this, [this] { GetNode().SetActive(false); }});
        return;
    }
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    GetNode().SetActive(false);
}

// ---- Tab ----

void NavigationBtn::Init(NavigationBtnType type, Action<> click) {
    btnType = type;
    // A zero vector stands for "not read yet". A second Init therefore keeps the position taken by
    // the first and does not pick up one changed in the meantime.
    if (iconLayer && iconLayerPosNormal == Vec2(0)) {
        iconLayerPosNormal = iconLayer->AnchoredPosition();
    }
    if (clickBtn) {
        clickBtn->Init(std::move(click));
    }
}

void NavigationBtn::SetSelect(bool selected, bool animated) {
    const NivagationBtnState wanted = selected ? NivagationBtnState::Select : NivagationBtnState::Normal;
    // Asking for the state already shown changes nothing, so the layout pass can call this on each
    // tab without restarting its animation.
    if (isSelectInView == wanted) {
        return;
    }
    isSelectInView = wanted;
    Show(iconBgNormal, false);
    Show(iconBgSelect, false);
    Node* rect = rectTransform ? rectTransform.Get() : &GetNode();
    // A widening still under way would otherwise go on resizing the tab after it was set back to
    // its normal width.
    sizeTween.Kill();
    // Every tab keeps its name under its icon; the chosen one is told by its width and its glow.
    Show(textName ? Handle<Node>(&textName->GetNode()) : Handle<Node>(), true);
    if (selected) {
        Show(iconBgSelect, true);
        if (animated) {
            sizeTween = Tweens::Size(*rect, {kSelectedWidth, kHeight}, kSizeSeconds);
        } else {
            rect->SetSize({kSelectedWidth, kHeight});
        }
    } else {
        // Only the widening is tweened. A tab that loses the selection takes its normal width at
        // once, even when animated is true.
        Show(iconBgNormal, true);
        rect->SetSize({kWidth, kHeight});
    }
    if (innerAnimator) {
        const char* state = selected ? "Select" : "UnSelect";
        // Without animation the state is shown at its last frame, so the bar can open with its tab
        // already chosen.
        animated ? innerAnimator->Play(state) : innerAnimator->PlayAtEnd(state);
    }
}

void NavigationBtn::SetBtnName(const std::string& text) {
    if (textName) {
        textName->SetText(text);
    }
}

void NavigationBtn::ShowRedPoint(bool show, int number) {
    if (redPointItem) {
        redPointItem->ShowRedPoint(show, number);
    }
}

void NavigationBtn::SetButtonEnable(bool enabled) {
    if (clickBtn) {
        clickBtn->SetButtonState(enabled);
    }
}

// ---- Bar ----

void NavigationUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<std::shared_ptr<NavigationUIData>>(&data); record && *record) {
        uiData = *record;
    }
    if (selectBg) {
        // The glow moves only sideways. Its own height is read here, before the first selection
        // below needs it to build the glow's target.
        selectBgPosInY = selectBg->AnchoredPosition().y;
    }
    willShowHandItem = false;
    hasEnteredNavigationViews.clear();
    if (uiData) {
        UpdateContent();
        RefreshStartMainLevelTip(true);
    }
    for (int i = 0; i < static_cast<int>(NavigationBtnType::Count); ++i) {
        const auto tab = static_cast<NavigationBtnType>(i);
        if (NavigationBtn* button = Tab(tab)) {
            button->Init(tab, {this, [this, tab] { OnTabClicked(tab); }});
        }
    }
    if (btnStartMainLevel) {
        btnStartMainLevel->Init({this, &NavigationUI::OnStartClicked});
    }
    // Count matches no real tab, so the selection of Home below is not taken for a repeat and does
    // the full layout, also when the window is initialised again.
    currentBtnType = NavigationBtnType::Count;
    SetCurrentSelectBtn(NavigationBtnType::Home, false);
    // Comes last, so that the buttons are wired up before they are disabled.
    LockAllButton();
}

void NavigationUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // A home screen unlocks the bar when its queue ends; without one, or over a home already free, nothing would.
    TvUIMgr* ui = TvUIMgr::Instance();
    UIWindowBase* home = ui ? ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI) : nullptr;
    if (!home || !home->GetCurrentButtonLockState()) {
        UnLockAllButton();
    }
}

void NavigationUI::OnReveal() {
    UIWindowBase::OnReveal();
    UnLockAllButton();
}

// The tab's enum value is its index, here as in navigationBtnPointList and bubbles. A value
// outside the list or an empty entry gives null, which callers have to test.
NavigationBtn* NavigationUI::Tab(NavigationBtnType tab) const {
    const int index = static_cast<int>(tab);
    return index >= 0 && index < static_cast<int>(navigationBtnList.size()) ? navigationBtnList[index].Get() : nullptr;
}

// Reads where the anchor stands now: during a slide that is a point between the old and the new
// place. The 0 for a missing anchor cannot be told from a real position of 0.
float NavigationUI::AnchorX(NavigationBtnType tab) const {
    const int index = static_cast<int>(tab);
    if (index < 0 || index >= static_cast<int>(navigationBtnPointList.size()) || !navigationBtnPointList[index]) {
        return 0;
    }
    return navigationBtnPointList[index]->AnchoredPosition().x;
}

float NavigationUI::SeparatorX(int index) const {
    return index >= 0 && index < static_cast<int>(navigationLineList.size()) && navigationLineList[index]
               ? navigationLineList[index]->AnchoredPosition().x
               : 0;
}

void NavigationUI::SetCurrentSelectBtn(NavigationBtnType tab, bool animated) {
    // Recorded before the early return, so that choosing the current tab again still counts as
    // entering it after the set was cleared.
    hasEnteredNavigationViews.insert(tab);
    if (tab == currentBtnType) {
        return;
    }
    currentBtnType = tab;
    const auto place = [animated](Node& node, Vec2 to) {
        // Ends a slide left from an earlier selection. Otherwise two quick taps would leave two
        // tweens moving the same node to different places.
        Tweens::Kill(node);
        if (animated) {
            Tweens::MoveAnchored(node, to, kMoveSeconds);
        } else {
            node.SetAnchoredPosition(to);
        }
    };
    // x is the middle the next tab would have if it were not chosen. With index 1 chosen, tab 0
    // stays at -249, tab 1 goes to -249 + kWidth + 60, and tab 2 lies kWidth + 60 beyond tab 1.
    // With index 0 chosen, the first tab itself moves to -189.
    float x = kFirstX;
    float selectedX = 0;
    const int count = static_cast<int>(NavigationBtnType::Count);
    for (int i = 0; i < count && i < static_cast<int>(navigationBtnPointList.size()); ++i) {
        const bool selected = i == static_cast<int>(tab);
        if (NavigationBtn* button = Tab(static_cast<NavigationBtnType>(i))) {
            button->SetSelect(selected, animated);
            // A button lying under its own anchor is put back to the anchor's origin and then
            // travels with it. One with another parent keeps its position.
            if (button->GetNode().Parent() == navigationBtnPointList[i].Get()) {
                button->GetNode().SetAnchoredPosition(Vec2(0));
            }
        }
        Node* anchor = navigationBtnPointList[i].Get();
        if (!anchor) {
            // Skipping a missing anchor leaves x unchanged, so the following tabs close the gap.
            // If it was the chosen one, selectedX stays 0 and the glow goes to the middle.
            continue;
        }
        const float at = selected ? x + kSelectedShift : x;
        if (selected) {
            selectedX = at;
        }
        place(*anchor, {at, 0});
        x = at + (selected ? kSelectedShift : 0) + NavigationBtn::kWidth;
    }
    float line = tab == NavigationBtnType::Aquarium ? -66 : -186;
    for (int j = 0; j < static_cast<int>(navigationLineList.size()); ++j) {
        if (j > 0) {
            line += NavigationBtn::kWidth + (j == static_cast<int>(tab) ? 120 : 0);
        }
        if (navigationLineList[j]) {
            place(*navigationLineList[j], {line, 0});
        }
    }
    if (selectBg) {
        place(*selectBg, {selectedX, selectBgPosInY});
    }
    // Together with the refusal in ShowCommonBubbleTip this keeps the current tab free of a
    // bubble: one already there goes without a fade, and no new one is accepted.
    if (tab != NavigationBtnType::Count && static_cast<int>(tab) < static_cast<int>(bubbles.size()) &&
        bubbles[static_cast<int>(tab)]) {
        bubbles[static_cast<int>(tab)]->Hide(0);
    }
    if (uiData && uiData->onSwitchTab) {
        // Called once the new tab is stored and its layout set, so a listener that asks the bar
        // back gets the new selection.
        uiData->onSwitchTab(tab);
    }
    if (tab != NavigationBtnType::Home) {
        // With currentBtnType no longer Home this call can only hide the hand and the tip,
        // although forceHide is false.
        RefreshStartMainLevelTip(false);
    }
    if (NavigationBtn* home = Tab(NavigationBtnType::Home); home && home->clickBtn) {
        // On Home the tab's own button makes way for the start button. The two are switched as
        // opposites, so just one of them is active.
        home->clickBtn->GetNode().SetActive(tab != NavigationBtnType::Home);
    }
    if (btnStartMainLevel) {
        btnStartMainLevel->GetNode().SetActive(tab == NavigationBtnType::Home);
    }
}

void NavigationUI::OnTabClicked(NavigationBtnType tab) {
    // The selection, including onSwitchTab, comes before the tab's own callback. A tap on the
    // current tab changes no layout but still runs that callback.
    SetCurrentSelectBtn(tab, true);
    if (!uiData) {
        return;
    }
    switch (tab) {
    case NavigationBtnType::Aquarium:
        if (uiData->OnAquariumClicked) {
            uiData->OnAquariumClicked();
        }
        break;
    case NavigationBtnType::FishShop:
        if (uiData->OnFishShopClicked) {
            uiData->OnFishShopClicked();
        }
        break;
    case NavigationBtnType::Home:
        if (uiData->OnHomeClicked) {
            uiData->OnHomeClicked();
        }
        break;
    case NavigationBtnType::Calendar:
        // Without the unlock callback the state cannot be told, so neither the challenge nor the
        // tip is called.
        if (!uiData->IsDailyChallengeUnlocked) {
            break;
        }
        if (uiData->IsDailyChallengeUnlocked()) {
            if (uiData->OnChallengeClicked) {
                uiData->OnChallengeClicked();
            }
        } else if (uiData->ShowCommonTip) {
            uiData->ShowCommonTip(TextConfigManager::Instance().GetText("DailyChallenge_Tips_Locked"), nullptr);
        }
        break;
    default: break;
    }
}

void NavigationUI::OnStartClicked() {
    if (uiData && uiData->OnStartMainLevelClick) {
        uiData->OnStartMainLevelClick();
    }
}

Node* NavigationUI::GetFlyTargetPoint(NavigationBtnType tab) const {
    if (NavigationBtn* button = Tab(tab)) {
        const int index = static_cast<int>(tab);
        // The anchor is preferred and the button is the fallback. Null comes back, with an error
        // logged, only when the tab has no button, so a caller must test the result.
        return index < static_cast<int>(navigationBtnPointList.size()) && navigationBtnPointList[index]
                   ? navigationBtnPointList[index].Get()
                   : &button->GetNode();
    }
    Debugger::LogError("Navigation", "error in GetFlyTargetPoint");
    return nullptr;
}

bool NavigationUI::CheckIsCommonBubbleTipShow(NavigationBtnType tab) const {
    const int index = static_cast<int>(tab);
    return tab != NavigationBtnType::Count && index < static_cast<int>(bubbles.size()) && bubbles[index] &&
           bubbles[index]->CheckIsShow();
}

bool NavigationUI::CheckHasEnteredView(int windowId) const {
    NavigationBtnType tab = NavigationBtnType::Home;
    if (windowId == 34) {
        tab = NavigationBtnType::Calendar;
    } else if (windowId == 69) {
        tab = NavigationBtnType::Aquarium;
    } else if (windowId == 71) {
        tab = NavigationBtnType::FishShop;
    }
    // Window ids other than the three above are answered as Home. The ids match those of
    // "ui_viewrefresh" in HandleEvent, and a change to one mapping has to be made in both.
    return hasEnteredNavigationViews.contains(tab);
}

void NavigationUI::SetOceanTourProgress(float fraction) {
    if (oceanTourProgress) {
        oceanTourProgress->UpdateProgress(fraction, false);
    }
}

void NavigationUI::UpdateContent() {
    if (!uiData) {
        return;
    }
    // Read once, so that the number on the tab and the day looked up belong to the same date even
    // around midnight.
    const DateTime today = Clock::LocalNow();
    if (challengeText) {
        challengeText->SetText(std::to_string(today.Day()));
    }
    int finished = 0;
    if (const DailyChallengeDayData* day =
            uiData->GetCurrentDayData ? uiData->GetCurrentDayData(today.Year(), today.Month(), today.Day()) : nullptr) {
        // The highest finished level decides and the lower flags are not asked. With the second
        // finished but not the third, the count is 2, and points 0 and 1 light up. No data for the
        // day gives 0.
        finished = day->isFinishThirdLevel ? 3 : day->isFinishSecondLevel ? 2 : day->isFinishFirstLevel ? 1 : 0;
    }
    for (int i = 0; i < static_cast<int>(challengeProgressPointList.size()); ++i) {
        Show(challengeProgressPointList[i], i < finished);
    }
    RefreshRedPoints();
    if (btnStartMainLevel) {
        btnStartMainLevel->RefreshText({});
    }
}

void NavigationUI::RefreshRedPoints() {
    if (!uiData) {
        return;
    }
    if (NavigationBtn* aquarium = Tab(NavigationBtnType::Aquarium)) {
        // The current tab shows no point, whatever its callback says. A missing callback counts as
        // no, and passing false also clears a point shown earlier.
        aquarium->ShowRedPoint(currentBtnType != NavigationBtnType::Aquarium && uiData->isAquaTabNeedRedPoint &&
                               uiData->isAquaTabNeedRedPoint());
    }
    if (NavigationBtn* shop = Tab(NavigationBtnType::FishShop)) {
        shop->ShowRedPoint(currentBtnType != NavigationBtnType::FishShop && uiData->isFishShopTabNeedRedPoint &&
                           uiData->isFishShopTabNeedRedPoint());
    }
    if (NavigationBtn* home = Tab(NavigationBtnType::Home)) {
        home->ShowRedPoint(false);
    }
}

// Picks one of three states: everything hidden, the tip animation for a player who has already
// entered a level, or the hand for one who has not but has fish. forceHide selects the first
// whatever the other conditions are.
void NavigationUI::RefreshStartMainLevelTip(bool forceHide) {
    if (!uiData) {
        return;
    }
    const bool show = currentBtnType == NavigationBtnType::Home && !GuideCtrl::Instance().IsGuidingNow() && !forceHide;
    Debugger::LogD(fmt::format("ShowStarMainLevelTipLayer isShow:{0} withAni:{1}", show, !forceHide));
    if (!show) {
        willShowHandItem = true;
        Show(guideHandItem, false);
        if (homeTipAnimator) {
            homeTipAnimator->GetNode().SetActive(false);
        }
        return;
    }
    const bool entered =
        uiData->CheckOneOffEventTrigger && (uiData->CheckOneOffEventTrigger(OneOffEventType::EnterMainLevel) ||
                                            uiData->CheckOneOffEventTrigger(OneOffEventType::EnterDailyChallenge));
    if (entered) {
        // A ShowHandWhenFree still waiting from an earlier call tests this flag at its end, so
        // clearing it keeps the hand from appearing beside the tip.
        willShowHandItem = false;
        Show(guideHandItem, false);
        if (homeTipAnimator) {
            homeTipAnimator->GetNode().SetActive(true);
            homeTipAnimator->Play("Appear");
        }
        return;
    }
    const bool hasFish = uiData->GetUnockedFishCount && uiData->GetOwnTotalFishCount &&
                         uiData->GetUnockedFishCount(1) >= 1 && uiData->GetOwnTotalFishCount() >= 1;
    if (hasFish) {
        willShowHandItem = true;
        // Stops a wait begun by an earlier call, so that repeated refreshes do not pile up
        // routines.
        handRoutine.Stop();
        handRoutine = StartRoutine(ShowHandWhenFree());
    }
    if (homeTipAnimator) {
        homeTipAnimator->GetNode().SetActive(false);
    }
}

// Tests once a frame until input is unlocked and the home window is on top. The wait has no time
// limit, and a missing window manager counts as not ready.
Routine NavigationUI::ShowHandWhenFree() {
    for (;;) {
        TvUIMgr* ui = TvUIMgr::Instance();
        if (!Input::IsLocked() && ui && ui->GetViewIsTop(GameViewConfigEnum::HomeUI)) {
            break;
        }
        co_await NextFrame();
    }
    // Tested after the wait, because the flag may have been cleared while frames went by.
    if (willShowHandItem) {
        Show(guideHandItem, true);
    }
}

void NavigationUI::ShowCommonBubbleTip(bool show, bool animated, NavigationBtnType tab, int id) {
    const int index = static_cast<int>(tab);
    if (tab == NavigationBtnType::Count || index >= static_cast<int>(bubbles.size()) || !bubbles[index]) {
        return;
    }
    // Only showing is refused for the current tab; a request to hide goes on.
    if (show && tab == currentBtnType) {
        return;
    }
    NavigationBubbleView& bubble = *bubbles[index];
    if (NavigationBtn* button = Tab(tab)) {
        // Placed anew on each call, because the buttons change place whenever another tab is
        // chosen.
        bubble.GetNode().SetWorldPosition(button->GetNode().WorldPosition() + Vec2(0, 96));
    }
    std::string iconName;
    if (uiData) {
        // The id's item class decides which table is asked and which field names the picture. An
        // id of another class, or one without a row, leaves the name empty and the bubble as it
        // is.
        switch (static_cast<ItemClass>(ItemHelper::GetItemClass(id))) {
        case ItemClass::eFish:
            if (const FishConfig* row = uiData->GetFishConfig ? uiData->GetFishConfig(id) : nullptr) {
                iconName = row->FishImg;
            }
            break;
        case ItemClass::eDecoration:
            if (const DecoConfig* row = uiData->GetDecoConfig ? uiData->GetDecoConfig(id) : nullptr) {
                iconName = row->Thumbnail;
            }
            break;
        case ItemClass::eAquarium:
            if (const AquariumsConfig* row = uiData->GetAquarConfig ? uiData->GetAquarConfig(id) : nullptr) {
                iconName = row->FishTankImg;
            }
            break;
        default: break;
        }
    }
    if (iconName.empty()) {
        return;
    }
    const float duration = animated ? 0.2f : 0;
    show ? bubble.Show(iconName, duration) : bubble.Hide(duration);
}

void NavigationUI::ShowAquariumSpecialTip(const std::string& iconName) {
    if (!aquariumSpecialTip || currentBtnType == NavigationBtnType::Aquarium || iconName.empty()) {
        return;
    }
    aquariumSpecialTip->Show(iconName, 0.2f);
}

void NavigationUI::ShowDueAquariumSpecialTip() {
    AquariumController* aquarium = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    // ShowAquariumSpecialTip makes the last two tests again, but it returns without a result.
    // Without them here, the delayed call below would mark today's tip as shown when nothing had
    // appeared.
    if (!aquarium || !aquariumSpecialTip || currentBtnType == NavigationBtnType::Aquarium) {
        return;
    }
    // An empty icon name means that there is nothing to show, and nothing is marked either.
    const std::string icon = aquarium->SpecialTipIcon(aquarium->CheckSpecialTip());
    if (icon.empty()) {
        return;
    }
    ShowAquariumSpecialTip(icon);
    DelayCall(0.2f,
              {this, [] {
                   // Fetched again after the delay instead of keeping the pointer from above,
                   // since the game controller may be gone by then.
                   if (AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr) {
                       store->TodaySpecialPoped();
                   }
               }});
}

void NavigationUI::HideAquariumSpecialTip() {
    if (aquariumSpecialTip && aquariumSpecialTip->CheckIsShow()) {
        aquariumSpecialTip->Hide(0);
    }
}

void NavigationUI::ShowCollectionArrowTip() {
    if (!uiData || !collectionArrowTipPoint) {
        return;
    }
    if (uiData->checkTriggeredOneOffShowBackpackArrowTip && uiData->checkTriggeredOneOffShowBackpackArrowTip()) {
        return;
    }
    CommonTipMgr* tips = CommonTipMgr::Instance();
    // Leaving here marks nothing, so the tip can still come at a later event.
    if (!tips) {
        return;
    }
    const Canvas* canvas = GetNode().GetComponent<Canvas>();
    // The callback holds its own reference to the record, so it keeps working on the same data if
    // uiData is replaced by a new InitExternalData.
    const std::shared_ptr<NavigationUIData> record = uiData;
    // The order is one above the bar's canvas, so the tip is drawn over it; without a canvas it is
    // 1.
    tips->ShowArrowTip(
        TextConfigManager::Instance().GetText("Tutorial_collection_help"), CommonTipArrowPositionType::TopMiddle,
        collectionArrowTipPoint.Get(), (canvas ? canvas->sortingOrder : 0) + 1, kArrowTipSeconds,
        {this,
         [record] {
             if (record->setTriggedOneOffShowBackpackArrowTip) {
                 record->setTriggedOneOffShowBackpackArrowTip();
             }
             // The arrow tip also uses up the backpack help, unless that was triggered before.
             // Both one-offs are marked in this callback and not when the tip is requested.
             if (record->checkTriggeredOneOffShowBackpackHelp && !record->checkTriggeredOneOffShowBackpackHelp() &&
                 record->setTriggedOneOffShowBackpackHelp) {
                 record->setTriggedOneOffShowBackpackHelp();
             }
         }},
        nullptr);
}

void NavigationUI::OnUpdate() {
    UIWindowBase::OnUpdate();
    // A press anywhere on the screen dismisses the tip, not only one on the bar.
    if (Input::PointerWentDownThisFrame()) {
        HideAquariumSpecialTip();
    }
}

std::vector<std::string> NavigationUI::ListEventInterests() {
    // Each name here has its branch in HandleEvent and must match it letter by letter, odd
    // spellings such as "tiop" included. A new event needs an entry in both.
    return {"ui_viewrefresh",
            "ui_home_refresh_mainlevel_tiop",
            "coin_count_changed",
            "fish_move_to_bag_over",
            "ui_home_appear_from_game",
            "ui_home_disappear_to_game",
            "level_start_main",
            "level_start_daily_challenge",
            "level_start_bet_mode",
            "fish_after_deco_appear",
            "ui_backgroundunlock_flybackground_finish",
            "ui_new_enter_view_home",
            "fish_unlock",
            "aqua_unlock",
            "deco_unlock",
            std::string(MessageEventName::AQUARIUM_SPECIAL_UNLOCK)};
}

void NavigationUI::HandleEvent(EventData& e) {
    const std::string& name = e.Name();
    const auto bodyInt = [&e]() -> int {
        // The pointer form of any_cast gives null instead of throwing when the body is not exactly
        // an int. The 0 returned then is none of the window ids below, so a refresh without an id
        // does nothing.
        const auto* value = std::any_cast<int>(&e.Body());
        return value ? *value : 0;
    };
    if (name == "ui_viewrefresh") {
        NavigationBtnType tab = NavigationBtnType::Count;
        switch (bodyInt()) {
        case 69: tab = NavigationBtnType::Aquarium; break;
        case 71: tab = NavigationBtnType::FishShop; break;
        case 8: tab = NavigationBtnType::Home; break;
        case 34: tab = NavigationBtnType::Calendar; break;
        default: break;
        }
        if (tab != NavigationBtnType::Count) {
            // The selection comes first, because UpdateContent refreshes the red points and they
            // depend on the current tab.
            SetCurrentSelectBtn(tab, true);
            UpdateContent();
        }
    } else if (name == "ui_home_refresh_mainlevel_tiop") {
        const auto* hide = std::any_cast<bool>(&e.Body());
        // Only a body holding true acts, and it hides the tip; false or another type is ignored.
        if (hide && *hide) {
            RefreshStartMainLevelTip(true);
        }
    } else if (name == "coin_count_changed" || name == "fish_move_to_bag_over" || name == "fish_after_deco_appear") {
        RefreshRedPoints();
    } else if (name == "ui_home_appear_from_game") {
        RefreshRedPoints();
        PlayOnVisibleAnimation(nullptr);
        RefreshStartMainLevelTip(true);
    } else if (name == "ui_home_disappear_to_game") {
        if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
            tips->HideTip(CommonTipHideType::InterruptByOperation);
        }
        PlayOnInvisibleAnimation(nullptr);
    } else if (name == "level_start_main" || name == "level_start_daily_challenge" || name == "level_start_bet_mode") {
        for (const Handle<NavigationBubbleView>& bubble : bubbles) {
            if (bubble) {
                bubble->Hide(0);
            }
        }
    } else if (name == "ui_backgroundunlock_flybackground_finish") {
        ShowCollectionArrowTip();
    } else if (name == "ui_new_enter_view_home") {
        // From here CheckHasEnteredView answers false for each tab until it is selected again.
        hasEnteredNavigationViews.clear();
    } else if (name == "fish_unlock") {
        ShowCommonBubbleTip(true, true, NavigationBtnType::FishShop, bodyInt());
    } else if (name == "aqua_unlock") {
        ShowCommonBubbleTip(true, true, NavigationBtnType::Aquarium, bodyInt());
    } else if (name == MessageEventName::AQUARIUM_SPECIAL_UNLOCK) {
        ShowDueAquariumSpecialTip();
    } else if (name == "deco_unlock") {
        // Only the type "HOME" puts the bubble on the home tab; a decoration event of another type
        // goes to the aquarium.
        ShowCommonBubbleTip(true, true, e.Type() == "HOME" ? NavigationBtnType::Home : NavigationBtnType::Aquarium,
                            bodyInt());
    }
}

void NavigationUI::SetButtonsEnabled(bool enabled) {
    for (const Handle<NavigationBtn>& button : navigationBtnList) {
        if (button) {
            button->SetButtonEnable(enabled);
        }
    }
    // The start button is not part of navigationBtnList, so it has to be switched separately to
    // follow the lock.
    if (btnStartMainLevel) {
        btnStartMainLevel->SetButtonState(enabled);
    }
}

void NavigationUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Debugger::LogD("navigation lock allbutton");
    SetButtonsEnabled(false);
}

void NavigationUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Debugger::LogD("navigation unlock allbutton");
    SetButtonsEnabled(true);
}

VELMORA_COMPONENT(NavigationBubbleView);
VELMORA_COMPONENT(NavigationBtn);
VELMORA_COMPONENT(NavigationUI);

} // namespace Velmora
