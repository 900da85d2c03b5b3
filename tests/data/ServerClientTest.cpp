/*
 * Plays login, adoption of a server copy and upload between the game's client and an HTTP server
 * on the loopback. The fixture starts the session service, two save modules and the client; tests
 * serve prepared answers by path and step frames until the requests have called back. Two numbers
 * carry most checks: the process id marks the latest upload and the sync id the latest confirmed
 * state, so equal ids mean that nothing is waiting for confirmation. The rule that chooses between
 * upload and adoption is also checked alone, as a table.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/FeatureLink.h"
#include "data/app/AppServiceController.h"
#include "data/config/ABTestController.h"
#include "data/network/GameLogicServerController.h"
#include "data/network/TvNetwork.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LoopbackServer.h"
#include "utils/Debugger.h"
#include "utils/Encrypter.h"

namespace Velmora {
namespace {

using Server = GameLogicServerController;
using testing::HasSubstr;
using testing::Not;

/// The game's start against a server on the loopback: the session service, two progress modules and the client.
class ServerTest : public SaveTest {
protected:
    // The loopback server is a member and so already exists here, which StartGame needs because it
    // puts the server's address into the settings.
    ServerTest() { StartGame(); }

    // The modules go before the session service, and all three before the loopback server and the
    // base fixture are torn down.
    ~ServerTest() override {
        property.reset();
        level.reset();
        service.reset();
    }

    void StartGame() {
        // Both addresses lead to the loopback and are set before the client's Init, so no form of
        // the build talks to a real server.
        Settings::Set("serverUrl", server.Url());
        Settings::Set("betaServerUrl", server.Url());
        service = std::make_unique<AppServiceController>();
        service->Init(nullptr);
        property = std::make_unique<TestSaveCtrl>("PropertySave");
        property->Init(nullptr);
        level = std::make_unique<TestSaveCtrl>("LevelProgressMainSave");
        level->Init(nullptr);
        Server::Init(nullptr);
    }

    // With wipe the save directory is emptied like a fresh install; without it this is an ordinary
    // restart. The files are removed once the old modules are gone and before the new ones read.
    // The loopback server lives on with its recorded requests, so Uploads() keeps counting across
    // restarts.
    void RestartGame(bool wipe) {
        property.reset();
        level.reset();
        service.reset();
        if (wipe) {
            for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) {
                std::filesystem::remove_all(entry.path());
            }
        }
        Restart();
        StartGame();
    }

    // In a debug build "/api/login_all" becomes "/corv_v4/api/login_all". Answers have to be
    // served after the build form is chosen, or they wait under the wrong path.
    std::string Path(const std::string& path) const { return (isDebugBuild ? "/corv_v4" : "") + path; }

    /// The content of a request as the server reads it.
    Json Content(const LoopbackServer::Request& request) const {
        const Json envelope = Json::parse(request.body);
        if (isDebugBuild) {
            return envelope.at("content");
        }
        // In release form the content is an encrypted string that holds JSON, so it takes a parse
        // of the envelope, a decryption and a second parse. In debug form the content is plain
        // JSON.
        return Json::parse(
            *Encrypter(Settings::Text("transportKey")).DESDecrypt(envelope.at("content").get<std::string>()));
    }

    /// An answer in the form the server sends it.
    std::string Answer(const Json& answer) const {
        Json envelope = Json::object();
        if (isDebugBuild) {
            envelope["content"] = answer;
        } else {
            // The answer becomes text first and is then encrypted, so the envelope holds a single
            // string, the mirror image of Content.
            envelope["content"] = Encrypter(Settings::Text("transportKey")).DESEncrypt(answer.dump());
        }
        return envelope.dump();
    }

    // A held answer is kept back until server.Release(), which lets a test act while the request
    // is still open.
    void ServeLogin(const Json& answer, bool isHeld = false) {
        server.Serve(Path("/api/login_all"), {.body = Answer(answer), .isHeld = isHeld});
    }

    // Counts the uploads that reached the server under the path of the current build form, whether
    // or not they were answered.
    size_t Uploads() const { return server.Requests(Path("/api/user/save")).size(); }

    /// Steps frames at about the real pace, since answers travel in real time.
    bool RunUntilReal(const std::function<bool()>& condition, double seconds = 10) {
        // The steady clock keeps this limit in real seconds even while a test has set the game's
        // clock to virtual time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return condition();
    }

    /// Until every request has called back.
    void Settle() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntilReal([] { return Http::InFlight() == 0; }));
    }

    // IsLogined says that the login step is over, not that it succeeded; a refused login gets
    // there too. Settle then waits for an upload that the login may have set off.
    void Login() {
        Server::RequestUserLogin();
        ASSERT_TRUE(RunUntilReal([] { return Server::IsLogined(); }));
        Settle();
    }

    /// One write pass that wrote a server-synced module.
    void CountedPass() {
        // Without the coin the module would be clean and the pass would not count. Each call
        // therefore also adds 1 to the balance, which later checks include.
        property->AddCoins(1);
        SaveLoadMgr::Instance().SaveAll();
    }

    // Needs at least one upload to have arrived, since it takes the last of the list.
    Json LastUploadData() const { return Content(server.Requests(Path("/api/user/save")).back()).at("data"); }

    // Declared before the modules, so it is built before them and destroyed after them.
    LoopbackServer server;
    std::unique_ptr<AppServiceController> service;
    std::unique_ptr<TestSaveCtrl> property;
    std::unique_ptr<TestSaveCtrl> level;
};

// There is no "user" member, which means the server holds no copy of this player; a login with
// this answer leads to an upload.
const Json kLogin = {{"userId", "u-1"}, {"sessionId", "sess-1"}, {"country", "jp"}};

TEST_F(ServerTest, LoginAndUploadInReleaseAndDebugForm) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        // Comes first because the restart, the served paths and the form of the answers all depend
        // on it.
        SetDebugBuild(debug);
        RestartGame(true);
        ServeLogin(kLogin);
        server.Serve(Path("/api/user/save"), {.body = "{}"});
        property->AddCoins(30);
        Login();

        const LoopbackServer::Request login = server.Requests(Path("/api/login_all")).back();
        EXPECT_EQ(login.contentType, "application/json;charset=utf-8");
        const Json envelope = Json::parse(login.body);
        EXPECT_EQ(envelope.at("apiVersion"), 3);
        EXPECT_EQ(envelope.at("debug"), debug ? 1 : 0);
        EXPECT_EQ(envelope.at("content").is_string(), !debug);
        const Json content = Content(login);
        // The order of the members is pinned too: userId comes first and data last.
        EXPECT_EQ(content.items().begin().key(), "userId");
        EXPECT_EQ((--content.end()).key(), "data");
        EXPECT_EQ(content.at("data").at("device_id"), AppServiceController::GetDeviceID());
        EXPECT_EQ(content.at("data").at("user_id"), AppServiceController::GetDeviceID()) << "no saved user id yet";

        EXPECT_EQ(service->GetAppServiceData().userID, "u-1");
        EXPECT_EQ(service->GetAppServiceData().countryName, "jp");
        EXPECT_EQ(service->SessionId(), "sess-1");
        EXPECT_TRUE(Server::LoginSuccess());

        // With no copy on the server the local state goes up at once, and the empty answer confirms it.
        ASSERT_EQ(Uploads(), 1u);
        const Json data = LastUploadData();
        EXPECT_EQ(data.at("_id"), "u-1");
        // Every module travels as a text inside the data, so it has to be parsed by itself.
        EXPECT_EQ(Json::parse(data.at("PropertySave").get<std::string>()).at("coins"), 30);
        EXPECT_TRUE(data.contains("AppService"));
        EXPECT_EQ(Content(server.Requests(Path("/api/user/save")).back()).at("session"), "sess-1");
        EXPECT_GT(service->GetProcessID(), 0);
        EXPECT_EQ(service->GetSyncID(), service->GetProcessID());

        // A fresh install that the server knows takes the newer copy.
        RestartGame(true);
        // The copy uploaded above carries a process id greater than 0, while the wiped install
        // starts at 0, so it counts as newer and is adopted. The upload count must stay at 1.
        ServeLogin({{"userId", "u-1"}, {"sessionId", "sess-2"}, {"user", data}});
        Login();
        EXPECT_EQ(property->Record().coins, 30);
        EXPECT_EQ(Uploads(), 1u);
    }
}

TEST_F(ServerTest, TheEleventhCountedWritePassUploadsWithinASecond) {
    ServeLogin(kLogin);
    server.Serve("/api/user/save", {.body = "{}"});
    Login();
    ASSERT_EQ(Uploads(), 1u);

    // The confirmation of that upload changed the session record, so this pass counts: the first of ten.
    SaveLoadMgr::Instance().SaveAll();
    // Five passes that write only this excepted module must add nothing to the count.
    TestSaveCtrl revenue("AdsRevenueSave");
    revenue.Init(nullptr);
    for (int pass = 0; pass < 5; ++pass) {
        revenue.AddCoins(1);
        SaveLoadMgr::Instance().SaveAll();
    }
    // Nine passes and the one above make ten, still one short of an upload.
    for (int pass = 0; pass < 9; ++pass) {
        CountedPass();
    }
    RunSeconds(3);
    // Requests travel in real time, so an unwanted upload gets 200 ms to arrive before its absence
    // is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Uploads(), 1u) << "ten counted passes, and passes of excepted modules do not count";

    CountedPass();
    RunSeconds(1);
    // One second of frames must be enough to send the upload; this loop only gives it up to 2 s
    // (200 times 10 ms) of real time to reach the server.
    for (int wait = 0; wait < 200 && Uploads() < 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Uploads(), 2u);
    Settle();
}

TEST_F(ServerTest, WithoutASessionNothingIsEverUploaded) {
    // An answer with an error ends the login step, so play can begin, but gives no session.
    ServeLogin({{"error", "refused"}});
    Login();
    EXPECT_FALSE(Server::LoginSuccess());
    // Thirty passes are far more than the eleven that bring an upload when there is a session. The
    // direct SaveToServer afterwards must be refused as well.
    for (int pass = 0; pass < 30; ++pass) {
        CountedPass();
        RunSeconds(0.5f);
    }
    Server::SaveToServer();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Uploads(), 0u);
    // Still 0, so no upload was even begun, as opposed to begun and not delivered.
    EXPECT_EQ(service->GetProcessID(), 0);
}

TEST_F(ServerTest, OnlyAnAnswerWithoutAnErrorConfirmsAnUpload) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        bool confirms;
    };
    // An error counts wherever it stands, within the content or beside it, and so does a bad HTTP
    // status with a good body. An answer without any content still confirms.
    const std::vector<Case> cases = {
        {"error in the answer", {.body = Answer({{"error", "full"}})}, false},
        {"error beside the content", {.body = R"({"error":"full"})"}, false},
        {"HTTP 500", {.body = Answer(Json::object()), .status = 500}, false},
        {"empty answer", {.body = "{}"}, true},
        {"answer object", {.body = Answer({{"ok", 1}})}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Wiped for every case so that both ids start at 0 and an earlier confirmation cannot be
        // mistaken for this one.
        RestartGame(true);
        ServeLogin(kLogin);
        server.Serve("/api/user/save", each.answer);
        Login();
        // The process id is set by sending, whatever the answer, so only the sync id can show the
        // confirmation.
        ASSERT_GT(service->GetProcessID(), 0);
        EXPECT_EQ(service->GetSyncID() == service->GetProcessID(), each.confirms);
    }
}

TEST_F(ServerTest, AnAnswerConfirmsOnlyTheUploadItAnswers) {
    Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10));
    ServeLogin(kLogin);
    server.Serve("/api/user/save", {.body = "{}", .isHeld = true});
    // Login() cannot be used here: its Settle would wait for the held answer to the upload.
    Server::RequestUserLogin();
    ASSERT_TRUE(RunUntilReal([&] { return Server::IsLogined() && Uploads() == 1; }));
    const std::int64_t first = service->GetProcessID();
    Clock::Advance(5);
    Server::SaveToServer();
    const std::int64_t second = service->GetProcessID();
    ASSERT_TRUE(RunUntilReal([&] { return Uploads() == 2; }));

    server.Release();
    ASSERT_TRUE(RunUntilReal([&] { return service->GetSyncID() != 0; }));
    // The second upload's id is already current when the first answer arrives. Confirming the
    // current id instead of the answered one would mark the second upload as received too early.
    EXPECT_EQ(service->GetSyncID(), first);
    server.Release();
    Settle();
    EXPECT_EQ(service->GetSyncID(), second);
    Clock::UseSystem();
}

TEST_F(ServerTest, WipedSavesComeBackFromTheLastUploadWithNoUploadAtLogin) {
    ServeLogin(kLogin);
    server.Serve("/api/user/save", {.body = "{}"});
    property->AddCoins(77);
    level->Record().levels = {1, 2, 3};
    level->AddCoins(5);
    Login();
    const Json lastUpload = LastUploadData();

    RestartGame(true);
    EXPECT_EQ(property->Record().coins, 0);
    Json answer = {{"userId", "u-1"}, {"sessionId", "sess-2"}, {"user", lastUpload}};
    ServeLogin(answer);
    Login();
    EXPECT_EQ(property->Record().coins, 77);
    EXPECT_EQ(level->Record().levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Json::parse(*StoredText("PropertySave")).at("coins"), 77);
    EXPECT_EQ(Uploads(), 1u) << "nothing went up at login";
    EXPECT_EQ(service->GetSyncID(), service->GetProcessID()) << "the adopted copy counts as confirmed";
    // The sync id has to reach the disk as well, or the next start would take the adopted copy for
    // an unconfirmed upload.
    EXPECT_EQ(Json::parse(*StoredText("AppService")).at("sync_id"), service->GetProcessID());

    // The same answer five seconds late, with nothing played meanwhile: too late for this start, and the next one
    // takes it.
    const auto lateLogin = [&](const std::function<void()>& meanwhile) {
        ServeLogin(answer, true);
        Server::RequestUserLogin();
        // 3.1 s is just past the 3 s that the start waits for an answer. The 1.9 s below bring the
        // total to 5 s, with the player's actions in between.
        RunSeconds(3.1f);
        EXPECT_TRUE(Server::IsLogined());
        meanwhile();
        RunSeconds(1.9f);
        server.Release();
        Settle();
        // A late answer still gives the session; only its copy comes too late for this start.
        EXPECT_EQ(service->SessionId(), "sess-2");
    };
    RestartGame(true);
    lateLogin([] {});
    EXPECT_EQ(property->Record().coins, 0);
    EXPECT_EQ(Uploads(), 1u);
    // Not wiped, so this start meets whatever the late answer left behind. Nothing has been
    // uploaded from here, so the copy is still the newer one and is taken.
    RestartGame(false);
    ServeLogin(answer);
    Login();
    EXPECT_EQ(property->Record().coins, 77);

    // Late again, but the player has played since: that play goes up at once, and the next start, answered with the
    // older copy, keeps it.
    RestartGame(true);
    lateLogin([&] { CountedPass(); });
    EXPECT_EQ(property->Record().coins, 1);
    ASSERT_EQ(Uploads(), 2u);
    EXPECT_EQ(Json::parse(LastUploadData().at("PropertySave").get<std::string>()).at("coins"), 1);
    EXPECT_EQ(service->GetSyncID(), service->GetProcessID()) << "the upload was confirmed";
    RestartGame(false);
    ServeLogin(answer);
    Login();
    // The copy in the answer carries the id of the first upload, older than the one just confirmed
    // here, so the 1 coin stays and the 77 are not taken.
    EXPECT_EQ(property->Record().coins, 1);
}

TEST_F(ServerTest, BrokenAnswersLoseNothingAndStopNothing) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        bool refused = false;
    };
    const std::vector<Case> cases = {
        {"refused", {}, true},
        {"truncated", {.body = Answer(kLogin), .isTruncated = true}},
        {"garbled", {.body = "<<< not json"}},
        {"content that does not decrypt", {.body = R"({"content":"AAAAAAAAAAA="})"}},
        {"content that is not Base64", {.body = R"({"content":"%%%"})"}},
        {"plain body in a release build", {.body = Json({{"content", kLogin}}).dump()}},
        {"never sent", {.body = Answer(kLogin), .isHeld = true}},
    };
    property->AddCoins(10);
    SaveLoadMgr::Instance().SaveAll();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RestartGame(false);
        // The address is changed after the restart, and Init runs again so that the client uses
        // it. StartGame puts the loopback address back for the next case.
        if (each.refused) {
            Settings::Set("serverUrl", LoopbackServer::RefusingUrl());
            Server::Init(nullptr);
        }
        server.Serve("/api/login_all", each.answer);
        Server::RequestUserLogin();
        if (!each.answer.isHeld) {
            // A failed answer calls back, so the start goes on at once rather than after the 3 s wait.
            Settle();
            RunFrames(1);
            EXPECT_TRUE(Server::IsLogined());
        }
        RunSeconds(3.1f);
        // The held answer gets here only by the wait of 3 s running out; the other cases were
        // through before it.
        EXPECT_TRUE(Server::IsLogined());
        EXPECT_TRUE(service->SessionId().empty());
        EXPECT_EQ(property->Record().coins, 10);

        // Play goes on and is saved.
        CountedPass();
        EXPECT_EQ(Json::parse(*StoredText("PropertySave")).at("coins"), 11);
        // Puts the stored balance back to 10 for the next case. The flag is set by hand because
        // changing the record directly does not mark the module dirty.
        property->Record().coins = 10;
        property->SetIsNeedSave(true);
        SaveLoadMgr::Instance().SaveAll();
        EXPECT_EQ(Uploads(), 0u);
    }
}

TEST_F(ServerTest, BrokenItemsOfALoginAnswerAreLeftOutAndTheRestRuns) {
    std::string applied;
    FeatureLink::Get().applyServerConfig = [&](const std::string& text) { applied = text; };
    // The config is a text instead of an object and the copy is a number, while user and session
    // are in order, so the login itself must succeed.
    ServeLogin({{"userId", "u-1"}, {"sessionId", "sess-1"}, {"clientConfig", "oops"}, {"user", 5}});
    server.Serve("/api/user/save", {.body = "{}"});
    Login();
    EXPECT_TRUE(Server::LoginSuccess());
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(Uploads(), 0u) << "nothing goes up over a server copy that could not be read";
    // At least one error for each of the two broken items.
    EXPECT_GE(log.errors.size(), 2u);

    RestartGame(false);
    FeatureLink::Get().applyServerConfig = [&](const std::string& text) { applied = text; };
    // There is no userId in this answer, yet its config is still handed on, as JSON text.
    ServeLogin({{"sessionId", "sess-1"}, {"clientConfig", {{"RVAds_Reward", "50"}}}});
    Login();
    EXPECT_EQ(applied, R"({"RVAds_Reward":"50"})");
}

// A server copy is taken whole or not at all, and nothing goes up over one that could not be read.
TEST_F(ServerTest, AServerCopyThatDoesNotDecodeIsNeitherTakenInPartNorUploadedOver) {
    ServeLogin(kLogin);
    server.Serve("/api/user/save", {.body = "{}"});
    property->AddCoins(50);
    Login();
    ASSERT_EQ(Uploads(), 1u);
    // Another device of the same player played on and uploaded later.
    Json copy = LastUploadData();
    Json app = Json::parse(copy.at("AppService").get<std::string>());
    // A process id 100 higher makes the copy newer than the local state, so only the broken part
    // stands in the way of adoption. The 900 coins would show at once if the copy were taken in
    // part.
    app["process_id"] = app.at("process_id").get<std::int64_t>() + 100;
    copy["AppService"] = app.dump();
    copy["PropertySave"] = R"({"coins":900})";

    struct Case {
        const char* name;
        const char* key;
        const char* text;
    };
    for (const Case& each : {Case{"a module that does not decode", "LevelProgressMainSave", "not json"},
                             Case{"an app record that does not decode", "AppService", R"({"process_id":)"}}) {
        SCOPED_TRACE(each.name);
        RestartGame(false);
        // Read anew in each round, because the passes below raise the balance: the first case
        // starts at 50 and the second at 62.
        const int coins = property->Record().coins;
        Json broken = copy;
        broken[each.key] = each.text;
        ServeLogin({{"userId", "u-1"}, {"sessionId", "sess-2"}, {"user", broken}});
        Login();
        EXPECT_EQ(property->Record().coins, coins) << "no part of the copy is taken";
        // Twelve passes are one more than the eleven that would otherwise cause an upload.
        for (int pass = 0; pass < 12; ++pass) {
            CountedPass();
        }
        RunSeconds(2);
        Settle();
        EXPECT_EQ(Uploads(), 1u) << "nothing goes up over it";
        EXPECT_FALSE(log.errors.empty());
    }
}

TEST_F(ServerTest, RequestAndAnswerLogsMaskTheSessionAndSecrets) {
    Debugger::SetLogEnable("bilog", true);
    FeatureLink::Get().applyServerConfig = [](const std::string&) {};
    // The session also travels in the upload that follows, so both the answer log and the request
    // log have to mask it.
    ServeLogin({{"userId", "u-1"},
                {"sessionId", "sess-hidden"},
                {"clientConfig", {{"CustomerChat_ApiKey", "key-hidden"}, {"BackDoor_Code", "code-hidden"}}}});
    server.Serve("/api/user/save", {.body = "{}"});
    Login();
    Debugger::SetLogEnable("bilog", false);
    ASSERT_EQ(Uploads(), 1u);
    // The logs must be there at all, or the missing secrets below would prove nothing.
    EXPECT_TRUE(log.Contains("requestContentNode"));
    EXPECT_TRUE(log.Contains("responseContentNode"));
    for (const char* secret : {"sess-hidden", "key-hidden", "code-hidden"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

// The privacy and server A/B requests are switched off; their answers, had they been asked for, go to these handlers.
TEST_F(ServerTest, SwitchedOffRequestsSendNothingAndTheirAnswersAreReadAsTheProtocolSays) {
    // An address is set, so the silence checked below comes from the switched-off requests and not
    // from having nowhere to send them.
    Settings::Set("testServerUrl", server.Url());
    Server::RequestNBTest({});
    Server::RequestGDPRPrivacyLevel({});
    RunFrames();
    EXPECT_TRUE(server.Requests().empty());

    using Records = std::vector<ABTestConfigFromServer>;
    // What the controller holds from an earlier answer.
    const Records kept = {{1, 1, 1, {}}};
    struct Case {
        const char* name;
        Json answer;
        Records records;
        const char* logged;
    };
    // The letter of g becomes a number counted from a: "c" gives 2 and "d" gives 3, while a letter
    // that is not known, such as "x", gives 0. The last item carries a session that must not show
    // up in the log.
    const Json list = Json::array({{{"i", 7}, {"g", "c"}, {"v", 3}},
                                   {{"i", 8}, {"g", "x"}, {"v", 4}},
                                   {{"i", 9}, {"g", "d"}, {"v", 5}, {"sessionId", "sess-hidden"}}});
    // Bad items are dropped one by one: the bare 5 and the item whose i is a text go, and the one
    // without g stays with group 0. If the list itself is missing or no list, the records held
    // before remain.
    const std::vector<Case> cases = {
        {"a list", {{"nbList", list}}, {{7, 2, 3, {}}, {8, 0, 4, {}}, {9, 3, 5, {}}}, "nbTestArrayObject: count: 3"},
        {"items not as expected",
         {{"nbList", Json::array({5, {{"i", "7"}, {"v", 1}}, {{"i", 1}, {"v", 2}}})}},
         {{1, 0, 2, {}}},
         "not as expected"},
        {"a list that is no list", {{"nbList", "oops"}}, kept, "no nbList list"},
        {"no list", {{"other", 1}}, kept, "no nbList list"},
        {"a refused answer", {{"error", "denied"}}, kept, "denied"},
    };
    Debugger::SetLogEnable("bilog", true);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        log.Clear();
        ABTestController abTest;
        // Starts with a record, so that an answer which changes nothing can be told from one that
        // empties the list.
        abTest.SetConfigFromServer(kept);
        server.Serve("/api/abtest/get_info", {.body = Answer(each.answer)});
        bool answered = false;
        // Sent directly, because the client's own request is switched off, and the answer is
        // passed to the handler by hand.
        TvNetwork::Send("abtest/get_info", JsonDocument(Json::object()),
                        [&](const JsonDocument* answer, const std::string& error) {
                            Server::ResponseHandleNBTest(answer, error, &abTest);
                            answered = true;
                        });
        // The callback writes to locals of this round, so the round must not end before it has
        // run.
        ASSERT_TRUE(RunUntilReal([&] { return answered; }));
        EXPECT_EQ(abTest.ConfigFromServer(), each.records);
        EXPECT_TRUE(log.Contains(each.logged));
        EXPECT_FALSE(log.Contains("sess-hidden"));
    }

    log.Clear();
    server.Serve("/api/pre_check", {.body = Answer({{"level", 1}})});
    bool answered = false;
    TvNetwork::Send("pre_check", JsonDocument(Json::object()),
                    [&](const JsonDocument* answer, const std::string& error) {
                        Server::ResponseHandleGDPRPrivacyLevel(answer, error);
                        answered = true;
                    });
    ASSERT_TRUE(RunUntilReal([&] { return answered; }));
    Debugger::SetLogEnable("bilog", false);
    EXPECT_TRUE(log.Contains("gdpr reponse from dorrik"));
    EXPECT_EQ(server.Requests("/api/pre_check").size(), 1u);

    // Without a test server the request fails at once and calls back without an answer.
    Settings::Set("testServerUrl", "");
    // The optional keeps apart a callback that has not run yet and one that ran without an answer.
    std::optional<bool> gotAnswer;
    TvNetwork::Send("pre_check", JsonDocument(Json::object()),
                    [&](const JsonDocument* answer, const std::string&) { gotAnswer = answer != nullptr; });
    ASSERT_TRUE(RunUntilReal([&] { return gotAnswer.has_value(); }));
    EXPECT_FALSE(*gotAnswer);
}

// Needs no fixture, since the decision follows from the five values passed in.
TEST(AdoptionRule, DecidesBetweenUploadAdoptionAndNeither) {
    struct Case {
        const char* name;
        std::int64_t copyProcess, localSync, localProcess;
        const char* savedUser;
        const char* copyUser;
        Server::Decision decision;
    };
    // A copy whose id equals the local sync id leads to an upload, and a lower one to nothing. A
    // higher one is adopted, unless this device has an unconfirmed upload of the same user: with
    // copy 70, sync 50 and process 60, user u-1 keeps the local state, but a copy of u-2 is
    // adopted. A fresh install has 0 for both ids, so a copy with 50 is newer.
    const std::vector<Case> cases = {
        {"fresh install, the server knows the device", 50, 0, 0, "", "u-1", {.upload = false, .adopt = true}},
        {"same copy as last confirmed", 50, 50, 50, "u-1", "u-1", {.upload = true, .adopt = false}},
        {"same copy, an unconfirmed upload since", 50, 50, 60, "u-1", "u-1", {.upload = true, .adopt = false}},
        {"newer copy, nothing unconfirmed here", 70, 50, 50, "u-1", "u-1", {.upload = false, .adopt = true}},
        {"newer copy, unconfirmed upload, same user", 70, 50, 60, "u-1", "u-1", {.upload = false, .adopt = false}},
        {"newer copy, unconfirmed upload, other user", 70, 50, 60, "u-1", "u-2", {.upload = false, .adopt = true}},
        {"older copy", 40, 50, 50, "u-1", "u-1", {.upload = false, .adopt = false}},
        {"older copy of another user", 40, 50, 50, "u-1", "u-2", {.upload = false, .adopt = false}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(
            Server::DecideAdoption(each.copyProcess, each.localSync, each.localProcess, each.savedUser, each.copyUser),
            each.decision)
            << each.name;
    }
}

} // namespace
} // namespace Velmora
