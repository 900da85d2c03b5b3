/*
 * Fills the help window's recycling page list and keeps its dots in step with the page in view.
 * Opening data is stored first, then sets the button text and title, then sizes and fills the
 * list, which calls back for each cell it needs. The list numbers pages from 1 while `current` and
 * the dots count from 0, so the conversion happens wherever the two meet. Opening and closing are
 * each logged as a newbie step.
 */
#include "tools/views/help/HelpContentUI.h"

#include <algorithm>
#include <string>

#include "assets/localization/TextMeshBind.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CircleScrollViewBase.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

// With no `GameCtrl` instance the step simply goes unlogged.
void LogStep(NewbieStep step) {
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().LogNewbieStep(step);
    }
}

} // namespace

void HelpContentItem::UpdateContent(int pageId) {
    // The pictures and texts are those of the how-to-play pages whatever the content type.
    const std::string number = std::to_string(pageId);
    if (contentImage) {
        UIUtil::SetSpriteByKey(contentImage.Get(), "ui_help_content_" + number);
    }
    if (contentText) {
        contentText->SetText(TextConfigManager::Instance().GetText("HowToPlay_Tips_" + number));
    }
}

void HelpContentItem::Init() {
    if (animCtrl) {
        ResetAnim();
    }
}

// Rewinds the clip, then updates by zero time so that the first frame's pose is applied before the
// animator is switched off.
void HelpContentItem::ResetAnim() {
    if (!animCtrl) {
        return;
    }
    animCtrl->Play(animCtrl->CurrentState(), 0);
    animCtrl->Update(0);
    animCtrl->SetEnabled(false);
}

void HelpContentItem::PlayAnim(bool play, float delay) {
    if (!animCtrl) {
        return;
    }
    // Only the latest request may take effect: a page left and entered again within the delay must
    // not be reset by the older call.
    pendingAnim.Stop();
    pendingAnim = After(delay, {this, [this, play] {
                                    // The animator is checked again because it may have gone
                                    // during the delay.
                                    if (!animCtrl) {
                                        return;
                                    }
                                    if (play) {
                                        animCtrl->SetEnabled(true);
                                        animCtrl->Play(animCtrl->CurrentState(), 0);
                                    } else {
                                        ResetAnim();
                                    }
                                }});
}

// Only switches the animator on or off. It neither rewinds the clip nor cancels a delayed start
// from `PlayAnim`.
void HelpContentItem::PauseAnim(bool pause) {
    if (animCtrl) {
        animCtrl->SetEnabled(!pause);
    }
}

void HelpContentUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Data without a usable record leaves the previous one in place.
    if (auto record = WindowRecord<HelpContentUIData>(data)) {
        uiData = std::move(record);
    }
    if (playBtn) {
        // The tutorial's pages end in Play; opened from the settings, the same button at the foot says OK. Both close
        // the pages.
        const bool tutorial = uiData && uiData->showType == ShowHelpContentType::InToutorialLevel;
        if (auto* bind = playBtn->GetComponentInChildren<TextMeshBind>(Search::IncludeInactive)) {
            bind->SetKey(tutorial ? "HowToPlay_Play" : "Common.Ok");
        }
    }
    if (title) {
        title->SetText(uiData ? uiData->Title : std::string());
    }
    ShowPageScrollView();
    LogStep(NewbieStep::guide_open_tutorial);
}

void HelpContentUI::CloseView() {
    UIWindowBase::CloseView();
    LogStep(NewbieStep::guide_close_tutorial);
}

int HelpContentUI::PageCount() const {
    return uiData ? std::max(uiData->ContentCount, 0) : 0;
}

void HelpContentUI::ShowPageScrollView() {
    if (!uiData || !pageScroll) {
        return;
    }
    // One page fills the view, whatever the screen made of it.
    if (!pageSizeSet && pageScroll->m_CellSceneObject) {
        pageSizeSet = true;
        pageScroll->m_CellSceneObject->SetSize(pageScroll->GetNode().Size());
    }
    pageScroll->Init({this, &HelpContentUI::PageScrollCallBack});
    pageScroll->SetPageChanged({this, [this](int page) { OnPageShown(page - 1); }});
    // The window always starts at the first page.
    pageScroll->ShowList(PageCount());
    // Sets `current` and the dots for the first page directly, without relying on the list to
    // report a page change.
    OnPageShown(0);
}

void HelpContentUI::PageScrollCallBack(Node* cell, int pageId) {
    if (HelpContentItem* item = cell ? cell->GetComponent<HelpContentItem>() : nullptr) {
        item->Init();
        item->UpdateContent(pageId);
    }
}

void HelpContentUI::OnPageShown(int index) {
    // With no pages the upper bound is still 0, so the clamp stays valid and `current` becomes 0.
    current = std::clamp(index, 0, std::max(0, PageCount() - 1));
    if (!dots) {
        return;
    }
    const std::vector<Node*> children = dots->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 pages and 5 dots, dots 0 to 2 show and 3 and 4 are hidden.
        children[i]->SetActive(static_cast<int>(i) < PageCount());
        if (Node* lit = children[i]->Find("On")) {
            lit->SetActive(static_cast<int>(i) == current);
        }
    }
}

// Leaves `current` alone, as only `OnPageShown` writes it.
void HelpContentUI::ShowPage(int index) {
    if (pageScroll) {
        pageScroll->SetToPageIndex(index + 1);
    }
}

VELMORA_COMPONENT(HelpContentItem);
VELMORA_COMPONENT(HelpContentUI);

} // namespace Velmora
