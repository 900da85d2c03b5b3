#pragma once

#include <memory>

#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {

/// The logic root over the shipped pack and tables, as a new install starts it, with a restart that keeps the saves.
class ShippedGameTest : public SaveTest {
protected:
    void StartGame() {
        BeforeStart();
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
        OnGameStarted();
    }

    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        game.reset();
        Restart();
        StartGame();
    }

    /// For a fixture that sets up each run before the game starts (a run's clock starts anew).
    virtual void BeforeStart() {}
    /// For a fixture that keeps pointers into the new root.
    virtual void OnGameStarted() {}

    std::unique_ptr<GameCtrl> game;
};

} // namespace Velmora
