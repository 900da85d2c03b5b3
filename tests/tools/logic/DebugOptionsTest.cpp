/*
 * Runs the debug panel's entries against a fully started game and checks their effect on the game
 * rather than on the panel. Entries are looked up by name or walked as a list, then driven through
 * their run, get, set and text functions. Two tests sweep the whole list, one for values that read
 * back and one for buttons that leave a trace; the others follow single entries into the
 * controllers they steer. Within a sweep the game is shared, so what one entry changes is still
 * there for the next.
 */
#include "tools/logic/DebugOptions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <imgui/imgui.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "data/app/InitDataCtrl.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ImGuiLayer.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/StarRankCtrl.h"
#include "framework/Components.h"
#include "framework/EventManager.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "support/engine/LogCapture.h"
#include "support/logic/ShippedGameTest.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

/// The logic root after the whole start-up, which makes the back door among the last controllers.
class DebugOptionsTest : public ShippedGameTest {
protected:
    // The start-up is a routine spread over frames, so the frames must be run until the game
    // reports its data ready; the wait gives up at 30 and fails.
    void OnGameStarted() override {
        RoutineStarter::StartRoutine(game->InitData({}));
        ASSERT_TRUE(RunUntil([this] { return game->IsInitData(); }, 30));
    }

    // The options take a raw pointer to the game, so they can be built only after StartGame has
    // made one.
    void SetUp() override {
        ShippedGameTest::SetUp();
        StartGame();
        options = std::make_unique<DebugOptions>(game.get());
    }

    // The time scale is global and would carry over into the next test, so it goes back to 1. The
    // options go before the base class tears down the game they were given.
    void TearDown() override {
        Time::SetScale(1);
        options.reset();
        ShippedGameTest::TearDown();
    }

    int Coins() const { return game->PlayerProperty()->GetItemCount(20001, false); }

    std::unique_ptr<DebugOptions> options;
};

TEST_F(DebugOptionsTest, TheCoinButtonsGrantTheirAmounts) {
    const int before = Coins();
    options->Find("AddCoin1k")->run();
    EXPECT_EQ(Coins(), before + 1000);
    // The custom button takes its amount from this entry, so the value has to be set before the
    // run: 1000 from the first button plus 250 makes 1250.
    options->Find("GoldToAdd")->set(250);
    options->Find("AddCoinCustom")->run();
    EXPECT_EQ(Coins(), before + 1250);
}

TEST_F(DebugOptionsTest, EveryValueReadsBackWhatWasWrittenAndEveryButtonRuns) {
    // Entries that read something other than what they write (the pass takes keys only within a level it has a
    // table row for), and the buttons that end the run.
    const std::set<std::string> writeOnly = {"MainLevelDraw3Count", "Race", "PassExpNum", "UserID"};
    const std::set<std::string> ending = {"ForceCrashAccessViolation", "ForceCrashAccessAbort", "ForceCrashFatalError",
                                          "ForceCrashPureVirtualFunction"};
    int values = 0;
    int buttons = 0;
    for (const DebugOption& option : options->Options()) {
        SCOPED_TRACE(option.name);
        if (option.kind == DebugOptionKind::Button) {
            if (ending.count(option.name) != 0) {
                continue;
            }
            if (option.name == "ThrowException") {
                EXPECT_THROW(option.run(), std::runtime_error);
            } else {
                EXPECT_NO_THROW(option.run());
            }
            ++buttons;
        } else if (option.kind == DebugOptionKind::Text) {
            // Write-only texts are still written and counted, to show that setting them works;
            // just the comparison is left out.
            option.setText("a,b");
            if (writeOnly.count(option.name) == 0) {
                EXPECT_EQ(option.getText(), "a,b");
            }
            ++values;
        } else if (writeOnly.count(option.name) == 0) {
            const double current = option.get();
            const bool onOff = option.kind == DebugOptionKind::Switch || option.kind == DebugOptionKind::OnOff;
            // The aim is a value that differs from the current one yet lies in range. A switch at
            // 0 goes to 1; a number at 5 goes to 6, but with a maximum of 5 it wraps to the
            // minimum.
            double wanted = onOff ? 1 - current : option.kind == DebugOptionKind::Decimal ? 2.5 : current + 1;
            if (option.hasRange && wanted > option.max) {
                wanted = option.min;
            }
            // Covers a current value that lies below the range: 0 with a minimum of 10 gives 1,
            // which is raised to 10.
            if (option.hasRange && wanted < option.min) {
                wanted = option.min;
            }
            option.set(wanted);
            EXPECT_DOUBLE_EQ(option.get(), wanted);
            ++values;
        }
    }
    // Without these floors an empty or badly shortened list would pass, since the loop would have
    // nothing to check.
    EXPECT_GT(values, 30);
    EXPECT_GT(buttons, 30);
}

/// Hears the events that debug entries send.
class EventsHeard : public IEventObserver {
public:
    std::vector<std::string> ListEventInterests() override {
        return {"bd_rapid_pass",        "bd_rapid_game_stuck",   "show_magic_stick",
                "show_level_seed_info", "app_low_memory",        "backdoor_gray_bg_for_video_record",
                "fish_buy_new",         "localization_exchange", "ui_home_flush_collection_red_poing"};
    }
    // Names are appended, not collected in a set, so a second sending of the same event still
    // changes the string.
    void HandleEvent(EventData& e) override { names += e.Name() + ";"; }
    std::string names;
};

// Every button does something a tester could see: a saved record changes, a run-time flag or the log tags change,
// an event goes out, a line is logged, or the view is asked to act. A button wired to nothing leaves all of these
// as they were. Some need a little state first, so that they have something to change.
TEST_F(DebugOptionsTest, EveryButtonChangesWhatItIsFor) {
    // Events need a GameMain to go through; one is made here if the fixture has not already done
    // so.
    if (GameMain::Event() == nullptr) {
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
    }
    EventsHeard heard;
    GameMain::Event()->RegisterObserver(&heard);
    std::string viewAsked;
    // These callbacks stand in for the view and write to a local string by reference, so they must
    // not be run after this test's body ends.
    options->onSetResolution = [&](int w, int h) { viewAsked += fmt::format("resolution {}x{};", w, h); };
    options->onTryHomeGuide = [&] { viewAsked += "home guide;"; };
    options->onOpenAdInspector = [&] { viewAsked += "ad inspector;"; };
    BackDoorCtrl* door = game->BackDoor();
    // Flattens everything watched into one string. It is compared only with an earlier copy of
    // itself, so the format is free, but anything that changes by itself from frame to frame would
    // make a dead button look alive.
    const auto state = [&] {
        std::string all;
        for (ISaveDelegate* module : SaveLoadMgr::Instance().Modules()) {
            all += module->SaveContentKey() + "=" + module->SaveContent().value_or("") + "\n";
        }
        all += fmt::format("green {};", door->GetIsGreenBgForVideoRecord());
        for (const std::string& tag : Debugger::GetLogEnableTags()) {
            all += "tag " + tag + ";";
        }
        return all + heard.names + viewAsked;
    };
    // Keyed by button name; each entry runs just before its button. A renamed button would
    // silently lose its preparation here.
    std::map<std::string, std::function<void()>> before = {
        {"ShowCardBackOptions", [&] { game->PlayerProperty()->AddCardDeck(12004); }},
        // The race buttons before it end the race; these two need one running.
        {"IncreaseProcess", [&] { game->GetRaceCtrl()->StartNewMiniGameCycle(); }},
        {"RankLast",
         [&] {
             // Starting a cycle alone is not enough for this button's case, so the race is also
             // moved on by one step.
             game->GetRaceCtrl()->StartNewMiniGameCycle();
             game->GetRaceCtrl()->IncreasePorcess();
         }},
        // A tournament round takes stars only once it is unlocked by enough won levels and has begun.
        {"AddStarRankStar",
         [&] {
             options->Find("MainLevelID")->set(60);
             game->StarRank()->ActivityStart();
         }},
        {"SetBetEventFinishedLevelCount", [&] { options->Find("BetEventFinishedLevelCount")->set(3); }},
        {"EnableLog", [&] { options->Find("Logs")->setText("tablecheck,,other"); }},
        {"ClearAllMark", [&] { game->ConstCtrl()->MarkShowRate(); }},
    };
    // Each mission button on a new day's missions, which the buttons before it have not filled yet.
    for (const char* mission : {"AddMission1By1", "AddMission2By1", "AddMission3By1", "AddMission1ByAll",
                                "AddMission2ByAll", "AddMission3ByAll", "CompleteAll"}) {
        // Ending the day before each of the seven gives every button unfilled missions, whatever
        // the button before it completed.
        before[mission] = [&] { game->DailyMisisonCtrl()->OnDayOver(); };
    }
    // The shipped backgrounds are all owned from the first level, so there is none left for the theme button to add.
    const std::set<std::string> ending = {
        "ForceCrashAccessViolation",     "ForceCrashAccessAbort", "ForceCrashFatalError",
        "ForceCrashPureVirtualFunction", "ThrowException",        "UnlockAllThemes"};
    int buttons = 0;
    for (const DebugOption& option : options->Options()) {
        if (option.kind != DebugOptionKind::Button || ending.count(option.name) != 0) {
            continue;
        }
        SCOPED_TRACE(option.name);
        if (const auto found = before.find(option.name); found != before.end()) {
            found->second();
        }
        // The log capture and the snapshot come after the preparation, so that changes made by the
        // preparation are not credited to the button.
        LogCapture log;
        const std::string was = state();
        option.run();
        // One frame lets effects that are put off until the next update show up before the second
        // snapshot.
        RunFrames(1);
        EXPECT_TRUE(state() != was || !log.lines.empty()) << "nothing changed";
        ++buttons;
    }
    EXPECT_GT(buttons, 40);
    // Two buttons are there only to send their event.
    EXPECT_THAT(heard.names, testing::HasSubstr("backdoor_gray_bg_for_video_record"));
    EXPECT_THAT(heard.names, testing::HasSubstr("app_low_memory"));
    // The observer lives on this test's stack, so it must be taken off the event manager before
    // the function returns.
    GameMain::Event()->RemoveObserver(&heard);
}

// The exception button throws its message; the four crash buttons end the program.
TEST_F(DebugOptionsTest, TheCrashButtonsEndTheRun) {
    try {
        options->Find("ThrowException")->run();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "this is a test exception");
    }
    // In this style each death test starts the test program anew and repeats the fixture's
    // start-up in the child, instead of forking a process that may already have threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const char* name : {"ForceCrashAccessViolation", "ForceCrashAccessAbort", "ForceCrashFatalError",
                             "ForceCrashPureVirtualFunction"}) {
        SCOPED_TRACE(name);
        // The empty pattern matches any error output, so what counts is that the process dies.
        EXPECT_DEATH(options->Find(name)->run(), "");
    }
}

// The panel's font is baked with every character of its Chinese labels, so none is drawn as a box.
TEST_F(DebugOptionsTest, ThePanelFontHoldsEveryCharacterOfTheLabels) {
    auto* layer = Node::Create("Panel")->AddComponent<ImGuiLayer>();
    const std::string labels = options->AllLabels();
    // The characters are handed over before the first frame, so that they are known when the font
    // is built.
    layer->AddGlyphs(labels);
    RunFrames(1);
    // ImGui calls act on the current context, so the panel's own is made current to read its fonts
    // and the previous one is put back afterwards.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(layer->Context());
    ASSERT_FALSE(ImGui::GetIO().Fonts->Fonts.empty());
    const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    int wide = 0;
    std::string missing;
    // The loop has no step of its own because decoding moves the position on: a three-byte
    // character at 0 leaves it at 3, and bytes 0 to 2 are the piece reported if missing.
    for (size_t at = 0; at < labels.size();) {
        const size_t from = at;
        const char32_t code = DecodeUtf8(labels, at);
        if (code >= 0x80) {
            ++wide;
            // The ordinary lookup would return the fallback glyph for an unknown character and
            // hide the gap; this one returns null.
            if (font->FindGlyphNoFallback(static_cast<ImWchar>(code)) == nullptr) {
                missing += labels.substr(from, at - from);
            }
        }
    }
    EXPECT_EQ(missing, "");
    ImGui::SetCurrentContext(previous);
    // Shows that the labels really held wide characters to look up; repeats are counted each time.
    EXPECT_GT(wide, 300);
}

TEST_F(DebugOptionsTest, TheListIsGroupedByCategoryAndSortedWithin) {
    const std::vector<std::string> categories = options->Categories();
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.front(), "核心玩法调试");
    const std::vector<DebugOption>& list = options->Options();
    for (size_t i = 1; i < list.size(); ++i) {
        // Sort numbers are compared only between neighbours of one category, as they may drop
        // where the next category begins.
        if (list[i].category == list[i - 1].category) {
            EXPECT_LE(list[i - 1].sort, list[i].sort) << list[i].name;
        }
    }
    EXPECT_EQ(options->Find("FishToBuy")->category, "鱼相关") << "sort 10004 still belongs with the fish";
}

TEST_F(DebugOptionsTest, MainDealsTakeTheForcedSeedAndDifficulty) {
    MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
    // Deals the highest reached level afresh on each call and returns the seed used, so that
    // successive deals differ only in the replay flag and the door's settings.
    const auto deal = [&](bool replay) {
        play->SetCurrentLevelID(game->MainMaxLevel());
        play->StartLevel(play->CurrentLevelID(), {false, replay});
        return play->GetUsedSolitaireSeed();
    };
    BackDoorCtrl* door = game->BackDoor();
    door->SetHardLevel(SolitaireHardLevel::Hard);
    deal(false);
    EXPECT_EQ(play->CurrentHardLevel(), SolitaireHardLevel::Hard) << "even over the first scripted row";

    options->Find("ForceSeed")->set(4242);
    EXPECT_EQ(deal(false), 4242);
    EXPECT_EQ(deal(true), 4242) << "a replay keeps the forced seed";
    // Zero turns the forced seed off, and the difficulty is released as well, so the last deal is
    // back to choosing its own seed.
    options->Find("ForceSeed")->set(0);
    door->SetHardLevel(SolitaireHardLevel::None);
    EXPECT_NE(deal(false), 4242);
}

TEST_F(DebugOptionsTest, RapidPassIsTheSavedFlag) {
    DebugOption* rapid = options->Find("RapidPass");
    // Writing 2 shows how the flag is normalised: it counts as on and reads back as 1 further
    // down.
    rapid->set(2);
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass()) << "a saved flag counts any value but 0 as on";
    options->Find("IsRapidLevelUp")->set(2);
    EXPECT_FALSE(game->BackDoor()->GetIsRapidLevelUp()) << "a run-time flag counts only 1";
    options->Find("IsRapidLevelUp")->set(1);
    PlayerInfoCtrl* profile = game->PlayerInfo();
    profile->AddExpOnLevelPass(1);
    EXPECT_EQ(profile->GetPlayerExp(true), profile->GetExpCost(profile->GetPlayerLevel() + 1))
        << "rapid level-up reaches the profile: one pass fills the next level";
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass());
    EXPECT_EQ(rapid->get(), 1);
    RestartGame();
    // The door is fetched from the game again after the restart; pointers taken before it, such as
    // the profile, should not be used from here on.
    EXPECT_TRUE(game->BackDoor()->GetIsRapidPass()) << "the flag lasts from run to run";
}

TEST_F(DebugOptionsTest, TheCodeComesFromTheSettingAndOnceGivenLetsLaterStartsIn) {
    const std::string* shipped = FeatureConfigMgr::RawValue("BackDoor_Code");
    EXPECT_TRUE(shipped == nullptr || shipped->empty()) << "the shipped feature table holds no code";
    EXPECT_EQ(Settings::Text("backDoorCode"), "") << "nor do the shipped settings";
    EXPECT_FALSE(game->BackDoor()->IsCodeValid({})) << "and no code at all opens nothing";

    // Capturing starts before the code is set, so lines logged while it is read and checked are
    // covered too.
    LogCapture log;
    // The feature row is blanked so that the code has to come from the setting. The space in it is
    // dropped in parsing: "4, 2,9" accepts 4, 2, 9.
    FeatureConfigMgr::LoadRows({{"BackDoor_Code", ""}}, true);
    Settings::Set("backDoorCode", "4, 2,9");
    BackDoorCtrl* door = game->BackDoor();
    door->Init(game.get());
    EXPECT_FALSE(door->IsCodeValid({4, 2}));
    EXPECT_TRUE(door->IsCodeValid({4, 2, 9}));
    door->EnterCallBack(true);
    EXPECT_TRUE(door->GetRecord().isEverValidPWD);
    for (const std::string& line : log.lines) {
        // Looks for the code as written, without its space, and with the digits run together.
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("4, 2,9"), testing::HasSubstr("4,2,9"),
                                                      testing::HasSubstr("429"))))
            << "the code is never logged";
    }
    // With the setting blank again, the saved record is what lets the next start in.
    Settings::Set("backDoorCode", "");
    RestartGame();
    game->BackDoor()->OnLoadingFinished();
    EXPECT_TRUE(game->BackDoor()->IsDebugPanelInited()) << "a device that gave the code once needs it no more";
}

} // namespace
} // namespace Velmora
