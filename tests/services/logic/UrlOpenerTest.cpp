/*
 * Runs link checks, mail link building, version comparison and volume conversion through sample
 * inputs with exact results.
 */
#include <gtest/gtest.h>

#include "services/logic/DeviceText.h"
#include "services/logic/UrlOpener.h"

namespace Velmora {
namespace {

// The scheme is matched without regard to case, something must follow it, and a space or line
// break refuses the whole link.
TEST(UrlOpener, TakesOnlyWebAndMailLinks) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/terms", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///home/player", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(IsOpenableUrl(url), openable) << url;
    }
}

TEST(UrlOpener, MailLinksKeepEveryCharacterOfSubjectAndBody) {
    EXPECT_EQ(MailtoUrl("help@example.org", "Hi & bye #1", "line one\nline two?x=1"),
              "mailto:help@example.org?subject=Hi%20%26%20bye%20%231&body=line%20one%0Aline%20two%3Fx%3D1");
    EXPECT_EQ(PercentEncode("caf\xc3\xa9-._~"), "caf%C3%A9-._~");
    // The question mark in the address is escaped so that it cannot begin the query early; empty
    // fields keep their keys.
    EXPECT_EQ(MailtoUrl("a?b@example.org", "", ""), "mailto:a%3Fb@example.org?subject=&body=");
}

// Parts compare as numbers, so 1.10 is above 1.9 and 3.04 equals 3.4; a third part is ignored.
TEST(DeviceText, ComparesVersionsByMajorThenMinor) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2", "2.1", -1}, {"2.1", "2", 1},       {"3.04", "3.4", 0}, {"2", "2", -1},
        {"10", "9.9", 1}, {"1.2.3", "1.2.9", 0}, {"1.10", "1.9", 1},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(CompareVersion(first, second), expected) << first << " against " << second;
    }
}

// 7 of 15 is 46.7 and gives 47, while 1 of 8 is exactly 12.5 and gives 12.
TEST(DeviceText, VolumeIsAPercentageAndZeroWithoutSteps) {
    EXPECT_EQ(VolumePercent(7, 15), 47);
    EXPECT_EQ(VolumePercent(1, 8), 12);
    EXPECT_EQ(VolumePercent(15, 15), 100);
    EXPECT_EQ(VolumePercent(3, 0), 0);
}

} // namespace
} // namespace Velmora
