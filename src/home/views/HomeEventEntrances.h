#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class GameCtrl;
class HomeUI;
class MiniGameBingoEntranceUI;
class MiniGamePuzzleEntranceUI;
class MiniGameRaceEntranceUI;

/// The mini-games' entrances on the home screen (race, puzzle, bingo) and their steps of the pop-up queue. It sits on
/// the home window's root beside `HomeUI`, which calls it when it opens, refreshes, locks its buttons and runs the
/// queue. Each entrance shows only while its event runs; a tap opens the event's window.
class HomeEventEntrances : public Component {
public:
    void Init(HomeUI* homeUI, GameCtrl* gameCtrl);
    /// A new opening: the add animations may play again.
    void ResetForOpening();
    /// Shows each entrance whose cycle runs, with its countdown, after ending any cycle whose time has come.
    void UpdateAllEventBtns();
    void SetButtonsEnabled(bool enabled);
    /// Each entrance shows, with its countdown and red point, while its event runs.
    void RefreshMiniGameRaceActivityState();
    void RefreshMiniGamePuzzleActivityState();
    void RefreshMiniGameBingoActivityState();

    /// Closes an ended race, starts a due one with its publicity window, or shows the race when its end, a new
    /// session or a better rank asks for it.
    bool TryProcessMiniGameRace();
    /// The end notice, a new picture with its unlock window, or the fragments flying to the entrance.
    bool TryProcessMiniGamePuzzle();
    /// The end notice, a new round (which runs the queue once more on the first ever), or the balls flying in; more
    /// than 10 balls open the bingo window.
    bool TryProcessMiniGameBingo();

    Handle<MiniGameRaceEntranceUI> miniGameRaceEntrance;
    Handle<MiniGamePuzzleEntranceUI> miniGamePuzzleEntranceUI;
    Handle<MiniGameBingoEntranceUI> miniGameBingoEntranceUI;
    VELMORA_FIELDS(miniGameRaceEntrance, miniGamePuzzleEntranceUI, miniGameBingoEntranceUI)

private:
    Routine PuzzleAddAnim(int count, bool autoEnter);
    Routine MiniGameBingoPlayAddAni(int count);

    HomeUI* home = nullptr;
    GameCtrl* logic = nullptr;
    bool miniGamePuzzleAddAniHasPlayed = false;
    bool miniGameBingoAddAniHasPlayed = false;
};

} // namespace Velmora
