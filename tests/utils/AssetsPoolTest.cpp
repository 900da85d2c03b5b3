#include "utils/scene/AssetsPool.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

class AssetsPoolTest : public EngineTest {
protected:
    AssetsPoolTest() {
        for (const char* name : {"sea1", "sea2", "sea3", "sea4", "sea5"}) {
            pack.Write(std::string("pictures/BG/") + name + ".jpg", TestPack::Png(4, 4));
        }
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
    }

    /// Whether a background came, after the frame that delivers it.
    bool Load(const std::string& name) {
        bool called = false;
        SpriteRef result;
        pool.LoadGameBgFromStreamingWebRequest(name, [&](SpriteRef sprite) {
            called = true;
            result = sprite;
        });
        EXPECT_TRUE(RunUntil([&] { return called; }, 1)) << name;
        return result != nullptr;
    }

    /// Puts catalogue entries (each followed by a comma) at the head of the pack's list.
    void AddEntries(std::string_view entries) {
        const auto catalogue = Files::Read(pack.Directory() / "catalogue.json");
        ASSERT_TRUE(catalogue);
        std::string text = *catalogue;
        const std::string list = R"("entries": [)";
        text.insert(text.find(list) + list.size(), entries);
        pack.Write("catalogue.json", text);
    }

    TestPack pack;
    AssetsPool& pool = AssetsPool::Instance();
};

// A failed or refused background still calls back, with none, so that a caller counting loads goes on.
TEST_F(AssetsPoolTest, EveryBackgroundRequestCallsBackAndNamesStayInsideTheFolder) {
    EXPECT_TRUE(Load("sea1"));
    EXPECT_FALSE(Load("missing"));
    EXPECT_FALSE(Load("../settings"));
    EXPECT_FALSE(Load("sub/sea1"));
    EXPECT_FALSE(Load("  "));
    EXPECT_EQ(std::ranges::count_if(log.errors,
                                    [](const std::string& line) {
                                        return line.find("error in LoadGameBgFromStreamingWebRequest") != line.npos;
                                    }),
              3);
    for (const std::string_view refused : {"..", "a/../b", "a\\b", "/etc/x", "a//b", "a/.b", ".hidden", "C:x", ""}) {
        EXPECT_FALSE(AssetsPool::IsBackgroundName(refused)) << refused;
    }
    EXPECT_TRUE(AssetsPool::IsBackgroundName("ui_background_01/ui_background_01"));
}

TEST_F(AssetsPoolTest, ThePackagedBackgroundIsOneSpritePerNameAndStaysInsideTheFolder) {
    const SpriteRef first = pool.GetBgSprite("sea1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.GetBgSprite("sea1"), first) << "a theme asked for twice is not faded in again";
    EXPECT_EQ(pool.GetBgSprite("missing"), nullptr);
    EXPECT_EQ(pool.GetBgSprite("../BG/sea1"), nullptr);
}

TEST_F(AssetsPoolTest, TheBackgroundCacheEmptiesPastItsSizeAtMostOnceASecond) {
    pool.SetMaxGameBgAtlasCountInPool(false);
    EXPECT_EQ(pool.MaxGameBgAtlasCountInPool(), 3);
    for (const char* name : {"sea1", "sea2", "sea3", "sea4"}) {
        ASSERT_TRUE(Load(name));
    }
    // Less than a second since the pool was made: all five stay.
    ASSERT_TRUE(Load("sea5"));
    EXPECT_EQ(pool.CachedBackgroundCount(), 5u);
    RunSeconds(1.1f);
    ASSERT_TRUE(Load("sea1"));
    EXPECT_EQ(pool.CachedBackgroundCount(), 5u) << "a cached one is not loaded again";
    pool.CleanResources();
    EXPECT_EQ(pool.CachedBackgroundCount(), 0u);
}

// The file loader answers before it returns, and unlike the request it calls back with none on every failure.
TEST_F(AssetsPoolTest, TheFileLoaderAnswersAtOnceAndCallsBackOnEveryFailure) {
    for (const auto& [name, found] : std::vector<std::pair<std::string, bool>>{
             {"sea1", true}, {"missing", false}, {"../settings", false}, {" ", false}}) {
        bool called = false;
        SpriteRef result;
        pool.LoadGameBgFromStreaming(name, [&](SpriteRef sprite) {
            called = true;
            result = sprite;
        });
        EXPECT_TRUE(called) << name;
        EXPECT_EQ(result != nullptr, found) << name;
    }
    EXPECT_EQ(std::ranges::count_if(log.errors,
                                    [](const std::string& line) {
                                        return line.find("error in LoadGameBgFromStreaming newSpriteBg is null") !=
                                               line.npos;
                                    }),
              2);
    SpriteRef again;
    pool.LoadGameBgFromStreaming("sea1", [&](SpriteRef sprite) { again = sprite; });
    EXPECT_EQ(pool.CachedBackgroundCount(), 1u);
    EXPECT_NE(again, nullptr);
}

// The clip comes from the template's sound player without the template's hooks running or its tree staying behind.
TEST_F(AssetsPoolTest, TheAudioOfATemplateIsItsSoundPlayersClip) {
    AddEntries(R"({"address": "00000000000000000000000000000d01", "name": "Chime", "kind": "Template",
                   "file": "templates/Chime.json"},
                  {"address": "00000000000000000000000000000d02", "name": "Mute", "kind": "Template",
                   "file": "templates/Mute.json"},)");
    pack.Write("templates/Chime.json",
               R"({"name": "Chime", "components": [{"class": "AudioSource", "fields": {"clip": "Pop"}}]})");
    pack.Write("templates/Mute.json", R"({"name": "Mute"})");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));

    const std::shared_ptr<AudioClip> clip = pool.GetAudio("Chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_EQ(pool.GetAudio("Mute"), nullptr);
    EXPECT_EQ(pool.GetAudio("Nowhere"), nullptr);
    RunFrames(1);
    EXPECT_EQ(Scene::Get().Find("Chime"), nullptr);
}

// A physics material is read from its text, a field left out keeping its default; a broken one is none, and only a
// pooled one is the same object the next time.
TEST_F(AssetsPoolTest, APhysicsMaterialIsReadFromItsTextAndPooledWhenAsked) {
    AddEntries(R"({"address": "00000000000000000000000000000e01", "name": "physics/Ball", "kind": "Text",
                   "file": "physics/Ball.json"},
                  {"address": "00000000000000000000000000000e02", "name": "physics/Broken", "kind": "Text",
                   "file": "physics/Broken.json"},)");
    pack.Write("physics/Ball.json", R"({"bounciness": 0.8})");
    pack.Write("physics/Broken.json", R"({"friction": "sticky"})");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));

    const auto ball = pool.GetPhysicsMaterial2D("physics/Ball", false);
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->bounciness, 0.8f);
    EXPECT_FLOAT_EQ(ball->friction, PhysicsMaterial2D{}.friction);
    EXPECT_NE(pool.GetPhysicsMaterial2D("physics/Ball", true), ball);
    const auto pooled = pool.GetPhysicsMaterial2D("physics/Ball", false);
    EXPECT_EQ(pool.GetPhysicsMaterial2D("physics/Ball", true), pooled);
    EXPECT_EQ(pool.GetPhysicsMaterial2D("physics/Broken", true), nullptr);
    EXPECT_EQ(pool.GetPhysicsMaterial2D("physics/Nowhere", true), nullptr);
}

} // namespace
} // namespace Velmora
