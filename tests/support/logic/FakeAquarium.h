/*
 * Keeps fish and aquarium rows in memory and records what is granted, so that a test can fill the
 * store, run logic against it and read the result from the public fields.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "aquarium/logic/IAquariumAccess.h"
#include "engine/core/Enum.h"

namespace Velmora {

/// An aquarium store of a few rows that keeps every grant, with a room limit per aquarium.
class FakeAquarium : public IAquariumAccess {
public:
    int CurrentAquariumId() const override { return current; }
    const std::vector<FishConfig>& AllFishConfigs() const override { return fish; }
    // The first row with the id wins. The pointer goes into the vector, so a later AddFish may
    // invalidate it.
    const FishConfig* GetFishConfig(int fishId) const override {
        for (const FishConfig& row : fish) {
            if (row.ID == fishId) {
                return &row;
            }
        }
        return nullptr;
    }
    const AquariumsConfig* GetAquariumConfig(int aquariumId) const override {
        const auto found = aquariums.find(aquariumId);
        return found != aquariums.end() ? &found->second : nullptr;
    }
    bool IsHaveFish(int fishId) const override { return owned.contains(fishId); }
    // The limit applies to each aquarium separately: with room 2, an aquarium that holds two fish
    // takes no more.
    bool CanAddFishInAquarium(int, int aquariumId) const override {
        return static_cast<int>(inAquarium.count(aquariumId)) < room;
    }
    // A full aquarium only skips the placement; the fish still becomes owned and the grant is
    // still recorded.
    void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source, int aquariumId) override {
        if (CanAddFishInAquarium(fishId, aquariumId)) {
            inAquarium.emplace(aquariumId, fishId);
        }
        owned.insert(fishId);
        grants.push_back(fishId);
        sources.push_back(EnumName(source));
    }

    /// A fish row with the fields the draws read.
    void AddFish(int id, int colour, int aquarium, int weight = 10, int getFrom = 1) {
        FishConfig row;
        row.ID = id;
        row.ColorType = colour;
        row.UnlockAquarium = aquarium;
        row.WeightValue = weight;
        row.GetFrom = getFrom;
        row.StockType = 1;
        fish.push_back(row);
    }
    // Adding an id again replaces its row.
    void AddAquarium(int id, int unlockCoin, int ballNewFish = 0) {
        AquariumsConfig row;
        row.ID = id;
        row.UnlockCoin = unlockCoin;
        row.BallNewFish = ballNewFish;
        aquariums[id] = row;
    }

    int current = 41101;
    int room = 100;
    std::vector<FishConfig> fish;
    std::map<int, AquariumsConfig> aquariums;
    std::set<int> owned;
    // Aquarium id to fish id; repeats of the same fish each take up room.
    std::multimap<int, int> inAquarium;
    std::vector<int> grants;
    // Parallel to grants: the source at an index belongs to the grant at that index.
    std::vector<std::string> sources;
};

} // namespace Velmora
