#include "GeneratedTemplates.h"

namespace Velmora {
namespace {

// The aquariums' templates are written by the generator that draws their art, from the same drawing; a template left
// behind after a change to the drawing would place pictures where they no longer fit.
TEST(AquariumArtTest, TheTemplatesAreThoseTheGeneratorWrites) {
    EXPECT_EQ(ExpectTemplatesAsGenerated("aquarium", "aquarium"), 7);
}

} // namespace
} // namespace Velmora
