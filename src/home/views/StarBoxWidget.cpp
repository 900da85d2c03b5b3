/*
 * Shows the current star box, fills its bar when stars land, and hands a full box over to the
 * reward window. InitData picks the picture and its animator by the current box id, and Refresh
 * builds on it to set the counter and the bar. After stars land, control runs from OnHit through
 * the AddProgressValue routine to TryGetReward; the window's close action then leads through
 * CloseRewardAction to ShowTip, which picks one of two bubbles. Init must have found a StarBoxCtrl
 * before a box can be shown.
 */
#include "home/views/StarBoxWidget.h"

#include <algorithm>
#include <memory>

#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/HomeUI.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BoxRewardDialogUIData.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

namespace {

/// How long a tip bubble stays.
constexpr float kTipSeconds = 3.0f;
/// The new box's "Appear" before its bubble.
constexpr float kAppearSeconds = 0.433f;
/// The bar's fill after the stars landed.
constexpr float kFillSeconds = 0.5f;
/// From the full box's "Win" to its window.
constexpr float kOpenDelay = 1.0f;

// Switches the label's parent node, so whatever else hangs under that parent comes and goes with
// the text.
void ShowParent(const Handle<Label>& label, bool shown) {
    if (label && label->GetNode().Parent()) {
        label->GetNode().Parent()->SetActive(shown);
    }
}

// Fraction of the bar to fill: 3 stars of 12 give 0.25, 15 of 12 are cut to 1, and a box that
// needs none counts as full, which also avoids a division by zero.
float Share(int stars, int need) {
    return need > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
}

} // namespace

std::string StarBoxItemClassText(int itemId) {
    const char* key = nullptr;
    switch (ItemHelper::GetItemClass(itemId)) {
    case 50: key = "fish_collection_box_notice_animation"; break;
    case 12: key = "fish_collection_box_notice_cardface"; break;
    case 11: key = "fish_collection_box_notice_cardback"; break;
    default: return {};
    }
    return TextConfigManager::Instance().GetText(key);
}

std::string StarBoxRange(int from, int to) {
    return std::to_string(from) + "~" + std::to_string(to);
}

// ---- Tips ----

void StarBoxWidgetTips1::Refresh(const StarBoxCtrl& ctrl) {
    const StarBoxOneBoxUIData* box = ctrl.CurrentBox();
    if (!box) {
        return;
    }
    if (num) {
        num->SetText(StarBoxRange(box->minCoins, box->maxCoins));
    }
    Node& node = GetNode();
    node.SetActive(true);
    // A call while the bubble is still springing open drops the old tween and starts again from
    // zero height. The hide timer restarts below as well, so the three seconds count from the
    // latest call.
    Tweens::Kill(node);
    node.SetScale(Vec2(1, 0));
    Tweens::Scale(node, Vec2(1, 1), 0.5f).SetEase(Ease::OutBack);
    hide.Stop();
    hide = After(kTipSeconds, {this, [this] { GetNode().SetActive(false); }});
}

void StarBoxWidgetTips2::Refresh(const StarBoxCtrl& ctrl) {
    const StarBoxOneBoxUIData* box = ctrl.CurrentBox();
    if (!box) {
        return;
    }
    if (CoinsNum) {
        CoinsNum->SetText(StarBoxRange(box->minCoins, box->maxCoins));
    }
    const bool extraCoins = box->IsExtraCoinsToday();
    ShowParent(Coins2Num, extraCoins);
    ShowParent(IconName, !extraCoins);
    if (extraCoins) {
        if (Coins2Num) {
            Coins2Num->SetText(StarBoxRange(box->otherMinCoins, box->otherMaxCoins));
        }
    } else if (const std::string name = StarBoxItemClassText(box->TodayItemId()); IconName && !name.empty()) {
        IconName->SetText(name);
    }
    GetNode().SetActive(true);
    hide.Stop();
    hide = After(kTipSeconds, {this, [this] { GetNode().SetActive(false); }});
}

// ---- Widget ----

void StarBoxWidget::Init(HomeUI* home) {
    homeUI = home;
    GameCtrl* game = GameCtrl::Instance();
    starBoxCtrl = game ? game->StarBox() : nullptr;
}

void StarBoxWidget::InitData() {
    if (!starBoxCtrl) {
        return;
    }
    const int current = starBoxCtrl->UIData().curBoxId;
    // Cleared first, so a box id without a picture, or a picture without an animator, does not
    // keep the previous box's animator; TryGetReward refuses to open when none is set.
    anim = nullptr;
    for (size_t i = 0; i < boxIcon.size(); ++i) {
        Node* icon = boxIcon[i].Get();
        if (!icon) {
            continue;
        }
        const bool shown = static_cast<int>(i) + 1 == current;
        icon->SetActive(shown);
        if (shown) {
            anim = icon->GetComponent<Animator>();
        }
    }
    if (refreshTxt) {
        refreshTxt->Init(starBoxCtrl->UIData().NextRefreshTime, nullptr, 1, {}, {});
    }
}

void StarBoxWidget::Refresh() {
    InitData();
    const StarBoxOneBoxUIData* box = starBoxCtrl ? starBoxCtrl->CurrentBox() : nullptr;
    if (!box) {
        return;
    }
    const int stars = starBoxCtrl->UIData().curStarNum;
    if (ProgressNum) {
        ProgressNum->SetText(std::to_string(stars) + "/" + std::to_string(box->needStarNum));
    }
    if (ProgressBody) {
        ProgressBody->SetValue(Share(stars, box->needStarNum), false);
    }
}

// Refresh runs before RefreshCache, which puts the bar at the share from before the landing. Once
// the cache has moved into the box, the routine fills from that value to the new one.
void StarBoxWidget::OnHit(int) {
    Refresh();
    if (starBoxCtrl) {
        starBoxCtrl->RefreshCache();
    }
    filling.Stop();
    filling = StartRoutine(AddProgressValue());
}

Routine StarBoxWidget::AddProgressValue() {
    if (StarFX) {
        StarFX->SetActive(true);
    }
    InitData();
    const StarBoxOneBoxUIData* box = starBoxCtrl ? starBoxCtrl->CurrentBox() : nullptr;
    float value = ProgressBody ? ProgressBody->Value() : 0.0f;
    const float target = box ? Share(starBoxCtrl->UIData().curStarNum, box->needStarNum) : value;
    // Twice the distance per second closes the gap in the half second of kFillSeconds: from 0.25
    // to 0.75 the speed is 1 per second. The factor and the constant must change together. A long
    // last frame would overshoot, and the min below cuts that off at the target.
    const float speed = (target - value) * 2.0f;
    float elapsed = 0;
    do {
        co_await NextFrame();
        const float step = Time::Delta();
        elapsed += step;
        value = std::min(value + step * speed, target);
        if (ProgressBody) {
            ProgressBody->SetValue(value, false);
        }
    } while (elapsed < kFillSeconds);
    if (box && ProgressNum) {
        ProgressNum->SetText(std::to_string(starBoxCtrl->UIData().curStarNum) + "/" + std::to_string(box->needStarNum));
    }
    // When a reward is on its way, the home buttons are not unlocked and the home sequence is not
    // continued here, because the reward window comes next.
    if (!TryGetReward()) {
        if (HomeUI* home = homeUI.Get()) {
            home->UnLockAllButtonOnNextFrame();
            home->ContinueWithOneByOne();
        }
    }
    if (starBoxCtrl && starBoxCtrl->UIData().curStarNum == 1) {
        ShowTip();
    }
    if (StarFX) {
        StarFX->SetActive(false);
    }
}

bool StarBoxWidget::TryGetReward() {
    if (!starBoxCtrl || !starBoxCtrl->IsCanReward() || !anim) {
        return false;
    }
    const StarBoxOneBoxUIData* box = starBoxCtrl->CurrentBox();
    if (!box) {
        return false;
    }
    anim->Play("Win");
    auto record = std::make_shared<BoxRewardDialogUIData>();
    record->curBoxID = starBoxCtrl->UIData().curBoxId;
    record->starBoxPos = &GetNode();
    record->closeAction = {this, &StarBoxWidget::CloseRewardAction};
    record->CoinsNum = Random::Range(box->minCoins, box->maxCoins + 1);
    if (box->isOtherReward) {
        // The list holds several rewards and index selects the one to give. Extra coins are drawn
        // below just when that id is positive and today's extra is coins.
        record->OtherID = box->otherRewardID[box->index];
    }
    if (record->OtherID > 0 && box->IsExtraCoinsToday()) {
        record->OtherCoinsNum = Random::Range(box->otherMinCoins, box->otherMaxCoins + 1);
    }
    // A second call within the delay replaces the waiting one, so a single window opens, with the
    // later record.
    pendingOpen.Stop();
    pendingOpen = After(
        kOpenDelay,
        {this, [record] { GameViewController::Instance().ShowView(GameViewConfigEnum::BoxRewardDialog, record); }});
    return true;
}

void StarBoxWidget::CloseRewardAction() {
    // Has to come before "Appear", because it makes anim point at the picture of the box that is
    // current now.
    Refresh();
    if (anim) {
        anim->Play("Appear");
    }
    pendingTip.Stop();
    pendingTip = After(kAppearSeconds, {this, &StarBoxWidget::ShowTip});
}

void StarBoxWidget::ShowTip() {
    const StarBoxOneBoxUIData* box = starBoxCtrl ? starBoxCtrl->CurrentBox() : nullptr;
    if (!box) {
        return;
    }
    if (box->isOtherReward) {
        if (tips2) {
            tips2->Refresh(*starBoxCtrl);
        }
    } else if (tips1) {
        tips1->Refresh(*starBoxCtrl);
    }
}

VELMORA_COMPONENT(StarBoxWidgetTips1);
VELMORA_COMPONENT(StarBoxWidgetTips2);
VELMORA_COMPONENT(StarBoxWidget);

} // namespace Velmora
