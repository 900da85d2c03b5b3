/*
 * Runs the fish generator into a temporary folder and follows each row of its table to the rig,
 * part drawings and icon made for it. The names found in the icons are gathered on the way and
 * then compared with the FishImg column of the game's own fish table, so the two tables cannot
 * drift apart unnoticed.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/skeleton/SkeletonData.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Answers an empty string for a file that cannot be opened, which is how a missing icon is caught
// further down.
std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Every fish of the table, drawn by the generator: each rig is sound, has the animations the aquarium plays, and
// draws only parts that were drawn.
TEST(FishArtTest, EveryFishOfTheTableMakesASoundRigWithItsAnimationsAndParts) {
    const fs::path art = fs::path(VELMORA_CONTENT_DIR) / "art/fish";
    const Files::TemporaryDirectory out;
    const std::string command =
        "python3 '" + (art / "generate.py").string() + "' '" + art.string() + "' '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::set<std::string> plans;
    std::set<std::string> iconNames;
    std::istringstream table(Read(art / "fish.csv"));
    std::string row;
    std::getline(table, row);
    int fish = 0;
    while (std::getline(table, row)) {
        // id,name,plan,...
        std::vector<std::string> cells;
        std::istringstream line(row);
        // Cells are split at each comma with no regard for quotes, so the id, name and plan must
        // not hold one.
        for (std::string cell; std::getline(line, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_GE(cells.size(), 3u);
        const std::string& id = cells[0];
        plans.insert(cells[2]);
        SCOPED_TRACE("fish " + id);
        const std::string json = Read(out.Path() / "skeletons/fish" / (id + ".json"));
        // Checked before parsing, so that a bad rig is reported with its faults and the code below
        // works on a sound one.
        ASSERT_THAT(SkeletonData::Check(json, id), IsEmpty());
        const std::shared_ptr<const SkeletonData> rig = SkeletonData::Parse(json, id);
        for (const char* name : {"swim", "dart", "idle"}) {
            const AnimationData* animation = rig->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0.2f) << name;
            EXPECT_TRUE(animation->bones.contains("body")) << name;
            EXPECT_GE(animation->bones.size(), 3u) << name << " moves too little";
        }
        // Every part that hangs from a bone of its own (a tail, a fin, a tentacle, an eye) moves in some animation.
        EXPECT_GE(rig->FindBone("eye"), 0);
        for (const SlotData& slot : rig->slots) {
            // The root is exempt, and the body was already looked for in each of the three
            // animations.
            if (slot.bone != "root" && slot.bone != "body") {
                EXPECT_TRUE(std::ranges::any_of(
                    rig->animations, [&](const auto& animation) { return animation.second.bones.contains(slot.bone); }))
                    << slot.bone << " never moves";
            }
        }
        for (const auto& [slot, attachments] : rig->skins.at("default")) {
            for (const auto& [name, attachment] : attachments) {
                EXPECT_TRUE(fs::exists(out.Path() / "art" / (attachment.sprite + ".svg"))) << attachment.sprite;
                EXPECT_GT(attachment.width, 0);
            }
        }
        const std::string icon = Read(out.Path() / "art/fish_icon" / (id + ".svg"));
        ASSERT_FALSE(icon.empty());
        // The marker is 11 characters long. Found at 40, it puts the name at 51, and a closing
        // quote at 57 gives a length of 57 - 40 - 11 = 6.
        const std::size_t name = icon.find("data-name=\"");
        ASSERT_NE(name, std::string::npos) << "the icon has no table name";
        iconNames.insert(icon.substr(name + 11, icon.find('"', name + 11) - name - 11));
        ++fish;
    }
    // A lower bound lets the table grow, yet an empty table cannot pass by never entering the
    // loop.
    EXPECT_GE(fish, 5);
    // The fish table asks for each icon by the name the art gives it.
    std::istringstream config(Read(fs::path(VELMORA_CONTENT_DIR) / "tables/FishConfig.csv"));
    std::getline(config, row);
    std::size_t column = 0;
    // Stops on the FishImg cell without counting it, so a header of id,name,FishImg leaves column
    // at 2. The row string is reused for the cells, as the stream has its own copy.
    for (std::istringstream header(row); std::getline(header, row, ',') && row != "FishImg";) {
        ++column;
    }
    int rows = 0;
    while (std::getline(config, row)) {
        std::istringstream line(row);
        std::string cell;
        // Reads column + 1 cells and keeps the last: for column 2 the third cell is left.
        for (std::size_t i = 0; i <= column; ++i) {
            std::getline(line, cell, ',');
        }
        EXPECT_TRUE(iconNames.contains(cell)) << "no fish art is named " << cell;
        ++rows;
    }
    EXPECT_GE(rows, 5);
    for (const char* plan : {"clownfish", "tang", "betta", "puffer", "schooling", "jellyfish", "octopus", "seahorse"}) {
        EXPECT_TRUE(plans.contains(plan)) << plan;
    }
}

} // namespace
} // namespace Velmora
