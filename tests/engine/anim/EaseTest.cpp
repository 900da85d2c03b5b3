/*
 * Checks the easing functions, both as an enumeration and as numbers. Several tests walk
 * EnumValues, so an ease added to the enumeration is held to the shared rules without being listed
 * here. The table of known points then pins single formulas, and a scan in small steps finds how
 * far an ease leaves the range 0 to 1.
 */
#include "engine/anim/Ease.h"

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace Velmora {
namespace {

TEST(Ease, ThereAreThirtyFiveNamedEasesBesidesNone) {
    const std::vector<Ease> eases = EnumValues<Ease>();
    ASSERT_EQ(eases.size(), 36u);
    EXPECT_EQ(eases.front(), Ease::None);
    // A value-initialised Ease is zero, so None has to stay at 0 for an ease nobody set to mean
    // unset.
    EXPECT_EQ(static_cast<int>(Ease::None), 0);
    EXPECT_EQ(ParseEnum<Ease>("InOutFlash"), Ease::InOutFlash);
    EXPECT_EQ(ParseEnum<Ease>("OutBack"), Ease::OutBack);
    EXPECT_EQ(EnumName(Ease::InOutCirc), "InOutCirc");
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6) << EnumName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6) << EnumName(ease);
        // Times outside 0 to 1 are clamped, so a frame that runs past the end still lands on the
        // end value.
        EXPECT_NEAR(EvaluateEase(ease, -2), 0, 1e-6) << EnumName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 3), 1, 1e-6) << EnumName(ease);
    }
}

TEST(Ease, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values follow from the formulas. InExpo is 2 to the power 10*(t - 1), so 0.5
    // gives 1/32; InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2; InBack at 0.5 is 0.25 * (2.70158 *
    // 0.5 - 1.70158) = -0.0876975.
    for (const Case& c : std::vector<Case>{
             {Ease::Linear, 0.3f, 0.3f},
             {Ease::None, 0.5f, 0.75f}, // unset means the fallback, OutQuad
             {Ease::InQuad, 0.5f, 0.25f},
             {Ease::OutQuad, 0.5f, 0.75f},
             {Ease::InCubic, 0.5f, 0.125f},
             {Ease::OutCubic, 0.5f, 0.875f},
             {Ease::InQuart, 0.5f, 0.0625f},
             {Ease::InQuint, 0.5f, 0.03125f},
             {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
             {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
             {Ease::InExpo, 0.5f, 1.0f / 32},
             {Ease::InCirc, 0.6f, 0.2f},
             {Ease::OutBounce, 1 / 2.75f, 1},
             {Ease::InBack, 0.5f, -0.0876975f},
             {Ease::Flash, 1.0f / 3, 1}, // first blink lit
             {Ease::Flash, 2.0f / 3, 0}, // and dark again
             {Ease::Flash, 0.5f, 0.5f},
         }) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5) << EnumName(c.ease) << " at " << c.t;
    }
    // Every in-out ease is half way at the middle, and mirrors itself.
    for (const Ease ease : EnumValues<Ease>()) {
        const std::string name = EnumName(ease);
        // Eases are picked by the prefix of their name, so a new InOut ease is held to the
        // symmetry as well. InOutFlash is the one exception.
        if (name.starts_with("InOut") && name != "InOutFlash") {
            EXPECT_NEAR(EvaluateEase(ease, 0.5f), 0.5f, 1e-5) << name;
            EXPECT_NEAR(EvaluateEase(ease, 0.2f), 1 - EvaluateEase(ease, 0.8f), 1e-5) << name;
        }
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    const auto extreme = [](Ease ease, bool lowest) {
        // The search starts from the opposite end of the range, 1 for a lowest value and 0 for a
        // highest, so the first sample can already replace it.
        float best = lowest ? 1 : 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = EvaluateEase(ease, step / 1000.0f);
            best = lowest ? std::min(best, value) : std::max(best, value);
        }
        return best;
    };
    EXPECT_LT(extreme(Ease::InBack, true), -0.09f);
    EXPECT_GT(extreme(Ease::OutBack, false), 1.09f);
    EXPECT_LT(extreme(Ease::InElastic, true), -0.1f);
    EXPECT_GT(extreme(Ease::OutElastic, false), 1.1f);
    EXPECT_LT(extreme(Ease::InOutBack, true), -0.05f);
    EXPECT_GT(extreme(Ease::InOutBack, false), 1.05f);
    // A stronger overshoot goes further; none at all is a plain cubic.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3), EvaluateEase(Ease::InBack, 0.3f));
    // With an overshoot of 0 the formula shrinks to t*t*t, and 0.5 gives 0.125.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6);
    // Bounce and the rest stay within 0 to 1.
    EXPECT_GE(extreme(Ease::OutBounce, true), 0);
    // The bounce touches 1 at each landing, so the limit allows for float rounding.
    EXPECT_LE(extreme(Ease::OutBounce, false), 1 + 1e-6f);
}

} // namespace
} // namespace Velmora
