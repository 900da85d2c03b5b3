#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pool/AASceneObjectPool.h"

namespace Velmora {

class GameCtrl;

/// Builds the three fixed preload sets (while loading, when the first game starts, on the home screen) and hands
/// each to the scene-object pool, which loads the listed templates, pictures and sounds in the background. Each set
/// runs at most once a process; the logic root makes the controller at the start of loading's second wave.
class PreloadCtrl {
public:
    void Init(GameCtrl* pGameCtrl) { gameCtrl = pGameCtrl; }
    /// The set of that type, handed to the pool; null when it was already started or for any other type.
    std::shared_ptr<PreloadStep> Preload(PreloadType type);
    bool IsStarted(PreloadType type) const { return preloadFinishedDict.contains(type); }
    /// The set of that type as it was handed to the pool, with each item's ready count; null before it started.
    const PreloadStep* StartedStep(PreloadType type) const {
        const auto found = startedSteps.find(type);
        return found != startedSteps.end() ? found->second.get() : nullptr;
    }

    /// The addresses of what the home set loads whoever plays, for its atlases to be decoded ahead.
    static std::vector<std::string> HomeSetAddresses();
    /// The addresses of what a deal's first frames load whoever plays: the summary the table builds as it opens, and
    /// a card back (every back lies in one atlas).
    static std::vector<std::string> DealStartAddresses();
    /// The pictures of a deck's 52 faces, each name once in first-seen order: background, red and black numbers,
    /// small suit mark, centre picture.
    static std::vector<std::string> DeckPictureNames(int cardDeckId, bool isBoldFont);

private:
    std::shared_ptr<PreloadStep> BuildInLoading();
    std::shared_ptr<PreloadStep> BuildInGame();
    std::shared_ptr<PreloadStep> BuildHome();
    static void OnFinishPreloadInLoading();

    GameCtrl* gameCtrl = nullptr;
    std::map<PreloadType, bool> preloadFinishedDict;
    std::map<PreloadType, std::shared_ptr<PreloadStep>> startedSteps;
};

} // namespace Velmora
