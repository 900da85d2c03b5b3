/*
 * Decides which variant of each listed test this installation gets and keeps the decisions in a
 * saved record. The device group is worked out from the client id when a record is made; that
 * group, the feature values and the install version then give the variant. UpdateABTest compares
 * fresh results with the stored ones and reports them, while the typed getters read the stored
 * ones. The sources have to be set before Init, because registering can lead straight to
 * InitRecord, which asks for the client id.
 */
#include "data/config/ABTestController.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveRecord.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// A test missing from this list gets no result. A new entry needs its five keys directly behind it
// in the enum, since After finds them by adding 1 to 5.
constexpr FeatureConfigEnum kTests[] = {FeatureConfigEnum::AB_PauseUIReplay_Stay, FeatureConfigEnum::AB_FishPrice,
                                        FeatureConfigEnum::AB_QuickPlay};

/// The five keys of a test follow its own key: A, B, groups for B, install range for B, version.
FeatureConfigEnum After(FeatureConfigEnum test, int step) {
    return static_cast<FeatureConfigEnum>(static_cast<int>(test) + step);
}

} // namespace

void ABTestController::InitRecord() {
    recordData = ABTestSaveData{};
    recordData.groupId = ToolString::GetGroupIdByClientId(sources.clientId ? sources.clientId() : std::string());
    isNeedSave = true;
}

bool ABTestController::RecoverSaveData(std::string_view recordContent) {
    if (SaveRecord::IsBlank(recordContent)) {
        InitRecord();
        return true;
    }
    try {
        // The text "null" is valid JSON but holds no record, so it takes the same path as
        // unreadable text.
        if (recordContent == "null") {
            throw JsonError("null");
        }
        recordData = FromJsonText<ABTestSaveData>(recordContent);
        return true;
    } catch (const JsonError&) {
        Debugger::LogDError("Record Content error...In ABTestController RecoverSaveData");
        InitRecord();
        return false;
    }
}

void ABTestController::Init() {
    SaveLoadMgr::Instance().RegisterAutoSave(this, true);
}

std::optional<std::string> ABTestController::SaveContent() {
    isNeedSave = false;
    return ToJsonText(recordData);
}

std::optional<std::string> ABTestController::Load(std::string_view recordContent) {
    if (SaveRecord::IsBlank(recordContent) || recordContent == "null") {
        return std::nullopt;
    }
    try {
        // Parses and writes the text out again without touching recordData, so checking a record
        // does not replace the live one.
        return ToJsonText(FromJsonText<ABTestSaveData>(recordContent));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::optional<ABTestInstanceData> ABTestController::GetABTestInstanceData(FeatureConfigEnum test) const {
    if (std::ranges::find(kTests, test) == std::end(kTests)) {
        return std::nullopt;
    }
    const int a = FeatureConfigMgr::GetValueByKey<int>(After(test, 1));
    const int b = FeatureConfigMgr::GetValueByKey<int>(After(test, 2));
    const std::vector<int> groups = FeatureConfigMgr::GetValueListByKey<int>(After(test, 3));
    const std::vector<int> range = FeatureConfigMgr::GetValueListByKey<int>(After(test, 4));
    const int install = sources.installVersion ? sources.installVersion() : 0;
    // B needs both a listed group and an install version within the range, ends included. With
    // range 100 to 200 and groups 2 and 3, group 2 at version 150 gets B, at version 201 A. The
    // size test comes first because the indexing relies on it; a range without exactly two numbers
    // gives A.
    const bool isB = range.size() == 2 && install >= range[0] && install <= range[1] &&
                     std::ranges::find(groups, recordData.groupId) != groups.end();
    return ABTestInstanceData{EnumName(test), isB ? b : a, FeatureConfigMgr::GetValueByKey<int>(After(test, 5))};
}

void ABTestController::UpdateABTest(bool fromOta) {
    bool changed = false;
    for (const FeatureConfigEnum test : kTests) {
        // The result can be dereferenced unchecked because the loop passes only members of kTests.
        const ABTestInstanceData result = *GetABTestInstanceData(test);
        const auto stored = recordData.abTestDict.find(result.name);
        if (stored == recordData.abTestDict.end()) {
            recordData.abTestDict.emplace(result.name, result);
            changed = true;
        } else if (stored->second.logicGroupId != result.logicGroupId) {
            stored->second.logicGroupId = result.logicGroupId;
            stored->second.versionCode = result.versionCode;
            changed = true;
        }
    }
    if (changed) {
        recordData.hasLoginSuccess = true;
        isNeedSave = true;
    } else if (fromOta) {
        // An OTA update that changed nothing ends here, so the same groups are not reported again.
        return;
    }
    UpdateOtherCtrl();
    if (sources.report) {
        sources.report(GetGroupDataForLog());
    }
}

int ABTestController::GetLogicGroupValue(FeatureConfigEnum test) {
    const std::string name = EnumName(test);
    if (!recordData.abTestDict.contains(name)) {
        Debugger::LogDError("error in GetLogicGroupValue. should update more early");
        // Fills the record on demand, so this getter can mark it for saving and send a report. A
        // key outside kTests is still absent afterwards and gives 0.
        UpdateABTest(false);
    }
    const auto found = recordData.abTestDict.find(name);
    return found == recordData.abTestDict.end() ? 0 : found->second.logicGroupId;
}

ABLogicValue_PauseUIReplay ABTestController::GetPauseUIReplayLogicGroup() {
    return static_cast<ABLogicValue_PauseUIReplay>(GetLogicGroupValue(FeatureConfigEnum::AB_PauseUIReplay_Stay));
}

ABLogicValue_FishPrice ABTestController::GetFishPriceLogicGroup() {
    return static_cast<ABLogicValue_FishPrice>(GetLogicGroupValue(FeatureConfigEnum::AB_FishPrice));
}

ABLogicValue_QuickPlay ABTestController::GetQuickPlayLogicGroup() {
    // A missing result, 0, means WithoutQuickPlay here, while the other two enums call it None.
    return static_cast<ABLogicValue_QuickPlay>(GetLogicGroupValue(FeatureConfigEnum::AB_QuickPlay));
}

void ABTestController::BD_SetDeviceGroupId(int groupId) {
    recordData.groupId = groupId;
    UpdateABTest(false);
    // Set even when no variant moved, because the group itself has changed.
    isNeedSave = true;
}

std::vector<ABTestInstanceData> ABTestController::GetGroupDataForLog() const {
    std::vector<ABTestInstanceData> list;
    for (const auto& [name, data] : recordData.abTestDict) {
        list.push_back(data);
    }
    return list;
}

std::vector<std::string> ABTestController::GetGroupInfoForLog() const {
    std::vector<std::string> list;
    for (const ABTestInstanceData& data : GetGroupDataForLog()) {
        // An entry named "AB_FishPrice" with variant 2 and version 1 gives "AB_FishPrice_2_1".
        list.push_back(data.name + "_" + std::to_string(data.logicGroupId) + "_" + std::to_string(data.versionCode));
    }
    return list;
}

std::vector<ABTestConfigFromServer> ABTestController::ReadConfigFromServer(const Json& nbList) {
    std::vector<ABTestConfigFromServer> records;
    if (!nbList.is_array()) {
        Debugger::LogDError("The server's nbList is not a list; no assignment is read");
        return records;
    }
    for (std::size_t index = 0; index < nbList.size(); ++index) {
        const Json& item = nbList[index];
        const auto i = item.is_object() ? item.find("i") : item.end();
        const auto v = item.is_object() ? item.find("v") : item.end();
        // The order matters: each iterator is compared with the end before it is dereferenced.
        if (!item.is_object() || i == item.end() || !i->is_number_integer() || v == item.end() ||
            !v->is_number_integer()) {
            Debugger::LogDErrorFormat("Server A/B item {0} is not as expected; it is left out", index);
            continue;
        }
        ABTestConfigFromServer record;
        record.instanceId = i->get<int>();
        record.versionCode = v->get<int>();
        if (const auto g = item.find("g"); g != item.end() && g->is_string()) {
            const std::string group = g->get<std::string>();
            if (group.size() == 1 && group[0] >= 'a' && group[0] <= 'd') {
                // The letter's distance from 'a' is the group, so "c" gives 2. Other values of "g"
                // leave the default 0 and the item is still kept.
                record.groupId = group[0] - 'a';
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Velmora
