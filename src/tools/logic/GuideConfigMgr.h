#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"

namespace Velmora {

/// The guide table, read once from the configuration tables. Steps of one event are consecutive rows.
class GuideConfigMgr {
public:
    static GuideConfigMgr& Instance();

    void LoadDictConfig();
    /// Takes these rows in place of the table's.
    void LoadRows(std::vector<GuideConfig> rows);

    const GuideConfig* GetGuideConfigData(int stepId);
    int GetGuideEventType(int stepId);
    std::vector<int> GetStepIDsByEventType(int eventType);
    std::vector<GuideConfig> GetAllGuideConfigs() const { return configs; }

private:
    void ReportLoaded() const;

    std::vector<GuideConfig> configs;
};

} // namespace Velmora
