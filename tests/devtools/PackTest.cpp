/*
 * Builds a small content folder on disk for each test, runs the packer over it and checks the
 * catalogue, atlases, templates, sounds and faults that come out. The fixture's content packs
 * without faults, and a test adds, changes or breaks a few files before running the packer again.
 * The output folder stays in place between runs, so a later run shows what is redone, kept or
 * deleted. PackBadge gives the templates a component whose fields, names and node paths can be
 * checked. Some tests also load the built output through the engine, to show that it can be used.
 */
#include "Pack.h"

#include <fstream>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Holds what real components hold: a text key, a sprite by name and a node by path.
class PackBadge : public Component {
public:
    std::string key;
    std::string sprite;
    float size = 1;
    Handle<Node> target;

    // Adds its faults to the list instead of stopping at the first, so a wrong key and a wrong
    // sprite are both reported. An empty name means that none was given and is no fault. The names
    // come from the check under way, and the packer puts the file, line and node before the
    // message.
    void Validate(std::vector<std::string>& faults) override {
        const Templates::CheckNames* names = Templates::Checking();
        if (!key.empty() && !names->textKey(key)) {
            faults.push_back("no text is keyed \"" + key + "\"");
        }
        if (!sprite.empty() && !names->asset(AssetKind::Sprite, sprite)) {
            faults.push_back("no sprite is called \"" + sprite + "\"");
        }
    }

    // These are the names a template may set. One that is not listed, such as "sise", is a fault.
    VELMORA_FIELDS(key, sprite, size, target)
};
VELMORA_COMPONENT(PackBadge);

std::string Text(std::string_view key, std::string_view english = "Collect {0}") {
    std::string yaml = std::string(key) + ":\n";
    for (const std::string& language : Pack::Languages()) {
        yaml += "  " + language + ": \"" + std::string(english) + "\"\n";
    }
    return yaml;
}

class PackTest : public EngineTest {
protected:
    // The process id and the test's name make the folder its own, so tests that run side by side
    // do not share files. What an earlier run may have left there is removed first, as old output
    // would change what the packer redoes.
    PackTest() {
        root = fs::temp_directory_path() / ("pack-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write("texts/fish.yaml", Text("Fish.Collect"));
        // The quoted "Veil, Tail" is one cell despite its comma. Both food values, 2 and 1, are
        // ids of the Food table, as the reference below demands.
        Write("tables/Fish.csv", "id,name,food\n1,Rose,2\n2,\"Veil, Tail\",1\n");
        Write("tables/Food.csv", "id,name\n1,Flakes\n2,Shrimp\n");
        Write("tables/references.yaml", "Fish.food: Food.id\n");
        // The button is 100 by 50 with edges of 20, 10, 20 and 10. The tests find these numbers
        // again in the catalogue, so a change here must be made there too.
        Write("art/ui/button.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" )"
                                   R"(data-border="20 10 20 10"><rect width="100" height="50" rx="20" fill="#43b92f"/>)"
                                   "</svg>");
        Write("art/ui/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-pivot="0 1">)"
                                R"(<circle cx="4" cy="4" r="4" fill="#f00"/></svg>)");
        Write("templates/styles.yaml", "title:\n  components:\n    - PackBadge: {size: 52}\n");
        // The target is a path from the node that holds the badge, so each include of this piece
        // points at its own Label. The label's size comes from the title style, and its key is set
        // here.
        Write("templates/shared/button.yaml", "name: Button\n"
                                              "rect: {size: [100, 50]}\n"
                                              "components:\n"
                                              "  - PackBadge: {sprite: ui/button, target: Label}\n"
                                              "children:\n"
                                              "  - name: Label\n"
                                              "    style: title\n"
                                              "    components:\n"
                                              "      - PackBadge: {key: Fish.Collect}\n");
        Write("templates/windows/Dialog.yaml", "name: Dialog\n"
                                               "children:\n"
                                               "  - include: shared/button\n"
                                               "    name: Collect\n"
                                               "    rect: {position: [0, -300]}\n"
                                               "    nodes:\n"
                                               "      Label:\n"
                                               "        components:\n"
                                               "          - PackBadge: {size: 48}\n"
                                               "  - include: shared/button\n"
                                               "    name: Wide\n"
                                               "    rect: {anchors: stretchBottom, position: [0, 10]}\n");
    }

    ~PackTest() override { fs::remove_all(root); }

    // Takes a path below content/, makes the folders it needs and replaces a file that is already
    // there, which is how tests change a source between two runs.
    void Write(const std::string& file, std::string_view text) {
        fs::create_directories((root / "content" / file).parent_path());
        std::ofstream(root / "content" / file, std::ios::trunc) << text;
    }

    // Nothing is cleared beforehand, so a second call meets the output of the first. The tests of
    // what is redone depend on this.
    Pack::Result RunPack() { return Pack::Run({root / "content", root / "out"}); }

    // A file that is missing or no JSON makes the parser throw, which fails the test.
    nlohmann::json ReadJson(const std::string& file) {
        std::ifstream stream(root / "out" / file);
        return nlohmann::json::parse(stream);
    }

    // Holds content/, which the tests write, and out/, which the packer writes.
    fs::path root;
};

TEST_F(PackTest, BuildsTheCatalogueAtlasesAndTemplatesAndRedoesNothingTheSecondTime) {
    Write("physics/Ball.yaml", "friction: 0.1\nbounciness: 0.9\n");
    const Pack::Result first = RunPack();
    ASSERT_THAT(first.faults, IsEmpty());

    const nlohmann::json catalogue = ReadJson("catalogue.json");
    std::map<std::string, std::string> files;
    for (const auto& entry : catalogue["entries"]) {
        EXPECT_THAT(entry["address"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
        // The kind is part of the key, so that assets of two kinds with one name would not
        // overwrite each other.
        files[entry["kind"].get<std::string>() + ":" + entry["name"].get<std::string>()] = entry["file"];
    }
    EXPECT_EQ(files["Sprite:ui/button"], "atlases/ui.png");
    EXPECT_EQ(files["Template:windows/Dialog"], "templates/windows/Dialog.json");
    EXPECT_EQ(files["Text:texts/jp"], "texts/jp.json");
    EXPECT_EQ(files["Table:Fish"], "tables/Fish.csv");
    EXPECT_EQ(files["Text:physics/Ball"], "physics/Ball.json");
    EXPECT_EQ(ReadJson("physics/Ball.json"), nlohmann::json({{"friction", 0.1}, {"bounciness", 0.9}}));
    const auto& sprites = catalogue["atlases"][0]["sprites"];
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]["name"], "ui/button");
    // Sprites are drawn at twice their size: 100 units across become 200 pixels in the atlas,
    // while size and border stay in the drawing's own units.
    EXPECT_EQ(sprites[0]["w"], 200);
    EXPECT_EQ(sprites[0]["size"], nlohmann::json({100, 50}));
    EXPECT_EQ(sprites[0]["border"], nlohmann::json({20, 10, 20, 10}));
    EXPECT_EQ(sprites[1]["pivot"], nlohmann::json({0, 1}));
    EXPECT_TRUE(fs::exists(root / "out/atlases/ui.png"));
    EXPECT_EQ(ReadJson("texts/de.json")["Fish.Collect"], "Collect {0}");

    // The include, the style and the change through `nodes` all land on the button's label.
    const nlohmann::json dialog = ReadJson("templates/windows/Dialog.json");
    const auto& button = dialog["children"][0];
    EXPECT_EQ(button["name"], "Collect");
    EXPECT_EQ(button["rect"], nlohmann::json({{"size", {100, 50}}, {"position", {0, -300}}}));
    // The style gives the label size 52, the button's template gives it the key, and the dialog
    // changes the size to 48. The key survives because the change merges into the badge instead of
    // replacing it.
    EXPECT_EQ(button["children"][0]["components"][0]["fields"],
              nlohmann::json({{"size", 48}, {"key", "Fish.Collect"}}));
    // The place is that of the include in the dialog, not of the button's own file, so a fault can
    // be traced to where the piece is used.
    EXPECT_EQ(button["at"], "templates/windows/Dialog.yaml:3");
    // New anchors that stretch leave the piece's size behind.
    EXPECT_EQ(dialog["children"][1]["rect"], nlohmann::json({{"anchors", "stretchBottom"}, {"position", {0, 10}}}));

    // Taken before the second run, so the comparison shows that the files were not even written
    // again with the same bytes.
    const auto catalogueTime = fs::last_write_time(root / "out/catalogue.json");
    const auto atlasTime = fs::last_write_time(root / "out/atlases/ui.png");
    const Pack::Result second = RunPack();
    EXPECT_THAT(second.faults, IsEmpty());
    EXPECT_THAT(second.redone, IsEmpty());
    // Each thing the first run made must be counted as kept, which also rules out a run that skips
    // work without noticing it.
    EXPECT_EQ(second.kept, static_cast<int>(first.redone.size()));
    EXPECT_EQ(fs::last_write_time(root / "out/catalogue.json"), catalogueTime);
    EXPECT_EQ(fs::last_write_time(root / "out/atlases/ui.png"), atlasTime);

    // One changed drawing redoes its atlas and nothing else. Removing the atlas then shows that
    // unchanged sources are not enough: the output must exist too.
    Write("art/ui/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
    EXPECT_THAT(RunPack().redone, ElementsAre("atlases/ui"));
    fs::remove(root / "out/atlases/ui.png");
    EXPECT_THAT(RunPack().redone, ElementsAre("atlases/ui"));
    EXPECT_TRUE(fs::exists(root / "out/atlases/ui.png"));

    // The reference has to go with the table, or Fish.food would point at ids that no longer
    // exist. The packed copy of a table whose source is gone must be deleted.
    fs::remove(root / "content/tables/Food.csv");
    Write("tables/references.yaml", "");
    EXPECT_THAT(RunPack().faults, IsEmpty());
    EXPECT_FALSE(fs::exists(root / "out/tables/Food.csv"));
}

// A picture drawn whole is opaque, its clear parts black, unless it is named for a PNG: then what is clear stays
// clear, so that it can show over something else.
TEST_F(PackTest, APictureNamedForAPngKeepsItsTransparency) {
    // The circle covers x from 6 to 14 and y from 1 to 9, so the corners of the picture are clear
    // and its middle is white.
    const std::string dot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                            R"(<circle cx="10" cy="5" r="4" fill="#ffffff"/></svg>)";
    // The two names differ in one point: sea.svg becomes sea.jpg, while glow.png.svg only loses
    // its last ending.
    Write("pictures/BG/sea.svg", dot);
    Write("pictures/fx/glow.png.svg", dot);
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::map<std::string, std::string> files;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& entry : catalogue["entries"]) {
        files[entry["kind"].get<std::string>() + ":" + entry["name"].get<std::string>()] = entry["file"];
    }
    EXPECT_EQ(files["Picture:BG/sea.jpg"], "pictures/BG/sea.jpg");
    EXPECT_EQ(files["Picture:fx/glow.png"], "pictures/fx/glow.png");
    const auto read = [this](const std::string& file) {
        std::ifstream stream(root / "out" / file, std::ios::binary);
        return Image::Decode(std::string(std::istreambuf_iterator<char>(stream), {}));
    };
    const std::optional<Image> opaque = read("pictures/BG/sea.jpg");
    const std::optional<Image> clear = read("pictures/fx/glow.png");
    ASSERT_TRUE(opaque && clear);
    ASSERT_EQ(clear->width, 40) << "drawn at twice its size";
    EXPECT_EQ(opaque->Pixel(1, 1)[3], 255);
    EXPECT_EQ(clear->Pixel(1, 1)[3], 0);
    // The middle of the circle at 10, 5 lies at 20, 10 once the picture is doubled, while pixel 1,
    // 1 above is in a clear corner.
    EXPECT_EQ(clear->Pixel(20, 10)[3], 255);
    EXPECT_EQ(clear->Pixel(20, 10)[0], 255);

    // A raw image names its picture by that name; a name the pack lacks fails the build.
    Write("templates/Light.yaml", "name: Light\ncomponents:\n  - RawImage: {picture: fx/glow.png}\n");
    EXPECT_THAT(RunPack().faults, IsEmpty());
    Write("templates/Light.yaml", "name: Light\ncomponents:\n  - RawImage: {picture: fx/gloom.png}\n");
    EXPECT_THAT(RunPack().faults, Contains(HasSubstr("no picture \"fx/gloom.png\"")));
}

// Goes from the packed JSON to live nodes, showing that what the packer writes is what the engine
// reads. The badge's target, a path in the template, must come out as the label inside the same
// button.
TEST_F(PackTest, BuiltTemplatesMakeTheirTrees) {
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::ifstream stream(root / "out/templates/windows/Dialog.json");
    const std::string json((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    Node* dialog = Templates::Build(json, nullptr, "windows/Dialog");
    ASSERT_NE(dialog, nullptr);
    auto* badge = dialog->Find<PackBadge>("Collect");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->target.Get(), dialog->Find("Collect/Label"));
    EXPECT_EQ(dialog->Find<PackBadge>("Collect/Label")->size, 48);
}

TEST_F(PackTest, SoundsComeFromTheGeneratorAndOnlyWhenTheirTableChanges) {
    // An empty cell leaves a setting out, and notes may hold several numbers parted by spaces. The
    // rows are not in alphabetical order, so the check below also shows that the catalogue keeps
    // the table's order.
    Write("sounds/sounds.csv", "name,notes,octave,wave,length,gap,glide,noise,level\n"
                               "tap,2,5,sine,0.05,,2,,1\n"
                               "chime,0 2 4,5,bell,0.1,0.05,,,1\n");
    // The generator that ships with the content is used here, so the test covers the real script
    // and its agreement with the packer.
    fs::copy_file(fs::path(VELMORA_CONTENT_DIR) / "sounds/synth.py", root / "content/sounds/synth.py");
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::ifstream wav(root / "out/sounds/chime.wav", std::ios::binary);
    // A WAV file opens with "RIFF", four bytes of size and then "WAVE", so twelve bytes are enough
    // to know it.
    std::string header(12, '\0');
    wav.read(header.data(), 12);
    EXPECT_EQ(header.substr(0, 4), "RIFF");
    EXPECT_EQ(header.substr(8, 4), "WAVE");
    std::vector<std::string> sounds;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& entry : catalogue["entries"]) {
        if (entry["kind"] == "Audio") {
            sounds.push_back(entry["name"].get<std::string>() + " " + entry["file"].get<std::string>());
        }
    }
    EXPECT_THAT(sounds, ElementsAre("tap sounds/tap.wav", "chime sounds/chime.wav"));
    EXPECT_THAT(RunPack().redone, IsEmpty());

    // A changed script is a reason to run again even though the table is the same, and its exit
    // status of 3 must become a fault.
    Write("sounds/synth.py", "import sys\nsys.exit(3)\n");
    EXPECT_THAT(RunPack().faults, ElementsAre(HasSubstr("sounds/synth.py: failed")));
}

// One broken input: the file to write over the valid content, its text, and a part of the message
// that must be among the faults.
struct FaultCase {
    std::string file;
    std::string text;
    std::string expected;
};

TEST_F(PackTest, FailsNamingTheFileAndLineOfEachFault) {
    const std::vector<FaultCase> cases = {
        {"templates/a.yaml", "name: A\ncomponents:\n  - Imaje: {}\n", "templates/a.yaml:3: a > A: no component"},
        {"templates/a.yaml", "name: A\ncomponents:\n  - PackBadge:\n      sise: 3\n",
         "templates/a.yaml:4: a > A: PackBadge has no field \"sise\""},
        {"templates/a.yaml", "name: A\ncomponents:\n  - PackBadge: {size: big}\n", "templates/a.yaml:3: a > A: Pack"},
        {"templates/a.yaml", "name: A\ncomponents:\n  - PackBadge: {target: Nowhere}\n",
         "templates/a.yaml:3: a > A: PackBadge.target: expected the path"},
        {"templates/a.yaml", "name: A\ncolor: red\n", "templates/a.yaml:2: a node has no \"color\""},
        {"templates/a.yaml", "name: A\nchildren:\n  - include: shared/buton\n",
         "templates/a.yaml:3: no template is called \"shared/buton\""},
        {"templates/a.yaml", "name: A\nstyle: titel\n", "templates/a.yaml:2: no style is called \"titel\""},
        {"templates/a.yaml", "include: shared/button\nnodes:\n  Lable: {active: false}\n",
         "templates/a.yaml:3: there is no node \"Lable\""},
        {"templates/a.yaml", "name: A\ncomponents:\n  - PackBadge: {key: Fish.Colect}\n",
         "templates/a.yaml:3: a > A: PackBadge: no text is keyed \"Fish.Colect\""},
        {"templates/a.yaml", "name: A\ncomponents:\n  - PackBadge: {sprite: ui/buton}\n",
         "no sprite is called \"ui/buton\""},
        {"templates/a.yaml", "name: [A\n", "templates/a.yaml:2: end of sequence"},
        {"texts/more.yaml", "Fish.Name: [A\n", "texts/more.yaml:2: end of sequence"},
        {"tables/references.yaml", "Fish.food: [A\n", "tables/references.yaml:2: end of sequence"},
        {"addresses.yaml", "aliases: [A\n", "addresses.yaml:2: end of sequence"},
        {"texts/more.yaml", Text("Fish.Name", ""), "texts/more.yaml:3: \"Fish.Name\" has an empty de text"},
        {"texts/more.yaml", "Fish.Name:\n  en: Rose\n", "texts/more.yaml:1: \"Fish.Name\" has no kr text"},
        {"texts/more.yaml", Text("Fish.Name", "{0} fish") + "  xx: y\n", "texts/more.yaml:10: \"Fish.Name\": \"xx\""},
        {"texts/more.yaml", Text("Fish.Collect"), "texts/more.yaml:1: \"Fish.Collect\" was given already"},
        {"texts/more.yaml", "Fish.Name:\n  en: \"{0} of {1}\"\n  de: \"{0} von\"\n",
         "texts/more.yaml:3: \"Fish.Name\": the de text has placeholders {0} where the others have {0} {1}"},
        {"tables/Fish.csv", "id,name,food\n1,Rose,2\n\n2,Veil\n",
         "tables/Fish.csv:4: has 2 cells where the header has 3"},
        {"tables/Fish.csv", "id,id\n", "tables/Fish.csv:1: two columns are called \"id\""},
        {"tables/Fish.csv", "id,name,food\n1,Rose,\"2,7\"\n",
         "tables/Fish.csv:2: Fish.food is \"7\", which is no Food.id"},
        {"tables/references.yaml", "Fish.diet: Food.id\n", "tables/references.yaml:1: Fish has no column \"diet\""},
        {"physics/Ball.yaml", "friction: 0.1\nbounce: 1\n", "physics/Ball.yaml: \"bounce\" is no number of"},
        {"physics/Ball.yaml", "friction: sticky\n", "physics/Ball.yaml: \"friction\" is no number of"},
        {"art/ui/bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" data-border=\"6\"/>",
         "art/ui/bad.svg: its nine-slice edges are wider than the picture"},
        {"art/ui/bad.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n"
         "<filter id=\"s\"><feDropShadow dy=\"2\"/></filter><rect width=\"9\" height=\"9\" filter=\"url(#s)\"/></svg>",
         "art/ui/bad.svg:2: feDropShadow is not drawn"},
    };
    // Kept beside content/, where the packer does not look. Each case starts again from this copy,
    // so one fault cannot carry over into the next or hide it.
    const fs::path pristine = root / "pristine";
    fs::copy(root / "content", pristine, fs::copy_options::recursive);
    for (const FaultCase& fault : cases) {
        fs::remove_all(root / "content");
        fs::copy(pristine, root / "content", fs::copy_options::recursive);
        Write(fault.file, fault.text);
        const Pack::Result result = RunPack();
        // Looks for the message among the faults rather than expecting it alone, since one mistake
        // may lead to others.
        EXPECT_THAT(result.faults, Contains(HasSubstr(fault.expected))) << fault.text;
        EXPECT_FALSE(result.Ok());
    }
}

// A fish's parts on one page draw in one call. Four big parts fill a page, and the small ones of the same fish,
// packed by size alone, would all spill onto the next.
TEST_F(PackTest, ThePartsOfOneDrawingShareAPage) {
    // Each fish has a body of 500 by 500 and an eye of 20 by 20. With the eyes kept beside their
    // bodies, the fourth fish no longer fits and moves to the second page as a whole.
    for (const char* fish : {"a", "b", "c", "d"}) {
        Write(
            std::string("art/fish/") + fish + "/body.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="500"><rect width="500" height="500"/></svg>)");
        Write(std::string("art/fish/") + fish + "/eye.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect width="20" height="20"/></svg>)");
    }
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::map<std::string, std::set<std::string>> pages;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& atlas : catalogue["atlases"]) {
        for (const auto& sprite : atlas["sprites"]) {
            const std::string name = sprite["name"];
            // The folder part of the name says which fish a sprite belongs to: "fish/a/body" is
            // counted under "fish/a". A set keeps a page once, however many parts are on it.
            pages[name.substr(0, name.rfind('/'))].insert(atlas["file"].get<std::string>());
        }
    }
    // Four fish with at least one page each can add up to four only if none is split. The two
    // lines below also show that a second page was needed, without which the test would prove
    // nothing.
    EXPECT_EQ(pages["fish/a"].size() + pages["fish/b"].size() + pages["fish/c"].size() + pages["fish/d"].size(), 4u);
    EXPECT_EQ(pages["fish/a"], std::set<std::string>{"atlases/fish.png"});
    EXPECT_EQ(pages["fish/d"], std::set<std::string>{"atlases/fish-1.png"});
}

TEST_F(PackTest, RunsAnArtGeneratorAndPacksWhatItDrawsOnlyWhenItsSourcesChange) {
    // The generator reads its table and draws one sprite and one rig for each row.
    Write("art/shells/shells.csv", "id\n7\n");
    // Shows what the packer expects of a generator: it is called with its source folder and an
    // output folder, and writes below art/ and skeletons/ there. The slice in the loop skips the
    // table's header.
    Write("art/shells/generate.py",
          "import os, sys\n"
          "source, out = sys.argv[1], sys.argv[2]\n"
          "for row in open(os.path.join(source, 'shells.csv')).read().split()[1:]:\n"
          "    os.makedirs(os.path.join(out, 'art', 'shells'), exist_ok=True)\n"
          "    os.makedirs(os.path.join(out, 'skeletons', 'shells'), exist_ok=True)\n"
          "    open(os.path.join(out, 'art', 'shells', row + '.svg'), 'w').write("
          "'<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\"/>')\n"
          "    open(os.path.join(out, 'skeletons', 'shells', row + '.json'), 'w').write('{\"bones\": []}')\n");
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::set<std::string> names;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& entry : catalogue["entries"]) {
        // Joined as kind, name and file, so one lookup checks the three together, as in
        // "Sprite:shells/7@atlases/shells.png".
        names.insert(entry["kind"].get<std::string>() + ":" + entry["name"].get<std::string>() + "@" +
                     entry["file"].get<std::string>());
    }
    EXPECT_THAT(names, Contains("Sprite:shells/7@atlases/shells.png"));
    EXPECT_THAT(names, Contains("Text:skeletons/shells/7@skeletons/shells/7.json"));
    EXPECT_EQ(ReadJson("skeletons/shells/7.json"), nlohmann::json::parse(R"({"bones": []})"));

    EXPECT_THAT(RunPack().redone, IsEmpty());
    // Row 7 gives way to row 8, so the packer has to do more than add the new rig: the one of the
    // row that is gone must leave the output.
    Write("art/shells/shells.csv", "id\n8\n");
    const Pack::Result changed = RunPack();
    EXPECT_THAT(changed.redone, Contains("generated/shells"));
    EXPECT_FALSE(fs::exists(root / "out/skeletons/shells/7.json"));
    EXPECT_TRUE(fs::exists(root / "out/skeletons/shells/8.json"));
    // The modules at the top of art/ are shared by every generator: a change to one draws again.
    Write("art/shapes.py", "SIDES = 6\n");
    EXPECT_THAT(RunPack().redone, Contains("generated/shells"));
    // The run before has taken in the shared module, so with no further change there is nothing
    // left to do.
    EXPECT_THAT(RunPack().redone, IsEmpty());

    // A generator that fails, or a folder that it shares with drawings, is named.
    Write("art/shells/generate.py", "raise SystemExit(3)\n");
    EXPECT_THAT(RunPack().faults, Contains(HasSubstr("art/shells/generate.py: failed with status")));
    // The ui folder already holds button.svg and dot.svg, which are drawn by hand. A generator
    // beside them would leave it unclear which of the two a sprite comes from.
    Write("art/ui/generate.py", "pass\n");
    EXPECT_THAT(RunPack().faults, Contains(HasSubstr("art/ui/ is drawn by its generator")));
}

TEST_F(PackTest, ASpriteThatTablesNameByAWordIsCataloguedUnderThatWordAndOnlyOnce) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6" data-name="ui_gem"/>)";
    // The drawing's data-name takes the place of the name its path would give, so "gems/red" must
    // not appear as well.
    Write("art/gems/red.svg", svg);
    ASSERT_THAT(RunPack().faults, IsEmpty());
    std::set<std::string> names;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& entry : catalogue["entries"]) {
        names.insert(entry["kind"].get<std::string>() + ":" + entry["name"].get<std::string>());
    }
    EXPECT_THAT(names, Contains("Sprite:ui_gem"));
    EXPECT_FALSE(names.contains("Sprite:gems/red"));

    // The same drawing under another file name claims the same word, and the packer must refuse
    // it, as a table asking for "ui_gem" could mean either.
    Write("art/gems/blue.svg", svg);
    EXPECT_THAT(RunPack().faults, Contains(HasSubstr("a second sprite is named \"ui_gem\"")));
}

// An alias is its asset under another name and address, a sprite placed in the atlas as its asset is; what is
// unaddressed is listed for the address table. A name the content uses must be an asset's own.
TEST_F(PackTest, AliasesStandForTheirAssetsUnderNamesOfTheirOwn) {
    // The aliases cover a sprite, a table and a template, since each kind is catalogued in its own
    // way.
    Write("addresses.yaml", "unaddressed: [windows/Dialog]\n"
                            "aliases:\n"
                            "  ui_button_green: ui/button\n"
                            "  FishTable: Fish\n"
                            "  DialogWindow: windows/Dialog\n");
    ASSERT_THAT(RunPack().faults, IsEmpty());
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    EXPECT_EQ(catalogue["unaddressed"], nlohmann::json::array({"windows/Dialog"}));
    std::map<std::string, nlohmann::json> entries;
    for (const auto& entry : catalogue["entries"]) {
        entries[entry["name"].get<std::string>()] = entry;
    }
    for (const auto& [alias, asset] : std::map<std::string, std::string>{
             {"ui_button_green", "ui/button"}, {"FishTable", "Fish"}, {"DialogWindow", "windows/Dialog"}}) {
        ASSERT_TRUE(entries.contains(alias)) << alias;
        EXPECT_EQ(entries[alias]["kind"], entries[asset]["kind"]) << alias;
        // Sharing the file shows that an alias adds no second copy to the pack, while the address
        // below must differ so that each can be asked for by its own.
        EXPECT_EQ(entries[alias]["file"], entries[asset]["file"]) << alias;
        EXPECT_NE(entries[alias]["address"], entries[asset]["address"]) << alias;
    }
    ASSERT_TRUE(Assets::Mount(root / "out"));
    const SpriteRef alias = Assets::Sprite("ui_button_green");
    const SpriteRef asset = Assets::Sprite("ui/button");
    ASSERT_TRUE(alias && asset);
    // Equal texture coordinates mean that both names show the same place in the atlas.
    EXPECT_EQ(alias->uv, asset->uv);
    EXPECT_EQ(alias->border, asset->border);

    // An alias may not take a name in use, stand for something that does not exist, or stand for
    // another alias. In the last case "dot" is valid by itself, but "dot_again" is refused because
    // aliases are not followed in a chain.
    for (const auto& [aliases, fault] : std::vector<std::pair<std::string, std::string>>{
             {"  ui/dot: ui/button\n", "\"ui/dot\" is an asset's own name already"},
             {"  gem: ui/gem\n", "\"gem\" stands for \"ui/gem\", which names no asset"},
             {"  dot: ui/dot\n  dot_again: dot\n", "\"dot_again\" stands for \"dot\", which names no asset"}}) {
        // Replaces the whole file, so the aliases of one case are gone before the next.
        Write("addresses.yaml", "aliases:\n" + aliases);
        EXPECT_THAT(RunPack().faults, Contains(HasSubstr(fault))) << aliases;
    }
    // Templates are checked against the assets' own names: one that names an alias fails.
    Write("addresses.yaml", "aliases:\n  ui_button_green: ui/button\n");
    // The engine finds a sprite under this alias once the pack is mounted, as shown above, yet the
    // same name in a template is a fault.
    Write("templates/windows/Green.yaml", "name: Green\ncomponents:\n  - PackBadge: {sprite: ui_button_green}\n");
    EXPECT_THAT(RunPack().faults, Contains(HasSubstr("no sprite is called \"ui_button_green\"")));
}

} // namespace
} // namespace Velmora
