#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Files.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Runs `art/<group>/generate.py --templates` and compares what it writes with `templates/<folder>`.
void ExpectTheTemplatesOf(const std::string& group, const std::string& folder, int count) {
    const fs::path content(VELMORA_CONTENT_DIR);
    const Files::TemporaryDirectory out;
    const std::string generator = "art/" + group + "/generate.py";
    const std::string command =
        "python3 '" + (content / generator).string() + "' --templates '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int written = 0;
    for (const auto& file : fs::directory_iterator(out.Path())) {
        ++written;
        EXPECT_EQ(Read(file.path()), Read(content / "templates" / folder / file.path().filename()))
            << file.path().filename() << " is out of date: run " << generator << " --templates";
    }
    EXPECT_EQ(written, count);
}

// The aquariums' templates are written by the generator that draws their art, from the same drawing; a template left
// behind after a change to the drawing would place pictures where they no longer fit.
TEST(AquariumArtTest, TheTemplatesAreThoseTheGeneratorWrites) {
    ExpectTheTemplatesOf("aquarium", "aquarium", 7);
}

// So are the spreads of the decks; one left behind would show names the pack no longer has.
TEST(CardArtTest, TheSpreadsAreThoseTheGeneratorWrites) {
    ExpectTheTemplatesOf("cards", "cards", 8);
}

// And the fish's, from the drawing of their rigs: a fish added to the table without its template would never swim,
// and one left behind would put its head and tail where they no longer are.
TEST(FishArtTest, TheTemplatesAreThoseTheGeneratorWrites) {
    int shipped = 0;
    for ([[maybe_unused]] const auto& file :
         fs::directory_iterator(fs::path(VELMORA_CONTENT_DIR) / "templates/aquarium/fish")) {
        ++shipped;
    }
    EXPECT_GT(shipped, 0);
    ExpectTheTemplatesOf("fish", "aquarium/fish", shipped);
}

} // namespace
} // namespace Velmora
