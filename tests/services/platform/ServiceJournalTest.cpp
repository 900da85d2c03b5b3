/*
 * Checks the journal the services share: one running number across services and restarts, no
 * secrets in the text, a size cap, and recovery from a line cut short. The first tests write
 * through the services and read the fixture's journal, while the later ones open a ServiceJournal
 * on a file of their own.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "engine/core/Files.h"

#include "services/logic/AdNetwork.h"
#include "services/logic/EventAnalytics.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/Store.h"
#include "services/platform/ServiceJournal.h"
#include "services/platform/StandInTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class ServiceJournalTest : public StandInTest {};

TEST_F(ServiceJournalTest, KeepsOneOrderAcrossServicesAndRestarts) {
    services.eventAnalytics->Track("first", Json::object());
    services.native->CallStatic(NativeClasses::kUtils, "StopShock", Json::array());
    services.eventAnalytics->Track("second", Json::object());
    Start();
    services.ads->SetVerboseLogging(true);

    const auto lines = Journal();
    ASSERT_EQ(lines.size(), 4u);
    for (size_t at = 0; at < lines.size(); ++at) {
        // Numbers start at 1 and run on over the restart: three lines before it, so the line after
        // it has number 4.
        EXPECT_EQ(lines[at]["seq"], at + 1);
        EXPECT_TRUE(lines[at]["time"].is_string());
    }
    EXPECT_THAT(Ops(), ElementsAre("analytics.track", "native.call", "analytics.track", "ads.set_verbose_logging"));
}

TEST_F(ServiceJournalTest, NeverHoldsKeysOrSecrets) {
    services.ads->SetAppKey("app-key-that-must-not-leak");
    // Secrets are recognized by the name of the property, at the top level and inside nested
    // objects.
    services.eventAnalytics->Track("login", {{"appSecret", "1,2,3,4,5"}, {"nested", {{"chatKey", "TAVRIN_x"}}}});

    std::ifstream in(directory.Path() / "services.jsonl");
    // Reads the raw text rather than parsed lines, so a secret is found wherever in a line it
    // might stand.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("app-key-that-must-not-leak"), std::string::npos);
    EXPECT_EQ(text.find("1,2,3,4,5"), std::string::npos);
    EXPECT_EQ(text.find("TAVRIN_x"), std::string::npos);
    // Shows that the event was journaled, so the searches above did not pass on an empty file.
    EXPECT_NE(text.find("\"login\""), std::string::npos);

    // Case and underscores do not matter, and the telling word may end a longer name. "monkey"
    // merely ends in the same letters, and the plural in "content_keys" does not count.
    for (const char* name : {"SDK_KEY", "appKey", "app_secret", "Password", "key"}) {
        EXPECT_TRUE(IsSecretName(name)) << name;
    }
    for (const char* name : {"monkey", "content_keys", "token", "order"}) {
        EXPECT_FALSE(IsSecretName(name)) << name;
    }
}

TEST_F(ServiceJournalTest, MovesAsidePastItsCapAndNumbersOn) {
    const auto file = directory.Path() / "capped.jsonl";
    {
        // The inner scope closes the journal before its files are measured and opened again. A
        // hundred lines with 40 letters each make at least 4000 characters, well past the cap of
        // 2000.
        ServiceJournal journal(file, 2000);
        for (int line = 0; line < 100; ++line) {
            journal.Write("test", "line", {{"text", std::string(40, 'x')}});
        }
    }
    auto old = file;
    old += ".old";
    // The margin of 200 leaves room for the line that crosses the cap.
    EXPECT_LE(std::filesystem::file_size(file), 2200u);
    EXPECT_LE(std::filesystem::file_size(old), 2200u);
    ServiceJournal reopened(file, 2000);
    // The last number is read back from what is on disk, so moving the file aside does not restart
    // the count.
    EXPECT_EQ(reopened.LastSeq(), 100);
}

// A run killed in the middle of a line leaves half of it; the next run's lines stay whole and number on.
TEST_F(ServiceJournalTest, ALineCutShortByAKillJoinsNoLaterLine) {
    const auto file = directory.Path() / "cut.jsonl";
    // The third line has no end, so it does not count and the last number is 2.
    Files::Replace(file, "{\"seq\":1,\"op\":\"a\"}\n{\"seq\":2,\"op\":\"b\"}\n{\"seq\":3,\"o");
    ServiceJournal journal(file);
    EXPECT_EQ(journal.LastSeq(), 2);
    journal.Write("test", "c", Json::object());
    journal.Write("test", "d", Json::object());
    const std::string text = *Files::Read(file);
    std::vector<std::string> whole;
    for (const auto part : std::views::split(text, '\n')) {
        // With exceptions switched off, the cut line and the empty piece after the last line break
        // parse to a discarded value, which the next check skips. Had "c" been appended straight
        // to the cut line, it would be missing from the result.
        const Json line = Json::parse(std::string_view(part.begin(), part.end()), nullptr, false);
        if (line.is_object()) {
            whole.push_back(line.at("op"));
        }
    }
    EXPECT_THAT(whole, ElementsAre("a", "b", "c", "d"));
}

} // namespace
} // namespace Velmora
