/*
 * Keeps the guide rows in memory and answers lookups by step id or event type with plain scans in
 * table order. Rows come from ConfigManager or straight from a caller, and either load replaces
 * the whole list. A lookup by step id loads the table itself when the list is still empty.
 */
#include "tools/logic/GuideConfigMgr.h"

#include <string>

#include "data/config/ConfigManager.h"
#include "engine/core/PerRun.h"
#include "utils/Debugger.h"

namespace Velmora {

GuideConfigMgr& GuideConfigMgr::Instance() {
    return PerRun<GuideConfigMgr>();
}

void GuideConfigMgr::LoadDictConfig() {
    configs = ConfigManager::GetGuideData();
    ReportLoaded();
}

void GuideConfigMgr::LoadRows(std::vector<GuideConfig> rows) {
    configs = std::move(rows);
    ReportLoaded();
}

void GuideConfigMgr::ReportLoaded() const {
    if (configs.empty()) {
        Debugger::LogDError("error in GuideConfigMgr LoadDictConfig");
    }
    Debugger::LogD("GuideConfigMgr LoadDictConfig success, guide count: " + std::to_string(configs.size()));
}

// The pointer leads into `configs`, so it holds only until the next load replaces the rows; copy
// the row to keep it longer.
const GuideConfig* GuideConfigMgr::GetGuideConfigData(int stepId) {
    if (configs.empty()) {
        LoadDictConfig();
    }
    for (const GuideConfig& row : configs) {
        if (row.ID == stepId) {
            return &row;
        }
    }
    Debugger::LogDError("error in GetGuideConfigData configData is null. guideStepID:" + std::to_string(stepId));
    return nullptr;
}

int GuideConfigMgr::GetGuideEventType(int stepId) {
    const GuideConfig* row = GetGuideConfigData(stepId);
    return row ? row->EventType : 0;
}

std::vector<int> GuideConfigMgr::GetStepIDsByEventType(int eventType) {
    std::vector<int> ids;
    // Type 0 means no event, so rows carrying it are not handed out as the steps of one.
    if (eventType == 0) {
        return ids;
    }
    for (const GuideConfig& row : configs) {
        if (row.EventType == eventType) {
            ids.push_back(row.ID);
        }
    }
    return ids;
}

} // namespace Velmora
