// The table shows a move the rules engine has made: which views travel, under which layer, to which slot, which
// turn over, and what the first arrival sets off.

#include <algorithm>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "effects/GameEffectMgr.h"
#include "engine/core/Clock.h"
#include "play/BasePlayCtrl.h"
#include "solitaire/SolitaireHelper.h"
#include "table/views/GameCardItem.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundEffects.h"
#include "table/views/PlaygroundLayer.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitaireVisible;
using KlondikeSolitaireSDK::ToIndex;
using KlondikeSolitaireSDK::ToPos;

namespace {

/// The foundation's hit effect sorts above the cards and goes after its play.
constexpr int kFinalAreaEffectLayer = 100;
constexpr float kFinalAreaEffectSeconds = 1.7f;

// Compares views by address, so two views showing the same card would count as different.
bool Contains(const PlaygroundLayer::CardList& list, const GameCardItem* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

// Move types that may pick up a card's bonus. UpdateCardsPos also asks for a step that ends on a
// foundation, so a deal or a shuffle collects nothing.
bool CollectsBonus(SolitaireMoveType moveType) {
    return moveType == SolitaireMoveType::Tap || moveType == SolitaireMoveType::Drag ||
           moveType == SolitaireMoveType::QuickPlayForCollect || moveType == SolitaireMoveType::AutoComplete;
}

} // namespace

// The desk model must already hold the finished move: the moving cards are read from the top of
// the end pile, and every target slot comes from the model. The views only catch up with it here.
void PlaygroundLayer::UpdateCardsState(SolitaireMoveType moveType, std::optional<SolitaireStep> moveStep) {
    // A deal or a shuffle can touch any pile, so each card is put back under its pile's layer
    // before the views set off.
    if (moveType == SolitaireMoveType::HandDirection || moveType == SolitaireMoveType::Shuffle) {
        std::vector<SolitairePos> all;
        for (int pos = 0; pos < SolitaireDeskData::kPileCount; ++pos) {
            all.push_back(ToPos(pos));
        }
        UpdateCardsParentByPoses(all);
    }
    const CardList moving = GetCardItemsByStep(moveType, moveStep);
    PutCardsOnMovingLayer(moveType, moving);
    // The travelling cards carry the step, so their first arrival leads to OnCardsMoveComplete
    // with its sound and score. The cards re-laid below carry none, so their arrival can only put
    // the pile back on its layers.
    UpdateCardsPos(moving, moveType, moveStep);
    if (moveStep) {
        CardList others;
        // The waste is laid out again whenever the step touches it, since taking or adding a card
        // can shift the fan of those that stay.
        if (moveStep->start == SolitairePos::Open || moveStep->end == SolitairePos::Open) {
            for (GameCardItem* card : GetCardItemsByPos(SolitairePos::Open)) {
                if (!Contains(moving, card)) {
                    others.push_back(card);
                }
            }
        }
        for (GameCardItem* card : GetCardItemsByPos(moveStep->start)) {
            // When the step starts at the waste, both loops walk the same pile. The second test
            // keeps a card from being listed, and sent off, twice.
            if (!Contains(moving, card) && !Contains(others, card)) {
                others.push_back(card);
            }
        }
        UpdateCardsPos(others, moveType, std::nullopt);
    }
    if (moveType == SolitaireMoveType::Shuffle) {
        LayAllPiles(moveType);
    }
    // During the automatic finish the cards turn without animation. For other move types the turn
    // is animated.
    UpdateCardsVisibleState(AllCards(), moveType, moveType != SolitaireMoveType::AutoComplete);
}

// Each pile goes through its own UpdateCardsPos call and so has its own first arrival, which lets
// every pile restore its layers independently.
void PlaygroundLayer::LayAllPiles(SolitaireMoveType moveType) {
    for (int pos = 0; pos < SolitaireDeskData::kPileCount; ++pos) {
        UpdateCardsPos(GetCardItemsByPos(ToPos(pos)), moveType, std::nullopt);
    }
}

// Shows a draw from the stock. The cards on top of the end pile that belong to the step are the
// ones travelling, and the rest of the waste only shifts. With a count of 3 and 5 cards now in the
// waste, 3 travel and 2 shift.
void PlaygroundLayer::UpdateCardsStateByTapInDeal(SolitaireMoveType moveType, SolitaireStep moveStep) {
    const CardList moving = GetCardItemsByStep(moveType, moveStep);
    PutCardsOnMovingLayer(moveType, moving);
    CardList resting;
    for (GameCardItem* card : GetCardItemsByPos(SolitairePos::Open)) {
        if (!Contains(moving, card)) {
            resting.push_back(card);
        }
    }
    UpdateCardsPos(resting, moveType, moveStep);
    UpdateCardsPos(moving, moveType, moveStep);
    for (GameCardItem* card : moving) {
        // The cards just drawn are turned here directly, so a draw does not go over all the cards
        // as UpdateCardsState does.
        card->SetShowState(card->CardDataInView()->visible, true, true, nullptr, false);
    }
}

// For a deal this gives the foundations, the waste and the stock, leaving out the columns.
// Otherwise it gives the top cards of the step's end pile, since the model has already moved them
// there. Without a step the list is empty.
PlaygroundLayer::CardList PlaygroundLayer::GetCardItemsByStep(SolitaireMoveType moveType,
                                                              const std::optional<SolitaireStep>& moveStep) const {
    if (moveType == SolitaireMoveType::HandDirection) {
        CardList found;
        for (const SolitairePos pos : {SolitairePos::Final0, SolitairePos::Final1, SolitairePos::Final2,
                                       SolitairePos::Final3, SolitairePos::Open, SolitairePos::Close}) {
            for (GameCardItem* card : GetCardItemsByPos(pos)) {
                found.push_back(card);
            }
        }
        return found;
    }
    if (!moveStep) {
        return {};
    }
    // A blank step moves nothing: the pile's top min(count, size), never the whole pile for a count of 0.
    return GetTopCardsByPosAndCount(moveStep->end, moveStep->count);
}

// Lifts travelling cards onto the shared moving layer and keeps them stacked correctly when an
// earlier move is still in flight there. A deal is left out, so its cards travel under their own
// piles' layers.
void PlaygroundLayer::PutCardsOnMovingLayer(SolitaireMoveType moveType, const CardList& moving) {
    Node* layer = cardPosLayer ? cardPosLayer->GetCardMovingParentLayer() : nullptr;
    if (moveType == SolitaireMoveType::HandDirection || !layer) {
        return;
    }
    // Counted before the new cards join. If the layer was empty, the order in which they are added
    // is enough and no sorting is needed.
    const int before = layer->ChildCount();
    for (GameCardItem* card : moving) {
        if (card->GetNode().Parent() != layer) {
            card->GetNode().SetParent(layer);
        }
    }
    std::vector<GameCardItem*> under;
    for (Node* child : layer->Children()) {
        if (GameCardItem* card = child->GetComponent<GameCardItem>()) {
            under.push_back(card);
        }
    }
    if (before == 0 || under.size() < 2) {
        return;
    }
    const SolitaireDeskData& desk = Desk();
    // Sort key: pile number first, then index within the pile. A card at (3, 6) comes after one at
    // (3, 5) and is drawn above it. A card without a place in the model gets (-1, 0) and goes to
    // the bottom.
    const auto where = [&desk](GameCardItem* card) {
        const auto location = card->CardDataInView() ? desk.GetCardLocation(card->CardDataInView()->GetId())
                                                     : std::optional<SolitaireCardLocation>();
        return location ? std::pair(ToIndex(location->position), location->index) : std::pair(-1, 0);
    };
    std::stable_sort(under.begin(), under.end(), [&](GameCardItem* a, GameCardItem* b) { return where(a) < where(b); });
    for (int index = 0; index < static_cast<int>(under.size()); ++index) {
        under[index]->GetNode().SetSiblingIndex(index);
    }
}

// Sends each card to the slot the model gives it. Cards without data or without a place in the
// model stay where they are.
void PlaygroundLayer::UpdateCardsPos(const CardList& moving, SolitaireMoveType moveType,
                                     std::optional<SolitaireStep> step) {
    if (!cardPosLayer) {
        return;
    }
    // One flag shared by all the callbacks of this call, so only the first card to arrive does the
    // follow-up work. It lives on the heap because the callbacks can run after this method has
    // returned.
    const auto first = std::make_shared<bool>(true);
    const SolitaireDeskData& desk = Desk();
    for (GameCardItem* card : moving) {
        const SolitaireCardPtr cardData = card->CardDataInView();
        const auto location = cardData ? desk.GetCardLocation(cardData->GetId()) : std::nullopt;
        if (!location) {
            continue;
        }
        const int fan = PlaygroundLayout::GetFanArgument(desk, location->position);
        const Vec2 target = cardPosLayer->GetCardPos(location->position, location->index, fan);
        // The pile size is taken at departure. If 5 cards are in the pile now and a sixth joins
        // before this one lands, the arrival re-parents only the lower 5 and leaves the sixth on
        // its current layer.
        const int curCountInEndPos = static_cast<int>(desk.GetCardList(location->position).size());
        const SolitairePos pos = location->position;
        card->MoveToTargetPos(target, *location, moveType,
                              {this, [this, first, step, pos, curCountInEndPos, cardData](bool withAni) {
                                   if (!*first) {
                                       return;
                                   }
                                   *first = false;
                                   // With a step, OnCardsMoveComplete makes its own check of the
                                   // level state. Without one, the pile is put back on its layers
                                   // only after an animated move in a running level.
                                   if (step) {
                                       OnCardsMoveComplete(*step, curCountInEndPos, cardData);
                                   } else if (withAni && LifeState() == GameLevelLifeState::InGame) {
                                       UpdateCardsParentByPos(pos, curCountInEndPos);
                                   }
                               }});
        // The bonus is collected as the card sets off, not when it lands, so it does not depend on
        // the flight being finished.
        if (CollectsBonus(moveType) && step && SolitaireHelper::IsInFinal(step->end)) {
            TryCollectBonusReward(cardData);
        }
    }
}

// Turns each view to match the model. The move type is not used: the caller has already boiled it
// down to withAni.
void PlaygroundLayer::UpdateCardsVisibleState(const CardList& all, SolitaireMoveType, bool withAni) {
    const SolitaireDeskData& desk = Desk();
    for (GameCardItem* card : all) {
        const SolitaireCardPtr cardData = card->CardDataInView();
        if (!cardData) {
            continue;
        }
        const auto location = desk.GetCardLocation(cardData->GetId());
        const bool inDeal = location && SolitaireHelper::IsInDeal(location->position);
        card->SetShowState(cardData->visible, withAni, inDeal, nullptr, false);
        // A column card that turns changes layer: up to the bottom of the faces, or down to the top of the backs.
        if (location && cardPosLayer && SolitaireHelper::IsInDesk(location->position)) {
            Node* faces = cardPosLayer->GetCardParentLayer(location->position);
            Node* backs = cardPosLayer->GetCardFaceDownLayer(location->position);
            Node& node = card->GetNode();
            // Only a card resting on the opposite layer is switched. One that is still on the
            // moving or drag layer is left there, and its layer is set when its pile is next put
            // in order.
            if (cardData->visible && node.Parent() == backs && faces != backs) {
                node.SetParent(faces);
                node.SetSiblingIndex(0);
            } else if (!cardData->visible && node.Parent() == faces && faces != backs) {
                node.SetParent(backs);
                node.SetAsLastSibling();
            }
        }
    }
}

// Puts the lowest cards of a pile under the pile's own layers, face-down ones under the layer for
// backs. A count of 0 or less, or one above the pile size, means the whole pile: with 7 cards, 0
// gives 7, 5 gives 5 and 9 gives 7.
void PlaygroundLayer::UpdateCardsParentByPos(SolitairePos pos, int count) {
    Node* layer = cardPosLayer ? cardPosLayer->GetCardParentLayer(pos) : nullptr;
    if (!layer) {
        return;
    }
    Node* downLayer = cardPosLayer->GetCardFaceDownLayer(pos);
    const CardList pile = GetCardItemsByPos(pos);
    const auto& model = Desk().GetCardList(pos);
    const int size = static_cast<int>(pile.size());
    const int placed = count <= 0 || count > size ? size : count;
    for (int index = 0; index < placed; ++index) {
        Node& node = pile[index]->GetNode();
        // A view with no matching entry in the model counts as face up.
        const bool down = index < static_cast<int>(model.size()) && !model[index]->visible;
        Node* parent = down ? downLayer : layer;
        if (node.Parent() != parent) {
            node.SetParent(parent);
        }
        node.SetSiblingIndex(index);
    }
}

void PlaygroundLayer::UpdateCardsParentByPoses(const std::vector<SolitairePos>& poses) {
    for (const SolitairePos pos : poses) {
        UpdateCardsParentByPos(pos, 0);
    }
}

// Runs once per batch of travelling cards, on the first arrival. curEndCount is the pile size at
// departure, while endSize is read now, because the pile may have changed during the flight.
void PlaygroundLayer::OnCardsMoveComplete(const SolitaireStep& step, int curEndCount,
                                          const SolitaireCardPtr& cardData) {
    const GameLevelLifeState state = LifeState();
    // Only the re-parenting depends on the level state. The sound, the hit effect and the score
    // below also run in other states, such as after the level has ended.
    if (state == GameLevelLifeState::InGame || state == GameLevelLifeState::AutoComplete) {
        UpdateCardsParentByPos(step.end, curEndCount);
    }
    const int endSize = static_cast<int>(Desk().GetCardList(step.end).size());
    if (SolitaireHelper::IsInFinal(step.end) && endSize > 0) {
        OnHitFinalAreaSound();
        if (cardData) {
            ShowFinalAreaEffect(step.end, cardData->suit);
        }
    }
    const int delta = SolitaireHelper::GetStepScore(step);
    if (delta != 0 && endSize > 0) {
        // The score appears at the pile's current top card: with 4 cards in the pile, at index 3.
        // A negative score is shown as well, since only 0 is left out.
        ShowAddScoreEffect(SolitaireCardLocation{step.end, endSize - 1}, delta);
    }
}

// The combo data picks the sound from the time of the hit and the level state. An empty name means
// silence, and a long sound is played through its fixed config entry, not by the returned name.
void PlaygroundLayer::OnHitFinalAreaSound() {
    const FinalAreaComboData::HitSound sound = finalAreaComboData.OnHit(Clock::LocalNow(), LifeState());
    if (sound.name.empty()) {
        return;
    }
    if (sound.isLong) {
        SoundConfigManager::Instance().PlayLongAudio(SoundConfigEnum::au_game_autoCollect, false);
    } else {
        SoundConfigManager::PlayAudio(sound.name);
    }
}

// Takes an effect from the pool, shows it on the effect layer for the given seconds and hands it
// back. If the layer has gone by the time the node arrives, the node is returned at once and
// onPlaced is not called.
void PlaygroundLayer::ShowPooledEffect(const std::string& name, Vec2 localPos, float seconds, Action<Node*> onPlaced) {
    AASceneObjectPool::GetSceneObjectByKey(name, {this, [this, localPos, seconds, onPlaced](Node* made) {
                                                      if (!cardEffectLayer) {
                                                          AASceneObjectPool::RecycleSceneObject(made);
                                                          return;
                                                      }
                                                      made->SetParent(cardEffectLayer.Get());
                                                      made->SetLocalPosition(localPos);
                                                      made->SetActive(true);
                                                      // Runs after the node is placed and active, so the
                                                      // callback can measure it and move it from its
                                                      // starting point.
                                                      onPlaced(made);
                                                      // A handle rather than a plain pointer, because the
                                                      // node may be destroyed before the timer ends. The
                                                      // test in the timer then skips the return to the
                                                      // pool.
                                                      const Handle<Node> effect(made);
                                                      After(seconds, {this, [effect] {
                                                                          if (effect) {
                                                                              AASceneObjectPool::RecycleSceneObject(
                                                                                  effect.Get());
                                                                          }
                                                                      }});
                                                  }});
}

void PlaygroundLayer::ShowFinalAreaEffect(SolitairePos finalPos, PokerSuit suit) {
    const std::string effect = GameEffectMgr::GetHitFinalAreaEffect(static_cast<int>(suit));
    if (effect.empty() || !cardEffectLayer || !cardPosLayer) {
        return;
    }
    // Slot 0 without a fan is the foundation's base position, so the effect sits in the same place
    // however many cards are there.
    const Vec2 anchor = cardPosLayer->GetCardPos(finalPos, 0, 0);
    GameEffectMgr::Instance().AddParticleToTargetLayerInEffectAsyn(
        cardEffectLayer.Get(), effect,
        {this,
         [this, anchor](Node* made) {
             if (!made) {
                 return;
             }
             // Above the cards that land on the foundation.
             GameEffectMgr::SetLayer(made, kFinalAreaEffectLayer);
             made->SetLocalPosition(anchor);
             const Handle<Node> shown(made);
             After(kFinalAreaEffectSeconds, {this, [shown] {
                                                 if (shown) {
                                                     AASceneObjectPool::RecycleSceneObject(shown.Get());
                                                 }
                                             }});
         }},
        0);
}

void PlaygroundLayer::ShowAddScoreEffect(const SolitaireCardLocation& cardLocation, int deltaScore) {
    if (deltaScore == 0 || !cardEffectLayer || !cardPosLayer) {
        return;
    }
    const DateTime now = Clock::LocalNow();
    // The gap is measured from the previous score, not from the first of a run. Scores at 0, 4, 8
    // and 14 seconds get the numbers 1, 2, 3 and 1, because only the last gap exceeds 5 seconds.
    // Later scores in a run sort above earlier ones.
    if (now.Ticks() - lastAddScoreTime.Ticks() > 5 * DateTime::kTicksPerSecond) {
        scoreOrderIndex = 0;
    }
    lastAddScoreTime = now;
    ++scoreOrderIndex;
    const int fan = PlaygroundLayout::GetFanArgument(Desk(), cardLocation.position);
    const Vec2 target =
        cardPosLayer->GetCardPos(cardLocation.position, cardLocation.index, fan) +
        Vec2(0, SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_ScoreEffectOffsetV));
    ShowPooledEffect(addScoreEffectTemplate, target, 1.0f,
                     {this, [this, deltaScore](Node* made) {
                          if (auto* effect = made->GetComponent<IAddScoreEffect>()) {
                              effect->SetSortOrder(100 + scoreOrderIndex);
                              effect->ShowAddScore(deltaScore);
                              // Must follow ShowAddScore: the bounds measured there depend on the
                              // number being shown.
                              StandClearOfRisingScores(*made, *effect);
                          }
                      }});
}

// Finds a place where the new score covers no other. It first tries to climb above those in the
// way, and if that goes too high it returns to its start and hides the ones it covers.
void PlaygroundLayer::StandClearOfRisingScores(Node& made, const IAddScoreEffect& effect) {
    // Drops scores that are destroyed or hidden, and also this node itself, which the pool may
    // hand out again while its old entry is still listed. The lambda below relies on this, as it
    // uses the handles without testing them.
    std::erase_if(risingScores,
                  [&made](const Handle<Node>& node) { return !node || !node->IsActiveSelf() || node.Get() == &made; });
    const auto overlapped = [this](const Rect& mine) {
        std::vector<Node*> found;
        for (const Handle<Node>& node : risingScores) {
            const auto* other = node->GetComponent<IAddScoreEffect>();
            if (other && mine.Overlaps(other->ShownBounds())) {
                found.push_back(node.Get());
            }
        }
        return found;
    };
    // All rise at one pace, so a pop-up set clear of the others at its start stays clear: two quick moves stack
    // their scores one above the other rather than print them over each other.
    constexpr float kGap = 4;
    // Past about one pop-up's height a stack would climb over the table: in a burst of moves, as the quick finish
    // makes, the new score takes its own place and the older ones it would cover go at once.
    constexpr float kMostLift = 80;
    const Vec2 start = made.LocalPosition();
    // One climb can run into the next score, so the check repeats, at most once more than there
    // are scores. With the new bottom at 100 and a covered top at 130, the lift is 130 + 4 - 100 =
    // 34 and the new bottom is 134.
    for (size_t tries = 0; tries <= risingScores.size(); ++tries) {
        const Rect mine = effect.ShownBounds();
        float lift = 0;
        for (const Node* node : overlapped(mine)) {
            lift = std::max(lift, node->GetComponent<IAddScoreEffect>()->ShownBounds().max.y + kGap - mine.min.y);
        }
        if (lift <= 0) {
            break;
        }
        made.SetLocalPosition(made.LocalPosition() + Vec2(0, lift));
    }
    // With scores 30 high, two climbs of 34 make 68 and stand. A third makes 102, over the limit
    // of 80, so the new score goes back to its start.
    if (made.LocalPosition().y - start.y > kMostLift || !overlapped(effect.ShownBounds()).empty()) {
        made.SetLocalPosition(start);
        // Hidden until their own timers hand them back to the pool.
        for (Node* node : overlapped(effect.ShownBounds())) {
            node->SetActive(false);
        }
        std::erase_if(risingScores, [](const Handle<Node>& node) { return !node->IsActiveSelf(); });
    }
    risingScores.emplace_back(&made);
}

// Collects the bonus lying on a card, then shows it. Collecting does not wait for a view or a UI:
// without them only the show is missing.
void PlaygroundLayer::TryCollectBonusReward(const SolitaireCardPtr& cardData) {
    if (!playCtrl || !cardData) {
        return;
    }
    const CardBonusData* bonus = playCtrl->GetBonusCardData(cardData->GetId(), 0, true);
    if (!bonus) {
        return;
    }
    // Copied before CollectCardBonus, so nothing after that call reads through the bonus pointer.
    const int itemId = bonus->bonusItemId;
    const CommonRewardItemData reward = playCtrl->CollectCardBonus(cardData->GetId(), itemId);
    GameCardItem* card = GetCardItemByID(cardData->GetId(), true);
    if (card) {
        card->SetBonusIconState(0);
    }
    // Null when the card has no view, and passed on to the UI as null.
    Node* icon = card ? card->GetBonusIconTransform() : nullptr;
    if (itemId == ItemConst::MiniGamePuzzleFragment) {
        if (gameUI) {
            gameUI->FlyBonusRewardToTarget(icon, reward);
            gameUI->AddPuzzleFragmentInLevel();
        }
    } else if (itemId == ItemConst::MiniGameBingoBall || (itemId >= 24001 && itemId <= 24099)) {
        if (gameUI) {
            gameUI->FlyBonusRewardUpward(icon, reward);
        }
    } else {
        Debugger::LogDError(fmt::format("error in TryCollectBonusReward {}", itemId));
    }
}

void PlaygroundLayer::ShowInCorrectTip(SolitairePos pos, int cardCount) {
    const CardList shaking = GetTopCardsByPosAndCount(pos, cardCount);
    for (GameCardItem* card : shaking) {
        card->OnInCorrectMove();
    }
    // One sound for the whole group, however many cards shake, and none when the pile gave no
    // cards.
    if (!shaking.empty()) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_wrong);
    }
}

// The cards are added in list order and, unlike on the moving layer, not sorted, so the list
// should run from the lowest card to the highest.
void PlaygroundLayer::PutCardsOnDragLayer(const CardList& dragged) {
    if (Node* layer = cardPosLayer ? cardPosLayer->GetCardDragParentLayer() : nullptr) {
        for (GameCardItem* card : dragged) {
            card->GetNode().SetParent(layer);
        }
    }
}

void PlaygroundLayer::PutCardsOnTopLayer(const CardList& onTop) {
    if (Node* layer = cardPosLayer ? cardPosLayer->GetCardTopParentLayer() : nullptr) {
        for (GameCardItem* card : onTop) {
            card->GetNode().SetParent(layer);
        }
    }
}

// Returns cards to their piles' layers after a drag or a lift. The model decides the pile, and
// each pile is put in order once as a whole: three cards of one column give a single pass. Cards
// without a place in the model are skipped.
void PlaygroundLayer::UpdateCardsParentLayer(const CardList& cardsToPlace) {
    std::vector<SolitairePos> poses;
    for (GameCardItem* card : cardsToPlace) {
        const auto location =
            card->CardDataInView() ? Desk().GetCardLocation(card->CardDataInView()->GetId()) : std::nullopt;
        if (location && std::find(poses.begin(), poses.end(), location->position) == poses.end()) {
            poses.push_back(location->position);
        }
    }
    UpdateCardsParentByPoses(poses);
}

} // namespace Velmora
