/*
 * Fills reward cells and score displays from values their owners pass in, and hands taps and
 * pointer events back to actions those owners set. Work that finishes later is guarded: a loaded
 * picture is checked against the last one asked for, a running count-up is killed before a new one
 * starts, and a pending hide is stopped before it is rescheduled. Linked labels, images and nodes
 * are tested before use, so a prefab without one of them skips that part.
 */
#include "home/views/CommonrewardItemUI.h"

#include <cmath>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"

namespace Velmora {

void CommonrewardItemUI::SetData(const CommonRewardItemData& reward, bool useSingleIcon, bool withPlusChar) {
    data = reward;
    if (num) {
        num->SetText(withPlusChar ? "+" + std::to_string(reward.Count) : std::to_string(reward.Count));
    }
    // The string stays a reference into `reward` here, but the callback below captures its own
    // copy, so a late load does not depend on the caller's record.
    const std::string& name = useSingleIcon ? reward.config.SingleIconName : reward.config.IconName;
    // Recorded before the request and even when the name is empty, so a picture still loading for
    // the previous reward no longer matches when it arrives.
    wantedIcon = name;
    if (reward.config.ID != 0 && icon && !name.empty()) {
        AASceneObjectPool::GetObjectByKey<SpriteRef>(name, {this, [this, name](SpriteRef sprite, std::string) {
                                                                // A picture for a reward the cell no longer shows.
                                                                if (icon && sprite && name == wantedIcon) {
                                                                    icon->sprite = sprite;
                                                                }
                                                            }});
    }
    if (icon) {
        icon->preserveAspect = true;
        // The count is switched on as well as off, because a reused cell may have been left hidden
        // by a reward of class 11 or 12 or by `NoAds`.
        const int itemClass = ItemHelper::GetItemClass(reward.ID);
        if (num) {
            num->SetActive(itemClass != 11 && itemClass != 12 && reward.ID != ItemConst::NoAds);
        }
    }
}

void ScoreItemInHome::OnStart() {
    // The name is read at start, so a choice between the bloom and the empty animation has to be
    // made before then to show here.
    if (animator && !aniNameOnStart.empty()) {
        animator->Play(aniNameOnStart);
    }
}

void ScoreItemInHome::Init(const BaseScoreData* scoreData) {
    // The record is copied, so the caller's may go away afterwards. Null clears the stored one,
    // and taps then just play the sound.
    baseScoreData = scoreData ? std::optional(*scoreData) : std::nullopt;
    if (btn) {
        btn->SetListener({this, &ScoreItemInHome::Clicked});
    }
}

void ScoreItemInHome::SetScore(int score) {
    // Negative scores are held at zero: -5 is kept and shown as 0.
    curScore = std::max(score, 0);
    if (scoreTxt) {
        scoreTxt->SetText(std::to_string(curScore));
    }
}

void ScoreItemInHome::SetScoreWithAnim(int targetScore, float duration) {
    // Ends an earlier count-up first, or two tweens would write different numbers to the same
    // label.
    count.Kill();
    const Handle<Label> label = scoreTxt;
    count = Tweens::Value<float>(GetNode(), static_cast<float>(curScore), static_cast<float>(targetScore), duration,
                                 [label](float value) {
                                     if (label) {
                                         // The cast drops the fraction, so 12.9 shows as 12 and
                                         // the number does not run ahead of the count.
                                         label->SetText(std::to_string(static_cast<int>(value)));
                                     }
                                 })
                .OnComplete({this, [this, targetScore] {
                                 // The final text comes from the integer itself, since a float
                                 // cannot hold every large int: 16777217 would end as 16777216.
                                 if (scoreTxt) {
                                     scoreTxt->SetText(std::to_string(targetScore));
                                 }
                             }});
}

void ScoreItemInHome::SetTitle(const std::string& strTitle) {
    if (titleTxt) {
        titleTxt->SetText(strTitle);
    }
}

void ScoreItemInHome::Clicked() {
    // The click sounds even when the action is disabled or absent.
    SoundConfigManager::PlayAudio("au_common_click");
    if (baseScoreData && baseScoreData->ClickAction && enableClick) {
        baseScoreData->ClickAction();
    }
}

void SideScore::Init() {
    curScore = 0;
    if (scorePoint && hidePoint) {
        scorePoint->SetAnchoredPosition(hidePoint->AnchoredPosition());
    }
}

void SideScore::SetScore(int score) {
    curScore = score;
    if (curScoreTxt) {
        curScoreTxt->SetText(std::to_string(score));
    }
}

void SideScore::AddScore(Node* /*startPoint*/, int addScore) {
    SetScore(curScore + addScore);
    if (scorePoint) {
        scorePoint->SetAnchoredPosition(Vec2(0));
    }
    // Each addition restarts the one-second wait. With points added at 0 s and 0.6 s, the score
    // hides at 1.6 s; without the stop, the first timer would hide it at 1 s.
    hiding.Stop();
    hiding = After(1, {this, [this] {
                           if (scorePoint && hidePoint) {
                               scorePoint->SetAnchoredPosition(hidePoint->AnchoredPosition());
                           }
                       }});
}

void SingleMarkTextToggle::OnCreate() {
    if (Toggle* toggle = GetComponent<Toggle>()) {
        // Colours the title once right away, so it matches the toggle's initial state before any
        // change is reported.
        Show(toggle->IsOn());
        toggle->onValueChanged.Add(this, [this](bool on) { Show(on); });
    }
}

void SingleMarkTextToggle::Show(bool on) {
    if (title) {
        title->color = on ? highColor : normalColor;
    }
}

void BallUITriggerArea::OnPointerDown(const PointerEvent& event) {
    if (PointDownEventHandler) {
        PointDownEventHandler(event);
    }
}

void BallUITriggerArea::OnPointerUp(const PointerEvent& event) {
    if (PointUpEventHandler) {
        PointUpEventHandler(event);
    }
}

void BallUITriggerArea::OnPointerClick(const PointerEvent& event) {
    if (PointClickEventHandler) {
        PointClickEventHandler(event);
    }
}

VELMORA_COMPONENT(CommonrewardItemUI);
VELMORA_COMPONENT(ScoreItemInHome);
VELMORA_COMPONENT(SideScore);
VELMORA_COMPONENT(SingleMarkTextToggle);
VELMORA_COMPONENT(BallUITriggerArea);
VELMORA_COMPONENT(CommonMask);

} // namespace Velmora
