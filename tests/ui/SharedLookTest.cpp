/*
 * Builds the shared templates from the packed content and checks that their sprites, borders and
 * fonts resolve, then that the language texts, sounds and font are in the pack. The fixture mounts
 * the pack and makes a canvas, under which the templates are instantiated one after another and
 * stay until the end of the test. Problems that components only log are caught by the final look
 * at the log.
 */
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::IsEmpty;

/// The content that the build packs beside the tests: every shared piece stands up from it, with its art.
class SharedLookTest : public EngineTest {
protected:
    SharedLookTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    Node* canvas = nullptr;
};

TEST_F(SharedLookTest, EveryTemplateBuildsWithItsSpritesAndFonts) {
    const std::vector<const AssetEntry*> templates = Assets::All(AssetKind::Template);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(templates.empty());
    for (const AssetEntry* entry : templates) {
        // The shared pieces stand up alone; the windows need the game's singletons around them.
        if (!entry->name.starts_with("shared/")) {
            continue;
        }
        Node* built = Assets::Instantiate(entry->name, canvas);
        ASSERT_NE(built, nullptr) << entry->name;
        // Inactive nodes are searched too, since a piece hidden at first would otherwise keep a
        // lost sprite unnoticed.
        for (const SpriteImage* image : built->GetComponentsInChildren<SpriteImage>(Search::IncludeInactive)) {
            EXPECT_NE(image->sprite, nullptr) << entry->name << " > " << image->GetNode().Path();
            if (image->type == ImageType::Sliced && image->sprite) {
                // Slicing keeps the border unstretched, so a sliced image needs a sprite that has
                // one.
                EXPECT_TRUE(image->sprite->HasBorder()) << image->sprite->name;
            }
        }
        for (const Label* label : built->GetComponentsInChildren<Label>(Search::IncludeInactive)) {
            EXPECT_EQ(label->font, "Quicksand Bold") << entry->name << " > " << label->GetNode().Path();
        }
    }
    // Thirty frames let the built pieces update and draw together before the log is read.
    RunFrames(30);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SharedLookTest, EveryTextHasTheEightLanguagesAndTheSoundsAreThere) {
    for (const std::string_view language : {"en", "de", "fr", "es", "it", "pt", "jp", "kr"}) {
        const std::optional<std::string> texts = Assets::Text("texts/" + std::string(language));
        ASSERT_TRUE(texts) << language;
        // One known key stands for the whole file: it shows that the text parses and holds
        // entries.
        EXPECT_NE(JsonDocument::Parse(*texts).Reader().Member("Common.Collect"), std::nullopt) << language;
    }
    EXPECT_GE(Assets::All(AssetKind::Audio).size(), 10u);
    ASSERT_NE(Assets::Find("Quicksand Bold", AssetKind::Font), nullptr);
}

} // namespace
} // namespace Velmora
