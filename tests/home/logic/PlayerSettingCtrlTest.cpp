/*
 * Checks how player settings are chosen from the stored record or the system language, how they
 * are written back, and when the upgrade tip may show again. The settings fixture supplies its own
 * system language and rebuilds the controller from a given text. Saved values are read from
 * storage after a full save, not from the controller.
 */
#include "home/logic/PlayerSettingCtrl.h"

#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "assets/sound/AASoundMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/core/Clock.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

class SettingsTest : public SaveTest {
protected:
    SettingsTest() {
        PlayerSettingCtrl::SetSystemLanguageSource([this] { return systemLanguage; });
    }
    // The source is static and its lambda captures this fixture, so it has to be removed before
    // the fixture is gone.
    ~SettingsTest() override { PlayerSettingCtrl::SetSystemLanguageSource(nullptr); }

    void StartWith(const std::string& text) {
        settings.reset();
        StoreText("PlayerSettingSave", text);
        Restart();
        settings = std::make_unique<PlayerSettingCtrl>();
        settings->Init(nullptr);
    }

    nlohmann::json Saved() {
        // Pending changes are flushed first. If nothing is stored, the text "null" is parsed and
        // gives a JSON null.
        SaveLoadMgr::Instance().SaveAll();
        return nlohmann::json::parse(StoredText("PlayerSettingSave").value_or("null"));
    }

    std::string systemLanguage = "de_DE.UTF-8";
    std::unique_ptr<PlayerSettingCtrl> settings;
};

TEST_F(SettingsTest, AFirstStartTakesTheSystemLanguage) {
    StartWith("");
    EXPECT_EQ(settings->GetLocalizationType(), LocalizationType::de);
    EXPECT_TRUE(settings->SoundState());
    EXPECT_FALSE(settings->MusicState());
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Version"], 12);
    EXPECT_EQ(saved["LocalizationType"], 2) << "de";
}

TEST_F(SettingsTest, OldOrUnreadableRecordsTakeTheSystemLanguageAndKeepWhatTheyCan) {
    systemLanguage = "en_GB.UTF-8";
    // In an old record the stored language, 1 for fr, gives way to the system's en, while other
    // settings such as IsDraw3 are kept. The upgraded record then needs saving; the current
    // version below keeps fr and does not.
    StartWith(R"({"Version":5,"LocalizationType":1,"IsDraw3":true})");
    EXPECT_EQ(settings->GetLocalizationType(), LocalizationType::en);
    EXPECT_TRUE(settings->IsDraw3());
    EXPECT_TRUE(settings->IsNeedSave());

    StartWith(R"({"Version":12,"LocalizationType":1})");
    EXPECT_EQ(settings->GetLocalizationType(), LocalizationType::fr);
    EXPECT_FALSE(settings->IsNeedSave());

    StartWith(R"({"Version":12,"IsDraw3":tru)");
    EXPECT_FALSE(settings->IsDraw3());
    EXPECT_EQ(settings->GetLocalizationType(), LocalizationType::en);
    EXPECT_EQ(Saved()["Version"], 12);
}

TEST_F(SettingsTest, TheSoundSwitchMutesTheEffects) {
    // The stored switch reaches the sound manager during Init, before any setter is called.
    StartWith(R"({"Version":12,"SoundState":false})");
    EXPECT_TRUE(AASoundMgr::Instance().IsMute());
    settings->SetSoundState(true);
    EXPECT_FALSE(AASoundMgr::Instance().IsMute());
    settings->SetMusicState(true);
    EXPECT_TRUE(Saved()["MusicState"]);
}

TEST_F(SaveTest, ADeclinedUpgradeTipStaysQuietForThreeDays) {
    const DateTime now = *DateTime::FromParts(2026, 3, 10, 12, 0, 0);
    for (const auto& [daysAgo, shows] : {std::pair{2, false}, {4, true}}) {
        Restart();
        // The virtual clock takes UTC, while the stored time of the last tip is written as local
        // time.
        Clock::SetVirtual(Clock::ToUtc(now));
        // Doubled braces give literal ones in fmt, leaving the last pair as the place for the
        // date.
        StoreText("UserSystemSettingsSave",
                  fmt::format(R"({{"Version":1,"IsHasShowTip":true,"LastShowDatrTime":"{}"}})",
                              now.AddTicks(-daysAgo * DateTime::kTicksPerDay).Format("yyyy-MM-ddTHH:mm:ss")));
        UserSystemSettingsCtrl tip;
        tip.Init(nullptr);
        EXPECT_EQ(tip.IsNeedShowVersionUpgradeTips(), shows) << daysAgo << " days ago";
        // Marking the tip as shown silences it for this run, even where four days had passed.
        tip.HasShowVersionUpgradeTips();
        EXPECT_FALSE(tip.IsNeedShowVersionUpgradeTips()) << "once a run";
    }
}

} // namespace
} // namespace Velmora
