#include "TableCommands.h"

#include <stdexcept>

#include <fmt/format.h>

#include "DealSolver.h"
#include "Driver.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "play/BasePlayCtrl.h"
#include "solitaire/SolitaireHelper.h"
#include "table/views/GameCardItem.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/dialogs/CardGameStuckDialog.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/data/BaseGameUIData.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

namespace {

using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitaireMoveType;

constexpr SolitairePos kPiles[] = {
    SolitairePos::Close,  SolitairePos::Open,  SolitairePos::Final0, SolitairePos::Final1, SolitairePos::Final2,
    SolitairePos::Final3, SolitairePos::Desk0, SolitairePos::Desk1,  SolitairePos::Desk2,  SolitairePos::Desk3,
    SolitairePos::Desk4,  SolitairePos::Desk5, SolitairePos::Desk6};

/// The window of that id that is open, bottom to top, or null.
template <class Window>
Window* OpenWindow(GameViewConfigEnum id) {
    const TvUIMgr* manager = TvUIMgr::Instance();
    if (!manager) {
        return nullptr;
    }
    for (UIWindowBase* window : manager->WindowsBottomToTop()) {
        if (window->IsActive() && window->GetViewId() == id) {
            return dynamic_cast<Window*>(window);
        }
    }
    return nullptr;
}

BaseGameUI& Level() {
    BaseGameUI* level = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
    if (!level || !level->Playground() || !level->PlayCtrl()) {
        throw std::runtime_error("no deal is open");
    }
    return *level;
}

bool IsTopTakingInput(GameViewConfigEnum id) {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* top = manager ? manager->GetTopShowView(nullptr) : nullptr;
    return top && top->GetViewId() == id && top->GetViewLifeState() == ViewLifeState::Normal &&
           !top->GetCurrentButtonLockState() && !Input::IsLocked();
}

Vec2 PixelOf(const Node& node, Vec2 local) {
    return Screen::LayoutToPixel(node.ToWorld(local));
}

/// A pixel where a tap reaches the card: its top strip when the next card covers the rest, else its middle.
Vec2 TouchPixel(const GameCardItem& card) {
    const Node& node = card.GetNode();
    const Rect rect = node.LocalRect();
    for (float y = rect.max.y - 6; y > rect.min.y; y -= 8) {
        const Vec2 pixel = PixelOf(node, {rect.Center().x, y});
        const Node* hit = EventSystem::HitTest(pixel);
        if (hit && (hit == &node || hit->IsInside(node))) {
            return pixel;
        }
    }
    return PixelOf(node, rect.Center());
}

/// Where a card dropped on that pile would lie: the pile's next slot.
Vec2 SlotPixel(PlaygroundLayer& table, SolitairePos pos, bool next) {
    PlaygroundCardPosLayer* layout = table.CardPosLayer();
    const auto& desk = table.PlayCtrl()->GetDeskData();
    const auto& pile = desk.GetCardList(pos);
    int faceDown = 0;
    for (const auto& card : pile) {
        faceDown += card->visible ? 0 : 1;
    }
    const int index = next ? static_cast<int>(pile.size()) : 0;
    const Vec2 local = layout->GetCardPos(pos, index, next ? faceDown : 0);
    return PixelOf(*layout->GetCardLayer(), local);
}

Driver::Answer Point(Vec2 pixel) {
    return {{"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}};
}

/// Until no card moves, nothing holds the input and the deal is in play again, or it is won; at most `seconds`.
void Settle(Driver& driver, float seconds) {
    for (float waited = 0; waited < seconds; waited += Driver::kFrame) {
        BaseGameUI* level = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
        if (!level || level->IsLevelPassed()) {
            return;
        }
        bool moving = false;
        if (PlaygroundLayer* table = level->Playground()) {
            for (const GameCardItem* card : table->AllCards()) {
                moving = moving || (card && card->MovingTypeInView() != SolitaireMoveType::None);
            }
        }
        if (!moving && !Input::IsLocked() && level->GameLifeState() == GameLevelLifeState::InGame) {
            return;
        }
        driver.Frame();
    }
}

/// Plays one step: a tap on the stock for a draw or a recycle, else a tap on the run's deepest card or a drag of the
/// run onto its target.
void PlayStep(Driver& driver, BaseGameUI& level, const SolitaireStep& step, bool byTap) {
    PlaygroundLayer& table = *level.Playground();
    if (step.start == SolitairePos::Close || step.end == SolitairePos::Close) {
        driver.Tap(SlotPixel(table, SolitairePos::Close, false));
        return;
    }
    const auto cards = table.GetCardItemsByPos(step.start);
    const int first = static_cast<int>(cards.size()) - step.count;
    if (first < 0 || !cards[first]) {
        throw std::runtime_error(fmt::format("a move of {} cards from a pile of {}", step.count, cards.size()));
    }
    const Vec2 from = TouchPixel(*cards[first]);
    if (byTap) {
        driver.Tap(from);
        return;
    }
    const Vec2 cardCentre = PixelOf(cards[first]->GetNode(), cards[first]->GetNode().LocalRect().Center());
    driver.Drag(from, SlotPixel(table, step.end, true) + (from - cardCentre));
}

/// Whether the rules engine takes the step on the table as it is now.
bool IsPlayable(BasePlayCtrl& play, const SolitaireStep& step, bool byTap) {
    const auto& desk = play.GetDeskData();
    if (step.start == SolitairePos::Close) {
        return !desk.GetCardList(SolitairePos::Close).empty();
    }
    if (step.end == SolitairePos::Close) {
        return desk.GetCardList(SolitairePos::Close).empty() && play.GetLeftFlipTimes() > 0;
    }
    if (byTap) {
        return play.GenerateTapStep(step.start, step.count).end == step.end;
    }
    return play.CanMoveByDrag(step.start, step.end, step.count);
}

bool IsQuickPlayOn(const BaseGameUI& level) {
    return level.BaseUIData() && level.BaseUIData()->isQuickPlayForCollect;
}

/// After a move to a foundation, quick play sends the cards nothing needs after it, one every few tenths of a second;
/// until the table stays as it is over such a pause.
void SettleQuickPlay(Driver& driver) {
    constexpr float kPause = 0.5F;
    for (int round = 0; round < 60; ++round) {
        BaseGameUI* level = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
        if (!level || level->IsLevelPassed() || !level->PlayCtrl()) {
            return;
        }
        const std::string before = TableKey(level->PlayCtrl()->GetDeskData());
        driver.Wait(kPause);
        Settle(driver, 5);
        level = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
        if (!level || !level->PlayCtrl() || TableKey(level->PlayCtrl()->GetDeskData()) == before) {
            return;
        }
    }
}

/// A line that wins the open deal from the table as it is now.
DealLine SolveOpenDeal(const BaseGameUI& level, BasePlayCtrl& play, bool byTap) {
    const SolitaireParam* param = play.GetSolitaireParam();
    const DealRules rules{.drawCount = param && param->isDraw3 ? 3 : 1,
                          .leftRecycles = play.GetLeftFlipTimes(),
                          .tapsOnly = byTap,
                          .quickPlay = IsQuickPlayOn(level)};
    std::optional<DealLine> line = SolveDeal(play.GetDeskData(), rules);
    if (!line) {
        throw std::runtime_error(
            fmt::format("no line of play wins this table of deal {}", play.GetUsedSolitaireSeed()));
    }
    return std::move(*line);
}

} // namespace

void AddTableCommands(Driver& driver) {
    driver.Add("table", [](std::string_view) {
        BaseGameUI& level = Level();
        PlaygroundLayer& table = *level.Playground();
        Driver::Answer piles = Driver::Answer::array();
        Driver::Answer slots = Driver::Answer::array();
        for (const SolitairePos pos : kPiles) {
            Driver::Answer pile = Driver::Answer::array();
            for (const GameCardItem* card : table.GetCardItemsByPos(pos)) {
                if (!card || !card->CardDataInView()) {
                    continue;
                }
                Driver::Answer each = {{"id", card->CardDataInView()->GetId()}, {"up", card->ShowStateInView()}};
                each.update(Point(TouchPixel(*card)));
                pile.push_back(each);
            }
            piles.push_back(pile);
            slots.push_back(Point(SlotPixel(table, pos, false)));
        }
        return Driver::Answer{{"piles", piles}, {"slots", slots}};
    });
    driver.Add("win", [&driver](std::string_view arguments) {
        // "taps" plays by taps alone; "passed" stops as the last card goes home, where the win sequence begins.
        const bool byTap = arguments.find("taps") != std::string_view::npos;
        const bool untilPassed = arguments.find("passed") != std::string_view::npos;
        int inputs = 0;
        int plans = 0;
        constexpr int kMostInputs = 1500;
        constexpr int kMostPlans = 100;
        int ignored = 0;
        constexpr int kMostIgnored = 20;
        DealLine line;
        std::size_t next = 0;
        Settle(driver, 10);
        while (inputs < kMostInputs) {
            if (OpenWindow<UIWindowBase>(GameViewConfigEnum::RoundRewardDialog)) {
                break;
            }
            BaseGameUI& level = Level();
            if (level.IsLevelPassed()) {
                if (untilPassed) {
                    return Driver::Answer{{"inputs", inputs}, {"plans", plans}};
                }
                driver.Frame();
                continue;
            }
            if (OpenWindow<CardGameStuckDialog>(GameViewConfigEnum::CardGameStuckDialog)) {
                // The stuck test guesses; the line goes on, and closing the window is free.
                if (IsTopTakingInput(GameViewConfigEnum::CardGameStuckDialog)) {
                    driver.Execute("tap CloseButton");
                    ++inputs;
                }
                driver.Wait(0.5);
                Settle(driver, 5);
                continue;
            }
            if (!IsTopTakingInput(GameViewConfigEnum::MainGameUI)) {
                driver.Frame();
                continue;
            }
            if (level.btnAutoCollect && level.btnAutoCollect->GetNode().IsActiveInHierarchy()) {
                driver.Tap(
                    PixelOf(level.btnAutoCollect->GetNode(), level.btnAutoCollect->GetNode().LocalRect().Center()));
                ++inputs;
                Settle(driver, 30);
                continue;
            }
            BasePlayCtrl& play = *level.PlayCtrl();
            // Plan again when the game moved on its own (quick play, the stick) or the line does not fit.
            const bool offLine = next > 0 && line.tables[next - 1] != TableKey(play.GetDeskData());
            if (next >= line.steps.size() || offLine || !IsPlayable(play, line.steps[next], byTap)) {
                if (++plans > kMostPlans) {
                    throw std::runtime_error(fmt::format("the deal left {} lines of play", kMostPlans));
                }
                line = SolveOpenDeal(level, play, byTap);
                next = 0;
                if (line.steps.empty() || !IsPlayable(play, line.steps[0], byTap)) {
                    throw std::runtime_error("the rules refuse the first move of the line");
                }
            }
            // A card still turning from the deal takes no touch: the same step is tried again.
            const std::string before = TableKey(play.GetDeskData());
            const SolitaireStep& step = line.steps[next];
            const bool quickPlayFollows = IsQuickPlayOn(level) && SolitaireHelper::IsInFinal(step.end);
            PlayStep(driver, level, step, byTap);
            ++inputs;
            Settle(driver, 5);
            if (quickPlayFollows) {
                SettleQuickPlay(driver);
            }
            BaseGameUI* after = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
            if (after && after->PlayCtrl() && TableKey(after->PlayCtrl()->GetDeskData()) == before) {
                if (++ignored > kMostIgnored) {
                    throw std::runtime_error(fmt::format("the table ignored {} inputs in a row", ignored));
                }
                driver.Wait(0.2);
                continue;
            }
            ignored = 0;
            ++next;
        }
        // The result window opens at the end of the win sequence.
        for (float waited = 0; waited < 30 && !IsTopTakingInput(GameViewConfigEnum::RoundRewardDialog);
             waited += Driver::kFrame) {
            driver.Frame();
        }
        if (!IsTopTakingInput(GameViewConfigEnum::RoundRewardDialog)) {
            throw std::runtime_error(fmt::format("the deal is not won after {} inputs", inputs));
        }
        return Driver::Answer{{"inputs", inputs}, {"plans", plans}};
    });
}

} // namespace Velmora
