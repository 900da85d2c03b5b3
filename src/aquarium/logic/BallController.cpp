/*
 * Keeps a stock of fish balls for each aquarium and sells them one at a time. The paid draw, the
 * new-fish check and the day hook all go through GetBallAquariumData, which creates a missing
 * entry, drops balls without a row and refills an empty or expired list, so even a question about
 * the balls can change the record and mark it for saving. Filling a machine and drawing from it
 * share one weighted pick. The aquarium access must be set first: without it lists come out empty
 * and draws return 0.
 */
#include "aquarium/logic/BallController.h"

#include <algorithm>

#include "aquarium/logic/IAquariumAccess.h"
#include "data/config/CommonConst.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"
#include "utils/ToolMath.h"

namespace Velmora {

namespace {

// Matches by address, not by ID, so the row must come from the same set of pointers as the list; a
// row that is not there is ignored.
void RemoveRow(std::vector<const FishConfig*>& rows, const FishConfig* row) {
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found != rows.end()) {
        rows.erase(found);
    }
}

// Puts colour type 0 level with type 1, so both are the first to give way when balls are swapped
// for new fish.
int ColourRank(const FishConfig* row) {
    return row->ColorType == 0 ? 1 : row->ColorType;
}

} // namespace

// A property store handed over earlier is kept; the game controller's own is only the fallback.
void BallController::Init(GameCtrl* gameController) {
    if (gameController != nullptr && property == nullptr) {
        property = gameController->PlayerProperty();
    }
    RecordSaveCtrl::Init(gameController);
}

std::string BallController::SaveContentKey() const {
    return std::string(SaveModleName::BALL);
}

void BallController::OnRecordLoaded() {
    // A later entry for the same aquarium replaces an earlier one, in the earlier one's place.
    std::vector<BallAquariumData> entries;
    for (BallAquariumData& entry : record.ballAquariumDataList) {
        // IDs must be unique because the lookups below stop at the first match. Saved entries 1,
        // 2, 1 become 1, 2, with the last entry's balls under 1.
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&entry](const BallAquariumData& kept) { return kept.ID == entry.ID; });
        if (same != entries.end()) {
            *same = std::move(entry);
        } else {
            entries.push_back(std::move(entry));
        }
    }
    record.ballAquariumDataList = std::move(entries);
}

// Walks a running sum of the weights until it passes r. Weights 5, 0 and 3 total 8: r from 0 to 4
// takes the first row, 5 to 7 the third, and the second cannot come up. Null comes back only for
// an empty list.
const FishConfig* BallController::RandomSelect(const std::vector<const FishConfig*>& rows) {
    if (rows.empty()) {
        return nullptr;
    }
    long long total = 0;
    for (const FishConfig* row : rows) {
        // Negative weights count as 0 in both loops, so the running sum never drops and ends at
        // the same total.
        total += std::max(0, row->WeightValue);
    }
    // The total is summed in 64 bits and capped here, since the random range is an int.
    const int r = total > 0 ? ToolMath::GetRandom(0, static_cast<int>(std::min<long long>(total, INT32_MAX))) : 0;
    long long sum = 0;
    for (const FishConfig* row : rows) {
        sum += std::max(0, row->WeightValue);
        if (r < sum) {
            return row;
        }
    }
    // Reached when no weight is above 0: r and the sum both stay 0, so the last row is taken.
    return rows.back();
}

std::vector<int> BallController::GenerateBallList(int aquariumId) const {
    std::vector<int> balls;
    if (aquarium == nullptr) {
        return balls;
    }
    std::vector<const FishConfig*> candidates;
    for (const FishConfig& fish : aquarium->AllFishConfigs()) {
        if (fish.StockType == 1 && fish.GetFrom == 1 &&
            (fish.UnlockAquarium == 0 || fish.UnlockAquarium == aquariumId)) {
            candidates.push_back(&fish);
        }
    }
    std::vector<const FishConfig*> rare;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(rare),
                 [](const FishConfig* row) { return row->ColorType == 2 || row->ColorType == 3; });

    std::vector<const FishConfig*> chosen;
    // The rare pick comes first and leaves the candidates at once, so the loop below cannot choose
    // it again. With no rare candidate the machine is filled from the others alone.
    if (const FishConfig* first = RandomSelect(rare)) {
        chosen.push_back(first);
        RemoveRow(candidates, first);
    }
    // A table with fewer candidates gives a smaller machine rather than reading past the list.
    while (chosen.size() < BALL_COUNT && !candidates.empty()) {
        const FishConfig* row = RandomSelect(candidates);
        chosen.push_back(row);
        RemoveRow(candidates, row);
    }
    if (chosen.size() < BALL_COUNT) {
        Debugger::LogDError(FormatText("ball machine of {0} has only {1} candidates", aquariumId, chosen.size()));
    }

    const AquariumsConfig* aquariumRow = aquarium->GetAquariumConfig(aquariumId);
    // The wish for new fish cannot exceed the size of the machine; an aquarium without a row asks
    // for none.
    const int wantNew = aquariumRow != nullptr ? std::min(aquariumRow->BallNewFish, BALL_COUNT) : 0;
    const auto isNew = [this](const FishConfig* row) { return !aquarium->IsHaveFish(row->ID); };
    const int newCount = static_cast<int>(std::count_if(chosen.begin(), chosen.end(), isNew));
    if (wantNew > 0 && newCount < wantNew) {
        // The chosen rows have already left the candidates, so a replacement taken from here
        // cannot duplicate a ball in the machine.
        std::vector<const FishConfig*> unowned;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(unowned), isNew);
        std::vector<const FishConfig*> owned;
        std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(owned),
                     [&isNew](const FishConfig* row) { return !isNew(row); });
        // Owned balls of the lowest colour rank are given up first, with ties broken by the lower
        // ID, so higher colours stay as long as possible.
        std::stable_sort(owned.begin(), owned.end(), [](const FishConfig* a, const FishConfig* b) {
            return ColourRank(a) != ColourRank(b) ? ColourRank(a) < ColourRank(b) : a->ID < b->ID;
        });
        // With 3 new fish wanted and 1 already chosen, 2 balls are swapped, or fewer if unowned
        // candidates or owned balls run out first. Each swap removes one and adds one, so the ball
        // count stays the same.
        const size_t count = std::min({unowned.size(), static_cast<size_t>(wantNew - newCount), owned.size()});
        for (size_t j = 0; j < count; ++j) {
            RemoveRow(chosen, owned[j]);
            const FishConfig* row = RandomSelect(unowned);
            chosen.push_back(row);
            RemoveRow(unowned, row);
        }
    }
    for (const FishConfig* row : chosen) {
        balls.push_back(row->ID);
    }
    return balls;
}

// Dropping the time of day and adding a day always lands after the present moment: 23:59 on the
// 4th gives 00:00 on the 5th.
DateTime BallController::GetNextRefreshTime() {
    return Clock::LocalNow().Date().AddDays(1);
}

// Replaces whatever balls are left instead of adding to them. The ID must be set beforehand, as
// the list is generated for it.
void BallController::Refill(BallAquariumData& data) {
    data.ballList = GenerateBallList(data.ID);
    const DateTime midnight = GetNextRefreshTime();
    // The offset is the one in force at that midnight, not now, which matters when the clocks
    // change in between.
    data.refreshTime = midnight.ToIso8601(Clock::UtcOffsetMinutes(Clock::ToUtc(midnight)), false);
    SetIsNeedSave(true);
}

// A missing or unreadable time counts as due, so such an entry is refilled and gets a new time.
bool BallController::IsDue(const BallAquariumData& data) const {
    const std::optional<DateTime> refresh = DateTime::Parse(data.refreshTime);
    return !refresh || *refresh <= Clock::LocalNow();
}

const BallAquariumData* BallController::FindBallAquariumData(int aquariumId) const {
    const auto found = std::find_if(record.ballAquariumDataList.begin(), record.ballAquariumDataList.end(),
                                    [aquariumId](const BallAquariumData& data) { return data.ID == aquariumId; });
    return found != record.ballAquariumDataList.end() ? &*found : nullptr;
}

// The reference points into a vector, so a later call that adds another aquarium's entry can
// invalidate it; the same goes for the pointer from FindBallAquariumData.
BallAquariumData& BallController::GetBallAquariumData(int aquariumId) {
    auto found = std::find_if(record.ballAquariumDataList.begin(), record.ballAquariumDataList.end(),
                              [aquariumId](const BallAquariumData& data) { return data.ID == aquariumId; });
    if (found == record.ballAquariumDataList.end()) {
        BallAquariumData& data = record.ballAquariumDataList.emplace_back();
        data.ID = aquariumId;
        Refill(data);
        return data;
    }
    BallAquariumData& data = *found;
    if (aquarium != nullptr) {
        // Balls whose fish row has gone would be paid for and never shown.
        const auto rowless = std::remove_if(data.ballList.begin(), data.ballList.end(),
                                            [this](int id) { return aquarium->GetFishConfig(id) == nullptr; });
        if (rowless != data.ballList.end()) {
            Debugger::LogDError(FormatText("ball machine of {0} drops balls without a fish row", aquariumId));
            data.ballList.erase(rowless, data.ballList.end());
            SetIsNeedSave(true);
        }
    }
    // Checked after the rowless balls are gone, so a machine that lost its last ball that way
    // refills in this same call.
    if (data.ballList.empty() || IsDue(data)) {
        Refill(data);
    }
    return data;
}

int BallController::GenerateBallResult(int aquariumId) {
    if (aquarium == nullptr || property == nullptr) {
        return 0;
    }
    BallAquariumData& data = GetBallAquariumData(aquariumId);
    const AquariumsConfig* aquariumRow = aquarium->GetAquariumConfig(aquariumId);
    if (data.ballList.empty() || aquariumRow == nullptr) {
        return 0;
    }
    // Payment comes after the checks for balls and an aquarium row, so a draw that cannot succeed
    // costs nothing; a failed payment leaves the balls untouched.
    if (!property->UseItem(ItemHelper::Coin, aquariumRow->UnlockCoin, ItemUsedSourceType::coin,
                           SpendCoinTargetType::Fish, true)) {
        return 0;
    }
    std::vector<const FishConfig*> rows;
    for (int id : data.ballList) {
        rows.push_back(aquarium->GetFishConfig(id));
    }
    const int fishId = RandomSelect(rows)->ID;
    data.ballList.erase(std::find(data.ballList.begin(), data.ballList.end(), fishId));
    // Asked before the fish is handed over, because adding it may take the last free place and
    // change the answer that sets the sign of the result.
    const bool fits = aquarium->CanAddFishInAquarium(fishId, aquariumId);
    aquarium->GetNewFishToAquariumOrBag(fishId, ItemGotSourceType::ball, aquariumId);
    SetIsNeedSave(true);
    return fits ? fishId : -fishId;
}

bool BallController::hasNewFishBall(int aquariumId) {
    if (aquarium == nullptr) {
        return false;
    }
    const int id = aquariumId == -1 ? aquarium->CurrentAquariumId() : aquariumId;
    const BallAquariumData& data = GetBallAquariumData(id);
    return std::any_of(data.ballList.begin(), data.ballList.end(),
                       [this](int fish) { return !aquarium->IsHaveFish(fish); });
}

void BallController::OnEnterNewDay() {
    if (aquarium != nullptr) {
        // Called for its side effect, and before the broadcast so that listeners find the refilled
        // list. Other aquariums refill when they are next asked for.
        GetBallAquariumData(aquarium->CurrentAquariumId());
    }
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(std::string(MessageEventName::UI_BALL_ENTER_NEW_DAY));
    }
}

} // namespace Velmora
