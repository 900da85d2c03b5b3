// The table's two self-driven routines: auto-collect, which carries the remaining cards to the foundations one
// after another, and the magic stick, which flies to a hidden card and makes its free move; and the steps of a
// direct shuffle.

#include <memory>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "play/BasePlayCtrl.h"
#include "table/logic/AutoCollectPlanner.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundEffects.h"
#include "table/views/PlaygroundLayer.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {

// Each round asks the planner for one move from the model as it then stands, has the level screen
// make it, waits, and reports it to the caller and the planner. The reminder and the two areas are
// stopped even when there is no controller or screen to go on with.
Routine PlaygroundLayer::AutoCollectAllCards(Action<> callOnEachCardAutoComplete) {
    OnLevelAutoComplete();
    if (!playCtrl || !gameUI) {
        co_return;
    }
    const float interval =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_AutoCompleteMoveInterval);
    const bool rapidPass = playCtrl->GetSolitaireParam() && playCtrl->GetSolitaireParam()->debugRapidPass;
    AutoCollectPlanner planner;
    SolitaireFreeStep move;
    // Passed as a function, so the planner gets the controller's current answer when it asks, not
    // one taken before the loop.
    const auto suitOfFinalNeed = [this] { return playCtrl->GetSuitOfFinalNeed(); };
    while (planner.Next(Desk(), suitOfFinalNeed, rapidPass, move) == AutoCollectPlanner::Result::Move) {
        gameUI->MoveCardByAutoCollect(move);
        co_await Seconds(interval);
        callOnEachCardAutoComplete();
        // The planner is told of the move before its next call to Next, once the interval and the
        // caller's callback are over.
        planner.OnMoved();
    }
}

// Requests the stick, waits for it or its failure, lets it fly, then makes sure the move was made
// and returns the stick to the pool.
Routine PlaygroundLayer::StartUseMagicStick(SolitaireFreeStep magicStaickStep) {
    if (!playCtrl || !cardPosLayer) {
        co_return;
    }
    // Shared with the pool's and the stick's callbacks, which may come after this routine has been stopped.
    struct Flight {
        Handle<Node> stick;
        // Set on success and on failure alike; an empty `stick` then tells the two apart.
        bool arrived = false;
        // Keeps the move to a single run, since both the stick and the end of the routine call
        // onHit.
        bool hit = false;
        SolitaireFreeStep step;
    };
    const auto flight = std::make_shared<Flight>();
    flight->step = magicStaickStep;
    const Vec2 start = cardPosLayer->GetMagicStickStartWorldPos();
    // Looked up before the move, while the step's start still names this card. The handle shows
    // after the wait whether the view is still there.
    const Handle<GameCardItem> target(
        GetCardItemByLocation(SolitaireCardLocation{magicStaickStep.start, magicStaickStep.startIndex}));
    AASceneObjectPool::GetSceneObjectByKey(magicStickTemplate,
                                           {this,
                                            [this, flight, start](Node* made) {
                                                // The parent is set before the world position, so
                                                // the start point holds in whichever frame the stick
                                                // ends up.
                                                made->SetParent(cardEffectLayer ? cardEffectLayer.Get() : &GetNode());
                                                made->SetRotation(0);
                                                made->SetWorldPosition(start);
                                                made->SetActive(true);
                                                flight->stick = made;
                                                flight->arrived = true;
                                            }},
                                           {this, [flight] { flight->arrived = true; }});
    co_await Until([&] { return flight->arrived; });
    const Action<> onHit{this, [this, flight] {
                             if (flight->hit) {
                                 return;
                             }
                             flight->hit = true;
                             // The model changes first, because UpdateCardsState shows a move that
                             // has already been made.
                             playCtrl->ExecuteMoveCardsByStep(flight->step, SolitaireMoveType::Magic);
                             UpdateCardsState(SolitaireMoveType::Magic, flight->step.GetStep());
                         }};
    IMagicStickItem* item = flight->stick ? flight->stick->GetComponent<IMagicStickItem>() : nullptr;
    if (item && target) {
        co_await item->StartUseMagicStick(target.Get(), onHit);
    } else {
        Debugger::LogDError("error in StartUseMagicStick, no stick to fly; the card moves at once");
    }
    // Makes the move when there was no stick or target, or when the flight ended without a strike;
    // after a strike the `hit` flag turns this into nothing.
    onHit();
    if (flight->stick) {
        AASceneObjectPool::RecycleSceneObject(flight->stick.Get());
    }
    co_await Seconds(0.1f);
}

Routine PlaygroundLayer::ReadyBeforeShuffle() {
    co_return;
}

Routine PlaygroundLayer::TurnoverToBackfaceBeforeShuffle() {
    co_await Seconds(0.5f);
}

// The map runs in ascending id order, so the ids are copied to a list that can be mixed. A cell
// whose view or parent is gone is skipped.
Routine PlaygroundLayer::ShuffleWithMoveDirectly() {
    std::vector<int> ids;
    for (const auto& [id, cell] : cardViewDict) {
        ids.push_back(id);
    }
    for (const int id : ToolMath::RandomArray(ids)) {
        const CardCellDataInView& cell = cardViewDict.at(id);
        GameCardItem* card = GetCardItemByID(id, true);
        if (card && cell.parentNode) {
            // The parent comes first, because the sibling index counts among that parent's
            // children.
            card->GetNode().SetParent(cell.parentNode.Get());
            card->GetNode().SetSiblingIndex(cell.baseOrder);
            card->GetNode().SetWorldPosition(cell.positionInWorld);
        }
    }
    co_await Seconds(0.5f);
}

CardFinishFlyData PlaygroundLayer::GetCardFinishExplodeData(const CardList& finishing) const {
    CardFinishFlyData data;
    float sum = 0;
    for (const GameCardItem* card : finishing) {
        sum += card->GetNode().LocalPosition().x;
    }
    // Places of -100, 0 and 40 sum to -60 and give -20. The empty list is tested to avoid dividing
    // by zero.
    data.midX = finishing.empty() ? 0.0f : sum / static_cast<float>(finishing.size());
    data.isLeftOneByOne = ToolMath::GetRandom(0, 100) > 50;
    return data;
}

} // namespace Velmora
