#include "table/views/level/GameUIBonusRewardItem.h"

#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "utils/TextFormat.h"

namespace Velmora {

int GameUIBonusRewardItem::FragmentCount(const std::map<int, CardBonusData>& bonusCards) {
    int count = 0;
    for (const auto& [cardId, bonus] : bonusCards) {
        count += bonus.bonusItemId == ItemConst::MiniGamePuzzleFragment ? 1 : 0;
    }
    return count;
}

void GameUIBonusRewardItem::Init(const std::map<int, CardBonusData>& bonusCards) {
    progressCountInView = 0;
    progressTotalInView = FragmentCount(bonusCards);
    ShowBonusLayer(false, false);
    UpdateBonusProgress(progressCountInView, progressTotalInView);
}

void GameUIBonusRewardItem::ShowBonusLayer(bool isShow, bool withAni) {
    const Handle<Node>& marker = isShow ? movingLayerPosShow : movingLayerPosHide;
    if (!movingLayer || !marker) {
        return;
    }
    Tweens::Kill(*movingLayer);
    if (withAni) {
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

void GameUIBonusRewardItem::FlyBonusRewardToTarget(Vec2 startWorldPos) {
    ShowBonusLayer(true, true);
    Assets::InstantiateLater(
        "level/BonusRewardFlyItem", flyItemLayer ? flyItemLayer.Get() : &GetNode(),
        {this, [this, startWorldPos](Node* flying) {
             if (!flying) {
                 return;
             }
             flying->SetWorldPosition(startWorldPos);
             const Vec2 target = flyTargetPos ? flyTargetPos->WorldPosition() : startWorldPos;
             Tweens::MoveWorld(*flying, target, kFlySeconds)
                 .SetEase(Ease::InOutQuad)
                 .OnComplete({this, [this, handle = Handle<Node>(flying)] { OnFragmentArrived(handle.Get()); }});
         }});
}

void GameUIBonusRewardItem::OnFragmentArrived(Node* flying) {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_puzzle_getpiece);
    if (scaleLayerOnHit) {
        scaleLayerOnHit->SetScale({1, 1});
        Tweens::Scale(*scaleLayerOnHit, 0.8f, 0.1f).SetLoops(2, LoopType::Yoyo);
    }
    ++progressCountInView;
    UpdateBonusProgress(progressCountInView, progressTotalInView);
    if (flying) {
        flying->Destroy();
    }
}

void GameUIBonusRewardItem::FlyBonusRewardUpwards(Vec2 startWorldPos, int itemId, int count) {
    Assets::InstantiateLater("level/BonusRewardUpwardMoveItem", flyItemLayer ? flyItemLayer.Get() : &GetNode(),
                             {this, [startWorldPos, itemId, count](Node* rising) {
                                  if (!rising) {
                                      return;
                                  }
                                  rising->SetWorldPosition(startWorldPos);
                                  if (auto* label = rising->Find<Label>("Count")) {
                                      label->SetText("+" + std::to_string(count));
                                  }
                                  if (Node* ball = rising->Find("Ball")) {
                                      ball->SetActive(itemId == ItemConst::MiniGameBingoBall);
                                  }
                                  Tweens::MoveY(*rising, rising->LocalPosition().y + 120, 1.0f);
                                  Routines::After(*rising, 1.0f, {rising, [rising] { rising->Destroy(); }});
                              }});
}

void GameUIBonusRewardItem::OnUpdate() {
    if (timeLeftOfStay <= 0) {
        return;
    }
    timeLeftOfStay -= Time::Delta();
    if (timeLeftOfStay <= 0) {
        ShowBonusLayer(false, true);
        timeLeftOfStay = 0;
    }
}

VELMORA_COMPONENT(GameUIBonusRewardItem);

} // namespace Velmora
