/*
 * Starts a game on the shipped tables as a new install and checks the first aquarium, its fish and
 * the first character, both in memory and in the saved records. One fish is granted before the
 * restart, so the stored aquarium also shows where a new fish ends up.
 */
#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "play/GameCtrl.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The aquarium and the characters over the shipped tables, as a new install starts them.
class ShippedAquariumTest : public ShippedGameTest {
protected:
    ShippedAquariumTest() { StartGame(); }

    // A key that was never stored becomes JSON null instead of failing in the parser.
    nlohmann::json Stored(const std::string& key) { return nlohmann::json::parse(StoredText(key).value_or("null")); }
};

TEST_F(ShippedAquariumTest, ANewInstallStartsInTheLagoonWithTheFirstDefaultCharacter) {
    AquariumController* aquarium = game->Aquarium();
    ASSERT_EQ(aquarium->GetAquariumDatas_New().size(), 9u);
    int timeLimited = 0;
    for (const auto& entry : aquarium->GetAquariumDatas_New()) {
        // An entry may lack a config, so that is tested before its ID is read.
        timeLimited += entry->config != nullptr && aquarium->IsSpecilUnlock(entry->config->ID) ? 1 : 0;
    }
    EXPECT_EQ(timeLimited, 1);
    ASSERT_NE(aquarium->GetCurrentAquariumConfig(), nullptr);
    EXPECT_EQ(aquarium->GetCurrentAquariumConfig()->SceneTemplateName, "aquarium/lagoon");

    ASSERT_NE(aquarium->GetAquariumFishConfig(41101), nullptr);
    EXPECT_EQ(aquarium->GetAquariumFishConfig(41101)->size(), 12u);
    EXPECT_TRUE(aquarium->GetNewFishToAquariumOrBag(40101, ItemGotSourceType::ball));
    // From here on the test reads stored text and asks game for its controllers anew; the aquarium
    // pointer taken before the restart is not used again.
    RestartGame();
    const nlohmann::json saved = Stored("Aquarium");
    EXPECT_EQ(saved["currentAquariumID"], 41101);
    ASSERT_EQ(saved["ownedSceneFishesList"].size(), 1u);
    EXPECT_TRUE(saved["ownedSceneFishesList"][0]["decos"].empty());
    // The granted fish stands in the tank itself, not in the bag, while the historical maximum
    // stays at 0.
    EXPECT_EQ(saved["ownedSceneFishesList"][0]["fishes"], nlohmann::json({40101}));
    EXPECT_EQ(saved["historyMaxFishNum"], 0);

    const nlohmann::json characters = Stored("Character");
    EXPECT_EQ(characters["curCharId"], 60001);
    EXPECT_TRUE(characters["newCharIds"].empty());
    EXPECT_EQ(game->Character()->AllConfigs().size(), 4u);
    EXPECT_FALSE(game->Character()->GetFishText().empty());
}

} // namespace
} // namespace Velmora
