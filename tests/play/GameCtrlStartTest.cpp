/*
 * Runs the second wave of the start-up against a loopback server that leaves the login unanswered,
 * and checks the reported progress, the one-time starting grant and the preload sets. The
 * fixture's constructor finishes the first wave; RunSecondWave then drives the rest in real time,
 * as the wait for the login is checked in real seconds. The other two tests leave the second wave
 * out and ask the preload controller directly. The server addresses are process settings, saved
 * before and restored after each test.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigRecords.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "framework/AnimationSpeedInfo.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/PreloadCtrl.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "support/engine/LoopbackServer.h"
#include "support/logic/ShippedGameTest.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

using testing::ElementsAreArray;

/// The loading screen's second wave over the shipped tables, with no game server to answer the login.
class SecondWaveTest : public ShippedGameTest {
protected:
    SecondWaveTest() {
        // All three addresses point at the loopback server before the game starts, so the login
        // reaches it whichever one is picked. The old text is kept first, for the destructor.
        for (const char* key : {"serverUrl", "betaServerUrl", "testServerUrl"}) {
            saved.emplace_back(key, Settings::Text(key));
            Settings::Set(key, server.Url());
        }
        // A held request is accepted but left unanswered, which differs from a refused connection:
        // the game has to give up by its own limit.
        server.Serve("/api/login_all", {.body = "{}", .isHeld = true});
        server.Serve("/corv_v4/api/login_all", {.body = "{}", .isHeld = true});
        StartGame();
    }
    ~SecondWaveTest() override {
        for (const auto& [key, text] : saved) {
            Settings::Set(key, text);
        }
    }

    /// Runs the second wave to its end at about the real pace; the values it reported, and when 90 came.
    std::vector<int> RunSecondWave() {
        std::vector<int> values;
        RoutineStarter::StartRoutine(game->InitData([this, &values](int value, int max) {
            EXPECT_EQ(max, 100);
            values.push_back(value);
            // Taken on the real clock when the bar reaches 90, as the start of the login wait that
            // is measured later.
            if (value == 90) {
                reported90 = Time::RealSinceStart();
            }
        }));
        EXPECT_TRUE(RunUntilReal([this] { return game->IsInitData(); }, 15));
        return values;
    }

    LoopbackServer server;
    std::vector<std::pair<std::string, std::string>> saved;
    double reported90 = 0;
};

TEST_F(SecondWaveTest, ReportsItsStepsInOrderGrantsTheStartOnceAndWaitsForTheLoginAtMostThreeSeconds) {
    EXPECT_NE(game->ForceRvCtrl(), nullptr) << "the forced-video rule belongs to the first wave";
    // Null here and present after the wave, so it is the second wave that creates it.
    EXPECT_EQ(game->MultiTimesRvInLevelCtrl(), nullptr);
    EXPECT_EQ(AnimationSpeedInfoSource(), nullptr);
    const std::vector<int> values = RunSecondWave();
    EXPECT_EQ(AnimationSpeedInfoSource(), static_cast<IAnimationSpeedInfo*>(game.get()))
        << "the speed-up learns the player's progress from the root";
    const double finished = Time::RealSinceStart();
    const std::vector<int> steps = {50, 55, 60, 62, 65, 67, 68, 70, 72, 73, 74, 75,
                                    76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 90};
    // At least one value must follow the fixed steps, the closing 100. What comes in between is
    // the bar creeping on during the wait; the number of those values is not fixed, so only their
    // range and order are checked.
    ASSERT_GE(values.size(), steps.size() + 1);
    EXPECT_THAT(std::vector(values.begin(), values.begin() + steps.size()), ElementsAreArray(steps));
    EXPECT_EQ(values.back(), 100);
    for (std::size_t i = steps.size(); i < values.size(); ++i) {
        EXPECT_GE(values[i], 90);
        EXPECT_LE(values[i], 100);
        EXPECT_GE(values[i], values[i - 1]) << "the bar never goes back";
    }
    EXPECT_NEAR(finished - reported90, 3.0, 0.7) << "an unanswered login holds the bar about three seconds";
    EXPECT_TRUE(SaveLoadMgr::Instance().IsInitFinish());
    EXPECT_NE(game->MiniGameOneByOne(), nullptr);
    EXPECT_NE(game->LuckWheelCtrl(), nullptr);

    PlayerPropertyCtrl* store = game->PlayerProperty();
    const int coins = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitCoin);
    const int diamonds = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitDiamond);
    EXPECT_EQ(store->GetItemCount(ItemConst::GoldID, true), coins);
    EXPECT_EQ(store->GetItemCount(ItemConst::Diamond, true), diamonds);

    MultiTimesRvInLevelController* offer = game->MultiTimesRvInLevelCtrl();
    ASSERT_NE(offer, nullptr);
    // Two passes bring the counter to 2, so the 0 after the restart is a real reset and not a
    // value never touched.
    offer->OnLevelPass();
    offer->OnLevelPass();
    ASSERT_EQ(offer->LevelInCd(), 2);

    // A restart inside the process reports nothing and grants nothing, and the in-level offer counts afresh.
    std::vector<int> again;
    RoutineStarter::StartRoutine(game->InitData([&again](int value, int) { again.push_back(value); }));
    RunFrames(5);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(store->GetItemCount(ItemConst::GoldID, true), coins);
    EXPECT_EQ(offer->LevelInCd(), 0);

    // Nor does a new run of the same install.
    RestartGame();
    RunSecondWave();
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::GoldID, true), coins);
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(ItemConst::Diamond, true), diamonds);
}

TEST_F(SecondWaveTest, TheSetsDecodedAheadNameOnlyWhatThePackHolds) {
    // A renamed template or sprite would drop out of the set unnoticed, and its atlas be decoded on the frame
    // that first needs it.
    const std::vector<std::string> home = PreloadCtrl::HomeSetAddresses();
    const std::vector<std::string> deal = PreloadCtrl::DealStartAddresses();
    EXPECT_EQ(home.size(), 7u + 4u);
    ASSERT_EQ(deal.size(), 2u);
    for (const std::string& address : home) {
        // The set may mix templates and sprites, so an address passes if it names either kind.
        EXPECT_TRUE(Assets::Find(address, AssetKind::Template) || Assets::Find(address, AssetKind::Sprite)) << address;
    }
    const AssetEntry* summary = Assets::Find(deal[0], AssetKind::Template);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->name, "level/LevelSummaryUI");
    const AssetEntry* back = Assets::Find(deal[1], AssetKind::Sprite);
    ASSERT_NE(back, nullptr);
    // The table may show any back; they share one atlas.
    for (int id = 11001; id <= 11010; ++id) {
        // Each of the ten backs must lie in the same file as the one decoded ahead, so decoding
        // that one covers whichever is shown.
        const AssetEntry* other = Assets::Find("card_back_" + std::to_string(id), AssetKind::Sprite);
        ASSERT_NE(other, nullptr) << id;
        EXPECT_EQ(other->file, back->file) << id;
    }
}

TEST_F(SecondWaveTest, EachPreloadSetRunsOnceAndTheFirstLevelPreloadsCardsInsteadOfHome) {
    PreloadCtrl preload;
    preload.Init(game.get());
    std::shared_ptr<PreloadStep> loading = preload.Preload(PreloadType::InLoading);
    ASSERT_NE(loading, nullptr);
    auto sevenCards = [](const PreloadStep& step) {
        // The card set is recognised by an item asked for seven times, a count the home set does
        // not have.
        return std::any_of(step.preloadList.begin(), step.preloadList.end(),
                           [](const PreloadInfo& item) { return item.count == 7; });
    };
    EXPECT_TRUE(sevenCards(*loading)) << "a new player's first level deals from the preloaded cards";
    // The art table names the foundations' hit effect by its path, and it is warmed under the address the table's
    // hits ask for.
    const std::string hit = AASceneObjectPool::TemplateAddress(
        SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::HitFinalAreaEffect));
    // Checked first, because the search below would otherwise pass on an item with an empty
    // address.
    ASSERT_FALSE(hit.empty());
    EXPECT_TRUE(std::any_of(loading->preloadList.begin(), loading->preloadList.end(),
                            [&](const PreloadInfo& item) { return item.address == hit; }));
    // Each set is handed out once per controller and a repeat gives null, so a caller must be
    // ready for no step. The None type has no set at all.
    EXPECT_EQ(preload.Preload(PreloadType::InLoading), nullptr);
    EXPECT_NE(preload.Preload(PreloadType::Home), nullptr);
    EXPECT_EQ(preload.Preload(PreloadType::Home), nullptr);
    EXPECT_EQ(preload.Preload(PreloadType::None), nullptr);

    // Passing a main level takes the player past the first one. A fresh controller is needed,
    // since the earlier one has already given out its loading set.
    game->PlayerInfo()->OnLevelPass(SolitaireMode::Main, false);
    PreloadCtrl later;
    later.Init(game.get());
    std::shared_ptr<PreloadStep> home = later.Preload(PreloadType::InLoading);
    EXPECT_FALSE(sevenCards(*home)) << "past the first level the home screen is preloaded instead";
    EXPECT_TRUE(std::any_of(home->preloadList.begin(), home->preloadList.end(), [](const PreloadInfo& item) {
        return item.address == AAConst::GetUIAddress("HomeUI");
    })) << "the home screen is among them";
    // Names the catalogue lacks are passed over, not handed to the pool as empty addresses.
    EXPECT_TRUE(std::none_of(home->preloadList.begin(), home->preloadList.end(),
                             [](const PreloadInfo& item) { return item.address.empty(); }));

    CardDeckConfig deck;
    deck.Id = 12999;
    deck.ResBg = "deck_bg";
    // The red and black prefixes are the same on purpose of the count below: the thirteen numbers
    // of the two colours collapse into one group.
    deck.ResRedNumPrefix = "deck_num_";
    deck.ResBlackNumPrefix = "deck_num_";
    deck.ResSmallSuitPrefix = "deck_suit_";
    deck.ResSuitPrefix = "deck_centre_";
    for (int card = 1; card <= 52; ++card) {
        deck.ResSuits += (card > 1 ? "," : "") + std::to_string(card);
    }
    CardDeckConfigMgr::Instance().LoadDictConfig({deck});
    const std::vector<std::string> names = PreloadCtrl::DeckPictureNames(deck.Id, false);
    // Background, 13 numbers, 4 small suits and 52 centre pictures make 70; without the merging it
    // would be 83. The background comes first, so index 1 is the first number.
    EXPECT_EQ(names.size(), 1u + 13 + 4 + 52) << "numbers shared between the colours come once";
    EXPECT_EQ(names[1], "deck_num_thin_1");
    EXPECT_EQ(std::count(names.begin(), names.end(), "deck_num_thin_q"), 1);
    // The manager is a singleton, so the test deck must not stay loaded for the tests that follow.
    CardDeckConfigMgr::Instance().LoadDictConfig();
}

} // namespace
} // namespace Velmora
