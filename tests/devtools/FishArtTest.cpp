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
    std::istringstream table(Read(art / "fish.csv"));
    std::string row;
    std::getline(table, row);
    int fish = 0;
    while (std::getline(table, row)) {
        // id,name,plan,...
        std::vector<std::string> cells;
        std::istringstream line(row);
        for (std::string cell; std::getline(line, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_GE(cells.size(), 3u);
        const std::string& id = cells[0];
        plans.insert(cells[2]);
        SCOPED_TRACE("fish " + id);
        const std::string json = Read(out.Path() / "skeletons/fish" / (id + ".json"));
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
        EXPECT_TRUE(fs::exists(out.Path() / "art/fish_icon" / (id + ".svg")));
        ++fish;
    }
    EXPECT_GE(fish, 5);
    for (const char* plan : {"clownfish", "tang", "betta", "puffer", "schooling", "jellyfish", "octopus", "seahorse"}) {
        EXPECT_TRUE(plans.contains(plan)) << plan;
    }
}

// The fish templates come from the same drawing as the rigs: a fish added to the table without its template would
// never swim, and one left behind after a change would put its head and tail where they no longer are.
TEST(FishArtTest, TheTemplatesAreThoseTheGeneratorWrites) {
    const fs::path content(VELMORA_CONTENT_DIR);
    const Files::TemporaryDirectory out;
    const std::string command =
        "python3 '" + (content / "art/fish/generate.py").string() + "' --templates '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int count = 0;
    for (const auto& file : fs::directory_iterator(out.Path())) {
        ++count;
        EXPECT_EQ(Read(file.path()), Read(content / "templates/aquarium/fish" / file.path().filename()))
            << file.path().filename() << " is out of date: run art/fish/generate.py --templates";
    }
    int shipped = 0;
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(content / "templates/aquarium/fish")) {
        ++shipped;
    }
    EXPECT_EQ(count, shipped);
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace Velmora
