#include "tools/views/help/HelpContentUI.h"

#include <algorithm>
#include <string>

#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// A swipe longer than this, in layout units, turns the page.
constexpr float kSwipeDistance = 90;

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
        UIUtil::SetSpriteByKey(contentImage.Get(), "help/ui_help_content_" + number);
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
    pendingAnim.Stop();
    pendingAnim = After(delay, {this, [this, play] {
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

void HelpContentItem::PauseAnim(bool pause) {
    if (animCtrl) {
        animCtrl->SetEnabled(!pause);
    }
}

void HelpContentUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (auto record = WindowRecord<HelpContentUIData>(data)) {
        uiData = std::move(record);
    }
    if (playBtn) {
        playBtn->SetActive(uiData && uiData->showType == ShowHelpContentType::InToutorialLevel);
    }
    if (title) {
        title->SetText(uiData ? uiData->Title : std::string());
    }
    if (pages) {
        const std::vector<Node*> children = pages->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (auto* item = children[i]->GetComponent<HelpContentItem>(); item && static_cast<int>(i) < PageCount()) {
                item->UpdateContent(static_cast<int>(i) + 1);
            }
        }
    }
    if (dots) {
        const std::vector<Node*> children = dots->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            children[i]->SetActive(static_cast<int>(i) < PageCount());
        }
    }
    // The window always starts at the first page.
    ShowPage(0);
    LogStep(NewbieStep::guide_open_tutorial);
}

void HelpContentUI::CloseView() {
    UIWindowBase::CloseView();
    LogStep(NewbieStep::guide_close_tutorial);
}

int HelpContentUI::PageCount() const {
    if (!uiData || !pages) {
        return 0;
    }
    return std::min(uiData->ContentCount, pages->ChildCount());
}

void HelpContentUI::ShowPage(int index) {
    const int count = PageCount();
    current = std::clamp(index, 0, std::max(0, count - 1));
    if (pages) {
        const std::vector<Node*> children = pages->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            children[i]->SetActive(static_cast<int>(i) == current && static_cast<int>(i) < count);
        }
    }
    if (dots) {
        const std::vector<Node*> children = dots->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (Node* lit = children[i]->Find("On")) {
                lit->SetActive(static_cast<int>(i) == current);
            }
        }
    }
    if (prevBtn) {
        prevBtn->GetNode().SetActive(current > 0);
    }
    if (nextBtn) {
        nextBtn->GetNode().SetActive(current + 1 < count);
    }
}

void HelpContentUI::OnUpdate() {
    if (GetViewLifeState() != ViewLifeState::Normal || GetCurrentButtonLockState()) {
        swiping = false;
        return;
    }
    if (Input::PointerWentDownThisFrame()) {
        swiping = true;
        swipeStartX = Input::PointerPosition().x;
    } else if (swiping && Input::PointerWentUpThisFrame()) {
        swiping = false;
        const float moved = Input::PointerPosition().x - swipeStartX;
        if (moved <= -kSwipeDistance) {
            ShowPage(current + 1);
        } else if (moved >= kSwipeDistance) {
            ShowPage(current - 1);
        }
    }
}

VELMORA_COMPONENT(HelpContentItem);
VELMORA_COMPONENT(HelpContentUI);

} // namespace Velmora
