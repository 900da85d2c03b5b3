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

// The aquariums' templates are written by the generator that draws their art, from the same drawing; a template left
// behind after a change to the drawing would place pictures where they no longer fit.
TEST(AquariumArtTest, TheTemplatesAreThoseTheGeneratorWrites) {
    const fs::path content(VELMORA_CONTENT_DIR);
    const Files::TemporaryDirectory out;
    const std::string command =
        "python3 '" + (content / "art/aquarium/generate.py").string() + "' --templates '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int count = 0;
    for (const auto& file : fs::directory_iterator(out.Path())) {
        ++count;
        EXPECT_EQ(Read(file.path()), Read(content / "templates/aquarium" / file.path().filename()))
            << file.path().filename() << " is out of date: run art/aquarium/generate.py --templates";
    }
    EXPECT_EQ(count, 7);
}

} // namespace
} // namespace Velmora
