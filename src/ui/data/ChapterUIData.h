#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "home/logic/MainProgressCtrl.h"

namespace Velmora {

class GameCtrl;

/// The record of the level select window: the chapters of the main levels, each with its rows, and where the list
/// opens. The last chapter is the coming-soon placeholder, which has no levels.
struct ChapterUIData {
    std::vector<MainChapterDataForUI> MainChapterDatas;
    /// The level the list scrolls to, whose chapter opens.
    int LocationLevelId = 0;
    /// The highest level that can be played.
    int CurrentMaxLevel = 1;
    /// Total wins: a chapter whose last level is within it shows its medal.
    int MaxFinishedLevel = 1;
    Action<int> JumpLevelCallback;
    Action<> ComeInCallback;
};

/// The level select record from the logic root: its chapters, one coming-soon chapter after them, the highest level
/// as the playable limit and the place to open at. It binds neither callback; whoever opens the window does.
ChapterUIData GetSelectLevelUIData(GameCtrl& gameCtrl);

} // namespace Velmora
