/*
 * Plays sounds and music through SDL_mixer on a single device held for the run. The first two
 * channels carry music, so one clip can fade out while the next fades in, and the others carry
 * voices. A voice is a channel with a serial number, which keeps an old handle from touching a
 * newer sound on the same channel. Volumes are stored unscaled and multiplied on every change.
 * When no device could be opened, settings and the current music are still remembered and the
 * mixer calls are skipped.
 */
#include "engine/audio/Audio.h"

#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

constexpr int kMusicChannels = 2;
// With the music channels this makes 50: channels 0 and 1 for music, 2 to 49 for sounds.
constexpr int kVoices = 48;
constexpr int kFrequency = 48000;

// Clamps first, so a product above 1 gives full volume: 0.5 becomes 64 of 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

/// The open device, for one run. When there is no device the mixer runs on SDL's silent driver, so that clips decode
/// and voices play (and end) as they would otherwise.
class Device {
public:
    Device() {
        if (!Start()) {
            Log::Error(fmt::format("There is no sound device ({}); the game plays without sound.", SDL_GetError()));
            // The override priority beats a driver chosen through the environment. SDL picks its
            // driver when the audio subsystem starts, so the hint must be set before the second
            // Start.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            const bool isStarted = Start();
            // The next run looks for a device again.
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            if (!isStarted) {
                Log::Error(fmt::format("Sounds cannot even be mixed silently: {}", SDL_GetError()));
                // Leaves isOpen false, which makes the functions below skip their mixer calls.
                return;
            }
        } else {
            isAudible = true;
        }
        isOpen = true;
        // Reads back what the device really runs at; clip lengths are computed from these values.
        Mix_QuerySpec(&frequency, &format, &channels);
        Mix_AllocateChannels(kMusicChannels + kVoices);
        // Keeps the music channels out of the search for a free channel in Play.
        Mix_ReserveChannels(kMusicChannels);
        FollowPause();
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (isOpen) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool isOpen = false;
    bool isAudible = false;
    int frequency = kFrequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;

    float volume = 1;
    float musicVolume = 1;
    // Raised before use, so the first voice is 1 and 0 can mark a channel without an owner.
    std::uint64_t lastVoice = 0;
    std::array<std::uint64_t, kMusicChannels + kVoices> voiceOfChannel{};
    // Each sound's own volume, before the overall and music volumes are applied.
    std::array<float, kMusicChannels + kVoices> volumeOfChannel{};
    /// By their source, so that the end of the application's pause leaves them be.
    std::array<bool, kMusicChannels + kVoices> isChannelPaused{};

    std::shared_ptr<AudioClip> music;
    int musicChannel = 0;
    bool musicLoops = false;
    double musicStarted = 0;

private:
    /// A minimised or closing window pauses the run, and the sounds go quiet with it.
    static void FollowPause() {
        try {
            Engine::Get().pauseChanged.Add([](bool paused) { Audio::SetPaused(paused); });
        } catch (const std::logic_error&) {
            // A tool that mixes outside a run has no pause to follow.
        }
    }

    // On failure it shuts the audio subsystem down again, so that a second call starts afresh and
    // can choose another driver.
    static bool Start() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        // A buffer of 1024 frames at 48000 per second is about 21 ms of sound.
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }
};

Device& TheDevice() {
    return PerRun<Device>();
}

// Suppose voice 7 played on channel 5 and voice 8 has since taken it: the ids differ, so calls
// with the old handle do nothing. A sound that ended by itself keeps its channel until another one
// takes it.
bool IsOwned(const Device& device, Mixer::Voice voice) {
    return device.isOpen && voice.channel >= 0 && device.voiceOfChannel.at(voice.channel) == voice.id;
}

// For music at 0.8 with both volumes at 0.5, the product is 0.2, which is set as 26 of 128.
void ApplyVolume(Device& device, int channel) {
    const bool isMusic = channel < kMusicChannels;
    Mix_Volume(channel,
               MixVolume(device.volumeOfChannel.at(channel) * device.volume * (isMusic ? device.musicVolume : 1.0f)));
}

int Milliseconds(float seconds) {
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000));
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string name) {
    const Device& device = TheDevice();
    if (!device.isOpen) {
        // A clip without samples rather than null, so callers can hold it as usual; Play answers
        // it with an empty voice.
        return std::shared_ptr<AudioClip>(new AudioClip(nullptr, std::move(name), 0));
    }
    // The final 1 lets SDL_mixer close the stream. The samples are decoded into the chunk's own
    // memory, so the bytes are needed only during this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Error(fmt::format("The sound {} cannot be decoded: {}", name, Mix_GetError()));
        return nullptr;
    }
    // The chunk is already in the device's format. With 16-bit stereo a frame is 4 bytes, so
    // 192000 bytes are 48000 frames, or one second at 48000 Hz.
    const int frameBytes = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    const float length = static_cast<float>(chunk->alen / frameBytes) / static_cast<float>(device.frequency);
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::move(name), length));
}

AudioClip::~AudioClip() {
    if (chunk) {
        // Halts the voices that still play it.
        Mix_FreeChunk(chunk);
    }
}

namespace Mixer {

void Open() {
    TheDevice();
}

Voice Play(const AudioClip& clip, bool loop, float volume) {
    Device& device = TheDevice();
    if (!device.isOpen || !clip.Chunk()) {
        return {};
    }
    // Takes a free channel outside the music pair. When all are busy the result is negative and
    // the new sound is dropped; no playing sound is cut off for it.
    const int channel = Mix_PlayChannel(-1, clip.Chunk(), loop ? -1 : 0);
    if (channel < 0) {
        return {};
    }
    const Voice voice{channel, ++device.lastVoice};
    device.voiceOfChannel.at(channel) = voice.id;
    device.volumeOfChannel.at(channel) = volume;
    // The last sound here may have been stopped while paused, and a leftover mark would keep this
    // one silent after the application's next pause.
    device.isChannelPaused.at(channel) = false;
    ApplyVolume(device, channel);
    return voice;
}

void Stop(Voice voice) {
    Device& device = TheDevice();
    if (IsOwned(device, voice)) {
        Mix_HaltChannel(voice.channel);
        // Gives up the channel, so later calls with this voice do nothing.
        device.voiceOfChannel.at(voice.channel) = 0;
    }
}

void Pause(Voice voice) {
    Device& device = TheDevice();
    if (IsOwned(device, voice)) {
        Mix_Pause(voice.channel);
        device.isChannelPaused.at(voice.channel) = true;
    }
}

void Resume(Voice voice) {
    Device& device = TheDevice();
    if (IsOwned(device, voice)) {
        Mix_Resume(voice.channel);
        device.isChannelPaused.at(voice.channel) = false;
    }
}

void SetVolume(Voice voice, float volume) {
    Device& device = TheDevice();
    if (IsOwned(device, voice)) {
        device.volumeOfChannel.at(voice.channel) = volume;
        ApplyVolume(device, voice.channel);
    }
}

} // namespace Mixer

namespace Audio {

bool IsAudible() {
    return TheDevice().isAudible;
}

// Stored even without an open device, so Volume still returns what was set.
void SetVolume(float volume) {
    Device& device = TheDevice();
    device.volume = Clamp01(volume);
    if (device.isOpen) {
        for (int channel = 0; channel < kMusicChannels + kVoices; ++channel) {
            ApplyVolume(device, channel);
        }
    }
}

float Volume() {
    return TheDevice().volume;
}

void SetMusicVolume(float volume) {
    Device& device = TheDevice();
    device.musicVolume = Clamp01(volume);
    if (device.isOpen) {
        for (int channel = 0; channel < kMusicChannels; ++channel) {
            ApplyVolume(device, channel);
        }
    }
}

float MusicVolume() {
    return TheDevice().musicVolume;
}

void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (clip) {
        Mixer::Play(*clip, false, volume);
    }
}

void PlayMusic(const std::shared_ptr<AudioClip>& clip, float fadeSeconds, bool loop) {
    if (!clip) {
        StopMusic(fadeSeconds);
        return;
    }
    // Asks Music() and not the stored pointer, so a clip that has played to its end can be started
    // again.
    if (clip == Music()) {
        return;
    }
    // Must come before the channel changes, because it fades out whatever is on the current one.
    StopMusic(fadeSeconds);
    Device& device = TheDevice();
    device.music = clip;
    device.musicLoops = loop;
    device.musicStarted = Time::RealSinceStart();
    // Alternates between 0 and 1, leaving the old clip its channel to fade out on.
    device.musicChannel = (device.musicChannel + 1) % kMusicChannels;
    if (device.isOpen && clip->Chunk()) {
        device.volumeOfChannel.at(device.musicChannel) = 1;
        ApplyVolume(device, device.musicChannel);
        Mix_FadeInChannel(device.musicChannel, clip->Chunk(), loop ? -1 : 0, Milliseconds(fadeSeconds));
    }
}

void StopMusic(float fadeSeconds) {
    Device& device = TheDevice();
    if (!device.music) {
        return;
    }
    device.music = nullptr;
    if (device.isOpen) {
        if (fadeSeconds > 0) {
            Mix_FadeOutChannel(device.musicChannel, Milliseconds(fadeSeconds));
        } else {
            Mix_HaltChannel(device.musicChannel);
        }
    }
}

bool IsMusicPlaying() {
    return Music() != nullptr;
}

// The end of music that doesn't loop is worked out from the clock: a clip of 12.5 seconds started
// at 100 is gone from 112.5 on. Asking is what clears it, and IsMusicPlaying relies on that.
std::shared_ptr<AudioClip> Music() {
    Device& device = TheDevice();
    if (device.music && !device.musicLoops &&
        Time::RealSinceStart() - device.musicStarted >= static_cast<double>(device.music->Length())) {
        device.music = nullptr;
    }
    return device.music;
}

void SetPaused(bool paused) {
    Device& device = TheDevice();
    if (!device.isOpen) {
        return;
    }
    for (int channel = 0; channel < kMusicChannels + kVoices; ++channel) {
        if (paused) {
            Mix_Pause(channel);
        } else if (!device.isChannelPaused.at(channel)) {
            Mix_Resume(channel);
        }
    }
}

int VoiceCount() {
    return kVoices;
}

} // namespace Audio

} // namespace Velmora
