#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "solitaire/SolitaireStep.h"
#include "table/views/GameCardTable.h"

namespace Velmora {

class BasePlayCtrl;
class GameCardItem;
class IPlaygroundGameUI;
class PlaygroundCardPosLayer;
class PlaygroundLayer;

using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitairePos;

/// Where every touch on the card table ends: the card views and the table's stock and waste areas hand it each
/// pointer event with the card concerned and the pointer in the card layer's frame. A tap becomes a request naming a
/// pile, a count and the kind; a drag carries a run that follows the finger and, on release, becomes a request naming
/// the target pile that the layout's drop geometry picks. The level screen decides and animates; this only asks the
/// play controller whether a card may be picked up and where a run may drop. One per level, made by the table.
class PlaygroundTapDragEventHandler : public IGameCardPointerHandler {
public:
    void Init(IPlaygroundGameUI* gameUI, PlaygroundLayer* playgroundLayer, PlaygroundCardPosLayer* posLayer,
              BasePlayCtrl* playCtrl);

    void PointDownEventHandler(GameCardItem* card, Vec3 localPos) override;
    void PointUpEventHandler(GameCardItem* card, Vec3 localPos) override;
    void PointClickEventHandler(GameCardItem* card, Vec3 localPos) override;
    void DragBeginEventHandler(GameCardItem* card, Vec3 localPos) override;
    void DragEventHandler(GameCardItem* card, Vec3 localPos) override;
    void DragEndEventHandler(GameCardItem* card, Vec3 localPos) override;

    /// -1 when no pile takes the run.
    SolitairePos GetDragEndPos(SolitairePos startPos, Vec2 firstCardLocalPos, int cardCount) const;
    /// The views from that index to the top of its pile, bottom first.
    std::vector<GameCardItem*> GetSelectCardsByLocation(const SolitaireCardLocation& cardLocation) const;
    void ReorderDragCards();
    /// The ids of the carried run: the same list each time, refilled.
    const std::vector<int>& GetDragCardIds();
    bool CheckInDragList(const GameCardItem* card) const;
    /// There is one pointer, so a drag still carried when a new contact begins is one whose release never came (its
    /// area was switched off, or the level stopped taking moves, on the way). It ends at the next press: its run goes
    /// back to where the model has it, and taps count again.
    void DropUnfinishedDrag();

    bool IsActive() const override { return isActive; }
    void SetActive(bool active) { isActive = active; }
    bool IsDrag() const { return isDrag; }

private:
    /// Whether the card may be picked up where the model has it, and where that is.
    bool CanPickUp(GameCardItem* card, SolitaireCardLocation& location) const;

    IPlaygroundGameUI* gameUI = nullptr;
    PlaygroundLayer* playgroundLayer = nullptr;
    BasePlayCtrl* playCtrl = nullptr;
    PlaygroundCardPosLayer* playgroundPosLayer = nullptr;
    bool isActive = true;
    bool isDrag = false;
    Vec2 dragBeginCardLocalPos{0};
    Vec2 dragBeginLocalPos{0};
    std::vector<Handle<GameCardItem>> dragCards;
    std::vector<int> dragCardIds;
    float visibleOffsetInV = 0;
    std::vector<Handle<GameCardItem>> selectCards;
    SolitairePos dragStartPos = SolitairePos::None;
};

} // namespace Velmora
