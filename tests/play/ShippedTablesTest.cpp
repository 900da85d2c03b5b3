/*
 * Checks the shipped tables against each other, with a game started so that they are loaded. The
 * first test joins fish, decorations, aquariums, fishing scripts and the art list by id, and
 * compares counts for each aquarium. The second collects the ids that the reward tables give out
 * and requires a source for everything that is neither caught nor owned from the start. It ends
 * with limits on table sizes and tuning values.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/Enum.h"
#include "support/logic/ShippedGameTest.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

/// The rules between the shipped tables that the references of the pack cannot say: counts, sums and sources.
class ShippedTablesTest : public ShippedGameTest {
protected:
    ShippedTablesTest() { StartGame(); }

    // True only when all eight languages have a text. An empty result and the key itself both
    // count as missing. The bound is a plain number, so a ninth language would not be checked
    // until it is raised.
    static bool HasText(const std::string& key) {
        for (int language = 0; language < 8; ++language) {
            const std::string text =
                TextConfigManager::Instance().GetText(key, static_cast<LocalizationType>(language));
            if (text.empty() || text == key) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(ShippedTablesTest, EveryAquariumCanBeFishedToTheEndAndEveryFishHasItsTextsAndArt) {
    std::set<int> artIds;
    // If the file cannot be opened, the loop reads nothing and every fish is then reported as
    // lacking an art row.
    std::ifstream art(std::string(VELMORA_TABLES_DIR) + "/../art/fish/fish.csv");
    for (std::string line; std::getline(art, line);) {
        // Reads the number at the start of the row and stops at the first other character. A line
        // that begins with no number adds 0.
        artIds.insert(std::atoi(line.c_str()));
    }
    std::map<int, std::map<int, int>> colours;
    std::map<int, int> candidates;
    int rewardFish = 0;
    for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
        EXPECT_EQ(fish.StockType, 1) << fish.ID;
        EXPECT_TRUE(HasText(fish.NameKey) && HasText(fish.DescKey)) << fish.ID << " lacks a language";
        EXPECT_TRUE(artIds.contains(fish.ID)) << fish.ID << " has no art row";
        // Fish with GetFrom 1 are the ones that can be caught, counted per aquarium and colour.
        // The rest count as reward fish only when they belong to no aquarium, so a fish tied to an
        // aquarium but not caught there enters neither count.
        if (fish.GetFrom == 1) {
            ++colours[fish.UnlockAquarium][fish.ColorType];
            ++candidates[fish.UnlockAquarium];
        } else if (fish.UnlockAquarium == 0) {
            ++rewardFish;
        }
    }
    EXPECT_GE(rewardFish, 16);
    std::map<int, int> decorations;
    for (const DecoConfig& deco : ConfigManager::GetDecoConfig()) {
        EXPECT_EQ(deco.ID, deco.RewardID);
        ++decorations[deco.AQuariumID];
        EXPECT_TRUE(HasText(deco.Des) && HasText(deco.DescKey)) << deco.ID;
    }
    ASSERT_EQ(ConfigManager::GetAquariumConfig().size(), 7u);
    for (const AquariumsConfig& aquarium : ConfigManager::GetAquariumConfig()) {
        // An aquarium without any fish gets a 0 from the map and fails this check instead of
        // throwing.
        EXPECT_GE(candidates[aquarium.ID], 12) << aquarium.ID;
        EXPECT_GE(decorations[aquarium.ID], 4) << aquarium.ID;
        const auto row =
            std::find_if(ConfigManager::GetFishingConfig().begin(), ConfigManager::GetFishingConfig().end(),
                         [&](const FishingConfig& fishing) { return fishing.ID == aquarium.ID; });
        // Must be an ASSERT, since the row is dereferenced just below.
        ASSERT_NE(row, ConfigManager::GetFishingConfig().end()) << aquarium.ID;
        std::map<int, int> scripted;
        const std::vector<int> script = ToolString::SplitStringToIntList(row->NewFishArray, ",");
        ASSERT_FALSE(script.empty());
        // An entry of 0 names no fish, so the first cast in an aquarium must not be one.
        EXPECT_NE(script.front(), 0);
        for (const int entry : script) {
            if (entry != 0) {
                // Entries 1 and 2 keep their own count and every other entry except 0 is counted
                // under 3. A script of 1,0,2,5,3 gives one 1, one 2 and two 3s.
                ++scripted[entry == 1 || entry == 2 ? entry : 3];
            }
        }
        // Map equality compares the keys as well as the counts. A colour found on one side only
        // fails, and so does any ColorType outside 1 to 3.
        EXPECT_EQ(scripted, colours[aquarium.ID]) << aquarium.ID << ": the script names every fish once";
    }
}

TEST_F(ShippedTablesTest, EveryRewardCanBeEarnedAndTheTuningFitsItsReaders) {
    // One set serves fish, decorations, card backs, win animations and aquariums alike, because
    // the tables share one range of item ids. A new kind of reward table has to be added here, or
    // the items it alone gives will be reported as having no source.
    std::set<int> earned;
    for (const DailyRewardConfig& day : ConfigManager::GetDailyRewardData()) {
        earned.insert(day.FishID);
    }
    for (const PassConfig& level : ConfigManager::GetPassConfig()) {
        earned.insert(level.RewardType1);
    }
    for (const MiniGameBingoConfig& card : ConfigManager::GetMiniGameBingoConfigs()) {
        earned.insert(card.RewardId1);
    }
    for (const MiniGamePuzzleConfig& puzzle : ConfigManager::GetMiniGamePuzzleConfigs()) {
        earned.insert(puzzle.FishRewardId);
    }
    for (const PlayerLevelConfig& level : ConfigManager::GetPlayerlevelConfigData()) {
        earned.insert(level.RewardType);
    }
    for (const AquariumsRewardConfig& box : ConfigManager::GetAquariumsRewardConfig()) {
        earned.insert(box.RewardType);
    }
    for (const StarBoxConfig& box : ConfigManager::GetStarBoxConfig()) {
        // A star box lists several items in one text, so each of them is added on its own.
        for (const int item : ToolString::SplitStringToIntList(box.RewardItemID, ",")) {
            earned.insert(item);
        }
    }
    for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
        EXPECT_TRUE(fish.GetFrom == 1 || earned.contains(fish.ID)) << "fish " << fish.ID << " has no source";
    }
    for (const DecoConfig& deco : ConfigManager::GetDecoConfig()) {
        EXPECT_TRUE(earned.contains(deco.ID)) << "decoration " << deco.ID << " has no source";
    }
    for (const CardBackSourceConfig& back : ConfigManager::GetCardBackSourceConfigData()) {
        // Card backs unlocked from the start need no source, and the same exemption is made for
        // win animation 50001 below.
        EXPECT_TRUE(back.InitUnlock == 1 || earned.contains(back.Id)) << "card back " << back.Id;
    }
    for (const WinAniPathConfig& animation : ConfigManager::GetCardAniConfigData()) {
        EXPECT_TRUE(animation.Id == 50001 || earned.contains(animation.Id)) << "win animation " << animation.Id;
    }
    for (int aquarium = 41102; aquarium <= 41106; ++aquarium) {
        EXPECT_TRUE(earned.contains(aquarium)) << "aquarium " << aquarium;
    }

    const std::vector<PlayerLevelConfig>& levels = ConfigManager::GetPlayerlevelConfigData();
    ASSERT_EQ(levels.size(), 100u);
    // Starts at the second row, so the cost of the first is left unchecked.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GT(levels[i].ExpCost, 0) << "level " << levels[i].LevelId;
    }
    EXPECT_EQ(levels.back().RewardType, ItemConst::GoldID) << "the last level repeats: coins";
    EXPECT_EQ(ConfigManager::GetDailyChallengeLevelConfigData().size(), 366u);
    // The lookup for levels past the table needs exactly ten entries; with nine it logs an error
    // and falls back to Medium.
    EXPECT_EQ(FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MainLevel_DefaultHardLevels).size(), 10u);
    int weights = 0;
    for (const int weight : FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Fish_LayersWeight)) {
        weights += weight;
    }
    // A total of 100 lets each layer's weight be read as a percentage, so raising one means
    // lowering another.
    EXPECT_EQ(weights, 100);
    EXPECT_LE(ConfigManager::GetAquariumConfig().front().UnlockCoin,
              FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitCoin))
        << "the tutorial's first cast is affordable";
    EXPECT_GE(ConfigManager::GetMiniGameBingoConfigs().size(), 12u);
    EXPECT_EQ(ConfigManager::GetMiniGamePuzzleConfigs().size(), 3u);
}

} // namespace
} // namespace Velmora
