#pragma once

#include <array>
#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameTypes.h"

namespace Velmora {

/// The saved record "MiniGameOneByOne".
struct MiniGameOneByOneSaveData {
    int version = kMiniGameRecordVersion;
    int curType = 0;
    VELMORA_FIELDS(version, curType)
};

/// The rotation through which the puzzle and the bingo take turns: one of them runs a cycle, and only once that
/// game's record reads finished may the next enabled game of the order start. The two controllers register
/// themselves here and ask `IsTurnOf` before starting a cycle, and report each start with `SetCurType`.
class MiniGameOneByOneCtrl : public RecordSaveCtrl<MiniGameOneByOneSaveData> {
public:
    static constexpr std::array<MiniGameOneByOneType, 2> kOrder = {MiniGameOneByOneType::Puzzle,
                                                                   MiniGameOneByOneType::Bingo};

    std::string SaveContentKey() const override;

    void Register(MiniGameOneByOneType type, IMiniGameImplement* game);
    /// Whether a cycle of that game may start now.
    bool IsTurnOf(MiniGameOneByOneType type) const;
    MiniGameOneByOneType GetCurType() const { return static_cast<MiniGameOneByOneType>(record.curType); }
    void SetCurType(MiniGameOneByOneType type);

protected:
    void OnRecordLoaded() override;

private:
    IMiniGameImplement* GameOf(MiniGameOneByOneType type) const;
    static bool IsFinished(MiniGameState state) {
        return state == MiniGameState::NotStart || state == MiniGameState::HasFinished;
    }

    IMiniGameImplement* puzzle = nullptr;
    IMiniGameImplement* bingo = nullptr;
};

} // namespace Velmora
