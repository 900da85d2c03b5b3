/*
 * Runs an engine over a temporary save directory. Each run points the data directory there and
 * sets the build settings and the feature lookup before it initialises the save manager. A restart
 * repeats those steps over the same directory, so files written in one run are there for the next.
 */
#include "support/base/SaveFixture.h"

#include <algorithm>

#include "data/FeatureLink.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "framework/BuildSettings.h"

namespace Velmora {

SaveTest::SaveTest() {
    SetUpRun();
}

void SaveTest::SetUpRun() {
    Files::SetDataDirectory(saves.Path());
    SetDebugBuild(isDebugBuild);
    FeatureLink::Get().getInt = [](std::string_view key) -> std::optional<int> {
        if (key.starts_with("AppConfig_VersionCode")) {
            return 120;
        }
        return std::nullopt;
    };
    SaveLoadMgr::Instance().Init(SaveModleName::GetImpontPoint(), SaveModleName::GetAllPoint());
}

void SaveTest::SetDebugBuild(bool isDebug) {
    // Kept in the member because SetUpRun passes it back in, which carries the choice over a
    // restart.
    isDebugBuild = isDebug;
    BuildSettings settings;
    settings.isDebug = isDebug;
    BuildSettings::SetInstance(settings);
}

void SaveTest::Restart() {
    // Destroys the old engine first; plain assignment would construct the new one while the old
    // still existed.
    engine.reset();
    engine = std::make_unique<Engine>(1);
    SetUpRun();
}

std::optional<std::string> SaveTest::StoredText(const std::string& key) const {
    return SaveLoadMgr::ReadFile(key);
}

void SaveTest::StoreText(const std::string& key, const std::string& text) const {
    SaveLoadMgr::WriteFile(key, text);
}

std::vector<std::string> SaveTest::DataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Velmora
