/*
 * Runs the two kinds of reward flight and the sliding fragment counter. A fragment node comes from
 * the pool, is tweened to the counter, and on landing raises the count, pulses the counter and
 * goes back to the pool. Other rewards are instantiated, rise for their `moveTime` and are
 * destroyed. The counter's stay is a countdown that ShowBonusLayer sets and OnUpdate runs down,
 * sliding the counter out when it ends. Init has to come first in a level, since it sets the total
 * that each landing is shown against.
 */
#include "table/views/level/GameUIBonusRewardItem.h"

#include <limits>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "effects/GameEffectMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"
#include "utils/TextFormat.h"

namespace Velmora {

int GameUIBonusRewardItem::FragmentCount(const std::map<int, CardBonusData>& bonusCards) {
    int count = 0;
    for (const auto& [cardId, bonus] : bonusCards) {
        // Counts cards, not amounts: three bonus cards of which two carry a fragment give 2, so
        // the counter starts at "0/2".
        count += bonus.bonusItemId == ItemConst::MiniGamePuzzleFragment ? 1 : 0;
    }
    return count;
}

void GameUIBonusRewardItem::Init(const std::map<int, CardBonusData>& bonusCards) {
    UpdateBonusTipCount(0);
    progressCountInView = 0;
    progressTotalInView = FragmentCount(bonusCards);
    ShowBonusLayer(false, false);
    UpdateBonusProgress(progressCountInView, progressTotalInView);
}

void GameUIBonusRewardItem::UpdateBonusTipCount(int tipCount) {
    if (bonusCountText) {
        bonusCountText->SetText(std::to_string(tipCount));
    }
    if (tipInfoLayer) {
        tipInfoLayer->SetActive(tipCount > 0);
    }
}

void GameUIBonusRewardItem::ShowBonusLayer(bool isShow, bool withAni) {
    const Handle<Node>& marker = isShow ? movingLayerPosShow : movingLayerPosHide;
    if (!movingLayer || !marker) {
        return;
    }
    // A slide still under way would go on moving the layer against the new position.
    Tweens::Kill(*movingLayer);
    if (withAni) {
        // The animated path starts the 2 s stay in both directions, so OnUpdate has to clear it
        // after sliding the counter out. The immediate path sets 0, which leaves the counter where
        // it is put until the next call.
        timeLeftOfStay = TIME_STAY;
        Tweens::Move(*movingLayer, marker->LocalPosition(), kSlideSeconds);
    } else {
        timeLeftOfStay = 0;
        movingLayer->SetLocalPosition(marker->LocalPosition());
    }
}

void GameUIBonusRewardItem::UpdateBonusProgress(int curCount, int totalCount) {
    if (progressText) {
        progressText->SetText(FormatText("{0}/{1}", curCount, totalCount));
    }
}

void GameUIBonusRewardItem::SetSortOrder(int order) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

void GameUIBonusRewardItem::SetLongTimeStay() {
    // A frame's delta is too small to change a float of this size, so the countdown never ends by
    // itself. Call this after ShowBonusLayer, which overwrites the time left.
    timeLeftOfStay = std::numeric_limits<float>::max();
}

void GameUIBonusRewardItem::FlyBonusRewardToTarget(Vec2 startWorldPos, Action<> callBack) {
    AASceneObjectPool::GetSceneObjectByKey(
        kFlyItemTemplate, {this, [this, startWorldPos, callBack](Node* flying) {
                               if (!flying) {
                                   // Without a node there is no flight: the count stays as it was
                                   // and `callBack` is not run.
                                   return;
                               }
                               flying->SetParent(flyItemLayer ? flyItemLayer.Get() : &GetNode(), Keep::LocalPose);
                               // The node is reused, so its pose is set afresh here; the world
                               // position comes after the parent because it is the parent that
                               // decides the local one.
                               flying->SetLocalPosition({0, 0});
                               flying->SetRotation(0);
                               flying->SetScale({1, 1});
                               flying->SetActive(true);
                               flying->SetWorldPosition(startWorldPos);
                               // Read once, as the flight starts; a target that moves later is not
                               // followed. With no target bound the fragment stays at its start
                               // for the flight time and still counts as arrived.
                               const Vec2 target = flyTargetPos ? flyTargetPos->WorldPosition() : startWorldPos;
                               Tweens::MoveWorld(*flying, target, kFlySeconds)
                                   .SetEase(flyItemMoveCurve)
                                   .OnComplete({this, [this, handle = Handle<Node>(flying), callBack] {
                                                    OnFragmentArrived(handle.Get(), callBack);
                                                }});
                           }});
}

void GameUIBonusRewardItem::OnFragmentArrived(Node* flying, const Action<>& callBack) {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_puzzle_getpiece);
    if (flyTargetPos && flyTargetPos->Parent()) {
        // The effect arrives later, so the target is held by handle and checked again before its
        // position is read.
        const Handle<Node> target = flyTargetPos;
        GameEffectMgr::Instance().AddParticleAsyncByKey(flyTargetPos->Parent(), kLandingEffectTemplate,
                                                        kLandingEffectSeconds, kLandingEffectOrder,
                                                        {this, [target](Node* effect) {
                                                             if (!effect || !target) {
                                                                 return;
                                                             }
                                                             effect->SetWorldPosition(target->WorldPosition());
                                                             effect->SetAsLastSibling();
                                                             effect->SetScale({1, 1});
                                                         }});
    }
    if (scaleLayerOnHit) {
        // The pulse's curve ends where it began, at the starting scale. A second fragment landing
        // within the 0.2 s would otherwise start from a half-shrunk piece and leave it at that
        // size.
        Tweens::Kill(*scaleLayerOnHit);
        scaleLayerOnHit->SetScale({1, 1});
        Tweens::Scale(*scaleLayerOnHit, kHitScale, kHitSeconds).SetEase(scaleLayerCurve);
    }
    // Raised before the callback, so that ProgressCount() already includes this fragment when the
    // callback runs.
    ++progressCountInView;
    UpdateBonusProgress(progressCountInView, progressTotalInView);
    if (callBack) {
        callBack();
    }
    if (flying) {
        AASceneObjectPool::RecycleSceneObject(flying);
    }
}

void GameUIBonusRewardItem::FlyBonusRewardUpwards(Vec2 startWorldPos, int itemId, int count, int cardDeckId) {
    Assets::InstantiateLater("level/BonusRewardUpwardMoveItem", flyItemLayer ? flyItemLayer.Get() : &GetNode(),
                             {this, [startWorldPos, itemId, count, cardDeckId](Node* rising) {
                                  auto* item =
                                      rising ? rising->GetComponent<GameUIBonusRewardUpwardMoveItem>() : nullptr;
                                  if (!item) {
                                      return;
                                  }
                                  item->SetItemData(itemId, cardDeckId, count);
                                  // These nodes are not pooled: the rising node destroys itself
                                  // once its `moveTime` has passed.
                                  item->PlayUpwardMoveAni(startWorldPos, {rising, [rising] { rising->Destroy(); }});
                              }});
}

std::string GameUIBonusRewardUpwardMoveItem::IconName(int collectItemID, int cardDeckId) {
    if (collectItemID == ItemConst::MiniGameBingoBall) {
        return "ui_card_deck1_bonus_bingo";
    }
    // Only the last two digits of the deck id pick the picture: deck 1203 with item 24001 gives
    // "ui_card_deck3_bonus_24001".
    return FormatText("ui_card_deck{0}_bonus_{1}", cardDeckId % 100, collectItemID);
}

void GameUIBonusRewardUpwardMoveItem::SetItemData(int collectItemID, int cardDeckId, int count) {
    if (countText) {
        countText->SetText(FormatText("+{0}", count));
    }
    const std::string name = IconName(collectItemID, cardDeckId);
    // The name is recorded from the sprite request's callback, not when the request is made. The
    // field starts as deck 1's item 24001, so for that pair no sprite is requested and the picture
    // already on the icon stays.
    if (name != strIconNameInView && icon) {
        UIUtil::SetSpriteByKey(icon.Get(), name, {this, [this, name] { strIconNameInView = name; }});
    }
}

void GameUIBonusRewardUpwardMoveItem::PlayUpwardMoveAni(Vec2 baseWorldPos, Action<> callBack) {
    GetNode().SetWorldPosition(baseWorldPos);
    if (animator) {
        animator->Play("Appear");
    }
    if (callBack) {
        After(moveTime, std::move(callBack));
    }
}

void GameUIBonusRewardItem::OnUpdate() {
    if (timeLeftOfStay <= 0) {
        return;
    }
    timeLeftOfStay -= Time::Delta();
    if (timeLeftOfStay <= 0) {
        ShowBonusLayer(false, true);
        // The slide out has just set a new 2 s stay; left standing, it would slide the hidden
        // counter out again every 2 s.
        timeLeftOfStay = 0;
    }
}

VELMORA_COMPONENT(GameUIBonusRewardItem);
VELMORA_COMPONENT(GameUIBonusRewardUpwardMoveItem);
VELMORA_COMPONENT(GameUIBonusRewardFlyItem);

} // namespace Velmora
