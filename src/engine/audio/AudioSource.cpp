/*
 * Plays a clip through a mixer voice while counting the position from frame time, so a source
 * finishes or loops even when the mixer gave it an empty voice. Play starts over through Stop;
 * OnUpdate then passes on volume changes, advances the time, and ends or wraps it. Channel and
 * voice id together name the sound in later mixer calls.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"

namespace Velmora {

void AudioSource::Play() {
    Stop();
    if (!clip) {
        return;
    }
    const Mixer::Voice playing = Mixer::Play(*clip, loop, volume);
    channel = playing.channel;
    voice = playing.id;
    appliedVolume = volume;
    isPlaying = true;
}

void AudioSource::Stop() {
    Mixer::Stop({channel, voice});
    channel = -1;
    isPlaying = false;
    isPaused = false;
    time = 0;
}

void AudioSource::Pause() {
    if (isPlaying && !isPaused) {
        isPaused = true;
        Mixer::Pause({channel, voice});
    }
}

void AudioSource::Resume() {
    if (isPlaying && isPaused) {
        isPaused = false;
        Mixer::Resume({channel, voice});
    }
}

float AudioSource::Length() const {
    return clip ? clip->Length() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnUpdate() {
    if (!IsPlaying()) {
        return;
    }
    ApplyVolume();
    time += Time::UnscaledDelta();
    const float length = Length();
    if (time < length) {
        return;
    }
    // The overshoot is kept: with a 2 second clip, 2.1 becomes 0.1. A clip of zero length ends
    // even when looping, since fmod by zero gives NaN.
    if (loop && length > 0) {
        time = std::fmod(time, length);
    } else {
        // The voice ends by itself, or has already.
        channel = -1;
        isPlaying = false;
        time = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ApplyVolume() {
    if (volume != appliedVolume) {
        appliedVolume = volume;
        Mixer::SetVolume({channel, voice}, volume);
    }
}

VELMORA_COMPONENT(AudioSource);

} // namespace Velmora
