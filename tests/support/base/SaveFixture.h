#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/engine/EngineTest.h"

namespace Velmora {

/// A small record with a number, a list and a map, standing in for a controller's progress.
struct TestRecord {
    int Version = 1;
    int coins = 0;
    std::vector<int> levels = {1};
    std::map<std::string, int> flags;
    VELMORA_FIELDS(Version, coins, levels, flags)
};

/// A saved controller under any key; it can be told to fail writing its record.
class TestSaveCtrl : public RecordSaveCtrl<TestRecord> {
public:
    explicit TestSaveCtrl(std::string key) : key(std::move(key)) {}

    std::string SaveContentKey() const override { return key; }
    TestRecord& Record() { return record; }
    void AddCoins(int count) {
        record.coins += count;
        SetIsNeedSave(true);
    }

    bool failWrites = false;
    int restores = 0;

protected:
    std::optional<std::string> SaveProfile() override {
        return failWrites ? std::nullopt : RecordSaveCtrl::SaveProfile();
    }
    void OnRecordLoaded() override { ++restores; }

private:
    std::string key;
};

/// A running engine over a data directory that outlives restarts, with the save manager set up as the game does.
class SaveTest : public EngineTest {
protected:
    SaveTest();

    /// Ends the run and starts a new one over the same saves.
    void Restart();
    /// Builds and the save manager, with the real key lists, for the run that is going.
    void SetUpRun();
    void SetDebugBuild(bool isDebug);

    /// The file text of a module decoded, or nothing.
    std::optional<std::string> StoredText(const std::string& key) const;
    void StoreText(const std::string& key, const std::string& text) const;
    std::vector<std::string> DataFiles() const;

    Files::TemporaryDirectory saves;
    bool isDebugBuild = false;
};

} // namespace Velmora
