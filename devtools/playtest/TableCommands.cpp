#include "TableCommands.h"

#include <algorithm>
#include <memory>
#include <random>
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
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundCardPosLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/dialogs/CardGameStuckDialog.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/ButtonInGame.h"
#include "table/views/level/GameUIBottomBar.h"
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
/// Gives the seconds it waited.
float Settle(Driver& driver, float seconds) {
    float waited = 0;
    for (; waited < seconds; waited += Driver::kFrame) {
        BaseGameUI* level = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
        if (!level || level->IsLevelPassed()) {
            return waited;
        }
        bool moving = false;
        if (PlaygroundLayer* table = level->Playground()) {
            for (const GameCardItem* card : table->AllCards()) {
                moving = moving || (card && card->MovingTypeInView() != SolitaireMoveType::None);
            }
        }
        if (!moving && !Input::IsLocked() && level->GameLifeState() == GameLevelLifeState::InGame) {
            return waited;
        }
        driver.Frame();
    }
    return waited;
}

/// One input of the player: a tap at `from`, or a drag from `from` to `to`.
struct PlayerInput {
    bool drag = false;
    Vec2 from;
    Vec2 to;
};

void Perform(Driver& driver, const PlayerInput& input) {
    if (input.drag) {
        driver.Drag(input.from, input.to);
    } else {
        driver.Tap(input.from);
    }
}

Driver::Answer Describe(const PlayerInput& input) {
    if (!input.drag) {
        return {{"tap", {std::lround(input.from.x), std::lround(input.from.y)}}};
    }
    return {{"drag",
             {std::lround(input.from.x), std::lround(input.from.y), std::lround(input.to.x), std::lround(input.to.y)}}};
}

/// The input that plays one step: a tap on the stock for a draw or a recycle, else a tap on the run's deepest card
/// or a drag of the run onto its target.
PlayerInput StepInput(BaseGameUI& level, const SolitaireStep& step, bool byTap) {
    PlaygroundLayer& table = *level.Playground();
    if (step.start == SolitairePos::Close || step.end == SolitairePos::Close) {
        return {.from = SlotPixel(table, SolitairePos::Close, false)};
    }
    const auto cards = table.GetCardItemsByPos(step.start);
    const int first = static_cast<int>(cards.size()) - step.count;
    if (first < 0 || !cards[first]) {
        throw std::runtime_error(fmt::format("a move of {} cards from a pile of {}", step.count, cards.size()));
    }
    const Vec2 from = TouchPixel(*cards[first]);
    if (byTap) {
        return {.from = from};
    }
    const Vec2 cardCentre = PixelOf(cards[first]->GetNode(), cards[first]->GetNode().LocalRect().Center());
    return {.drag = true, .from = from, .to = SlotPixel(table, step.end, true) + (from - cardCentre)};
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
DealLine SolveOpenDeal(BasePlayCtrl& play, bool byTap, bool quickPlay) {
    const SolitaireParam* param = play.GetSolitaireParam();
    const DealRules rules{.drawCount = param && param->isDraw3 ? 3 : 1,
                          .leftRecycles = play.GetLeftFlipTimes(),
                          .tapsOnly = byTap,
                          .quickPlay = quickPlay};
    std::optional<DealLine> line = SolveDeal(play.GetDeskData(), rules);
    if (!line) {
        throw std::runtime_error(
            fmt::format("no line of play wins this table of deal {}", play.GetUsedSolitaireSeed()));
    }
    return std::move(*line);
}

/// A winning line of the open deal and the step it has reached. It plans again when the game has moved on its own
/// (quick play, the stick), when the next step no longer fits, or on a new deal.
struct LinePlanner {
    static constexpr int kMostPlans = 100;

    bool byTap = false;
    /// The game sends finished cards home by itself after a move to a foundation; the line must expect it.
    bool quickPlay = false;
    DealLine line;
    std::string start;
    std::size_t next = 0;
    int plans = 0;

    const SolitaireStep& Next(BasePlayCtrl& play) {
        const std::string now = TableKey(play.GetDeskData());
        // Steps already played, by the last input or by an earlier one that took effect late.
        while (next < line.steps.size() && line.tables[next] == now) {
            ++next;
        }
        const bool offLine = (next == 0 ? start : line.tables[next - 1]) != now;
        if (next >= line.steps.size() || offLine || !IsPlayable(play, line.steps[next], byTap)) {
            if (++plans > kMostPlans) {
                throw std::runtime_error(fmt::format("the deal left {} lines of play", kMostPlans));
            }
            line = SolveOpenDeal(play, byTap, quickPlay);
            start = now;
            next = 0;
            if (line.steps.empty() || !IsPlayable(play, line.steps[0], byTap)) {
                throw std::runtime_error("the rules refuse the first move of the line");
            }
        }
        return line.steps[next];
    }
};

enum class DealState { Input, Passed, Result };

struct NextMove {
    DealState state = DealState::Input;
    PlayerInput input;
    /// Whether the input plays a step of the line, rather than closing the stuck window or collecting.
    bool onLine = false;
    /// Whether quick play goes on after the step: it ends on a foundation while quick play is on.
    bool quickPlayFollows = false;
};

/// Runs the game until the player can do something in the deal, and says what: the next step of the line, the stuck
/// window's close (the stuck test guesses; the line goes on, and closing is free) or the collect button. Stops early
/// once the last card has gone home when `stopWhenPassed`, and when the result window opens.
NextMove WaitForNextMove(Driver& driver, LinePlanner& planner, bool stopWhenPassed) {
    constexpr float kMostWait = 30;
    for (float waited = 0; waited < kMostWait; waited += Driver::kFrame) {
        if (OpenWindow<UIWindowBase>(GameViewConfigEnum::RoundRewardDialog)) {
            return {.state = DealState::Result};
        }
        BaseGameUI& level = Level();
        if (level.IsLevelPassed() && stopWhenPassed) {
            return {.state = DealState::Passed};
        }
        if (!level.IsLevelPassed()) {
            if (OpenWindow<CardGameStuckDialog>(GameViewConfigEnum::CardGameStuckDialog)) {
                if (IsTopTakingInput(GameViewConfigEnum::CardGameStuckDialog)) {
                    return {.input = {.from = driver.TargetPixel("CloseButton")}};
                }
            } else if (IsTopTakingInput(GameViewConfigEnum::MainGameUI)) {
                if (level.btnAutoCollect && level.btnAutoCollect->GetNode().IsActiveInHierarchy()) {
                    const Node& button = level.btnAutoCollect->GetNode();
                    return {.input = {.from = PixelOf(button, button.LocalRect().Center())}};
                }
                planner.quickPlay = IsQuickPlayOn(level);
                const SolitaireStep& step = planner.Next(*level.PlayCtrl());
                return {.input = StepInput(level, step, planner.byTap),
                        .onLine = true,
                        .quickPlayFollows = planner.quickPlay && SolitaireHelper::IsInFinal(step.end)};
            }
        }
        driver.Frame();
    }
    throw std::runtime_error(fmt::format("the deal took no input for {} s", kMostWait));
}

/// A hand on a desktop window: the window's events come in bunches between frames, so the pointer's motion and its
/// press arrive in one frame, a press is held for a few frames, and a drag brings two or three motions a frame.
class WindowHand {
public:
    WindowHand(Driver& driver, std::mt19937& random) : driver(driver), random(random) {}

    void Press(Vec2 at) {
        Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = at});
        Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = at});
        driver.Frame();
    }

    /// The frames between the press and the release of a tap: 50 to 130 ms.
    void Hold() {
        for (int frames = Between(3, 8); frames > 0; --frames) {
            driver.Frame();
        }
    }

    void MoveTo(Vec2 from, Vec2 to) {
        const int frames = Between(6, 12);
        for (int frame = 1; frame <= frames; ++frame) {
            const int motions = Between(2, 3);
            for (int motion = 1; motion <= motions; ++motion) {
                const float along = (static_cast<float>(frame - 1) + static_cast<float>(motion) / motions) / frames;
                Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = Lerp(from, to, along)});
            }
            driver.Frame();
        }
    }

    void Release(Vec2 at) {
        Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = at});
        Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = at});
        driver.Frame();
    }

    void Tap(Vec2 at) {
        Press(at);
        Hold();
        Release(at);
    }

    void Wait(float seconds) { driver.Wait(seconds); }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }

private:
    Driver& driver;
    std::mt19937& random;
};

/// Why the table may refuse a press now on purpose: an animation that must end first. Empty when nothing should.
std::string RefusalReason(BaseGameUI& level, const GameCardItem* card) {
    if (Input::IsLocked()) {
        return "input locked";
    }
    if (level.GameLifeState() != GameLevelLifeState::InGame) {
        return fmt::format("the deal is in state {}", static_cast<int>(level.GameLifeState()));
    }
    if (card && card->TurnOverState() == CardTurnOverState::TurningOver) {
        return "the card is turning over";
    }
    return {};
}

/// The card view that a step's input presses: the run's deepest card, or the stock's top card.
GameCardItem* PressedCard(PlaygroundLayer& table, const SolitaireStep& step) {
    const SolitairePos pos =
        step.start == SolitairePos::Open && step.end == SolitairePos::Close ? SolitairePos::Close : step.start;
    const auto cards = table.GetCardItemsByPos(pos);
    if (pos == SolitairePos::Close) {
        return cards.empty() ? nullptr : cards.back();
    }
    const int first = static_cast<int>(cards.size()) - step.count;
    return first >= 0 && first < static_cast<int>(cards.size()) ? cards[first] : nullptr;
}

/// The card whose view took a press, or 0.
int PressedCardId(const Node* pressed) {
    for (const Node* node = pressed; node; node = node->Parent()) {
        if (const auto* card = node->GetComponent<GameCardItem>(); card && card->CardDataInView()) {
            return card->CardDataInView()->GetId();
        }
    }
    return 0;
}

bool AnyCardMoving(PlaygroundLayer& table, SolitaireMoveType type) {
    for (const GameCardItem* card : table.AllCards()) {
        if (card && card->MovingTypeInView() == type) {
            return true;
        }
    }
    return false;
}

/// "player [taps] [seed N]": plays the open deal to the last card as a player's window delivers input: a random
/// 150 to 400 ms between inputs, now and then a pause long enough for the idle reminder or a tap on the hint button
/// just before, presses made while cards still fly or quick play runs, and the window's bunched events (WindowHand).
/// Every input that the rules allow at the press must move its cards: one that does not is "lost", with what the
/// press reached. A press refused on purpose (an input lock, a card turning over, the deal or auto-complete running)
/// is pressed again as soon as the reason ends; the longest such wait is reported.
Driver::Answer PlayLikeAPlayer(Driver& driver, std::string_view arguments) {
    LinePlanner planner{.byTap = arguments.find("taps") != std::string_view::npos};
    unsigned seed = 1;
    if (const auto at = arguments.find("seed "); at != std::string_view::npos) {
        seed = static_cast<unsigned>(std::stoul(std::string(arguments.substr(at + 5))));
    }
    std::mt19937 random(seed);
    WindowHand hand(driver, random);
    Driver::Answer lost = Driver::Answer::array();
    int inputs = 0, refused = 0, overtaken = 0, duringReminder = 0, duringHint = 0, duringMove = 0, duringQuickPlay = 0;
    float longestRefusal = 0;
    constexpr int kMostInputs = 1500;
    constexpr float kMostRefusal = 10;

    while (inputs < kMostInputs) {
        if (OpenWindow<UIWindowBase>(GameViewConfigEnum::RoundRewardDialog)) {
            break;
        }
        BaseGameUI& level = Level();
        if (level.IsLevelPassed()) {
            break;
        }
        // The player's pace.
        if (hand.OneIn(12)) {
            hand.Wait(hand.Between(8.3f, 10.5f));
        } else {
            hand.Wait(hand.Between(0.15f, 0.4f));
        }
        if (OpenWindow<CardGameStuckDialog>(GameViewConfigEnum::CardGameStuckDialog)) {
            if (IsTopTakingInput(GameViewConfigEnum::CardGameStuckDialog)) {
                hand.Tap(driver.TargetPixel("CloseButton"));
            }
            continue;
        }
        if (!TvUIMgr::Instance() || TvUIMgr::Instance()->GetTopShowView(nullptr) != &level) {
            driver.Frame();
            continue;
        }
        PlaygroundLayer& table = *level.Playground();
        BasePlayCtrl& play = *level.PlayCtrl();
        if (level.btnAutoCollect && level.btnAutoCollect->GetNode().IsActiveInHierarchy() &&
            RefusalReason(level, nullptr).empty()) {
            const Node& button = level.btnAutoCollect->GetNode();
            hand.Tap(PixelOf(button, button.LocalRect().Center()));
            ++inputs;
            continue;
        }
        if (level.GameLifeState() != GameLevelLifeState::InGame &&
            level.GameLifeState() != GameLevelLifeState::DealCardsToDesk) {
            driver.Frame();
            continue;
        }
        if (GameUIBottomBar* bar = level.BottomBarItem();
            bar && bar->hintBtn && RefusalReason(level, nullptr).empty() && hand.OneIn(15)) {
            const Node& button = bar->hintBtn->GetNode();
            hand.Tap(PixelOf(button, button.LocalRect().Center()));
            hand.Wait(hand.Between(0.1f, 0.9f));
        }
        planner.quickPlay = IsQuickPlayOn(level);
        const SolitaireStep step = planner.Next(play);
        GameCardItem* card = PressedCard(table, step);
        // A card the player follows with the eye: pressed where it lands, once it has.
        for (int frames = 0; card && card->MovingTypeInView() != SolitaireMoveType::None && frames < 120; ++frames) {
            driver.Frame();
        }
        if (!IsPlayable(play, step, planner.byTap)) {
            continue;
        }
        const PlayerInput input = StepInput(level, step, planner.byTap);
        const std::string before = TableKey(play.GetDeskData());
        const std::string reason = RefusalReason(level, card);
        const bool reminding = table.cardHintLayer && !table.cardHintLayer->AutoRemindHintCards().empty();
        const bool hinting = table.cardHintLayer && !table.cardHintLayer->HintCards().empty();
        const bool cardsFlying = AnyCardMoving(table, SolitaireMoveType::Tap) ||
                                 AnyCardMoving(table, SolitaireMoveType::Drag) ||
                                 AnyCardMoving(table, SolitaireMoveType::DealCard);
        const bool quickPlaying = AnyCardMoving(table, SolitaireMoveType::QuickPlayForCollect);

        hand.Press(input.from);
        const Node* pressed = EventSystem::Pressed();
        if (input.drag) {
            hand.MoveTo(input.from, input.to);
        } else {
            hand.Hold();
        }
        const bool overtakenNow = TableKey(play.GetDeskData()) != before;
        const Node* under = EventSystem::HitTest(input.drag ? input.to : input.from);
        const std::string releasedOn = under ? under->Path() : std::string("nothing");
        hand.Release(input.drag ? input.to : input.from);
        ++inputs;
        if (TableKey(play.GetDeskData()) != before && !overtakenNow) {
            duringReminder += reminding ? 1 : 0;
            duringHint += hinting ? 1 : 0;
            duringMove += cardsFlying ? 1 : 0;
            duringQuickPlay += quickPlaying ? 1 : 0;
            continue;
        }
        if (overtakenNow) {
            // Quick play moved the table under the finger: the press is taken again on the new table.
            ++overtaken;
            continue;
        }
        if (!reason.empty()) {
            ++refused;
            float waited = 0;
            while (!RefusalReason(level, card).empty() && waited < kMostRefusal) {
                driver.Frame();
                waited += Driver::kFrame;
            }
            longestRefusal = std::max(longestRefusal, waited);
            continue;
        }
        lost.push_back(
            {{"input", inputs},
             {"step", fmt::format("{}->{} x{}", static_cast<int>(step.start), static_cast<int>(step.end), step.count)},
             {"at", Describe(input)},
             {"pressed", pressed ? pressed->Path() : std::string("nothing")},
             {"card", card && card->CardDataInView() ? card->CardDataInView()->GetId() : 0},
             {"pressedCard", PressedCardId(pressed)},
             {"releasedOn", releasedOn},
             {"releasedOnCard", PressedCardId(under)},
             {"reminding", reminding},
             {"hinting", hinting},
             {"flying", cardsFlying},
             {"quickPlay", quickPlaying}});
    }
    return Driver::Answer{{"inputs", inputs},
                          {"lost", lost},
                          {"refused", refused},
                          {"longestRefusal", longestRefusal},
                          {"overtaken", overtaken},
                          {"duringReminder", duringReminder},
                          {"duringHint", duringHint},
                          {"duringMove", duringMove},
                          {"duringQuickPlay", duringQuickPlay},
                          {"passed", Level().IsLevelPassed()}};
}

} // namespace

void AddTableCommands(Driver& driver) {
    driver.Add("player", [&driver](std::string_view arguments) { return PlayLikeAPlayer(driver, arguments); });
    driver.Add("table", [](std::string_view) {
        BaseGameUI& level = Level();
        PlaygroundLayer& table = *level.Playground();
        Driver::Answer piles = Driver::Answer::array();
        Driver::Answer slots = Driver::Answer::array();
        Driver::Answer rules = Driver::Answer::array();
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
            Driver::Answer held = Driver::Answer::array();
            for (const auto& card : level.PlayCtrl()->GetDeskData().GetCardList(pos)) {
                held.push_back({{"id", card->GetId()}, {"up", card->visible}});
            }
            rules.push_back(held);
        }
        return Driver::Answer{{"piles", piles}, {"slots", slots}, {"rules", rules}};
    });
    driver.Add("win", [&driver](std::string_view arguments) {
        // "taps" plays by taps alone; "passed" stops as the last card goes home, where the win sequence begins.
        LinePlanner planner{.byTap = arguments.find("taps") != std::string_view::npos};
        const bool untilPassed = arguments.find("passed") != std::string_view::npos;
        int inputs = 0;
        constexpr int kMostInputs = 1500;
        int ignored = 0;
        constexpr int kMostIgnored = 20;
        Settle(driver, 10);
        while (inputs < kMostInputs) {
            const NextMove move = WaitForNextMove(driver, planner, untilPassed);
            if (move.state == DealState::Passed) {
                return Driver::Answer{{"inputs", inputs}, {"plans", planner.plans}};
            }
            if (move.state == DealState::Result) {
                break;
            }
            BasePlayCtrl* play = Level().PlayCtrl();
            const std::string before = TableKey(play->GetDeskData());
            Perform(driver, move.input);
            ++inputs;
            if (!move.onLine) {
                driver.Wait(0.5);
                Settle(driver, 30);
                continue;
            }
            Settle(driver, 5);
            if (move.quickPlayFollows) {
                SettleQuickPlay(driver);
            }
            // A card still turning from the deal takes no touch: the same step is tried again.
            BaseGameUI* after = OpenWindow<BaseGameUI>(GameViewConfigEnum::MainGameUI);
            if (after && after->PlayCtrl() && TableKey(after->PlayCtrl()->GetDeskData()) == before) {
                if (++ignored > kMostIgnored) {
                    throw std::runtime_error(fmt::format("the table ignored {} inputs in a row", ignored));
                }
                driver.Wait(0.2);
                continue;
            }
            ignored = 0;
        }
        // The result window opens at the end of the win sequence.
        for (float waited = 0; waited < 30 && !IsTopTakingInput(GameViewConfigEnum::RoundRewardDialog);
             waited += Driver::kFrame) {
            driver.Frame();
        }
        if (!IsTopTakingInput(GameViewConfigEnum::RoundRewardDialog)) {
            throw std::runtime_error(fmt::format("the deal is not won after {} inputs", inputs));
        }
        return Driver::Answer{{"inputs", inputs}, {"plans", planner.plans}};
    });
    // "stuck": plays the open deal into the stuck window: moves of the line until more than five are made, draws until
    // one card is left in the stock, and the last draw with the engine's rapid-stuck switch on for this deal only (the
    // debug panel's "RapidStuck" keeps it for every deal and reports at any draw). The window opens as at a real dead
    // end, by the draw that empties the stock.
    driver.Add("stuck", [&driver](std::string_view) {
        LinePlanner planner;
        constexpr int kMostInputs = 200;
        int inputs = 0;
        for (float waited = 0; waited < 120; waited += Driver::kFrame) {
            if (IsTopTakingInput(GameViewConfigEnum::CardGameStuckDialog)) {
                return Driver::Answer{{"inputs", inputs}, {"moves", Level().PlayCtrl()->GetMoveStepCount()}};
            }
            BaseGameUI& level = Level();
            if (level.IsLevelPassed() || inputs >= kMostInputs) {
                break;
            }
            if (!IsTopTakingInput(GameViewConfigEnum::MainGameUI) ||
                OpenWindow<UIWindowBase>(GameViewConfigEnum::CardGameStuckDialog)) {
                driver.Frame();
                continue;
            }
            BasePlayCtrl& play = *level.PlayCtrl();
            if (play.GetMoveStepCount() <= 5) {
                Perform(driver, StepInput(level, planner.Next(play), planner.byTap));
            } else {
                const std::size_t stock = play.GetDeskData().GetCardList(SolitairePos::Close).size();
                if (stock == 1) {
                    play.SetDebugRapidStuck(true);
                } else if (stock == 0 && play.GetLeftFlipTimes() <= 0) {
                    throw std::runtime_error("the stock is spent and cannot be turned again");
                }
                driver.Tap(SlotPixel(*level.Playground(), SolitairePos::Close, false));
            }
            ++inputs;
            waited += Settle(driver, 5);
        }
        throw std::runtime_error(fmt::format("no stuck window after {} inputs", inputs));
    });
    // "next [taps]": the input that `win` would make now, without making it, for a player outside the program to copy
    // ({"tap": [x, y]} or {"drag": [x1, y1, x2, y2]}), after settling for "settled" seconds; "done" once the last
    // card has gone home. One line is kept from call to call.
    auto kept = std::make_shared<LinePlanner>();
    driver.Add("next", [&driver, kept](std::string_view arguments) {
        kept->byTap = arguments.find("taps") != std::string_view::npos;
        const float settled = Settle(driver, 10);
        const NextMove move = WaitForNextMove(driver, *kept, true);
        if (move.state != DealState::Input) {
            return Driver::Answer{{"done", move.state == DealState::Passed ? "passed" : "result"}};
        }
        Driver::Answer answer = Describe(move.input);
        answer["settled"] = settled;
        return answer;
    });
}

} // namespace Velmora
