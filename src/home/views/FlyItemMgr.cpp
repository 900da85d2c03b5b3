/*
 * Turns requests to fly a reward into pooled effect groups and starts them on the manager's own
 * node. The public operations pack their arguments into an IconFlight or a ParticleFlight, and
 * StartIconFlight or StartParticleFlight passes it to TakeGroup, which asks the pool for the group
 * and runs the given launch code once it arrives. A routine on the manager then waits for the
 * group's flight and gives the group back to the pool. Flights share one flyState and one stored
 * pair of canvas orders, while the caller's callback travels in a shared FlightReport, which Fail
 * can finish at any step before the launch. FlyAddItem goes its own way, with a plain callback and
 * no effect on flyState.
 */
#include "home/views/FlyItemMgr.h"

#include <algorithm>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "engine/core/PerRun.h"
#include "home/views/FlyItemBase.h"
#include "home/views/FlyParticleItem.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"

namespace Velmora {

// Everything an icon flight needs, held by value because the launch code may run after the calling
// operation has returned. The operations fill it by position in a braced list, so the order of the
// fields matters: a field put in the middle shifts the values that follow it, while one added at
// the end keeps its default in the existing calls.
struct FlyItemMgr::IconFlight {
    std::string group;
    Vec2 start{0};
    // A handle and not a plain pointer, since the target may be destroyed while the group loads;
    // TakeGroup tests it only before the request.
    Handle<Node> end;
    std::shared_ptr<FlightReport> report;
    // The operations make the report with this same number. The two must agree, or the total told
    // to the caller would differ from the number of icons flown.
    int count = 1;
    FlyItemType kind = FlyItemType::Fly_None;
    // Negative leaves the wait to FlyItemBase::Fly, which uses 0.3 s; 0 is a real value and means
    // no wait.
    float delay = -1;
    int showAddNum = 0;
    int flag = 0;
    /// A sprite the icons take, by asset name; empty keeps the template's picture.
    std::string sprite;
    /// Above 0: the group sorts at this order and its target one higher.
    int specialOrder = 0;
    /// A fish's target always sorts one above its group.
    bool fish = false;
};

// The particle counterpart of IconFlight, also filled by position and copied into the launch code.
// It has no kind, so the operation itself names the field that remembers the group.
struct FlyItemMgr::ParticleFlight {
    std::string group;
    Vec2 start{0};
    Handle<Node> end;
    std::shared_ptr<FlightReport> report;
    int count = 1;
    float delay = 0;
    int showAddNum = 0;
    int showMulTimes = 0;
    // Points at a field of the manager. StartParticleFlight writes through it without a test, so a
    // new particle operation must set it.
    Handle<FlyParticleItem>* slot = nullptr;
};

namespace {

// PerRun is asked by type, so this struct gives the manager an entry of its own.
struct Current {
    Handle<FlyItemMgr> manager;
};

/// How long an icon group stays after its last landing before it goes back to the pool.
constexpr float GROUP_KEEP_TIME = 1;

} // namespace

// A missing window manager or layer is not remembered, so a later call tries again; callers must
// therefore be ready for null. GetOrAddComponent keeps the layer at one manager even when the
// stored handle is empty.
FlyItemMgr* FlyItemMgr::Instance() {
    Current& current = PerRun<Current>();
    if (!current.manager) {
        TvUIMgr* ui = TvUIMgr::Instance();
        if (!ui || !ui->flyItemLayer) {
            return nullptr;
        }
        current.manager = ui->flyItemLayer->GetOrAddComponent<FlyItemMgr>();
    }
    return current.manager.Get();
}

// The test keeps a manager that is not the current one from clearing the handle of the one that
// is.
void FlyItemMgr::OnDestroy() {
    if (PerRun<Current>().manager.Get() == this) {
        PerRun<Current>().manager = nullptr;
    }
}

// The stored pair serves flights whose group has yet to arrive, because the launch code reads it
// at that moment. Of the groups already taken, just the kinds listed here are sorted again;
// particle bursts and the other icon kinds, such as fish, are not touched.
void FlyItemMgr::SetCanvasOrder(int startOrder, int targetOrder) {
    startCanvasOrder = startOrder;
    targetCanvasOrder = targetOrder;
    for (Handle<FlyItemBase>* each : {&flyCoinItem, &flyStarItem, &flyExpItem, &flyCardBackItem, &flyBackgroundItem,
                                      &flyCrownItem, &flyCollectMissionItem, &flyKeyItem}) {
        if (*each) {
            (*each)->SetCanvas(startOrder, targetOrder);
        }
    }
}

// Works on the latest group of the kind, so an earlier one still in the air is not hidden. A kind
// without a case hides nothing, yet the state still goes back to None.
void FlyItemMgr::HideFlyItem(FlyItemType flyItemType, bool withAni) {
    FlyItemBase* group = nullptr;
    switch (flyItemType) {
    case FlyItemType::Fly_Coin: group = flyCoinItem; break;
    case FlyItemType::Fly_Star: group = flyStarItem; break;
    case FlyItemType::Fly_CardBack:
    case FlyItemType::Fly_CardFace: group = flyCardBackItem; break;
    case FlyItemType::Fly_Daily_Mission: group = flyMissionPointItem; break;
    case FlyItemType::Fly_Crown: group = flyCrownItem; break;
    case FlyItemType::Fly_CollectMissionItem: group = flyCollectMissionItem; break;
    case FlyItemType::Fly_KeyItem: group = flyKeyItem; break;
    default: break;
    }
    if (group) {
        group->HideFlyItem(withAni);
    }
    flyState = FlyState::None;
}

// Maps a kind to the field that remembers its latest group. Some kinds share a field: a fish flown
// as Fly_FishSimple takes the place of one flown as Fly_Fish, and small bet coins take the place
// of coins. Null means the kind is not remembered; its flight still runs, but HideFlyItem and
// SetCanvasOrder cannot reach it.
Handle<FlyItemBase>* FlyItemMgr::IconSlot(FlyItemType kind) {
    switch (kind) {
    case FlyItemType::Fly_SmallCoinInBet:
    case FlyItemType::Fly_Coin: return &flyCoinItem;
    case FlyItemType::Fly_Diamond: return &flyDiamondItem;
    case FlyItemType::Fly_Daily_Mission: return &flyMissionPointItem;
    case FlyItemType::Fly_Star: return &flyStarItem;
    case FlyItemType::Fly_CollectMissionItem: return &flyCollectMissionItem;
    case FlyItemType::Fly_Exp: return &flyExpItem;
    case FlyItemType::Fly_CardBack:
    case FlyItemType::Fly_CardFace: return &flyCardBackItem;
    case FlyItemType::Fly_FishSimple:
    case FlyItemType::Fly_Fish:
    case FlyItemType::Fly_FishSimpleToShop: return &flyFishItem;
    case FlyItemType::Fly_Decoretion: return &flyDecoretionItem;
    case FlyItemType::FlyMiniMergeJar: return &flyBottleItem;
    case FlyItemType::FlyFishTankImg: return &flyTankImgItem;
    case FlyItemType::FlyNpcImg: return &flyNpcItem;
    case FlyItemType::Fly_Crown: return &flyCrownItem;
    case FlyItemType::Fly_KeyItem: return &flyKeyItem;
    default: return nullptr;
    }
}

// The state is reset before the landings are reported, because they run the caller's code. If that
// code starts another flight, its WillFly must stand; a reset afterwards would wipe it out.
void FlyItemMgr::Fail(const std::shared_ptr<FlightReport>& report) {
    flyState = FlyState::None;
    report->LandAll();
}

// The particle flights.

void FlyItemMgr::FlyCoins(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                          int flyCoinCountInView, int showAddNum, int showMulTimes) {
    if (!startPoint || !endPoint) {
        Fail(FlightReport::Make(std::move(finishFly), flyCoinCountInView));
        return;
    }
    // The start is read as a point now, so the burst leaves from where the object was at the call,
    // even if it moves or goes away while the group loads. A null end needs no test in the
    // position form, since TakeGroup handles it.
    FlyCoinByParticle(startPoint->WorldPosition(), endPoint, std::move(finishFly), delayFlyTime, flyCoinCountInView,
                      showAddNum, showMulTimes);
}

void FlyItemMgr::FlyCoinByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                                   int flyCoinCountInView, int showAddNum, int showMulTimes) {
    StartParticleFlight({"FxFlyGold", startWorldPosition, endPoint,
                         FlightReport::Make(std::move(finishFly), flyCoinCountInView), flyCoinCountInView, delayFlyTime,
                         showAddNum, showMulTimes, &flyParticleCoin});
}

void FlyItemMgr::FlyDiamond(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                            int flyDiamondCountInView, int showAddNum) {
    if (!startPoint || !endPoint) {
        Fail(FlightReport::Make(std::move(finishFly), flyDiamondCountInView));
        return;
    }
    FlyDiamondByParticle(startPoint->WorldPosition(), endPoint, std::move(finishFly), delayFlyTime,
                         flyDiamondCountInView, showAddNum);
}

void FlyItemMgr::FlyDiamondByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                                      int flyDiamondCountInView, int showAddNum) {
    // The 0 is showMulTimes; of the particle flights, only coins pass a multiplier on.
    StartParticleFlight({"FxFlyShell", startWorldPosition, endPoint,
                         FlightReport::Make(std::move(finishFly), flyDiamondCountInView), flyDiamondCountInView,
                         delayFlyTime, showAddNum, 0, &flyParticleDaimond});
}

void FlyItemMgr::FlyExp(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyExpCount,
                        int showAddNum) {
    if (!startPoint || !endPoint) {
        Fail(FlightReport::Make(std::move(finishFly), flyExpCount));
        return;
    }
    FlyExpByParticle(startPoint->WorldPosition(), endPoint, std::move(finishFly), delayFlyTime, flyExpCount,
                     showAddNum);
}

void FlyItemMgr::FlyExpByParticle(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                                  int flyExpCount, int showAddNum) {
    StartParticleFlight({"FxFlyExp", startWorldPosition, endPoint,
                         FlightReport::Make(std::move(finishFly), flyExpCount), flyExpCount, delayFlyTime, showAddNum,
                         0, &flyParticleExp});
}

// Shared first half of both flight forms: it checks the request, takes the group, resets its
// transform and hands it to the launch code. Group must be named in the call, as it cannot be
// deduced from a lambda. The launch code runs at most once, and on the paths that do not reach it
// the report is finished through Fail.
template <class Group>
void FlyItemMgr::TakeGroup(const std::string& name, const std::shared_ptr<FlightReport>& report, Node* end, int count,
                           std::function<void(Group&)> fly) {
    if (!end || count <= 0) {
        Fail(report);
        return;
    }
    // The state returns to None at the first landing, not the last: with 5 icons it is BeFlying
    // until the first one lands, and None while the other 4 are still on their way.
    report->onFirstLanding = {this, [this] { flyState = FlyState::None; }};
    const std::string address = AAConst::GetUIAddress(name);
    if (address.empty()) {
        Debugger::LogDErrorFormat("the fly group {0} has no address", name);
        Fail(report);
        return;
    }
    // Set before the pool is asked. Should the pool call back at once, the callback moves the
    // state on to BeFlying or None, and setting WillFly after the request would overwrite that.
    flyState = FlyState::WillFly;
    // Captures copies, since name and report are references to the caller's variables and the
    // group may arrive after those are gone.
    auto arrived = [this, name, report, fly](Node* made) {
        Group* group = made ? made->GetComponent<Group>() : nullptr;
        if (!group) {
            Debugger::LogDErrorFormat("the fly group {0} has not the component that flies it", name);
            // An object without the right component was still taken from the pool, so it has to be
            // given back before the flight is failed.
            if (made) {
                AASceneObjectPool::RecycleSceneObject(made);
            }
            Fail(report);
            return;
        }
        flyState = FlyState::BeFlying;
        // A pooled object may come back with the parent, scale and rotation of its last use, so
        // these are set afresh before it is shown and flown. Position is left to the launch code,
        // because the two forms place their groups differently.
        made->SetParent(&GetNode());
        made->SetScale(1);
        made->SetRotation(0);
        made->SetActive(true);
        fly(*group);
    };
    AASceneObjectPool::GetSceneObject(address, {this, arrived}, {this, [this, report] { Fail(report); }});
}

void FlyItemMgr::StartParticleFlight(ParticleFlight flight) {
    TakeGroup<FlyParticleItem>(
        flight.group, flight.report, flight.end, flight.count, [this, flight](FlyParticleItem& group) {
            *flight.slot = &group;
            // The burst flies from the group's own position, so the node itself is moved to the
            // start; an icon group instead stays at the layer's origin.
            group.GetNode().SetWorldPosition(flight.start);
            group.SetCanvas(startCanvasOrder, targetCanvasOrder);
            const Handle<Node> groupNode = &group.GetNode();
            // The lambda captures nothing and takes its values as parameters on purpose.
            // Parameters are copied into the coroutine's frame, while captures would belong to the
            // temporary lambda, which is gone by the time the routine resumes.
            StartRoutine([](Routine flying, Handle<Node> node) -> Routine {
                co_await flying;
                // The node may have been destroyed during the flight, so the handle is tested
                // before the recycling. Unlike an icon group, a burst goes back with no extra
                // wait.
                if (node) {
                    AASceneObjectPool::RecycleSceneObject(node);
                }
            }(group.Fly(flight.start, flight.end, flight.report, flight.count, flight.delay, flight.showAddNum,
                                                               flight.showMulTimes),
                                                               groupNode));
        });
}

// The icon flights.

void FlyItemMgr::FlySmallCoins(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                               int flyCoinCountInView, int showAddNum) {
    // Made before the checks so that the failing path and the flight share one report; finishFly
    // is moved from here on and must not be used again.
    auto report = FlightReport::Make(std::move(finishFly), flyCoinCountInView);
    if (!startPoint || !endPoint) {
        Fail(report);
        return;
    }
    StartIconFlight({"FlyCoinItem", startPoint->WorldPosition(), endPoint, report, flyCoinCountInView,
                     FlyItemType::Fly_SmallCoinInBet, delayFlyTime, showAddNum});
}

void FlyItemMgr::FlyMissionPoints(Node* startPoint, Node* endPoint, FinishFly finishFly, int flyCoinCount) {
    auto report = FlightReport::Make(std::move(finishFly), flyCoinCount);
    if (!startPoint || !endPoint) {
        Fail(report);
        return;
    }
    StartIconFlight({"FlyMissionPointItem", startPoint->WorldPosition(), endPoint, report, flyCoinCount,
                     FlyItemType::Fly_Daily_Mission, -1});
}

void FlyItemMgr::FlyStars(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyStarCount) {
    if (!startPoint || !endPoint) {
        Fail(FlightReport::Make(std::move(finishFly), flyStarCount));
        return;
    }
    FlyStars(startPoint->WorldPosition(), endPoint, std::move(finishFly), delayFlyTime, flyStarCount);
}

void FlyItemMgr::FlyStars(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                          int flyStarCount) {
    StartIconFlight({"FlyStarItem", startWorldPosition, endPoint,
                     FlightReport::Make(std::move(finishFly), flyStarCount), flyStarCount, FlyItemType::Fly_Star,
                     delayFlyTime});
}

void FlyItemMgr::FlyKeys(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime, int flyCount) {
    auto report = FlightReport::Make(std::move(finishFly), flyCount);
    if (!startPoint || !endPoint) {
        Fail(report);
        return;
    }
    StartIconFlight({"FlyKeyItem", startPoint->WorldPosition(), endPoint, report, flyCount, FlyItemType::Fly_KeyItem,
                     delayFlyTime});
}

void FlyItemMgr::FlyCardBackOrFace(std::string_view iconName, Node* startPoint, Node* endPoint, FinishFly finishFly,
                                   int flyCount) {
    auto report = FlightReport::Make(std::move(finishFly), flyCount);
    if (!startPoint || !endPoint) {
        Fail(report);
        return;
    }
    // The kind is Fly_CardBack for faces too; only the picture named by iconName tells them apart.
    StartIconFlight({"FlyCardBackItem", startPoint->WorldPosition(), endPoint, report, flyCount,
                     FlyItemType::Fly_CardBack, -1, 0, 0, std::string(iconName)});
}

void FlyItemMgr::FlyCrown(Node* startPoint, Node* endPoint, std::string_view path, FinishFly finishFly, int flyCount) {
    auto report = FlightReport::Make(std::move(finishFly), flyCount);
    if (!startPoint || !endPoint) {
        Fail(report);
        return;
    }
    StartIconFlight({"FlyCrownItem", startPoint->WorldPosition(), endPoint, report, flyCount, FlyItemType::Fly_Crown,
                     -1, 0, 0, std::string(path)});
}

void FlyItemMgr::FlyFish(Node* startPoint, Node* endPoint, int fishId, FinishFly finishFly, int specialOrder,
                         FlyItemType itemType, int showAddNum) {
    if (!startPoint || !endPoint) {
        Fail(FlightReport::Make(std::move(finishFly), 1));
        return;
    }
    FlyFishInternal(startPoint->WorldPosition(), endPoint, fishId, std::move(finishFly), specialOrder, itemType,
                    showAddNum);
}

// Flies exactly one fish. An id above 0 with no row in the config still flies as Fly_Fish after
// 0.5 s, but with the common picture. With id 0, itemType is used, the wait is 0 and the picture
// is the common one.
void FlyItemMgr::FlyFishInternal(Vec2 startWorldPosition, Node* endPoint, int fishId, FinishFly finishFly,
                                 int specialOrder, FlyItemType itemType, int showAddNum) {
    auto report = FlightReport::Make(std::move(finishFly), 1);
    if (!endPoint) {
        Fail(report);
        return;
    }
    const bool known = fishId > 0;
    // The fish's own picture; a flight that stands for no one fish shows the common fish icon.
    std::string picture = "ui_item_common_fish";
    if (known) {
        const std::vector<FishConfig>& rows = ConfigManager::GetFishConfig();
        if (const auto row = std::ranges::find(rows, fishId, &FishConfig::ID); row != rows.end()) {
            // An empty FishImg would replace the common name too, and the icon would then keep its
            // template's picture.
            picture = row->FishImg;
        }
    }
    StartIconFlight({"FlyFishItem", startWorldPosition, endPoint, report, 1, known ? FlyItemType::Fly_Fish : itemType,
                     known ? 0.5f : 0.0f, showAddNum, 0, picture, specialOrder, true});
}

void FlyItemMgr::FlyDecoretion(Vec2 startWorldPosition, Node* endPoint, std::string_view decoName,
                               FinishFly finishFly) {
    FlyDecoretionInternal(startWorldPosition, endPoint, decoName, std::move(finishFly), 1);
}

void FlyItemMgr::FlyTankImg(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly) {
    FlyTankImgInternal(startWorldPosition, endPoint, imgName, std::move(finishFly), 1);
}

void FlyItemMgr::FlyNpcImg(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName, FinishFly finishFly) {
    FlyNpcImgInternal(startWorldPosition, endPoint, imgName, std::move(finishFly), 1);
}

void FlyItemMgr::FlyDecoretionInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view decoName,
                                       FinishFly finishFly, int flyCount) {
    StartIconFlight({"FlyDecoretionItem", startWorldPosition, endPoint,
                     FlightReport::Make(std::move(finishFly), flyCount), flyCount, FlyItemType::Fly_Decoretion, 0.5f, 0,
                     0, std::string(decoName)});
}

void FlyItemMgr::FlyTankImgInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName,
                                    FinishFly finishFly, int flyCount) {
    StartIconFlight({"FlyFishTankImgItem", startWorldPosition, endPoint,
                     FlightReport::Make(std::move(finishFly), flyCount), flyCount, FlyItemType::FlyFishTankImg, 0.5f, 0,
                     0, std::string(imgName)});
}

void FlyItemMgr::FlyNpcImgInternal(Vec2 startWorldPosition, Node* endPoint, std::string_view imgName,
                                   FinishFly finishFly, int flyCount) {
    // Uses the same group template as the tank picture; the kind is what gives it a field, a curve
    // and an icon template of its own choosing.
    StartIconFlight({"FlyFishTankImgItem", startWorldPosition, endPoint,
                     FlightReport::Make(std::move(finishFly), flyCount), flyCount, FlyItemType::FlyNpcImg, 0.5f, 0, 0,
                     std::string(imgName)});
}

void FlyItemMgr::FlyCollectMissionItems(Node* startPoint, Node* endPoint, FinishFly finishFly, float delayFlyTime,
                                        int flyInViewCount, int realItemCount, FlyItemType flyItemType,
                                        std::string_view iconName) {
    auto report = FlightReport::Make(std::move(finishFly), flyInViewCount);
    if (!startPoint || !endPoint) {
        Debugger::LogDError("error in FlyCollectMissionItems");
        Fail(report);
        return;
    }
    // The two counts play different parts: with flyInViewCount 5 and realItemCount 20, 5 icons fly
    // and 5 landings are reported, while 20 is the number for the label.
    StartIconFlight({"FlyCollectMissionItem", startPoint->WorldPosition(), endPoint, report, flyInViewCount,
                     flyItemType, delayFlyTime, realItemCount, 0, std::string(iconName)});
}

void FlyItemMgr::FlyDiamonds(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, int flyDiamondCount,
                             float delayFlyTime, FlyItemType flyItemType, int showAddNum) {
    StartIconFlight({"FxFlyShell", startWorldPosition, endPoint,
                     FlightReport::Make(std::move(finishFly), flyDiamondCount), flyDiamondCount, flyItemType,
                     delayFlyTime, showAddNum});
}

void FlyItemMgr::FlyExp(Vec2 startWorldPosition, Node* endPoint, FinishFly finishFly, int flyStarCount,
                        float delayFlyTime) {
    StartIconFlight({"FlyExpItem", startWorldPosition, endPoint, FlightReport::Make(std::move(finishFly), flyStarCount),
                     flyStarCount, FlyItemType::Fly_Exp, delayFlyTime});
}

void FlyItemMgr::FlyBottleInternal(std::string_view bottleName, Vec2 startWorldPosition, Node* endPoint,
                                   FinishFly finishFly, int flag) {
    StartIconFlight({"FlyBottleItem", startWorldPosition, endPoint, FlightReport::Make(std::move(finishFly), 1), 1,
                     FlyItemType::FlyMiniMergeJar, 0.5f, 0, flag, std::string(bottleName)});
}

// Second half of an icon flight: remembers the group, sorts it, asks for the picture, and starts
// the routine that flies it and cleans up. The slot is written only once the group has arrived, so
// until then it still names the earlier group of that kind.
void FlyItemMgr::StartIconFlight(IconFlight flight) {
    TakeGroup<FlyItemBase>(flight.group, flight.report, flight.end, flight.count, [this, flight](FlyItemBase& group) {
        if (Handle<FlyItemBase>* slot = IconSlot(flight.kind)) {
            *slot = &group;
        }
        // The group rests at the layer's origin; the start point goes to Fly, which sends the
        // separate icons from there.
        group.GetNode().SetLocalPosition(Vec2(0));
        // A fish with specialOrder 120 sorts its group at 120 and its target at 121; with
        // specialOrder 0 and a stored start order of 40 it gets 40 and 41. Other flights take the
        // stored target order.
        const int order = flight.specialOrder > 0 ? flight.specialOrder : startCanvasOrder;
        group.SetCanvas(order, flight.fish ? order + 1 : targetCanvasOrder);
        const Handle<FlyItemBase> held = &group;
        if (!flight.sprite.empty()) {
            // The flight does not wait for the picture. It may arrive when some icons are already
            // made and others are not, and SetImageSprite covers both. The handle is tested
            // because the group may be destroyed first.
            AASceneObjectPool::GetObjectByKey<SpriteRef>(flight.sprite,
                                                         {this, [held](SpriteRef sprite, std::string) {
                                                              if (held) {
                                                                  held->SetImageSprite(std::move(sprite));
                                                              }
                                                          }});
        }
        const Handle<Node> groupNode = &group.GetNode();
        StartRoutine([](Routine flying, Handle<Node> node, Handle<FlyItemBase> owner) -> Routine {
            co_await flying;
            co_await Seconds(GROUP_KEEP_TIME);
            // The icons go back to the pool before their group does, so the group does not carry
            // icons of this flight into its next use. Both handles are tested, as the manager's
            // routine can outlast the group.
            if (owner) {
                owner->CleanItems();
            }
            if (node) {
                AASceneObjectPool::RecycleSceneObject(node);
            }
        }(group.Fly(flight.start, flight.end, flight.report, flight.count, flight.kind, flight.delay, flight.showAddNum,
                                                                                      flight.flag),
                                                                                      groupNode, held));
    });
}

void FlyItemMgr::FlyAddItem(Vec2 startWorldPosition, const CommonRewardItemData& rewardData, Action<> finishFly,
                            float delayFlyTime, float scale) {
    // Several callbacks below hold copies of callFinish, and the shared pointer makes them all
    // work on one action.
    auto finish = std::make_shared<Action<>>(std::move(finishFly));
    const auto callFinish = [finish] {
        // The action is taken out before it is run, so it runs at most once, even if it leads back
        // here. An empty finishFly is simply skipped.
        if (Action<> call = std::exchange(*finish, nullptr)) {
            call();
        }
    };
    const std::string address = AAConst::GetUIAddress("FlyAddItem");
    if (address.empty()) {
        callFinish();
        return;
    }
    auto arrived = [this, startWorldPosition, rewardData, callFinish, delayFlyTime, scale](Node* made) {
        // The class name needs its namespace, because inside FlyItemMgr the plain name means this
        // method.
        Velmora::FlyAddItem* popUp = made ? made->GetComponent<Velmora::FlyAddItem>() : nullptr;
        if (!popUp) {
            if (made) {
                AASceneObjectPool::RecycleSceneObject(made);
            }
            callFinish();
            return;
        }
        // Hidden until the delay has passed; otherwise the icon would show at the start point
        // during the wait.
        made->SetActive(false);
        made->SetParent(&GetNode());
        made->SetScale(Vec2(scale, scale));
        made->SetRotation(0);
        made->SetWorldPosition(startWorldPosition);
        popUp->SetCanvas(startCanvasOrder, targetCanvasOrder);
        const Handle<Node> node = made;
        const Handle<Velmora::FlyAddItem> held = popUp;
        StartRoutine([](Handle<Node> node, Handle<Velmora::FlyAddItem> held, CommonRewardItemData data,
                        std::function<void()> done, float delay) -> Routine {
            if (delay > 0) {
                co_await Seconds(delay);
            }
            // The pop-up may be destroyed during the delay. The caller is still told, so it does
            // not wait for a reward display that will not come.
            if (!held) {
                done();
                co_return;
            }
            node->SetActive(true);
            co_await held->Fly(data, done);
            if (node) {
                AASceneObjectPool::RecycleSceneObject(node);
            }
            // Normally Fly has already run the action and this call does nothing; it covers a Fly
            // that ended without doing so.
            done();
        }(node, held, rewardData, callFinish, delayFlyTime));
    };
    // A failed load runs the same one-time action at once, without waiting for delayFlyTime.
    AASceneObjectPool::GetSceneObject(address, {this, arrived}, {this, callFinish});
}

VELMORA_COMPONENT(FlyItemMgr);

} // namespace Velmora
