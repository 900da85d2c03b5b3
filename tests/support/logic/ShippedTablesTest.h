#pragma once

#include "data/config/ConfigManager.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {

/// A running engine over the shipped pack with every table loaded, the art table's values included, as the
/// loading screen leaves them.
class ShippedTablesTest : public EngineTest {
protected:
    ShippedTablesTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        SolitaireArtConfigMgr::LoadDictData(true);
    }
};

} // namespace Velmora
