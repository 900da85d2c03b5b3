/*
 * Decides whether the version-upgrade tip may appear and builds its texts. Two memories hold it
 * back: a flag for the current run, which Init clears, and a saved record of the last decline.
 * IsNeedShowVersionUpgradeTips reads both, while ShowVersionUpgradeTipsNoAgree and
 * HasShowVersionUpgradeTips write one each and request a save.
 */
#include "home/logic/UserSystemSettingsCtrl.h"

#include <cstdlib>

#include "data/save/SaveModleName.h"
#include "engine/core/Clock.h"

namespace Velmora {
namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-ddTHH:mm:ss";

} // namespace

void UserSystemSettingsCtrl::Init(GameCtrl* gameController) {
    shownThisRun = false;
    RecordSaveCtrl::Init(gameController);
}

std::string UserSystemSettingsCtrl::SaveContentKey() const {
    return std::string(SaveModleName::USER_SYSTEM_SETTINGS);
}

void UserSystemSettingsCtrl::OnRecordLoaded() {
    // An empty or unreadable time becomes the present, so later reads start from a value that
    // parses.
    if (record.LastShowDatrTime.empty() || !DateTime::Parse(record.LastShowDatrTime)) {
        record.LastShowDatrTime = Clock::LocalNow().Format(kTimePattern);
    }
    record.Version = 1;
    SetIsNeedSave(true);
}

bool UserSystemSettingsCtrl::IsNeedShowVersionUpgradeTips() const {
    if (shownThisRun) {
        return false;
    }
    if (record.IsHasShowTip) {
        const std::optional<DateTime> declined = DateTime::Parse(record.LastShowDatrTime);
        const std::int64_t seconds =
            declined ? (Clock::LocalNow().Ticks() - declined->Ticks()) / DateTime::kTicksPerSecond : 0;
        // The limit is 3 x 86400 s: after a decline on Monday at 10:00:00, Thursday 10:00:00 still
        // hides the tip and 10:00:01 lets it through. The absolute value also lets it through when
        // the clock was set back by more than three days.
        if (std::llabs(seconds) <= NOT_TIP_TIME) {
            return false;
        }
    }
    return IsNeedShowVersionTip();
}

void UserSystemSettingsCtrl::ShowVersionUpgradeTipsNoAgree() {
    record.IsHasShowTip = true;
    record.LastShowDatrTime = Clock::LocalNow().Format(kTimePattern);
    SetIsNeedSave(true);
}

void UserSystemSettingsCtrl::HasShowVersionUpgradeTips() {
    shownThisRun = true;
    SetIsNeedSave(true);
}

std::optional<VersionUpgradeTipInfo> UserSystemSettingsCtrl::GetTipInfo() const {
    const auto text = [this](const std::string& key) {
        const auto found = tipTable.find(key);
        return found == tipTable.end() ? std::string() : found->second;
    };
    VersionUpgradeTipInfo tip;
    tip.Title = text("title");
    tip.Content = text("content");
    // The search resumes two characters on, just past the inserted line break, which is as long as
    // the text it replaces.
    for (size_t at = tip.Content.find("\\n"); at != std::string::npos; at = tip.Content.find("\\n", at + 2)) {
        tip.Content.replace(at, 2, "\r\n");
    }
    tip.Button1Title = text("button1_title");
    tip.Button2Title = text("button2_title");
    tip.UpdateButton1App = text("button1_app") == "1";
    tip.UpdateButton2App = text("button2_app") == "1";
    return tip;
}

} // namespace Velmora
