/*
 * Mounts a small content pack from a temporary folder and checks how assets are found, loaded,
 * cached and released. The fixture mounts the pack before each test and clears the log, so counts
 * of errors cover the test's own calls only. Direct calls answer at once, while the Load functions
 * queue a callback for a later frame. Some tests write their own catalogue into the pack and mount
 * it again. The last test uses no fixture, as it needs an engine without a pack.
 */
#include <chrono>
#include <thread>

#include "engine/assets/AssetCodecs.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AssetsTest : public EngineTest {
protected:
    // The pack is a member, so it exists before this body runs and can be mounted here. A
    // constructor cannot use ASSERT_TRUE, which returns from the function, hence EXPECT_TRUE.
    AssetsTest() {
        // SDL's dummy driver plays to no device, so sounds can be loaded on a machine without
        // audio. It has to be set before SDL opens its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
        log.Clear();
    }

    TestPack pack;
};

// Stands for a component that owns a load; its callback writes into this list.
class Listener : public Component {
public:
    std::vector<SpriteRef> sprites;
};
VELMORA_COMPONENT(Listener);

TEST_F(AssetsTest, EntriesAreFoundByNameOrAddressWithinTheirKind) {
    ASSERT_NE(Assets::Find("Shop/Coin", AssetKind::Sprite), nullptr);
    // Name and address lead to the same entry object, so the pointers can be compared.
    EXPECT_EQ(Assets::Find(TestPack::kCoinAddress, AssetKind::Sprite), Assets::Find("Shop/Coin", AssetKind::Sprite));
    // The same name is also a sprite's; the kind decides which entry is meant.
    EXPECT_EQ(Assets::Find("Shop/Coin", AssetKind::Text)->file, "texts/coin.txt");
    // Names are case-sensitive.
    EXPECT_EQ(Assets::Find("shop/coin", AssetKind::Sprite), nullptr);
    EXPECT_EQ(Assets::Find("Reward", AssetKind::Sprite), nullptr);
    EXPECT_THAT(Assets::All(AssetKind::Sprite), SizeIs(3));
    EXPECT_EQ(Assets::FilePath(*Assets::Find("Reward", AssetKind::Table)), pack.Directory() / "tables/Reward.csv");

    EXPECT_EQ(Assets::Text("Shop/Coin"), "A coin");
    // Text also reads tables and returns the raw file, header line and line breaks included.
    EXPECT_EQ(Assets::Text("Reward"), "id,count\n1,5\n");
    EXPECT_EQ(Assets::Text("Nothing"), std::nullopt);
    // Exactly one error is expected, so the failed Find calls above must have logged nothing; only
    // Text reports a missing name.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"Nothing\"")));
}

TEST_F(AssetsTest, SpritesAreCutFromTheirAtlasAndCached) {
    EXPECT_FALSE(Assets::IsCached("Shop/Coin", AssetKind::Sprite));
    const SpriteRef coin = Assets::Sprite("Shop/Coin");
    const SpriteRef panel = Assets::Sprite("00000000000000000000000000000c02");
    ASSERT_TRUE(coin && panel);
    // The sprite was loaded by name and is found here by address, so the cache goes by entry and
    // not by the text used to ask.
    EXPECT_TRUE(Assets::IsCached(TestPack::kCoinAddress, AssetKind::Sprite));
    EXPECT_EQ(Assets::Sprite("Shop/Coin"), coin);
    // Sprites of one atlas share its texture, which is loaded once.
    EXPECT_EQ(coin->texture, panel->texture);

    EXPECT_EQ(coin->name, "Shop/Coin");
    EXPECT_EQ(coin->uv, (Rect{{0, 0}, {0.5f, 1}}));
    // The size is not just the uv times the atlas: a width of 16 over half the atlas would make it
    // 32 wide, while the panel's 32 over half would make it 64. Each sprite carries its own size.
    EXPECT_EQ(coin->size, Vec2(16, 16));
    EXPECT_EQ(coin->pivot, Vec2(0.5f));
    EXPECT_FALSE(coin->HasBorder());
    EXPECT_EQ(panel->uv, (Rect{{0.5f, 0.25f}, {1, 1}}));
    EXPECT_EQ(panel->size, Vec2(32, 24));
    EXPECT_EQ(panel->border, Vec4(4, 3, 4, 3));
    EXPECT_EQ(panel->pivot, Vec2(0, 1));

    // One entry whose atlas lacks it, and one the catalogue's reader refused.
    EXPECT_EQ(Assets::Sprite("Shop/Lost"), nullptr);
    EXPECT_EQ(Assets::Sprite("Odd"), nullptr);
    EXPECT_THAT(log.errors, SizeIs(2));
}

TEST_F(AssetsTest, LoadsCallBackOnceOnALaterFrame) {
    std::vector<std::string> calls;
    const auto record = [&calls](std::string what) {
        // The text is captured by copy because the parameter is gone when the callback runs. The
        // generic parameter lets one recorder take sprites, texts, sounds and nodes, as each can
        // be tested for being there.
        return [&calls, what](const auto& value) { calls.push_back(what + (value ? " loaded" : " missing")); };
    };
    // Cached already, and still not answered before a frame has passed.
    Assets::Sprite("Shop/Coin");
    Assets::LoadSprite("Shop/Coin", record("coin"));
    Assets::LoadSprite("Nothing", record("nothing"));
    Assets::LoadText("Reward", record("reward"));
    Assets::LoadAudio("Broken", record("broken"));
    Assets::InstantiateLater("NoTemplate", nullptr, record("template"));
    EXPECT_THAT(calls, IsEmpty());

    RunFrames();
    // Callbacks come in the order of the requests, and failed loads answer too, with an empty
    // value, so a caller waiting for an answer is not left hanging.
    EXPECT_THAT(calls,
                ElementsAre("coin loaded", "nothing missing", "reward loaded", "broken missing", "template missing"));
    RunFrames(3);
    // More frames add no calls: each request is answered once.
    EXPECT_THAT(calls, SizeIs(5));
    EXPECT_THAT(log.errors, SizeIs(3));
}

TEST_F(AssetsTest, ALoadAskedForInsideAnotherWaitsAFrameAndADeadOwnerHearsNothing) {
    std::vector<std::string> calls;
    Assets::LoadSprite("Shop/Coin", [&](const SpriteRef&) {
        calls.push_back("outer");
        // Requests made while the callbacks run go to the next frame. Otherwise a callback that
        // keeps asking could hold one frame for ever.
        Assets::LoadSprite("Shop/Panel", [&](const SpriteRef&) { calls.push_back("inner"); });
    });
    Node* node = Node::Create("Icon");
    Listener* listener = node->AddComponent<Listener>();
    // The callback writes through a plain pointer to the listener. Passing the listener as owner
    // ties the request to its life, so the node can be destroyed before the answer is due.
    Assets::LoadSprite("Shop/Coin",
                       {listener, [listener](const SpriteRef& sprite) { listener->sprites.push_back(sprite); }});
    node->Destroy();

    RunFrames();
    EXPECT_THAT(calls, ElementsAre("outer"));
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("outer", "inner"));
}

TEST_F(AssetsTest, PicturesStayInsideTheirFolder) {
    const std::shared_ptr<Texture> reef = Assets::Picture("BG/reef.png");
    ASSERT_NE(reef, nullptr);
    EXPECT_EQ(reef->Size(), Vec2(8, 4));
    // The path is normalised before the cache is asked, so another spelling of it gives the same
    // texture.
    EXPECT_EQ(Assets::Picture("BG/./reef.png"), reef);
    EXPECT_EQ(Assets::Picture("00000000000000000000000000000c08"), reef);
    EXPECT_TRUE(Assets::IsCached("BG/reef.png", AssetKind::Picture));

    for (const char* outside : {"../catalogue.json", "BG/../../catalogue.json", "/etc/hostname", "", "BG\\..\\x"}) {
        // Cleared on each round so that every path must produce its own single error.
        log.Clear();
        EXPECT_EQ(Assets::Picture(outside), nullptr) << outside;
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("leaves"))) << outside;
    }
    log.Clear();
    // This path stays inside the folder and is merely missing, which gives null and one error as
    // well.
    EXPECT_EQ(Assets::Picture("BG/none.jpg"), nullptr);
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST_F(AssetsTest, AMaterialHasItsShaderBlendAndProperties) {
    const MaterialRef glow = Assets::Material("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Shader(), "UI/Additive");
    EXPECT_EQ(glow->Blend(), BlendMode::Additive);
    EXPECT_EQ(glow->GetFloat("_Width"), 0.25f);
    EXPECT_EQ(glow->GetVector("_Offset"), Vec4(1, 2, 3, 4));
    EXPECT_NEAR(glow->GetColor("_TintColor").a, 0.5f, 0.01f);
    // Texture properties are resolved through the same cache as Picture, so both give the same
    // object.
    EXPECT_EQ(glow->GetTexture("_Mask"), Assets::Picture("BG/reef.png"));
    EXPECT_EQ(Assets::Material("Glow"), glow);
}

// The fields hold loaded assets, while the JSON holds only their names; reading looks each name up
// by the field's type.
struct Decorated {
    SpriteRef icon;
    MaterialRef material;
    std::shared_ptr<AudioClip> sound;
    VELMORA_FIELDS(icon, material, sound)
};

TEST_F(AssetsTest, FieldsNameTheirAssets) {
    const auto decorated = FromJsonText<Decorated>(R"({"icon": "Shop/Coin", "material": "Glow", "sound": "Pop"})");
    EXPECT_EQ(decorated.icon, Assets::Sprite("Shop/Coin"));
    EXPECT_EQ(decorated.material, Assets::Material("Glow"));
    ASSERT_NE(decorated.sound, nullptr);
    EXPECT_NEAR(decorated.sound->Length(), 0.5f, 0.01f);
    // Writing turns each asset back into the name it was loaded by, in the order of the field
    // list.
    EXPECT_EQ(ToJsonText(decorated), R"({"icon":"Shop/Coin","material":"Glow","sound":"Pop"})");

    EXPECT_EQ(FromJsonText<Decorated>(R"({"icon": ""})").icon, nullptr);
    EXPECT_EQ(FromJsonText<Decorated>(R"({"icon": "Shop/Nothing"})").icon, nullptr);
    // A sound field looks among sounds only, so a sprite's name finds nothing. An unknown name
    // leaves the field null and logs an error; it does not throw.
    EXPECT_EQ(FromJsonText<Decorated>(R"({"sound": "Shop/Coin"})").sound, nullptr);
    EXPECT_THAT(log.errors, SizeIs(2));
}

TEST_F(AssetsTest, AtlasesDecodedAheadAreTakenOverAndDecodedAfreshOnceLetGo) {
    // A template that names another, whose rig's parts name the sprite; the atlas is then replaced by one twice as
    // tall, so that what was decoded ahead can be told from what is read now.
    pack.Write("catalogue.json", R"({"entries": [
        {"address": "00000000000000000000000000000d01", "name": "Shop/Coin", "kind": "Sprite", "file": "atlas0.png"},
        {"address": "00000000000000000000000000000d02", "name": "Shop", "kind": "Template", "file": "shop.json"},
        {"address": "00000000000000000000000000000d03", "name": "Till", "kind": "Template", "file": "till.json"},
        {"address": "00000000000000000000000000000d04", "name": "rigs/till", "kind": "Text", "file": "till_rig.json"}],
        "atlases": [{"file": "atlas0.png", "sprites": [{"name": "Shop/Coin", "x": 0, "y": 0, "w": 32, "h": 32}]}]})");
    pack.Write("shop.json", R"({"name": "Shop", "children": [{"name": "Slot", "fields": {"item": "Till"}}]})");
    pack.Write("till.json", R"({"name": "Till", "components": [{"class": "Rig", "fields": {"rig": "rigs/till"}}]})");
    pack.Write("till_rig.json", R"({"parts": [{"attachment": "00000000000000000000000000000d01"}]})");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    // The unknown key comes first to show that it is skipped without an error and does not stop
    // the next one. From Shop the search goes to Till, then to its rig text, then by address to
    // the sprite and its atlas.
    const std::string_view keys[] = {"Nothing", "Shop"};
    Assets::DecodeAhead(keys);
    // Gives the decoding thread time to read the old file before it is replaced below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pack.Write("atlas0.png", TestPack::Png(64, 64));

    SpriteRef coin = Assets::Sprite("Shop/Coin");
    ASSERT_TRUE(coin);
    // The file is 64 high by now, so a height of 32 proves that the image decoded ahead was used.
    EXPECT_EQ(coin->texture->Size(), Vec2(64, 32));
    EXPECT_EQ(coin->uv, (Rect{{0, 0}, {0.5f, 1}}));
    // The atlas counts as used while a sprite reference is held, so this one must go before
    // anything can be released.
    coin.reset();
    EXPECT_EQ(Assets::ReleaseUnusedAtlases("atlas"), 1);
    // The image decoded ahead was handed over and not kept, so this load reads the file again and
    // sees the new height.
    EXPECT_EQ(Assets::Sprite("Shop/Coin")->texture->Size(), Vec2(64, 64));

    // Asked for at once, while the thread may still be at it, the atlas is waited for, whole.
    pack.Write("atlas0.png", TestPack::Png(126, 126));
    // Mounting again drops what was loaded before; otherwise the 64 by 64 atlas would still be
    // served.
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    Assets::DecodeAhead(keys);
    coin = Assets::Sprite("Shop/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->texture->Size(), Vec2(126, 126));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AssetsTest, ALargeSpriteNotesTheRowsSolidAcrossItWithTheRowsRepeatedAroundIt) {
    // Two scenery layers side by side, clear above row 140 and solid below it, with the row under each sprite solid
    // too, as the packer repeats a sprite's edges; the second one's left column is soft all the way down.
    Image atlas(600, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            const bool solid = y >= 140 && y <= 280;
            // Column 310 is the first column of the second sprite. Its alpha of 200 is enough to
            // keep every row of that sprite from being solid.
            const std::uint8_t pixel[4] = {40, 120, 90, static_cast<std::uint8_t>(!solid ? 0 : x == 310 ? 200 : 255)};
            std::copy_n(pixel, 4, atlas.Pixel(x, y));
        }
    }
    ASSERT_TRUE(atlas.SavePng(pack.Directory() / "scenery.png"));
    pack.Write("catalogue.json", R"({"entries": [
        {"address": "00000000000000000000000000000e01", "name": "Sea/Ground", "kind": "Sprite", "file": "scenery.png"},
        {"address": "00000000000000000000000000000e02", "name": "Sea/Reef", "kind": "Sprite", "file": "scenery.png"}],
        "atlases": [{"file": "scenery.png", "sprites": [
            {"name": "Sea/Ground", "x": 10, "y": 20, "w": 280, "h": 260},
            {"name": "Sea/Reef", "x": 310, "y": 20, "w": 280, "h": 260}]}]})");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    const SpriteRef ground = Assets::Sprite("Sea/Ground");
    const SpriteRef reef = Assets::Sprite("Sea/Reef");
    ASSERT_TRUE(ground && reef);
    ASSERT_EQ(ground->texture->Height(), 300);
    const std::optional<Rect> rows = ground->texture->OpaqueRows(ground->uv);
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(rows->min.y, 140 / 300.0f);
    // The sprite covers rows 20 to 279, and row 280 below it is solid too, so the range ends at
    // 281, one past the last solid row.
    EXPECT_FLOAT_EQ(rows->max.y, 281 / 300.0f);
    // The sprite's clear rows, 20 to 139, are part of its uv, so as a whole it is not opaque.
    EXPECT_FALSE(ground->texture->IsOpaque(ground->uv));
    // 0.5 to 0.9 is rows 150 to 270, well inside the solid range of 140 to 281.
    EXPECT_TRUE(ground->texture->IsOpaque({{ground->uv.min.x, 0.5f}, {ground->uv.max.x, 0.9f}}));
    EXPECT_FALSE(reef->texture->OpaqueRows(reef->uv));
}

TEST(AssetsMountTest, AMissingPackIsReportedOnce) {
    // Declared before the engine, the capture sees the engine's messages from the start and
    // outlives it.
    const LogCapture log;
    const Engine engine(1);
    const Files::TemporaryDirectory empty;
    EXPECT_FALSE(Assets::Mount(empty.Path()));
    EXPECT_FALSE(Assets::IsMounted());
    EXPECT_EQ(Assets::Sprite("Shop/Coin"), nullptr);
    EXPECT_EQ(Assets::Text("Reward"), std::nullopt);
    EXPECT_EQ(Assets::Picture("BG/reef.png"), nullptr);
    EXPECT_EQ(Assets::Instantiate("Window"), nullptr);
    // The failed mount is the one error. The four requests after it return nothing and stay
    // silent, so a missing pack does not flood the log.
    ASSERT_THAT(log.errors, SizeIs(1));
    EXPECT_THAT(log.errors[0], HasSubstr("no content pack"));

    Files::Replace(empty.Path() / "catalogue.json", R"({"entries": [{"name": "x"}]})");
    // The catalogue exists now, but its entry has only a name, so the mount fails again with an
    // error of its own.
    EXPECT_FALSE(Assets::Mount(empty.Path()));
    EXPECT_THAT(log.errors, SizeIs(2));
}

} // namespace
} // namespace Velmora
