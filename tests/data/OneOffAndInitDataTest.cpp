/*
 * Checks two small saved records: event flags kept by name with an integer state, and initial data
 * made of thresholds and shown marks. Both take the same path: Init reads the stored record,
 * changes are made in memory, SaveAll writes them, and after Restart a new controller has to find
 * them again. Stored texts are compared whole, so field names and key order are part of what is
 * checked.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/FeatureLink.h"
#include "data/app/InitDataCtrl.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/save/SaveLoadMgr.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

TEST_F(SaveTest, OneOffFlagsAreKeptByNameAndSurviveARestart) {
    auto flags = std::make_unique<OneOffEventCtrl>();
    flags->Init(nullptr);
    EXPECT_FALSE(flags->CheckEventTriggered(OneOffEventType::SendInitCoin));
    EXPECT_EQ(flags->GetEventState(OneOffEventType::SendInitCoin), 0);

    flags->TriggerEvent(OneOffEventType::SendInitCoin, true);
    flags->TriggerEvent(OneOffEventType::FirstUndo, false);
    // A state can be any number, not just 0 or 1, and 5 counts as triggered too.
    flags->SetEventState(OneOffEventType::FreeCoin, 5);
    // The step is stored under the prefix "newbie_", so the user property check for the same name
    // stays false.
    flags->TriggerNewbieStep("Level1", true);
    EXPECT_TRUE(flags->CheckNewbieStepTrigger("Level1"));
    EXPECT_FALSE(flags->CheckGTAUserPropertySetTrigger("Level1"));
    EXPECT_TRUE(flags->CheckEventTriggered(OneOffEventType::FreeCoin));
    SaveLoadMgr::Instance().SaveAll();
    // Keys come out sorted, not in the order they were set, and a flag triggered with false is
    // still written, as 0.
    EXPECT_EQ(StoredText("OneOffSave"),
              R"({"Version":1,"eventDictionary":{"FirstUndo":0,"FreeCoin":5,"SendInitCoin":1,"newbie_Level1":1}})");

    flags.reset();
    Restart();
    flags = std::make_unique<OneOffEventCtrl>();
    flags->Init(nullptr);
    EXPECT_TRUE(flags->CheckEventTriggered(OneOffEventType::SendInitCoin));
    EXPECT_EQ(flags->GetEventState(OneOffEventType::FreeCoin), 5);
}

TEST_F(SaveTest, AOneOffRecordWithANullMapOrNoJsonStartsEmpty) {
    for (const std::string text : {R"({"Version":1,"eventDictionary":null})", "SendInitCoin=1"}) {
        SCOPED_TRACE(text);
        StoreText("OneOffSave", text);
        OneOffEventCtrl flags;
        flags.Init(nullptr);
        EXPECT_FALSE(flags.CheckEventTriggered(OneOffEventType::SendInitCoin));
        // Setting a flag shows that the record is usable again, not merely readable as empty.
        flags.TriggerEvent(OneOffEventType::SendInitCoin, true);
        EXPECT_TRUE(flags.CheckEventTriggered(OneOffEventType::SendInitCoin));
        // Clears the set-aside copy between rounds; removing a file that does not exist is no
        // error here.
        std::filesystem::remove(saves.Path() / "OneOffSave.unreadable");
    }
}

TEST_F(SaveTest, InitialDataReadsItsThresholdsAndSavesItsMarks) {
    FeatureLink::Get().getInt = [](std::string_view key) -> std::optional<int> {
        return key == "RateUs_EnableLevel" ? 8 : key == "RVAds_HomeEnableDeal" ? 4 : 0;
    };
    auto data = std::make_unique<InitDataCtrl>();
    data->Init(nullptr);
    EXPECT_EQ(data->RateLevel, 8);
    EXPECT_EQ(data->PlayRVRewardLevel, 4);
    EXPECT_FALSE(data->HasShowRate());
    EXPECT_FALSE(data->IsNeedSave());

    data->MarkShowRate();
    SaveLoadMgr::Instance().SaveAll();
    // The thresholds are absent from the stored text: Init takes them from the feature link, and
    // only the marks are saved.
    EXPECT_EQ(StoredText("InitDataModleSave"),
              R"({"Version":1,"HasShowRate":true,"HasShowRVTipInPlay":false,"HasShowNotication":false})");
    data.reset();
    Restart();
    data = std::make_unique<InitDataCtrl>();
    data->Init(nullptr);
    EXPECT_TRUE(data->HasShowRate());
}

} // namespace
} // namespace Velmora
