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

// The spreads of the decks are written by the generator that draws the cards; one left behind after a change to a
// deck would show names the pack no longer has.
TEST(CardArtTest, TheSpreadsAreThoseTheGeneratorWrites) {
    const fs::path content(VELMORA_CONTENT_DIR);
    const Files::TemporaryDirectory out;
    const std::string command =
        "python3 '" + (content / "art/cards/generate.py").string() + "' --templates '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int count = 0;
    for (const auto& file : fs::directory_iterator(out.Path())) {
        ++count;
        EXPECT_EQ(Read(file.path()), Read(content / "templates/cards" / file.path().filename()))
            << file.path().filename() << " is out of date: run art/cards/generate.py --templates";
    }
    EXPECT_EQ(count, 8);
}

} // namespace
} // namespace Velmora
