/*
 * Plays generated sounds through SDL's silent driver and measures playback by counted frames, so
 * no sound hardware is needed. Sources, one-shots and music are started, the engine is stepped,
 * and times and states are compared with the frames run at 60 a second. The driver is picked
 * through an environment variable that must be set before an engine opens its device. The last
 * test runs its own engine on a driver that does not exist.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// A device chosen before the run begins: SDL's silent one, or one that does not exist.
class AudioTest : public EngineTest {
protected:
    // Runs once, ahead of the suite's first fixture, so the variable is already in place when an
    // engine starts. The final 1 replaces any value inherited from the shell.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::shared_ptr<AudioClip> halfSecond = AudioClip::FromBytes(TestPack::Wav(0.5f), "Pop");
};

TEST_F(AudioTest, ASourceKeepsItsTimeAndPausedIsNotPlaying) {
    ASSERT_NE(halfSecond, nullptr);
    EXPECT_NEAR(halfSecond->Length(), 0.5f, 0.001f);
    AudioSource* source = Node::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = halfSecond;
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Length(), halfSecond->Length());

    source->Play();
    // Twelve frames at 1/60 s are 0.2 s, well inside the half-second clip.
    RunFrames(12);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 0.001f);

    source->Pause();
    // The application's pause and its end leave the source's own pause as it was.
    engine->ReportPause(true);
    engine->ReportPause(false);
    // A full second passes, twice the clip's length, so a source that had been woken by the
    // application's resume would have finished.
    RunFrames(60);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.2f, 0.001f);

    source->Resume();
    // 12 + 17 = 29 frames make 0.483 s, just short of the end; two more make 0.517 s, past it. A
    // source that ends by itself goes back to time 0.
    RunFrames(17);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, ALoopGoesRoundAndDeactivationStopsIt) {
    Node* node = Node::Create("Speaker");
    AudioSource* source = node->AddComponent<AudioSource>();
    source->clip = halfSecond;
    source->loop = true;
    source->playOnEnable = true;
    // playOnEnable was set after the node was already active, so it takes a switch off and on to
    // make it act.
    node->SetActive(false);
    node->SetActive(true);
    // 42 frames are 0.7 s, which is one full round of 0.5 s and 0.2 s into the next.
    RunFrames(42);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 0.001f);

    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Many at once: more than the voices there are, which play on in their own time.
    for (int index = 0; index < 80; ++index) {
        AudioSource* each = Node::Create("Crowd")->AddComponent<AudioSource>();
        each->clip = halfSecond;
        each->volume = 0.5f;
        each->Play();
        Audio::PlayOneShot(halfSecond);
    }
    RunFrames();
    // 160 sounds were asked for within a single frame. Running short of voices must not log an
    // error.
    EXPECT_GE(Audio::VoiceCount(), 32);
    EXPECT_THAT(log.errors, SizeIs(0));
}

TEST_F(AudioTest, MusicFadesFromOneClipToAnother) {
    const std::shared_ptr<AudioClip> theme = AudioClip::FromBytes(TestPack::Wav(2), "Theme");
    Audio::PlayMusic(halfSecond, 0.1f, false);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // Without looping, a half-second clip is over well before the second has passed.
    RunSeconds(1);
    EXPECT_FALSE(Audio::IsMusicPlaying());

    Audio::PlayMusic(theme, 0.2f);
    Audio::PlayMusic(halfSecond, 0.2f);
    // Asking again for the clip already fading in must leave it as the current music.
    Audio::PlayMusic(halfSecond, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Audio::Music(), halfSecond);
    Audio::SetVolume(0.5f);
    Audio::SetMusicVolume(2);
    // A volume above the range is held at 1 rather than refused.
    EXPECT_EQ(Audio::MusicVolume(), 1);
    Audio::StopMusic(0.5f);
    // The music counts as stopped from the call on, even though the fade still has half a second
    // to run.
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioTest, BytesThatAreNoSoundGiveNoClip) {
    EXPECT_EQ(AudioClip::FromBytes("RIFF....WAVE", "Broken"), nullptr);
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST(AudioDeviceTest, WithoutADeviceEverythingSucceedsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    // Declared outside the braces so that it outlives the engine and also catches what is logged
    // while the engine shuts down.
    const LogCapture log;
    {
        Engine engine(1);
        const std::shared_ptr<AudioClip> clip = AudioClip::FromBytes(TestPack::Wav(0.5f), "Pop");
        EXPECT_FALSE(Audio::IsAudible());
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
        AudioSource* source = Node::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        source->Play();
        Audio::PlayMusic(clip);
        Audio::PlayOneShot(clip);
        // Ten frames are about 0.17 s, so the source must still be playing: time runs on even when
        // nothing can be heard.
        for (int frame = 0; frame < 10; ++frame) {
            engine.Step(1.0f / 60);
        }
        EXPECT_TRUE(source->IsPlaying());
    }
    ASSERT_THAT(log.errors, SizeIs(1));
    EXPECT_THAT(log.errors[0], HasSubstr("without sound"));
    // Restores the silent driver for engines started later in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
} // namespace Velmora
