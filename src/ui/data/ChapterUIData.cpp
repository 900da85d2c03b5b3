/*
 * Fills the level select record once with values read from the logic root.
 */
#include "ui/data/ChapterUIData.h"

#include "play/GameCtrl.h"

namespace Velmora {

ChapterUIData GetSelectLevelUIData(GameCtrl& gameCtrl) {
    ChapterUIData data;
    if (MainProgressCtrl* progress = gameCtrl.MainProgress()) {
        data.MainChapterDatas = progress->GetMainChapterDataForUI();
    }
    // Added even without a progress controller, so the list is never empty.
    MainChapterDataForUI comingSoon;
    comingSoon.IsComeSoon = true;
    data.MainChapterDatas.push_back(std::move(comingSoon));
    data.CurrentMaxLevel = gameCtrl.MainMaxLevel();
    data.MaxFinishedLevel = gameCtrl.AllFinishedLevelCount();
    // Once all levels are passed, the list opens at the current level.
    data.LocationLevelId = gameCtrl.IsPassAllLevels() ? gameCtrl.MainCurLevel() : gameCtrl.MainMaxLevel();
    return data;
}

} // namespace Velmora
