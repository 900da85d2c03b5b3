#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "UserSystemSettingsSave", kept on the device only.
struct UserSystemSettingsSaveData {
    int Version = 1;
    bool IsHasShowTip = false;
    /// Local time of the last decline, "yyyy-MM-ddTHH:mm:ss".
    std::string LastShowDatrTime;
    VELMORA_FIELDS(Version, IsHasShowTip, LastShowDatrTime)
};

/// What an update notice shows.
struct VersionUpgradeTipInfo {
    std::string Title, Content, Button1Title, Button2Title;
    bool UpdateButton1App = false, UpdateButton2App = false;
};

/// Whether the version-upgrade tip may show: not twice in a run, and not within three days of the player declining
/// it. The update notices record the decline and the showing.
class UserSystemSettingsCtrl : public RecordSaveCtrl<UserSystemSettingsSaveData> {
public:
    static constexpr std::int64_t NOT_TIP_TIME = 259200;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    bool IsNeedShowVersionUpgradeTips() const;
    bool IsNeedShowVersionTip() const { return GetTipInfo().has_value(); }
    void ShowVersionUpgradeTipsNoAgree();
    void HasShowVersionUpgradeTips();
    /// The tip built from its key/value table: "title", "content" (a written "\\n" breaks the line),
    /// "button1_title", "button2_title", and "button1_app" / "button2_app" ("1": that button updates). A missing key
    /// leaves its part empty, so the game's empty table gives a tip without texts.
    std::optional<VersionUpgradeTipInfo> GetTipInfo() const;
    /// Nothing in the game fills the table; a preview of the prompt lays its sample here.
    void SetTipTable(std::map<std::string, std::string> table) { tipTable = std::move(table); }

protected:
    void OnRecordLoaded() override;

private:
    bool shownThisRun = false;
    std::map<std::string, std::string> tipTable;
};

} // namespace Velmora
