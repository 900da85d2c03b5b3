/*
 * Shows a preview of the star boxes level with the widget that opened it. InitExternalData finds
 * the anchor and the controller, then BeforeOpen picks one of two layouts by the current box and
 * fills it from the controller's data. Both layouts are refreshed through ShowLayout and share the
 * slider and label helpers. Close plays the chosen layout's animation and closes the window after
 * a delay.
 */
#include "home/views/BoxPopUI.h"

#include <algorithm>

#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/StarBoxWidget.h"
#include "play/GameCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

// Switches the label's parent rather than the label, so whatever is grouped with the text there
// shows and hides with it.
void ShowParent(const Handle<Label>& label, bool shown) {
    if (label && label->GetNode().Parent()) {
        label->GetNode().Parent()->SetActive(shown);
    }
}

void SetSlider(const Handle<Slider>& slider, float value) {
    if (slider) {
        slider->SetValue(std::clamp(value, 0.0f, 1.0f), false);
    }
}

// The filled part of a box: 3 stars of 4 needed give 0.75. A missing box or a need of 0 gives 0
// instead of a division by zero. The result can exceed 1, and SetSlider clamps it.
float Share(int stars, const StarBoxOneBoxUIData* box) {
    return box && box->needStarNum > 0 ? static_cast<float>(stars) / static_cast<float>(box->needStarNum) : 0.0f;
}

/// The layout shows with its widget on the current box; the widget's canvas draws above the window's by its own
/// CanvasLayerSet.
void ShowLayout(Component& layout, const Handle<StarBoxWidget>& widget) {
    layout.GetNode().SetActive(true);
    if (!widget) {
        return;
    }
    widget->Init(nullptr);
    widget->Refresh();
}

} // namespace

// Covers the stages before box 4. The first slider runs from box 1 to box 2 and the second from
// box 2 to box 3, so each fills with the stars collected toward the box at its end.
void BoxPopSituationOne::Refresh(const StarBoxCtrl& ctrl) {
    ShowLayout(*this, boxWidget);
    const int current = ctrl.UIData().curBoxId;
    const int stars = ctrl.UIData().curStarNum;
    const StarBoxOneBoxUIData* box1 = ctrl.GetBox(1);
    const StarBoxOneBoxUIData* box2 = ctrl.GetBox(2);
    const StarBoxOneBoxUIData* box3 = ctrl.GetBox(3);
    if (box3) {
        EngineExtensions::SetTextSafe(coinsText3, StarBoxRange(box3->minCoins, box3->maxCoins));
        // Extra coins and an item exclude each other, so at most one of the two groups shows, and
        // neither does when box 3 has no other reward.
        ShowParent(otherCoins, box3->isOtherReward && box3->IsExtraCoinsToday());
        ShowParent(ItemName, box3->isOtherReward && !box3->IsExtraCoinsToday());
        if (box3->isOtherReward && box3->IsExtraCoinsToday()) {
            EngineExtensions::SetTextSafe(otherCoins, StarBoxRange(box3->otherMinCoins, box3->otherMaxCoins));
        } else if (box3->isOtherReward) {
            if (const std::string name = StarBoxItemClassText(box3->TodayItemId()); !name.empty()) {
                EngineExtensions::SetTextSafe(ItemName, name);
            }
            const std::string& picture = ItemConfigMgr::GetItemConfig(box3->TodayItemId()).IconName;
            if (itemIcon) {
                itemIcon->GetNode().SetActive(!picture.empty());
                if (!picture.empty()) {
                    UIUtil::SetSpriteByKey(itemIcon.Get(), picture);
                }
            }
        }
    }
    // On box 3 both earlier boxes are complete: their coin ranges give way to the complete marks,
    // the first slider is full and the second shows the share for box 3.
    if (current == 3) {
        Show(complete1, true);
        Show(complete2, true);
        ShowParent(coinsText1, false);
        ShowParent(coinsText2, false);
        SetSlider(slider1, 1);
        SetSlider(slider2, Share(stars, box3));
        return;
    }
    if (box2) {
        EngineExtensions::SetTextSafe(coinsText2, StarBoxRange(box2->minCoins, box2->maxCoins));
    }
    ShowParent(coinsText2, true);
    // Marks and coin groups are set both ways in these branches, because the same layout is
    // refreshed again and may still show another stage.
    Show(complete2, false);
    if (current == 2) {
        Show(complete1, true);
        ShowParent(coinsText1, false);
        SetSlider(slider1, Share(stars, box2));
    } else {
        Show(complete1, false);
        ShowParent(coinsText1, true);
        if (box1) {
            EngineExtensions::SetTextSafe(coinsText1, StarBoxRange(box1->minCoins, box1->maxCoins));
        }
        // On box 1 both sliders stay empty, whatever the star count.
        SetSlider(slider1, 0);
    }
    SetSlider(slider2, 0);
}

void BoxPopSituationTwo::Refresh(const StarBoxCtrl& ctrl) {
    ShowLayout(*this, boxWidget);
    if (const StarBoxOneBoxUIData* box = ctrl.CurrentBox()) {
        EngineExtensions::SetTextSafe(coinsText, StarBoxRange(box->minCoins, box->maxCoins));
        SetSlider(slider, Share(ctrl.UIData().curStarNum, box));
    }
}

void BoxPopUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Cleared first, so an opening without a usable anchor does not reuse the previous one; the
    // preview then keeps its height.
    anchor = nullptr;
    if (const auto* widget = std::any_cast<Handle<Node>>(&data)) {
        anchor = *widget;
    } else if (const auto* raw = std::any_cast<Node*>(&data)) {
        anchor = *raw;
    }
    if (node && anchor) {
        // Relative to the windows' roots, which sit at the same place once shown: this one may still be parked.
        const UIWindowBase* owner = anchor->GetComponentInParents<UIWindowBase>();
        const Vec2 ownerRoot = owner ? owner->GetNode().WorldPosition() : Vec2(0);
        // Only the height follows the widget, so the preview stays whole on the screen whichever side it sits.
        const Vec2 at = anchor->WorldPosition() - ownerRoot + GetNode().WorldPosition();
        // With the anchor at y 700 in a window rooted at 500 and this window rooted at 2500, the
        // preview goes to y 2700, 200 above its own root just as the anchor is above its owner's.
        node->SetWorldPosition({node->WorldPosition().x, at.y});
    }
    if (closeBtn) {
        // This runs on each opening, so old listeners are removed before Close is added again.
        closeBtn->RemoveAllListeners();
        closeBtn->AddListener({this, &BoxPopUI::Close});
    }
    GameCtrl* game = GameCtrl::Instance();
    starBoxCtrl = game ? game->StarBox() : nullptr;
    closing = false;
}

void BoxPopUI::BeforeOpen() {
    if (!starBoxCtrl) {
        return;
    }
    const bool last = starBoxCtrl->UIData().curBoxId == 4;
    if (situationOne) {
        situationOne->GetNode().SetActive(!last);
    }
    if (situationTwo) {
        situationTwo->GetNode().SetActive(last);
    }
    // The animator is taken from the layout that is filled, since Close plays on it. If box 4 is
    // current but its layout is not assigned, the first layout is used, and its Refresh switches
    // its node back on.
    if (last && situationTwo) {
        situationTwo->Refresh(*starBoxCtrl);
        anim = situationTwo->GetNode().GetComponent<Animator>();
    } else if (situationOne) {
        situationOne->Refresh(*starBoxCtrl);
        anim = situationOne->GetNode().GetComponent<Animator>();
    }
}

void BoxPopUI::DoAndroidBack() {
    if (!GetCurrentButtonLockState()) {
        Close();
    }
}

void BoxPopUI::Close() {
    // The close is delayed, so further taps or back presses can arrive before it happens; the flag
    // keeps them from replaying the animation and scheduling another CloseView.
    if (closing) {
        return;
    }
    closing = true;
    if (anim) {
        anim->Play("Close");
    }
    SoundConfigManager::PlayAudio("au_common_click");
    DelayCall(kCloseSeconds, {this, [this] { CloseView(); }});
}

VELMORA_COMPONENT(BoxPopSituationOne);
VELMORA_COMPONENT(BoxPopSituationTwo);
VELMORA_COMPONENT(BoxPopUI);

} // namespace Velmora
