#include "data/config/SoundConfigManager.h"

#include "data/config/ConfigManager.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

// Every sound of the table has its clip in the pack, and the members kept out of it stay silent.
TEST_F(EngineTest, SoundConfigNamesEveryShippedClip) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    SoundConfigManager& sounds = SoundConfigManager::Instance();
    sounds.Init();
    int shipped = 0;
    for (const SoundConfigEnum type : EnumValues<SoundConfigEnum>()) {
        const std::string name = sounds.GetSoundName(type);
        if (!name.empty()) {
            ++shipped;
            EXPECT_EQ(name, EnumName(type));
            EXPECT_NE(Assets::Find(name, AssetKind::Audio), nullptr) << name;
        }
    }
    EXPECT_EQ(shipped, 95);
    EXPECT_EQ(sounds.GetSoundName(SoundConfigEnum::au_none), "");
    EXPECT_EQ(sounds.GetSoundName(SoundConfigEnum::bgm_minimerge), "");
    EXPECT_EQ(sounds.GetSoundName(SoundConfigEnum::au_game_Collect15), "au_game_Collect15");
    sounds.PlayAudio(SoundConfigEnum::au_common_click);
    RunFrames(3);
    // A machine without a sound device says so; nothing else goes wrong.
    for (const std::string& error : log.errors) {
        EXPECT_THAT(error, testing::HasSubstr("no sound device"));
    }
}

} // namespace
} // namespace Velmora
