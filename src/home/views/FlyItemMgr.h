#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "home/views/FlyItemType.h"

namespace Velmora {

class FlyItemBase;
class FlyParticleItem;
class GameCtrl;
struct CommonRewardItemData;

/// The one entry point of the fly-to-bar effect: a component on the window manager's fly-item layer with one
/// operation per kind of reward. Each operation takes a flight group from the asset pool, puts it at the start and
/// flies it, as separate icons (FlyItemBase) or as one particle burst (FlyParticleItem), reporting every landing to
/// `finishFly(arrived, total)`. A flight moves no balance: the caller's landing handler commits what the logic
/// granted before and tells the target bar.
///
/// No failure leaves a caller waiting or the input locked: a missing start or end, a group that cannot be made or
/// lacks its component reports every landing 1..n at once and resets the state; a flight of no items finishes at
/// once and takes no lock.
class FlyItemMgr : public Component {
public:
    /// The manager on the fly-item layer, added there on first use; null while there is no window manager.
    static FlyItemMgr* Instance();

    void Init(GameCtrl* pGameCtrl) { gameCtrl = pGameCtrl; }
    FlyState GetFlyState() const { return flyState; }
    /// Stores both orders and gives them to the latest icon groups; the window manager calls it after each re-sort.
    void SetCanvasOrder(int startOrder, int targetOrder);
    int StartCanvasOrder() const { return startCanvasOrder; }
    void HideFlyItem(FlyItemType flyItemType, bool withAni);

    // Particle flights. The start and end are scene objects; a world-position form takes the start as a point.
    void FlyCoins(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyCoinCountInView,
                  int showAddNum, int showMulTimes);
    void FlyCoinByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                           int flyCoinCountInView, int showAddNum, int showMulTimes);
    void FlyDiamond(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                    int flyDiamondCountInView, int showAddNum);
    void FlyDiamondByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                              int flyDiamondCountInView, int showAddNum);
    void FlyExp(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyExpCount,
                int showAddNum);
    void FlyExpByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                          int flyExpCount, int showAddNum);

    // Icon flights.
    void FlySmallCoins(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                       int flyCoinCountInView, int showAddNum);
    void FlyMissionPoints(Node* startPoint, Node* endPoint, FinishFly finishFly, int flyCoinCount);
    void FlyStars(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyStarCount);
    void FlyStars(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyStarCount);
    void FlyKeys(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyCount);
    void FlyCardBackOrFace(std::string_view iconName, Node* startPoint, Node* endPoint, FinishFly finishFly,
                           int flyCount);
    void FlyCrown(Node* startPoint, Node* endPoint, std::string_view path, FinishFly finishFly, int flyCount);
    /// Fish id above 0: the fish's own picture as Fly_Fish after 0.5 s; else `itemType` at once.
    void FlyFish(Node* startPoint, Node* endPoint, int fishId, FinishFly finishFly, int specialOrder,
                 FlyItemType itemType, int showAddNum);
    void FlyFishInternal(Vec2 startWorldPosition, Node* endPoint, int fishId, FinishFly finishFly, int specialOrder,
                         FlyItemType itemType, int showAddNum);
    /// One picture each; the forms with a count fly `flyCount` copies of it.
    void FlyDecoretion(Vec2 startWorldPosition, Node* endPoint, std::string_view decoName, FinishFly finishFly);
    void FlyTankImg(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly);
    void FlyNpcImg(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly);
    void FlyDecoretionInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view decoName, FinishFly finishFly,
                               int flyCount);
    void FlyTankImgInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly,
                            int flyCount);
    void FlyNpcImgInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly,
                           int flyCount);
    void FlyCollectMissionItems(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                                int flyInViewCount, int realItemCount, FlyItemType flyItemType,
                                std::string_view iconName);
    /// Diamonds flown as separate icons of `flyItemType` from the diamond group; nothing flies diamonds this way.
    void FlyDiamonds(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, int flyDiamondCount,
                     float delayFlyTime, FlyItemType flyItemType, int showAddNum);
    /// Experience flown as separate icons; nothing flies experience this way.
    void FlyExp(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, int flyStarCount, float delayFlyTime);
    /// One bottle, the big one for `flag` 1; nothing flies bottles.
    void FlyBottleInternal(std::string_view bottleName, Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly,
                           int flag);
    /// A reward icon with its "+" count shown in place for 2 s; `finishFly` runs after it, or at once when the
    /// pop-up cannot be made.
    void FlyAddItem(Vec2 startWorldPosition, const CommonRewardItemData& rewardData, Action<> finishFly,
                    float delayFlyTime, float scale);

    /// The latest group of each kind; a new flight of a kind replaces it, and the earlier one flies on by itself.
    FlyParticleItem* LatestParticleCoin() const { return flyParticleCoin.Get(); }
    FlyItemBase* LatestStarItem() const { return flyStarItem.Get(); }

    GameCtrl* gameCtrl = nullptr;

protected:
    void OnDestroy() override;

private:
    struct IconFlight;
    struct ParticleFlight;

    /// Takes the named group from the pool and flies it, or reports every landing when it cannot.
    template <class Group>
    void TakeGroup(const std::string& name, const std::shared_ptr<FlightReport>& report, Node* end, int count,
                   std::function<void(Group&)> fly);
    void StartIconFlight(IconFlight flight);
    void StartParticleFlight(ParticleFlight flight);
    /// Reports every landing at once and resets the state.
    void Fail(const std::shared_ptr<FlightReport>& report);
    Handle<FlyItemBase>* IconSlot(FlyItemType kind);

    int startCanvasOrder = 0;
    int targetCanvasOrder = 0;
    FlyState flyState = FlyState::None;

    Handle<FlyItemBase> flyCoinItem, flyDiamondItem, flyMissionPointItem, flyStarItem, flyCollectMissionItem,
        flyExpItem, flyCardBackItem, flyFishItem, flyDecoretionItem, flyBottleItem, flyTankImgItem, flyNpcItem,
        flyCrownItem, flyKeyItem, flyBackgroundItem;
    Handle<FlyParticleItem> flyParticleCoin, flyParticleDaimond, flyParticleExp;
};

} // namespace Velmora
