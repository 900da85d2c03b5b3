/*
 * Shows help pages side by side in a horizontal scroll view, each page made from its own pooled
 * template. Opening empties the old row, sizes the content and requests the pages, which may
 * arrive later and in any order. Page buttons and finished drags both end in `ShowItem`, which
 * moves the view, marks the button and starts the chosen page's animation while the others go back
 * to rest. `OnUpdate` turns pointer state into `BeginDrag` and `EndDrag`, and `checkDirection`
 * blocks page turns while a drag is on. Pages return to the pool after closing or before a
 * rebuild.
 */
#include "tools/views/help/HelpContentUIOld.h"

#include <algorithm>
#include <cmath>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/anim/Tween.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "home/views/CommonrewardItemUI.h"
#include "home/views/PageButtonController.h"
#include "tools/views/help/HelpContentUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {

namespace {

/// Where the page templates of each kind of help lie, numbered from 0.
constexpr const char* kPageFolder = "tools/help/";
// Seconds. A quick turn sets the scroll position at once, so there `kQuickMove` only delays the
// animations.
constexpr float kQuickMove = 0.02f;
constexpr float kMove = 0.2f;

} // namespace

std::string HelpContentUIOld::CellName(HelpContentType type) {
    switch (type) {
    case HelpContentType::HowToPlay: return "HowToPlay";
    case HelpContentType::DailyChallenge: return "DailyChallenge";
    default: return {};
    }
}

void HelpContentUIOld::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The record may come by value or by shared pointer and is copied either way. With anything
    // else the earlier record stays.
    if (const auto* record = std::any_cast<HelpContentUIData>(&data)) {
        uiData = *record;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<HelpContentUIData>>(&data); shared && *shared) {
        uiData = **shared;
    }
    RecycleItems();
    if (scrollRect) {
        // Scrolling stays off until `AfterOpen` switches it back on.
        scrollRect->SetEnabled(false);
    }
    if (topCtrl) {
        topCtrl->InitInfo(uiData.Title, {this, [this] { CloseView(); }});
    }
    if (buttonCtrl) {
        buttonCtrl->GetNode().SetActive(true);
        buttonCtrl->Init(uiData.ContentCount, 0, [this](int index) { return ShowItem(index); });
    }
    const int count = std::max(0, uiData.ContentCount);
    if (contentRectTransform) {
        contentRectTransform->SetSize({itemSize * static_cast<float>(count), contentRectTransform->Size().y});
    }
    // Every page gets its empty slot up front, so a page can be stored by its index whatever the
    // order of arrival.
    allItem.assign(static_cast<size_t>(count), Handle<HelpContentItem>());
    const int thisBuild = ++build;
    const std::string cell = CellName(uiData.infoType);
    for (int i = 0; i < count && contentRectTransform; ++i) {
        AASceneObjectPool::GetSceneObjectByKey(
            kPageFolder + cell + std::to_string(i),
            {this, [this, i, thisBuild](Node* made) {
                 // A page requested for an earlier build, or after the row was emptied, goes
                 // straight back to the pool instead of into the wrong row.
                 if (thisBuild != build || !contentRectTransform || i >= ItemCount()) {
                     AASceneObjectPool::RecycleSceneObject(made);
                     return;
                 }
                 made->SetName(std::to_string(i));
                 made->SetParent(contentRectTransform.Get());
                 made->SetActive(true);
                 made->SetAnchoredPosition({itemSize * static_cast<float>(i), 0});
                 made->SetRotation(0);
                 made->SetScale(1);
                 for (BallUITriggerArea* trigger :
                      made->GetComponentsInChildren<BallUITriggerArea>(Search::IncludeInactive)) {
                     trigger->RemoveFromNode();
                 }
                 auto* item = made->GetComponent<HelpContentItem>();
                 if (item) {
                     item->Init();
                     // Templates count from 0 but pictures and texts from 1: template `HowToPlay0`
                     // shows `ui_help_content_1`.
                     item->UpdateContent(i + 1);
                 }
                 allItem[static_cast<size_t>(i)] = item;
             }});
    }
}

void HelpContentUIOld::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    ShowItem(uiData.ShowIndex, true);
}

void HelpContentUIOld::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
    // The index is normally the one shown by `BeforeOpen`, so this call places the view again and
    // lets that page's animator run, including a page that arrived in between.
    ShowItem(uiData.ShowIndex, true);
}

void HelpContentUIOld::CloseView() {
    LockAllButton();
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().Close(*this);
    }
}

// The pages are kept until the window has closed and only then go back to the pool.
void HelpContentUIOld::AfterClose() {
    UIWindowBase::AfterClose();
    RecycleItems();
}

void HelpContentUIOld::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (buttonCtrl) {
        buttonCtrl->SetButtonState(false);
    }
    if (topCtrl) {
        topCtrl->SetButtonState(false);
    }
}

void HelpContentUIOld::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (buttonCtrl) {
        buttonCtrl->SetButtonState(true);
    }
    if (topCtrl) {
        topCtrl->SetButtonState(true);
    }
}

void HelpContentUIOld::RecycleItems() {
    // Makes page requests still under way stale, so their callbacks recycle what they receive.
    ++build;
    for (const Handle<HelpContentItem>& item : allItem) {
        if (item) {
            AASceneObjectPool::RecycleSceneObject(&item->GetNode());
        }
    }
    allItem.clear();
    // No page counts as shown any more, so the next `ShowItem` starts its animation even for the
    // same index.
    lastShowIndex = -1;
}

void HelpContentUIOld::PauseAll(bool pause) {
    for (const Handle<HelpContentItem>& item : allItem) {
        if (item) {
            item->PauseAnim(pause);
        }
    }
}

bool HelpContentUIOld::ShowItem(int index) {
    PauseAll(true);
    return ShowItem(index, false);
}

bool HelpContentUIOld::ShowItem(int index, bool quick) {
    // Refused during a drag; the result tells the caller whether the turn was accepted.
    if (checkDirection) {
        return false;
    }
    const int count = uiData.ContentCount;
    index = std::clamp(index, 0, std::max(0, count - 1));
    const float moveTime = quick ? kQuickMove : kMove;
    if (scrollRect) {
        // Scroll positions run from 0 to 1 across the gaps between pages: with 5 pages, index 2
        // lies at 2 / 4 = 0.5. A single page has no gap and stays at 0, which avoids dividing by
        // zero.
        const float target = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
        // An earlier turn still moving would otherwise keep writing its own position over this
        // one.
        Tweens::Kill(*scrollRect);
        scrollRect->StopMovement();
        if (quick) {
            scrollRect->SetHorizontalPosition(target);
        } else {
            ScrollView* view = scrollRect.Get();
            Tweens::Value<float>(*view, view->HorizontalPosition(), target, kMove,
                                 [view](float position) { view->SetHorizontalPosition(position); });
        }
    }
    if (buttonCtrl) {
        buttonCtrl->SetIndex(index, false);
    }
    // Returning to the same page resumes its animation instead of starting it over.
    if (index == lastShowIndex) {
        if (index < ItemCount() && allItem[static_cast<size_t>(index)]) {
            allItem[static_cast<size_t>(index)]->PauseAnim(false);
        }
        return true;
    }
    lastShowIndex = index;
    for (int i = 0; i < ItemCount(); ++i) {
        if (allItem[static_cast<size_t>(i)]) {
            // The delay matches the scroll time, so the new page starts and the old one rewinds
            // once the movement is done.
            allItem[static_cast<size_t>(i)]->PlayAnim(i == index, moveTime);
        }
    }
    return true;
}

// Picks the page to settle on after a drag. With 5 pages and current page 2 at 0.5, a pull of at
// least `CurrentCellJumpValue` of a step (0.25), up to half a step, already turns one page.
// Further pulls go to the nearest page: 0.7 lies between 0.625 and 0.875, giving page 3.
int HelpContentUIOld::ReleaseTarget(float position, int count, int current) {
    const int last = count - 1;
    if (last <= 0) {
        return 0;
    }
    const float n = static_cast<float>(last);
    const float step = 1.0f / n;
    const float at = step * static_cast<float>(current);
    if (position >= at + CurrentCellJumpValue * step && position <= at + 0.5f * step) {
        return current + 1;
    }
    if (position >= at - 0.5f * step && position <= at - CurrentCellJumpValue * step) {
        return current - 1;
    }
    if (position < 0.5f / n) {
        return 0;
    }
    if (position > (n - 0.5f) / n) {
        return last;
    }
    for (int i = 1; i < last; ++i) {
        const float page = static_cast<float>(i);
        if ((page - 0.5f) / n < position && position < (page + 0.5f) / n) {
            return i;
        }
    }
    // Reached when no range matches, such as 0.375 with 5 pages and current page 0, exactly on the
    // border between pages 1 and 2.
    return -1;
}

// Runs on successive frames of one press: the first call notes the start and pauses the
// animations, the second sets `draging`, after which `OnUpdate` stops calling it.
void HelpContentUIOld::BeginDrag() {
    if (!pressHeld) {
        return;
    }
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
    if (!checkDirection) {
        checkDirection = true;
        beginTouchPos = Input::PointerPosition();
        PauseAll(true);
    } else {
        // The scroll view follows the pointer by itself from here.
        draging = true;
    }
}

void HelpContentUIOld::EndDrag() {
    if (!checkDirection) {
        return;
    }
    pressHeld = false;
    // Must be cleared before `ShowItem` below, which refuses to turn while it is set.
    checkDirection = false;
    draging = false;
    lastTouchNumber = 0;
    const float position = scrollRect ? scrollRect->HorizontalPosition() : 0.0f;
    const int target = ReleaseTarget(position, uiData.ContentCount, lastShowIndex);
    if (target < 0) {
        return;
    }
    PauseAll(true);
    ShowItem(target, false);
}

void HelpContentUIOld::OnUpdate() {
    // A press counts only if it starts inside the viewport; after that it holds until `EndDrag`,
    // even if the pointer leaves.
    if (Input::PointerWentDownThisFrame() && !pressHeld && scrollRect &&
        scrollRect->Viewport().WorldRect().Contains(Input::PointerPosition())) {
        pressHeld = true;
    }
    if (GetViewLifeState() != ViewLifeState::Normal || !pressHeld) {
        return;
    }
    // A held pointer without touches, such as a mouse, counts as one.
    const int touches = Input::IsPointerHeld() ? std::max(1, Input::TouchCount()) : 0;
    if (touches > 0) {
        if (!draging) {
            BeginDrag();
        }
        lastTouchPos = Input::PointerPosition();
    } else if (lastTouchNumber > 0) {
        EndDrag();
    }
    // Kept for the next frame, where a fall from above 0 to 0 marks the release.
    lastTouchNumber = touches;
}

VELMORA_COMPONENT(HelpContentUIOld);

} // namespace Velmora
