#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/FeatureConfigEnum.h"
#include "data/save/ISaveDelegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Json.h"

namespace Velmora {

VELMORA_ENUM(ABLogicValue_PauseUIReplay, None = 0, WithReplay = 1, WithoutReplay = 2);
VELMORA_ENUM(ABLogicValue_FishPrice, None = 0, Normal = 1, Cheap = 2);
VELMORA_ENUM(ABLogicValue_QuickPlay, WithoutQuickPlay = 0, WithQuickPlay = 1);

struct ABTestInstanceData {
    std::string name;
    int logicGroupId = 0;
    int versionCode = 0;
    VELMORA_FIELDS(name, logicGroupId, versionCode)
};

/// The saved record "ABTestSave", which travels with the cloud save.
struct ABTestSaveData {
    int groupId = 0;
    bool hasLoginSuccess = false;
    std::map<std::string, ABTestInstanceData> abTestDict;
    VELMORA_FIELDS(groupId, hasLoginSuccess, abTestDict)
};

/// A server-side A/B assignment, as the server's A/B answer lists it.
struct ABTestConfigFromServer {
    int instanceId = 0;
    int groupId = 0;
    int versionCode = 0;
    std::vector<std::string> configFiles;
    bool operator==(const ABTestConfigFromServer&) const = default;
};

/// Places the installation in one of four device groups, once, from its client id, and decides the variant of each
/// of the three A/B tests from feature values, so that the operators steer them through the table, the remote
/// feature file and the login overrides. The app record supplies the client id and install version, the analytics
/// facade takes the reports, and the save manager stores the record through the module members.
class ABTestController : public ISaveDelegate {
public:
    struct Sources {
        std::function<std::string()> clientId;
        std::function<int()> installVersion;
        std::function<void(const std::vector<ABTestInstanceData>&)> report;
    };

    static constexpr int DEFAULT_GROUP_ID = 1;
    static constexpr std::string_view kSaveContentKey = "ABTestSave";

    void SetSources(Sources sources) { this->sources = std::move(sources); }

    void UpdateABTest(bool fromOta);
    ABLogicValue_PauseUIReplay GetPauseUIReplayLogicGroup();
    ABLogicValue_FishPrice GetFishPriceLogicGroup();
    ABLogicValue_QuickPlay GetQuickPlayLogicGroup();
    int GetLogicGroupValue(FeatureConfigEnum abTestInstance);
    int GetDeviceGroupId() const { return recordData.groupId; }
    void BD_SetDeviceGroupId(int groupId);
    /// Freshly worked out; none for a key that is no test.
    std::optional<ABTestInstanceData> GetABTestInstanceData(FeatureConfigEnum abTestInstance) const;
    std::vector<ABTestInstanceData> GetGroupDataForLog() const;
    std::vector<std::string> GetGroupInfoForLog() const;
    /// Hooks for the controllers that follow a variant; none of this game's needs telling.
    void UpdateOtherCtrl() {}
    void ProcessAfterLoadRecord() {}

    /// The items of a server A/B answer's "nbList": "i" the instance, "g" the group ("a" to "d" give 0 to 3, anything
    /// else 0), "v" the version. An item that is no object, or a field of the wrong type, is logged and left out.
    static std::vector<ABTestConfigFromServer> ReadConfigFromServer(const Json& nbList);
    /// Keeps the assignments of the last server answer; the tests are still decided by the feature values.
    void SetConfigFromServer(std::vector<ABTestConfigFromServer> records) { configFromServer = std::move(records); }
    const std::vector<ABTestConfigFromServer>& ConfigFromServer() const { return configFromServer; }

    /// Registers with the save manager, which hands back the saved record at once.
    void Init();

    // The save module; it travels with the cloud save.
    std::string SaveContentKey() const override { return std::string(kSaveContentKey); }
    std::optional<std::string> SaveContent() override;
    bool IsNeedSave() const override { return isNeedSave; }
    void SetIsNeedSave(bool value) override { isNeedSave = value; }
    /// A blank text starts a new record; an unreadable one is logged and starts a new record too.
    bool RecoverSaveData(std::string_view recordContent) override;
    std::optional<std::string> Load(std::string_view recordContent) override;
    const ABTestSaveData& Record() const { return recordData; }

private:
    void InitRecord();

    ABTestSaveData recordData;
    bool isNeedSave = false;
    Sources sources;
    std::vector<ABTestConfigFromServer> configFromServer;
};

} // namespace Velmora
