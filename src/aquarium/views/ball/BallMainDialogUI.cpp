/*
 * Runs the ball machine's window from opening to closing. Opening resets the state, binds the
 * buttons once and lays out the current aquarium's capsules. A tap on start settles the result
 * with the ball controller at once, and the Draw routine then only plays it out: swirl, drop,
 * reward window, tray. The signed results gather in fishIdList, and AfterClose broadcasts the
 * positive ones. The drawing and closing flags and the disabled buttons keep taps out of a running
 * draw, and a day change in that time waits for OnFly.
 */
#include "aquarium/views/ball/BallMainDialogUI.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/BallRewardDialogUI.h"
#include "aquarium/views/FishingGuide.h"
#include "aquarium/views/TankFullTip.h"
#include "aquarium/views/ball/BallFaqUI.h"
#include "aquarium/views/ball/BallItemUI.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/Components.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "utils/Debugger.h"
#include "utils/GameUtils.h"
#include "utils/scene/AssetsPool.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

constexpr char kRowItem[] = "ball/BallRewardItem";
/// How the capsules glance off the glass and each other.
constexpr char kCapsuleMaterial[] = "physics/Capsule";

GameCtrl* Game() {
    return GameCtrl::Instance();
}

int Coins() {
    const PlayerPropertyCtrl* property = Game() ? Game()->PlayerProperty() : nullptr;
    return property ? property->GetItemCount(ItemConst::GoldID, true) : 0;
}

std::string Comma(int value) {
    return GameUtils::GetCommaFormat(static_cast<std::int64_t>(value));
}

} // namespace

const AquariumsConfig* BallMainDialogUI::Aquarium() const {
    const AquariumController* store = Game() ? Game()->Aquarium() : nullptr;
    return store ? store->GetAquariumConfig(aquariumId) : nullptr;
}

void BallMainDialogUI::LogBall(const std::map<std::string, std::string>& values) const {
    if (GameCtrl* game = Game()) {
        Json parameters = Json::object();
        for (const auto& [key, value] : values) {
            parameters[key] = value;
        }
        // Written after the loop, so the window's own aquarium id wins over an entry with the same
        // key.
        parameters["AquariumId"] = std::to_string(aquariumId);
        game->LogController().Sink().LogEvent("Ball", parameters);
    }
}

void BallMainDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Binding comes first because the later steps use what it finds: SetEnabled the two buy
    // buttons, InitFishList the tray's content node, and InitBallList the capsule positions, which
    // must be recorded before the physics moves them.
    BindEvent();
    fishIdList.clear();
    drawing = closing = isStartAddForce = needRefreshOnNewDay = isGuideClose = false;
    SetEnabled(true);
    FillViewData();
    CheckGuide();
}

void BallMainDialogUI::BindEvent() {
    if (bound) {
        return;
    }
    // Once each, however often the window is reused; each the button's only handler.
    bound = true;
    if (closeBtn) {
        closeBtn->SetListener({this, &BallMainDialogUI::OnCloseBtnClicked});
    }
    if (helpBtn) {
        helpBtn->SetListener({this, &BallMainDialogUI::OnHelpBtnClicked});
    }
    if (startBtn) {
        startBtn->SetListener({this, &BallMainDialogUI::OnStartBtnClicked});
    }
    Node& root = GetNode();
    contentObj = root.Find("Window/Node/Show/ScrollView/Viewport/Content");
    scrollView = root.Find("Window/Node/Show/ScrollView");
    emptyHint = root.Find("Window/Node/Show/Empty");
    spinHandle = root.Find("Window/Node/CenterBall/SpinBtn");
    buyBtn = EngineExtensions::BindButton(&root, "Window/Node/Bottom/BuyCoins/plus",
                                          {this, &BallMainDialogUI::OnBuyClicked});
    buyBgBtn =
        EngineExtensions::BindButton(&root, "Window/Node/Bottom/BuyCoins/bg", {this, &BallMainDialogUI::OnBuyClicked});
    // The places the template gives the capsules, before the first lay-out moves them.
    ballPosList.clear();
    // A missing capsule still gets an entry, so that an index means the same capsule in both
    // lists.
    for (const Handle<BallItemUI>& ball : ballList) {
        ballPosList.push_back(ball ? ball->GetNode().LocalPosition() : Vec2(0));
    }
}

void BallMainDialogUI::FillViewData() {
    GameCtrl* game = Game();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    const AquariumsConfig* current = store ? store->GetCurrentAquariumConfig() : nullptr;
    aquariumId = current ? current->ID : 0;
    BallController* ball = game ? game->Ball() : nullptr;
    // The window keeps only a pointer to the controller's record, and takes it afresh whenever it
    // lays out a refilled machine.
    uiData = current && ball ? &ball->GetBallAquariumData(aquariumId) : nullptr;
    if (priceNum && current) {
        // UnlockCoin is the price of one draw here: OnStartBtnClicked compares the same field with
        // the coins held.
        priceNum->SetText(Comma(current->UnlockCoin));
    }
    RefreshCoins();
    if (aquariumNameTxt && current) {
        aquariumNameTxt->SetText(TextConfigManager::Instance().GetText(current->AquariumsName));
    }
    if (tipsPopup) {
        tipsPopup->SetActive(false);
    }
    StartCountDown();
    InitFishList();
    if (resultBall) {
        resultBall->GetNode().SetActive(false);
    }
    if (uiData) {
        InitBallList(*uiData);
    }
}

void BallMainDialogUI::StartCountDown() {
    if (refreshTxt) {
        // The end of the count-down calls OnEnterNewDay, which leads back here for the next
        // refresh time, either at once or after a running draw.
        refreshTxt->Init(BallController::GetNextRefreshTime(), {this, &BallMainDialogUI::OnEnterNewDay});
    }
}

void BallMainDialogUI::RefreshCoins() {
    if (coinNum) {
        coinNum->SetText(Comma(Coins()));
    }
}

void BallMainDialogUI::CheckGuide() {
    GuideCtrl& guide = GuideCtrl::Instance();
    // A player who has finished this step gets neither the guide nor its log entries. For the
    // others both entries are logged even when the current step has no data to show.
    if (guide.CheckFinishedByEventType(GuideEventType::EnterFishing)) {
        return;
    }
    if (GameCtrl* game = Game()) {
        game->LogController().LogNewbieStep(NewbieStep::guide_fishing_guide_2);
    }
    if (const std::optional<GuideStepData> step = guide.GetGuideStepData(guide.CurrentStepID())) {
        GameViewController::Instance().ShowGuide(*step);
    }
    if (GameCtrl* game = Game()) {
        game->LogController().Sink().LogEvent("Guide", Json{{"GuideStep_2", ""}});
    }
}

void BallMainDialogUI::InitFishList() {
    for (const Handle<Node>& item : rowItems) {
        if (item) {
            item->Destroy();
        }
    }
    rowItems.clear();
    if (placeholder) {
        placeholder->Destroy();
    }
    if (fishTemplate) {
        fishTemplate->SetActive(false);
    }
    for (int id : fishIdList) {
        AddFishToList(id);
    }
    if (contentObj && fishTemplate) {
        // Two fish on a template 120 wide give 2 * 120 + 10 = 250. An empty tray starts at 10, and
        // Draw widens it by one slot for each fish.
        const float width = fishTemplate->Size().x * static_cast<float>(fishIdList.size()) + 10;
        contentObj->SetSizeDelta({width, contentObj->SizeDelta().y});
    }
    // The tray says what it is for until the first fish lands in it.
    if (emptyHint) {
        emptyHint->SetActive(fishIdList.empty());
    }
}

// The id carries a sign: a negative one is a fish that AfterClose does not pass on to the tank.
// The picture needs the bare id, so -12 shows fish 12.
void BallMainDialogUI::AddFishToList(int fishId) {
    Node* parent = contentObj ? contentObj.Get() : fishList.Get();
    if (!parent) {
        return;
    }
    if (Node* cell = Assets::Instantiate(kRowItem, parent)) {
        if (BallRewardItemUI* item = cell->GetComponent<BallRewardItemUI>()) {
            item->InitData(std::abs(fishId));
        }
        rowItems.emplace_back(cell);
    }
}

void BallMainDialogUI::InitBallList(const BallAquariumData& data) {
    const std::shared_ptr<const PhysicsMaterial2D> capsule =
        AssetsPool::Instance().GetPhysicsMaterial2D(kCapsuleMaterial, true);
    // A missing material is only logged; the capsules are still laid out and keep the material
    // their bodies have.
    if (!capsule) {
        Debugger::LogDError(std::string("BallMainDialogUI: no capsule material ") + kCapsuleMaterial);
    }
    for (size_t i = 0; i < ballList.size(); ++i) {
        BallItemUI* ball = ballList[i].Get();
        if (!ball) {
            continue;
        }
        Node& node = ball->GetNode();
        // Capsules beyond the machine's list are hidden: with 30 capsules and 12 fish, the first
        // 12 show and 18 do not.
        if (i >= data.ballList.size()) {
            node.SetActive(false);
            continue;
        }
        // Earlier draws have rolled the capsules about and moved one to the drop point, so each
        // starts again from its template place, or from zero if none was recorded.
        node.SetLocalPosition(i < ballPosList.size() ? ballPosList[i] : Vec2(0));
        node.SetRotation(0);
        node.SetActive(true);
        ball->InitData(data.ballList[i], false);
        if (PhysicsBody* body = ball->body.Get()) {
            if (capsule) {
                body->SetMaterial(*capsule);
            }
            // Undoes what Draw did to a dropped capsule, whose body it left static and without a
            // collider.
            body->SetType(BodyType::Dynamic);
            body->SetColliderEnabled(true);
            // Takes the node's new place over to the body, which has to happen before the
            // simulation below starts from it.
            body->MoveToNode();
        }
    }
    // The capsules fall into place inside this call, so the first frame shows them at rest.
    Physics::SetAutoStepping(false);
    Physics::Simulate(kLayOutSeconds);
    // Stepping was off only for the manual run above. Left off, the capsules would not move when a
    // draw pushes them.
    Physics::SetAutoStepping(true);
}

void BallMainDialogUI::OnUpdate() {
    if (!isStartAddForce) {
        return;
    }
    // Draw sets both the delay and the counter to 0, and the counter is not reset after a push, so
    // the capsules are pushed on every frame of the swirl.
    addForceDelayCount += Time::Delta();
    if (addForceDelayCount >= addForceDelay) {
        AddForceToBubbles(100, true);
    }
}

// Pushes each shown capsule around the machine's centre. With `onlyMidDown`, those below the
// centre and within `kickBand` of its vertical line get the full force and the others a thirtieth,
// so 100 becomes about 3.3. Multiplying by the mass gives light and heavy capsules the same
// acceleration.
void BallMainDialogUI::AddForceToBubbles(float force, bool onlyMidDown) {
    const Vec2 centre = machineObj ? machineObj->LocalPosition() : Vec2(0);
    for (const Handle<BallItemUI>& ball : ballList) {
        if (!ball || !ball->GetNode().IsActiveInHierarchy() || !ball->body) {
            continue;
        }
        const Vec2 position = ball->GetNode().LocalPosition();
        float size = force;
        if (onlyMidDown) {
            const bool underCentre = centre.y - position.y > 0 && std::abs(centre.x - position.x) < kickBand;
            size = underCentre ? force : force / 30;
        }
        ball->body->AddForce(GetBubbleForce(position, size) * forceScale * ball->body->Mass());
    }
}

// Gives a force at right angles to the line from the capsule to the centre, signed so that the
// capsules circle clockwise: left at the bottom, up on the left side. For a centre at (0, 0), a
// capsule at (-30, -40) and a force of 100, dx is 30 and dy is 40, the unit direction is (0.8,
// -0.6) and the result is (-80, 60).
Vec2 BallMainDialogUI::GetBubbleForce(Vec2 position, float totalForce) const {
    const Vec2 centre = machineObj ? machineObj->LocalPosition() : Vec2(0);
    const float dx = centre.x - position.x;
    const float dy = centre.y - position.y;
    Vec2 direction{1, 0};
    // Straight above or below the centre the push is purely sideways, and level with it purely
    // vertical, which also avoids dividing by a zero dy.
    if (dx != 0) {
        if (dy == 0) {
            direction = {0, 1};
        } else {
            const Vec2 along{1, -dx / dy};
            const float length = glm::length(along);
            direction = length > 0.00001f ? along / length : Vec2(0);
        }
    }
    const float x = std::abs(direction.x * totalForce);
    const float y = std::abs(direction.y * totalForce);
    return {dy > 0 ? -x : x, dx > 0 ? y : -y};
}

// Besides blocking taps, this sets the close button's state, which OnEnterNewDay reads to tell
// whether a draw is running.
void BallMainDialogUI::SetEnabled(bool on) {
    for (Button* button : {closeBtn.Get(), helpBtn.Get(), startBtn.Get(), buyBtn.Get(), buyBgBtn.Get()}) {
        if (button) {
            button->interactable = on;
        }
    }
    if (startMask) {
        startMask->SetActive(!on);
    }
}

void BallMainDialogUI::OnStartBtnClicked() {
    GameCtrl* game = Game();
    BallController* ball = game ? game->Ball() : nullptr;
    const AquariumsConfig* aquarium = Aquarium();
    if (drawing || closing || GetCurrentButtonLockState() || !ball || !aquarium) {
        return;
    }
    GuideCtrl& guide = GuideCtrl::Instance();
    if (guide.CurrentEventType() == GuideEventType::EnterFishing) {
        FinishFishingGuideStep(GuideEventType::EnterFishing, NewbieStep::guide_click_Click_fishing);
        // Makes the end of the next draw show the tutorial's closing step. The flag survives a tap
        // without enough coins, so a later draw in the same opening still leads there.
        isGuideClose = true;
    }
    const bool enough = Coins() >= aquarium->UnlockCoin;
    LogBall({{"ClickBallSpin", "1"}, {"IsCoinEnough", enough ? "1" : "0"}});
    if (!enough) {
        SoundConfigManager::PlayAudio("au_common_click");
        GameViewController::Instance().ShowShopUI();
        return;
    }
    SetEnabled(false);
    if (lightAnim) {
        lightAnim->Play("Win");
    }
    // The draw is paid and decided here, before any animation. The result is 0 for no draw,
    // otherwise a fish id whose sign says whether the fish goes on to the tank.
    const int result = ball->GenerateBallResult(aquariumId);
    RefreshCoins();
    if (result == 0) {
        // Nothing was paid or drawn.
        SetEnabled(true);
        if (lightAnim) {
            lightAnim->Play("Normal");
        }
        return;
    }
    fishIdList.push_back(result);
    const AquariumController* store = game->Aquarium();
    // The count already includes the fish just won, so 1 means it is the player's first.
    const bool isNew = store && store->GetTotalFishCountByFishId(std::abs(result)) < 2;
    LogBall({{"BallSpinResult", "1"}, {"FishId", std::to_string(result)}, {"IsNew", isNew ? "1" : "0"}});
    StartRoutine(Draw(result));
}

Routine BallMainDialogUI::Draw(int result) {
    drawing = true;
    const int fishId = std::abs(result);
    BallItemUI* drawn = nullptr;
    // Takes the first shown capsule holding the fish. When several hold the same one, it does not
    // matter which drops, as they look alike.
    for (const Handle<BallItemUI>& ball : ballList) {
        if (ball && ball->GetNode().IsActiveInHierarchy() && ball->FishId() == fishId) {
            drawn = ball.Get();
            break;
        }
    }
    // Filled while still hidden, and shown only after the capsule from the globe has reached the
    // drop point.
    if (resultBall) {
        resultBall->InitData(fishId, true);
    }
    addForceDelay = addForceDelayCount = 0;
    isStartAddForce = true;
    if (spinHandle) {
        if (Animator* turn = spinHandle->GetComponent<Animator>()) {
            turn->Play("SpinBtn");
        }
    }
    SoundConfigManager::PlayAudio("au_ball_roll");

    co_await Seconds(kSwirlSeconds);
    // The pushing stops first, and the second wait lets the capsules come to rest before one is
    // taken out.
    isStartAddForce = false;
    co_await Seconds(kSettleSeconds);
    // A refill between the countdown's last tick and the draw leaves no capsule of the drawn fish in the globe:
    // then there is nothing to drop, and the draw goes straight on to the machine's finish.
    if (drawn) {
        if (PhysicsBody* body = drawn->body.Get()) {
            // The body leaves the simulation before the tween. A dynamic one would go on falling
            // and knocking into the others while its node is being moved.
            body->SetType(BodyType::Static);
            body->SetColliderEnabled(false);
        }
        drawn->GetNode().SetRotation(0);
        co_await Tweens::Move(drawn->GetNode(), dropTo, kDropSeconds).SetEase(Ease::InOutSine);
        drawn->GetNode().SetActive(false);
    }
    if (machineAnim) {
        machineAnim->Play("Over", 0);
    }
    if (resultBall) {
        resultBall->GetNode().SetActive(true);
    }
    co_await Seconds(kOverSeconds);

    Node* parent = contentObj ? contentObj.Get() : fishList.Get();
    if (parent) {
        // An empty slot holds the fish's place in the tray and gives the reward window a target to
        // fly to. The content grows by its width here, so the row that replaces it later needs no
        // more room.
        Node* slot = Node::Create("Placeholder", parent);
        slot->SetSizeDelta(fishTemplate ? fishTemplate->Size() : Vec2(100));
        slot->SetLocalPosition(Vec2(0));
        slot->SetRotation(0);
        slot->SetScale(1);
        placeholder = slot;
        if (emptyHint) {
            emptyHint->SetActive(false);
        }
        if (contentObj) {
            contentObj->SetSizeDelta(contentObj->SizeDelta() + Vec2(slot->Size().x, 0));
        }
    }
    // Reset before the window opens, because its close callback sets the flag and the wait below
    // ends on it. Resetting it afterwards could lose an early callback and leave the draw waiting
    // with its buttons disabled.
    rewardLanded = false;
    BallRewardDialogUIData record;
    record.fishId = fishId;
    record.flyFishObj = placeholder;
    record.onCloseCallback = {this, [this] { rewardLanded = true; }};
    record.onFlyCallback = {this, &BallMainDialogUI::OnFly};
    record.fromDailyBonus = false;
    GameViewController::Instance().ShowBallRewardDialog(record);
    SoundConfigManager::PlayAudio("au_ball_reward");
    co_await Until([this] { return rewardLanded; });

    if (resultBall) {
        resultBall->GetNode().SetActive(false);
    }
    if (isGuideClose) {
        isGuideClose = false;
        if (GameCtrl* game = Game()) {
            game->LogController().Sink().LogEvent("Guide", Json{{"GuideStep_3", ""}});
        }
        GameViewController::Instance().TryShowGuideUI(GameViewConfigEnum::BallMainDialog, false,
                                                      GuideEventType::CloseFishing);
    }
    if (placeholder) {
        // The slot goes before the real row is added, so that the tray does not hold both.
        placeholder->Destroy();
    }
    AddFishToList(result);
    // Taps are let in again only here, once the reward window has closed and the row is in place.
    drawing = false;
    SetEnabled(true);
}

// Called by the reward window when the fish flies to the tray, while Draw is still waiting for
// that window to close. It brings the new slot into view and refills the globe if needed.
void BallMainDialogUI::OnFly() {
    if (ScrollView* scroll = scrollView ? scrollView->GetComponent<ScrollView>() : nullptr) {
        scroll->SetHorizontalPosition(1);
    }
    BallController* ball = Game() ? Game()->Ball() : nullptr;
    // A day change put off during the draw comes first, since it lays out the whole machine and
    // makes the check for an empty one needless.
    if (needRefreshOnNewDay) {
        RefreshBallListOnNewDay();
    } else if (ball) {
        // Draw has hidden the dropped capsule by now, so after the last one has fallen none is
        // shown.
        const bool anyShown = std::any_of(ballList.begin(), ballList.end(), [](const Handle<BallItemUI>& item) {
            return item && item->GetNode().IsActiveInHierarchy();
        });
        const BallAquariumData* live = ball->FindBallAquariumData(aquariumId);
        if (!live || live->ballList.empty() || !anyShown) {
            // The draw emptied the machine: it refills now, and the new capsules drop in.
            uiData = &ball->GetBallAquariumData(aquariumId);
            InitBallList(*uiData);
        }
    }
    if (lightAnim) {
        lightAnim->Play("Normal");
    }
}

void BallMainDialogUI::OnEnterNewDay() {
    if (closeBtn && !closeBtn->interactable) {
        // A draw is running: its end lays the new capsules out.
        needRefreshOnNewDay = true;
        return;
    }
    RefreshBallListOnNewDay();
}

void BallMainDialogUI::RefreshBallListOnNewDay() {
    if (BallController* ball = Game() ? Game()->Ball() : nullptr) {
        uiData = &ball->GetBallAquariumData(aquariumId);
        InitBallList(*uiData);
    }
    StartCountDown();
    // Cleared so that the next draw's OnFly does not lay the capsules out a second time.
    needRefreshOnNewDay = false;
}

void BallMainDialogUI::OnHelpBtnClicked() {
    if (drawing || closing) {
        return;
    }
    BallFaqUI::Show();
    SoundConfigManager::PlayAudio("au_common_click");
    LogBall({{"ClickBallFaq", "1"}});
}

void BallMainDialogUI::OnBuyClicked() {
    if (drawing || closing) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    GameViewController::Instance().ShowShopUI();
}

void BallMainDialogUI::HandleEvent(EventData& event) {
    // Keeps the shown coins right when they change outside a draw, for instance through the shop
    // opened from here.
    if (event.Name() == "coin_count_changed") {
        RefreshCoins();
    }
}

void BallMainDialogUI::OnCloseBtnClicked() {
    if (drawing || closing || GetCurrentButtonLockState()) {
        return;
    }
    // Set before the rest, so a second tap is dropped. It stays set until InitExternalData clears
    // it at the next opening.
    closing = true;
    FinishFishingGuideStep(GuideEventType::CloseFishing, NewbieStep::guide_click_fishing_close);
    SetEnabled(false);
    SoundConfigManager::PlayAudio("au_common_click");
    LogBall({{"ClickBallClose", "1"}});
    // The window's "Close" state plays, then AfterClose hands the fish on.
    UIWindowBase::CloseView();
}

void BallMainDialogUI::AfterClose() {
    UIWindowBase::AfterClose();
    std::vector<int> intoTank;
    for (int id : fishIdList) {
        // For {12, -7, 31} the event carries {12, 31}. The sizes 2 and 3 then differ, so the
        // full-tank tip is asked for, once however many fish were left out.
        if (id > 0) {
            intoTank.push_back(id);
        }
    }
    if (GameMain::Event()) {
        // Goes out even when nothing was drawn, so listeners have to accept an empty list.
        GameMain::Event()->Broadcast("fish_buy_new", intoTank);
    }
    if (intoTank.size() != fishIdList.size()) {
        ShowTankFullTipLater();
    }
    fishIdList.clear();
    isStartAddForce = false;
}

VELMORA_COMPONENT(BallMainDialogUI);

} // namespace Velmora
