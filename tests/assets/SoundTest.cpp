/*
 * Plays the shipped clips through two families of managers. In the first, one-shot sounds, long
 * sounds and music take players that arrive on later frames, so the tests wait before looking at
 * them; in the framework's, everything is done when the call returns. The managers are singletons,
 * and the default pack must be mounted before they are initialised. Volumes are checked after
 * timed runs of frames, with tolerances for the frame that overshoots.
 */
#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "assets/sound/AABGMusicMgr.h"
#include "assets/sound/AASoundItem.h"
#include "assets/sound/AASoundMgr.h"
#include "assets/sound/SoundMgr.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::SizeIs;

/// The shipped player template and clips.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        AASoundMgr::Instance().Init();
    }

    AASoundMgr& sounds = AASoundMgr::Instance();
};

TEST_F(SoundTest, OneShotsPlayByNameAndReuseIdlePlayers) {
    sounds.PlayAudio("au_common_click");
    sounds.PlayAudio("au_game_flip");
    // Players come asynchronously, so the list fills only after some frames.
    ASSERT_TRUE(RunUntil([&] { return sounds.SoundItems().size() == 2; }));
    for (AASoundItem* item : sounds.SoundItems()) {
        EXPECT_TRUE(item->IsPlaying());
        EXPECT_EQ(item->GetNode().Parent(), sounds.SoundRoot());
    }
    EXPECT_GT(sounds.GetAudioPlayLastTime("au_common_click"), 0);

    // Once they have ended and let go of their clips, the next sound takes the first of them.
    RunSeconds(1);
    AASoundItem* first = sounds.SoundItems().front();
    EXPECT_FALSE(first->HasClip());
    sounds.PlayAudio("au_game_hint");
    // The reused player moves from the front of the list to the back while the size stays 2, which
    // shows that no third player was made.
    ASSERT_TRUE(RunUntil([&] { return sounds.SoundItems().size() == 2 && sounds.SoundItems().back() == first; }));
    EXPECT_TRUE(first->IsPlaying());

    sounds.SetMute(true);
    // A muted play is dropped, not played silently: its last play time stays 0, the value for a
    // sound that has not played.
    sounds.PlayAudio("au_game_undo");
    RunFrames(5);
    EXPECT_EQ(sounds.GetAudioPlayLastTime("au_game_undo"), 0);
}

// A name that no clip has is logged, and its player goes back to the pool instead of being lost.
TEST_F(SoundTest, ASoundWithoutAClipGivesItsPlayerBack) {
    sounds.PlayAudio("au_none");
    ASSERT_TRUE(RunUntil([] { return !AASceneObjectPool::Parked(AAConst::GetUIAddress("AASoundItem")).empty(); }));
    EXPECT_THAT(sounds.SoundItems(), SizeIs(0));
    EXPECT_TRUE(log.Contains("error in GetObjectByKey, keyName is not is dynamic folder or it's empty. au_none"));
}

// A new play cancels the release of the player's earlier play, so the new sound is not cut short.
TEST_F(SoundTest, ANewPlayCancelsTheEarlierRelease) {
    sounds.PlayAudio("au_common_click");
    ASSERT_TRUE(RunUntil([&] { return sounds.SoundItems().size() == 1; }));
    AASoundItem* item = sounds.SoundItems().front();
    const float length = item->Source()->Length();
    // The two runs add up to 1.2 lengths since the first play, so a release still pending from it
    // would have fired by then. The second play is only 0.6 through and must still hold its clip.
    RunSeconds(length * 0.6f);
    item->Stop();
    bool loaded = false;
    item->LoadSound("au_common_click", [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    item->Play();
    RunSeconds(length * 0.6f);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_TRUE(item->HasClip());
}

TEST_F(SoundTest, LongSoundsHaveOnePlayerEachAndAStopCancelsAStartUnderWay) {
    sounds.PlayLongAudio("au_fishing_long", true);
    sounds.PlayLongAudio("au_fishing_long", true);
    // No frame has run, so the player is still on its way when the stop arrives. The stop has to
    // be remembered, or the sound would start once loading ends.
    sounds.StopLongAudio("au_fishing_long", false);
    RunSeconds(0.5f);
    AASoundItem* item = sounds.LongAudioItem("au_fishing_long");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsPlaying());

    sounds.PlayLongAudio("au_fishing_long", true);
    ASSERT_TRUE(RunUntil([&] { return item->IsPlaying(); }));
    EXPECT_EQ(sounds.LongAudioItem("au_fishing_long"), item);
    sounds.StopLongAudio("au_fishing_long", true);
    // The fade takes about 0.5 s: half volume after 0.25 s, silence by 0.55 s.
    RunSeconds(0.25f);
    EXPECT_NEAR(item->Volume(), 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(item->Volume(), 0);
    EXPECT_TRUE(item->IsPlaying()) << "a looping sound stays on, silent";
}

class MusicTest : public SoundTest {
protected:
    MusicTest() {
        music.Init();
        // Volume() dereferences the player, so the fixture waits until it exists.
        EXPECT_TRUE(RunUntil([&] { return music.Player() != nullptr; }));
    }

    float Volume() const { return music.Player()->Volume(); }

    AABGMusicMgr& music = AABGMusicMgr::Instance();
};

// A, then B half a second later: A falls from 0.5 to silence in 0.5 s, then B rises to full in 1 s.
TEST_F(MusicTest, CrossFadesFromWhereTheFadeInStood) {
    music.Play("au_fishing_long");
    RunSeconds(0.5f);
    EXPECT_NEAR(music.SoundCoefficient(), 0.5f, 0.02f);
    music.Play("au_loading");
    EXPECT_EQ(music.State(), AABGMusicState::Change);
    RunSeconds(0.25f);
    EXPECT_NEAR(Volume(), 0.25f, 0.03f);
    // By now 0.52 s have passed since the change, just over the fall of 0.5 s, so the new track is
    // current and its rise has begun.
    RunSeconds(0.27f);
    EXPECT_EQ(music.State(), AABGMusicState::Play);
    EXPECT_EQ(music.CurrentName(), "au_loading");
    RunSeconds(0.5f);
    EXPECT_NEAR(Volume(), 0.5f, 0.04f);
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(Volume(), 1);
    EXPECT_TRUE(music.Player()->IsPlaying());
}

TEST_F(MusicTest, DucksToHalfAndBack) {
    // The fade-in takes 1 s, so 1.2 s brings the volume to full before ducking. It then falls to
    // half in 0.4 s, passing 0.75 at 0.2 s, and climbs back in another 0.4 s without a further
    // call.
    music.Play("au_fishing_long");
    RunSeconds(1.2f);
    ASSERT_FLOAT_EQ(Volume(), 1);
    music.SetTempSoundCoefficient();
    RunSeconds(0.2f);
    EXPECT_NEAR(Volume(), 0.75f, 0.03f);
    RunSeconds(0.22f);
    EXPECT_NEAR(Volume(), 0.5f, 0.03f);
    RunSeconds(0.4f);
    EXPECT_NEAR(Volume(), 1, 0.03f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(music.TempSoundCoefficient(), 1);
}

// The framework's manager does it all within the call, and destroys the players it releases.
TEST_F(SoundTest, TheFrameworkManagerPlaysWithinTheCall) {
    SoundMgr& framework = SoundMgr::Instance();
    framework.PlayAudio("au_common_click");
    ASSERT_EQ(framework.SoundItems().size(), 1u);
    EXPECT_TRUE(framework.SoundItems().front()->IsPlaying());
    EXPECT_GT(framework.GetAudioPlayLastTime("au_common_click"), 0);
    auto* player = dynamic_cast<SoundItem*>(framework.SoundItems().front());
    ASSERT_NE(player, nullptr) << "the framework plays on players of its own";
    EXPECT_FALSE(player->LoadSound("au_none"));
    EXPECT_TRUE(player->IsPlaying()) << "a path the cache lacks leaves the clip it had";

    // A name without a clip gives its player up at once.
    framework.PlayAudio("au_none");
    EXPECT_EQ(framework.SoundItems().size(), 1u);

    for (int i = 0; i < 30; ++i) {
        framework.PlayAudio("au_game_flip");
    }
    // A handle, not a raw pointer, because the player is destroyed below; after the release and a
    // frame, Get() returns null.
    const Handle<AASoundItem> first = framework.SoundItems().front();
    RunSeconds(1);
    framework.AutoReleaseSoundItem();
    EXPECT_TRUE(framework.SoundItems().empty());
    RunFrames();
    EXPECT_EQ(first.Get(), nullptr);

    BGMusicMgr& music = BGMusicMgr::Instance();
    music.Init();
    ASSERT_NE(music.Player(), nullptr);
    music.SetMute(true);
    music.Play("au_fishing_long");
    EXPECT_TRUE(music.Player()->IsPlaying()) << "the framework's music has no mute";
}

} // namespace
} // namespace Velmora
