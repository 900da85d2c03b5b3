/*
 * Runs the desktop ad network through loads, shows, banners, bids and consent, and checks what it
 * reports and in which order. The fixture writes ad events, focus changes and pause changes into
 * one list, so a test can compare how the three interleave. A test usually steers an outcome, asks
 * for a load or a show, runs time forward and then reads that list or the last event.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "services/logic/AdNetwork.h"
#include "services/platform/StandInTest.h"

namespace Velmora {
namespace {

using testing::ElementsAreArray;

// The enum value is the index into the table, so the table must keep the declaration order of
// AdEventKind, and a new kind needs its word at the same position.
const char* Name(AdEventKind kind) {
    static const char* const kNames[] = {"loaded", "load_failed", "displayed", "display_failed",
                                         "hidden", "clicked",     "revenue",   "reward"};
    return kNames[static_cast<int>(kind)];
}

/// The ad network's events and the engine's focus and pause reports, in the order they came.
class DesktopAdsTest : public StandInTest {
protected:
    DesktopAdsTest() {
        services.ads->events.Add([this](const AdEvent& event) {
            seen.push_back(Name(event.kind));
            last = event;
        });
        engine->focusChanged.Add([this](bool focus) { seen.push_back(focus ? "focus" : "unfocus"); });
        engine->pauseChanged.Add([this](bool pause) { seen.push_back(pause ? "pause" : "resume"); });
    }

    // Loads and shows one unit, then waits for the show to end. The list is cleared between the
    // two, so "loaded" drops out and the sequence starts with the show itself. A failed assertion
    // here leaves this helper, not the test that called it.
    void LoadAndShow(AdFormat format, const std::string& unit) {
        services.ads->Load(format, unit);
        RunSeconds(0.6f);
        ASSERT_TRUE(services.ads->IsReady(unit));
        seen.clear();
        services.ads->Show(unit);
        ASSERT_TRUE(RunUntil(
            [&] { return !seen.empty() && (seen.back() == "hidden" || seen.back() == "display_failed"); }, 30));
    }

    std::vector<std::string> seen;
    // Holds a default event until the first one arrives, so a test reads it after running time.
    AdEvent last;
};

struct ShowCase {
    const char* name;
    AdFormat format;
    Json steering;
    std::vector<std::string> sequence;
};

TEST_F(DesktopAdsTest, EveryShowEndsInHiddenOrDisplayFailed) {
    // The order a full-screen ad must keep: focus goes before the pause, and the resume comes
    // before focus returns. The reward and the hidden event follow once the game is running again.
    const std::vector<std::string> paused = {"displayed", "revenue", "unfocus", "pause", "resume", "focus"};
    auto with = [](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const ShowCase cases[] = {
        {"watched", AdFormat::Rewarded, Json::object(), with(paused, {"reward", "hidden"})},
        {"skipped", AdFormat::Rewarded, {{"ads", {{"outcome", "skip"}}}}, with(paused, {"hidden"})},
        {"failed", AdFormat::Rewarded, {{"ads", {{"outcome", "display_fail"}}}}, {"display_failed"}},
        {"interstitial", AdFormat::Interstitial, Json::object(), with(paused, {"hidden"})},
        {"timed interstitial", AdFormat::Interstitial, {{"ads", {{"seconds", 2}}}}, with(paused, {"hidden"})},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // An empty object brings the defaults back. Without it the interstitial case would inherit
        // "display_fail" from the case before.
        Steer(each.steering);
        // Each case has its own unit, such as "unit watched", so readiness left by one case cannot
        // satisfy the next.
        const std::string unit = std::string("unit ") + each.name;
        LoadAndShow(each.format, unit);
        EXPECT_THAT(seen, ElementsAreArray(each.sequence));
        EXPECT_FALSE(services.ads->IsReady(unit));
        // The pause during the ad must not leave a changed time scale behind.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(DesktopAdsTest, AVideoHoldsItsCardForFiveSecondsAndAnInterstitialClosesAtOnce) {
    services.ads->Load(AdFormat::Rewarded, "video");
    services.ads->Load(AdFormat::Interstitial, "inter");
    RunSeconds(0.6f);

    services.ads->Show("video");
    EXPECT_FALSE(services.coversGame());
    // Stays under the five seconds, so the card must still be up and the game paused.
    RunSeconds(4.5f);
    EXPECT_TRUE(services.coversGame());
    EXPECT_TRUE(engine->IsPaused());
    RunUntil([&] { return last.kind == AdEventKind::Hidden; });
    EXPECT_EQ(last.info.networkName, "desktop");

    services.ads->Show("inter");
    RunFrames(4);
    EXPECT_EQ(last.kind, AdEventKind::Hidden);
    // After the video the last event is already Hidden, so the format is what proves that this one
    // came from the interstitial.
    EXPECT_EQ(last.format, AdFormat::Interstitial);
}

TEST_F(DesktopAdsTest, PaysTheSteeredRevenueExactly) {
    Steer({{"ads", {{"revenue", {{"rewarded", 0.004}}}}}});
    std::vector<AdInfo> paid;
    services.ads->events.Add([&](const AdEvent& event) {
        if (event.kind == AdEventKind::RevenuePaid) {
            paid.push_back(event.info);
        }
    });
    LoadAndShow(AdFormat::Rewarded, "video");
    ASSERT_EQ(paid.size(), 1u);
    // Compared without tolerance: 0.004 must arrive as steered, neither rounded nor scaled.
    EXPECT_EQ(paid[0].revenue, 0.004);
    EXPECT_EQ(paid[0].revenuePrecision, "exact");
}

TEST_F(DesktopAdsTest, ReadsTheSteeringAtEachRequest) {
    Steer({{"ads", {{"fill", {{"rewarded", false}}}}}});
    services.ads->Load(AdFormat::Rewarded, "video");
    RunSeconds(0.6f);
    EXPECT_EQ(last.kind, AdEventKind::LoadFailed);
    EXPECT_FALSE(services.ads->IsReady("video"));

    Steer(Json::object());
    services.ads->Load(AdFormat::Rewarded, "video");
    // Checks at 0.4 and 0.6 seconds, which puts the load delay between the two.
    RunSeconds(0.4f);
    EXPECT_FALSE(services.ads->IsReady("video"));
    RunSeconds(0.2f);
    EXPECT_TRUE(services.ads->IsReady("video"));
}

TEST_F(DesktopAdsTest, ShowingWithNothingLoadedFailsToDisplay) {
    services.ads->Show("nothing");
    RunFrames(2);
    // The whole list is compared, so a focus or pause report around the failed show would fail the
    // test too.
    EXPECT_THAT(seen, ElementsAreArray({"display_failed"}));
}

TEST_F(DesktopAdsTest, TheBannerHasNoFillUnlessSteered) {
    services.ads->CreateBanner("banner");
    RunSeconds(0.6f);
    EXPECT_EQ(last.kind, AdEventKind::LoadFailed);
    EXPECT_EQ(services.ads->BannerLayout("banner").height, 0);

    // Here fill is one plain value, while the rewarded test above gives it per format.
    Steer({{"ads", {{"fill", true}}}});
    services.ads->CreateBanner("filled");
    RunSeconds(0.6f);
    // The list still holds the first banner's "load_failed", so this looks for the two events
    // among the others and leaves their order open.
    EXPECT_THAT(seen, testing::IsSupersetOf({"loaded", "revenue"}));
    EXPECT_FLOAT_EQ(services.ads->BannerLayout("filled").height, 100);
}

TEST_F(DesktopAdsTest, TheBidPartnerAnswersEachLoadOnce) {
    for (const char* outcome : {"success", "failure"}) {
        SCOPED_TRACE(outcome);
        Steer({{"bidPartner", {{"outcome", outcome}}}});
        int successes = 0, failures = 0;
        const int request = services.bidPartner->Request(
            BidSize::Video, "slot", [&](const std::string&) { ++successes; }, [&](const std::string&) { ++failures; });
        services.bidPartner->Load(request);
        RunSeconds(1);
        // The sum catches both a missing answer and a second one; the next line then tells which
        // callback it was.
        EXPECT_EQ(successes + failures, 1);
        EXPECT_EQ(successes, std::string(outcome) == "success");
    }
}

TEST_F(DesktopAdsTest, TheConsentCardTakesItsPresetAnswer) {
    // Stays empty until the callback runs, which keeps "not answered yet" apart from the empty
    // text expected below.
    std::optional<std::string> error;
    services.ads->ShowConsentFlow([&](const std::string& text) { error = text; });
    EXPECT_TRUE(cards->IsShowing());
    RunFrames(2);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Journal().back()["args"]["answer"], "accept");
}

} // namespace
} // namespace Velmora
