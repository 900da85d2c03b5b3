/*
 * Sends a group of icons from a start point to a target and counts their landings in a
 * FlightReport. Fly chooses template and curve by item type, asks the pool for the icons and
 * waits; SetUpIcon prepares each one as it arrives and launches it, and OnFlyFinish counts it.
 * Failed icons count as landed, and each return path of Fly calls LandAll, so the report does not
 * depend on all icons arriving. FlyAddItem handles a single reward, showing its label and then
 * calling back.
 */
#include "home/views/FlyItemBase.h"

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/TextConfigManager.h"
#include "effects/GameEffectMgr.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "home/views/OneItemBase.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/anim/CommonAniCurve.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

constexpr float DEFAULT_DELAY = 0.3f;
constexpr float EFFECT_CLOSE_TIME = 1;

// These types start from random offsets at scale 0, and take the interval between icons from the
// shared curve data.
bool Scatters(FlyItemType type) {
    return type == FlyItemType::Fly_Coin || type == FlyItemType::Fly_Diamond;
}

} // namespace

// A type without a template gives an empty name, which makes Fly land the whole group without
// showing an icon. The flag matters for the jar alone: 1 picks the big bottle, anything else the
// little one.
std::string FlyItemBase::IconTemplateOf(FlyItemType type, int flag) {
    switch (type) {
    case FlyItemType::Fly_Coin:
    case FlyItemType::Fly_SmallCoinInBet: return "OneCoinItem";
    case FlyItemType::Fly_Star: return "OneStarItem";
    case FlyItemType::Fly_Exp: return "OneExpItem";
    case FlyItemType::Fly_CardBack: return "OneCardBackItem";
    case FlyItemType::Fly_CardFace: return "OneCardFaceItem";
    case FlyItemType::Fly_Daily_Mission: return "OneMissionPointItem";
    case FlyItemType::Fly_Crown: return "OneCrownItem";
    case FlyItemType::Fly_Diamond: return "OneDiamondItem";
    case FlyItemType::Fly_FishSimple: return "OneFishSimpleItem";
    case FlyItemType::Fly_Fish: return "OneFishItem";
    case FlyItemType::Fly_FishSimpleToShop: return "OneFishRecycling";
    case FlyItemType::Fly_CollectMissionItem: return "OneCollectMissionItem";
    case FlyItemType::Fly_KeyItem: return "OneKeyItem";
    case FlyItemType::Fly_Decoretion: return "OneDecoretionItem";
    case FlyItemType::FlyFishTankImg: return "OneFishTankItem";
    case FlyItemType::FlyMiniMergeJar: return flag == 1 ? "OneBigBottleItem" : "OneLittleBottleItem";
    case FlyItemType::FlyNpcImg: return "OneNpcItem";
    default: return {};
    }
}

// Curves go by the template's name except for two types that borrow another's. A type without a
// template falls back to the coin curve, so the name is never empty.
std::string FlyItemBase::CurveNameOf(FlyItemType type, int flag) {
    switch (type) {
    case FlyItemType::Fly_KeyItem: return "OneDecoretionItem";
    case FlyItemType::FlyNpcImg: return "OneFishItem";
    default: {
        std::string name = IconTemplateOf(type, flag);
        return name.empty() ? "OneCoinItem" : name;
    }
    }
}

float FlyItemBase::GetFlyItemDelayInterval(FlyItemType type) {
    if (Scatters(type)) {
        const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded();
        return curves ? curves->GetFlyCurveForMultiItemCoin().intervalInTime : 0.06f;
    }
    return type == FlyItemType::Fly_Star ? 0.12f : 0.06f;
}

// A simple fish locks the screen only while a guide event for a new fish is set.
bool FlyItemBase::CheckLockScreenByFlyType(FlyItemType type) {
    switch (type) {
    case FlyItemType::Fly_SmallCoinInBet:
    case FlyItemType::Fly_CollectMissionItem: return false;
    case FlyItemType::Fly_FishSimple: return GuideCtrl::Instance().GetGuideEventOnGotNewFish() != GuideEventType::None;
    default: return true;
    }
}

// A count of 1 or less clears the label, while 5 shows "+5".
void FlyItemBase::SetLabel(int showAddNum) {
    if (plusNumDesText) {
        plusNumDesText->SetText(showAddNum > 1 ? TextConfigManager::GetScoreSpriteText("+" + std::to_string(showAddNum))
                                               : std::string());
    }
}

Routine FlyItemBase::Fly(Vec2 startWordPosition, Handle<Node> endTarget, std::shared_ptr<FlightReport> report,
                         int flyItemCount, FlyItemType itemType, float delayFlyTime, int showAddNum, int flag) {
    // The component may be destroyed during a wait; this handle is checked after waiting, before
    // members are used again.
    const Handle<FlyItemBase> self = this;
    // Lives in the routine's frame, so the lock object is destroyed on each way out, early returns
    // included.
    std::optional<FlightInputLock> lock;
    if (CheckLockScreenByFlyType(itemType)) {
        lock.emplace();
    }
    SetLabel(showAddNum);
    // SetUpIcon works out delays from the number of icons held, so the list has to start empty.
    items.clear();
    const std::string iconTemplate = IconTemplateOf(itemType, flag);
    const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded();
    const AnimationCurveForFlyItem* curve =
        curves ? curves->GetFlyItemCurveDataByName(CurveNameOf(itemType, flag)) : nullptr;
    if (plusNumAppearAnimator) {
        plusNumAppearAnimator->Play("Appear");
    }
    if (!startExplodeTemplatePath.empty()) {
        // Shared with the callback, which may arrive after this routine has stopped waiting; a
        // plain local could be gone by then.
        auto placed = std::make_shared<bool>(false);
        Node* under = appearEffectLayer ? appearEffectLayer.Get() : &GetNode();
        GameEffectMgr::Instance().AddParticleAsyncByKey(under, startExplodeTemplatePath, EFFECT_CLOSE_TIME,
                                                        startCanvasOrder, [placed](Node*) { *placed = true; });
        // An effect that never comes holds the flight no longer than this.
        float waited = 0;
        while (!*placed && waited < LOAD_PATIENCE) {
            co_await NextFrame();
            waited += Time::Delta();
        }
        co_await Seconds(0.01f);
        if (!self) {
            report->LandAll();
            co_return;
        }
    }
    const std::string address = iconTemplate.empty() ? std::string() : AAConst::GetUIAddress(iconTemplate);
    if (!createItemPoint || address.empty()) {
        report->LandAll();
        co_return;
    }
    createItemPoint->SetWorldPosition(startWordPosition);
    // A negative delay asks for the default; 0 is kept and means no wait.
    const float baseDelay = delayFlyTime < 0 ? DEFAULT_DELAY : delayFlyTime;
    for (int i = 0; i < flyItemCount; ++i) {
        AASceneObjectPool::GetSceneObject(address,
                                          {this,
                                           [this, startWordPosition, endTarget, report, flyItemCount, itemType,
                                            baseDelay, showAddNum, curve](Node* made) {
                                               SetUpIcon(made, startWordPosition, endTarget, report, flyItemCount,
                                                         itemType, baseDelay, showAddNum, curve);
                                           }},
                                          // An icon that cannot be made counts as landed.
                                          {this, [this, report] { OnFlyFinish(nullptr, report); }});
    }
    const float flyTime = curve ? curve->flyTime : 0.6f;
    // The longest the group should need, plus patience for loading. Five stars with the default
    // delay and no curve give 0.3 + 5 * 0.12 + 0.6 = 1.5 s before LOAD_PATIENCE is added.
    const float deadline = baseDelay + GetFlyItemDelayInterval(itemType) * flyItemCount + flyTime + LOAD_PATIENCE;
    float waited = 0;
    while (!report->IsDone() && waited < deadline) {
        co_await NextFrame();
        waited += Time::Delta();
        // The loop condition reads only locals, so leaving here touches nothing of a destroyed
        // component.
        if (!self) {
            break;
        }
    }
    // Whatever has not landed by now (an icon that never came, a group taken away) lands here.
    report->LandAll();
}

void FlyItemBase::SetUpIcon(Node* made, Vec2 start, Handle<Node> endTarget, const std::shared_ptr<FlightReport>& report,
                            int flyItemCount, FlyItemType itemType, float baseDelay, int showAddNum,
                            const AnimationCurveForFlyItem* curve) {
    OneItemBase* icon = made ? made->GetComponent<OneItemBase>() : nullptr;
    // An object without the icon component goes back to the pool and is counted as landed, so the
    // report can still reach its total.
    if (!icon || !createItemPoint) {
        if (made) {
            AASceneObjectPool::RecycleSceneObject(made);
        }
        OnFlyFinish(nullptr, report);
        return;
    }
    // Kept inactive until parent, place, picture and sorting are set, so no half-prepared icon
    // shows.
    made->SetActive(false);
    made->SetParent(createItemPoint);
    made->SetAsLastSibling();
    made->SetWorldPosition(start);
    made->SetScale(curve ? curve->scaleFrom : 1.0f);
    made->SetRotation(0);
    icon->Init(itemType == FlyItemType::Fly_Coin);
    if (itemType == FlyItemType::Fly_FishSimpleToShop) {
        icon->SetExtraInfoByStr(imageSprite, showAddNum > 0 ? std::to_string(showAddNum) : std::string(), {});
    } else {
        icon->SetExtraInfo(imageSprite, showAddNum, 1);
    }
    Vec2 offset{0};
    if (Scatters(itemType)) {
        const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded();
        // Without the curve data the icons all start at the same point, with no offset.
        if (curves) {
            const AnimationCurveForMultiItem& spread = curves->GetFlyCurveForMultiItemCoin();
            RandomStream& random = Random::Stream();
            offset = {static_cast<float>(random.Range(-spread.rangeInX, spread.rangeInX)),
                      static_cast<float>(random.Range(-spread.rangeInY, spread.rangeInY))};
        }
    }
    icon->SetPosition(Vec2(0), offset);
    icon->SetCanvas(startCanvasOrder, targetCanvasOrder);
    made->SetActive(true);
    if (Scatters(itemType)) {
        if (icon->canvasGroup) {
            icon->canvasGroup->alpha = 1;
        }
        // Replaces the curve's starting scale set above.
        made->SetScale(0);
    }
    const int held = static_cast<int>(items.size());
    // Later arrivals leave earlier: with five icons, a base delay of 0.3 and an interval of 0.06,
    // the first to arrive waits 0.3 + 4 * 0.06 = 0.54 s and the fifth 0.3 s. The fifth is also the
    // last sibling, so the group empties from that end.
    const float delay = baseDelay + GetFlyItemDelayInterval(itemType) * static_cast<float>(flyItemCount - held - 1);
    // A handle rather than the raw pointer, since the icon may be gone when the callback runs; the
    // landing is then counted with a null icon.
    const Handle<OneItemBase> one = icon;
    icon->Fly({this, [this, one, report] { OnFlyFinish(one.Get(), report); }}, endTarget, delay, itemType, curve);
    items.push_back(icon);
}

// A null icon marks one that could not be made or no longer exists: it counts, but has no picture
// or number to clear.
void FlyItemBase::OnFlyFinish(OneItemBase* oneItem, const std::shared_ptr<FlightReport>& report) {
    report->Land();
    if (oneItem) {
        oneItem->SetExtraInfo(nullptr, 0, 1);
    }
}

void FlyItemBase::UpadteExtraInfo(OneItemBase* oneItem, FlyItemType /*itemType*/, const SpriteRef& targetSprite,
                                  int addCount) {
    if (oneItem) {
        oneItem->SetExtraInfo(targetSprite, addCount, 1);
    }
}

// The orders are stored as well as applied, because icons that are still loading read them in
// SetUpIcon.
void FlyItemBase::SetCanvas(int startOrder, int targetOrder) {
    startCanvasOrder = startOrder;
    targetCanvasOrder = targetOrder;
    if (baseCanvas) {
        baseCanvas->overrideSorting = true;
        baseCanvas->sortingOrder = startOrder;
    }
    if (appearEffectLayer) {
        if (Canvas* effectCanvas = appearEffectLayer->GetComponent<Canvas>()) {
            effectCanvas->overrideSorting = true;
            effectCanvas->sortingOrder = startOrder + 1;
        }
    }
    if (contentCG) {
        contentCG->alpha = 1;
    }
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        if (items[k]) {
            // Earlier icons sort higher, in steps of 2: with a start order of 100, three icons get
            // 106, 104 and 102, all above the effect layer at 101.
            items[k]->SetCanvas(startOrder + (n - k) * 2, targetOrder);
        }
    }
}

// An empty sprite keeps the current picture. A new one goes to the icons already held, with their
// number reset to 0, and SetUpIcon gives it to later arrivals.
void FlyItemBase::SetImageSprite(SpriteRef sprite) {
    if (!sprite) {
        return;
    }
    imageSprite = std::move(sprite);
    for (const Handle<OneItemBase>& each : items) {
        if (each) {
            each->SetExtraInfo(imageSprite, 0, 1);
        }
    }
}

void FlyItemBase::HideFlyItem(bool withAni) {
    if (!withAni) {
        SetActive(false);
    }
}

// The list is emptied after recycling, so a second call cannot return the same icons to the pool
// again.
void FlyItemBase::CleanItems() {
    for (auto each = items.rbegin(); each != items.rend(); ++each) {
        if (*each) {
            AASceneObjectPool::RecycleSceneObject(&(*each)->GetNode());
        }
    }
    items.clear();
}

void FlyAddItem::SetItemData(const CommonRewardItemData& data) {
    rewardData = data;
    // Without an icon name the previous picture stays, though the data is already replaced.
    if (itemIcon && !data.config.IconName.empty()) {
        UIUtil::SetSpriteByKey(itemIcon, data.config.IconName);
    }
}

// The data is taken by value, so the routine has its own copy throughout the wait. With an
// animator finishFly runs after 2 s; without one it runs straight away.
Routine FlyAddItem::Fly(CommonRewardItemData data, Action<> finishFly) {
    SetItemData(data);
    if (plusNumDesText) {
        plusNumDesText->SetText(data.Count > 1 ? TextConfigManager::GetScoreSpriteText("+" + std::to_string(data.Count))
                                               : std::string());
    }
    if (plusNumAppearAnimator) {
        plusNumAppearAnimator->Play("Appear");
        co_await Seconds(2);
    }
    if (finishFly) {
        finishFly();
    }
}

VELMORA_COMPONENT(FlyItemBase);
VELMORA_COMPONENT(FlyAddItem);

} // namespace Velmora
