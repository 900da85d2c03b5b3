#pragma once

#include <array>
#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameTypes.h"

namespace Velmora {

/// The saved record "MiniGameOneByOne".
struct MiniGameOneByOneSaveData {
    int version = 0;
    int curType = 0;
    VELMORA_FIELDS(version, curType)
};

/// The rotation through which the puzzle and the bingo take turns: one of them runs a cycle, and only once that
/// game's record reads finished may the next enabled game of the order start. The two controllers register
/// themselves here and ask `CheckNewMiniGameCycleAvailable` before starting a cycle, and report each start with
/// `SetCurMiniGameType`.
class MiniGameOneByOneCtrl : public RecordSaveCtrl<MiniGameOneByOneSaveData> {
public:
    static constexpr std::array<MiniGameOneByOneType, 2> kOrder = {MiniGameOneByOneType::Puzzle,
                                                                   MiniGameOneByOneType::Bingo};

    std::string SaveContentKey() const override;

    void Register(MiniGameOneByOneType type, IMiniGameImplement* game);
    /// Whether a cycle of that game may start now, as far as the rotation is concerned.
    bool CheckNewMiniGameCycleAvailable(MiniGameOneByOneType miniGameOneByOneType) const;
    /// That game's record is new or its cycle and cool-down are over; false for a type outside the order.
    bool HasCurMiniGameFinished(MiniGameOneByOneType miniGameOneByOneType) const;
    /// That game is unlocked by the player's wins and not switched off; false for a type outside the order.
    bool CheckNextMiniGameEnable(MiniGameOneByOneType miniGameOneByOneType) const;
    MiniGameOneByOneType GetCurMiniGameType() const { return static_cast<MiniGameOneByOneType>(record.curType); }
    void SetCurMiniGameType(MiniGameOneByOneType miniGameOneByOneType);
    /// At the end of every loading: the migration of old records, and the app version stamped on the record.
    void OnLoadingBarFinished();

protected:
    /// A blank text gives a new record, saved at once; answers false for it.
    bool LoadProfile(std::string_view recordContent) override;
    void OnRecordLoaded() override;

private:
    IMiniGameImplement* GameOf(MiniGameOneByOneType type) const;

    IMiniGameImplement* puzzle = nullptr;
    IMiniGameImplement* bingo = nullptr;
};

} // namespace Velmora
