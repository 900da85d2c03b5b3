#include <gtest/gtest.h>

#include "tools/views/help/HelpContentUIOld.h"

namespace Velmora {
namespace {

// Where a release settles: a fifth to half a page past the current page turns one page either way; anything else
// settles on the nearest page, which is the current one for a short swipe and the far end for a long one.
TEST(HelpContentUIOldTest, AReleaseSettlesOnTheTurnedOrTheNearestPage) {
    struct Case {
        float position;
        int count;
        int current;
        int page;
    };
    // Six pages lie a fifth of the scroll apart; page 1 is at 0.2.
    for (const Case& each :
         {Case{0.26f, 6, 1, 2}, Case{0.22f, 6, 1, 1}, Case{0.32f, 6, 1, 2}, Case{0.14f, 6, 1, 0}, Case{0.18f, 6, 1, 1},
          Case{0.0f, 6, 1, 0}, Case{1.0f, 6, 1, 5}, Case{0.95f, 6, 5, 4}, Case{0.98f, 6, 5, 5}, Case{0.66f, 6, 3, 4},
          Case{0.62f, 6, 3, 3}, Case{0.3f, 2, 0, 1}, Case{0.1f, 2, 0, 0}, Case{0.5f, 1, 0, 0}}) {
        EXPECT_EQ(HelpContentUIOld::ReleaseTarget(each.position, each.count, each.current), each.page)
            << each.position << " of " << each.count << " from " << each.current;
    }
}

} // namespace
} // namespace Velmora
