#pragma once

#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

class IAquariumAccess;
class PlayerPropertyCtrl;

/// One aquarium's ball machine: the fish balls still in it, in order, and the local time at which it refills
/// (ISO 8601 with the zone's offset).
struct BallAquariumData {
    int ID = 0;
    std::vector<int> ballList;
    std::string refreshTime;
    VELMORA_FIELDS(ID, ballList, refreshTime)
};

/// The saved record "Ball".
struct BallArchiveData {
    int version = 0;
    std::vector<BallAquariumData> ballAquariumDataList;
    VELMORA_FIELDS(version, ballAquariumDataList)
};

/// The ball machine of each aquarium: six distinct fish balls chosen by weight from the aquarium's fish and those of
/// no aquarium, at least one rare or epic and, when the aquarium asks, some the player lacks. A draw costs the
/// aquarium's `UnlockCoin` and takes one ball by weight; the machine refills when empty and at local midnight,
/// which the day hook applies to the current aquarium at once. Fish reach the aquarium store through
/// `IAquariumAccess`.
class BallController : public RecordSaveCtrl<BallArchiveData> {
public:
    static constexpr int BALL_COUNT = 6;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    void SetAquarium(IAquariumAccess* access) { aquarium = access; }
    void SetPropertyStore(PlayerPropertyCtrl* store) { property = store; }

    /// The aquarium's machine, made on first use and refilled when empty or due.
    BallAquariumData& GetBallAquariumData(int aquariumId);
    /// The machine as it stands, neither made nor refilled; null before its first use.
    const BallAquariumData* FindBallAquariumData(int aquariumId) const;
    /// One paid draw: +id into the aquarium, -id into the bag, 0 when nothing was drawn (no balls or no coins).
    int GenerateBallResult(int aquariumId);
    /// The next local midnight.
    static DateTime GetNextRefreshTime();
    /// -1 means the current aquarium.
    bool hasNewFishBall(int aquariumId);
    /// The new-local-day hook: refreshes the current aquarium's machine and tells the ball windows.
    void OnEnterNewDay();

    /// Fills a machine; fewer than six balls when the table offers fewer candidates.
    std::vector<int> GenerateBallList(int aquariumId) const;

protected:
    void OnRecordLoaded() override;

private:
    static const FishConfig* RandomSelect(const std::vector<const FishConfig*>& rows);
    void Refill(BallAquariumData& data);
    bool IsDue(const BallAquariumData& data) const;

    IAquariumAccess* aquarium = nullptr;
    PlayerPropertyCtrl* property = nullptr;
};

} // namespace Velmora
