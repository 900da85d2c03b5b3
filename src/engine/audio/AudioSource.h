#pragma once

#include <memory>

#include "engine/assets/AssetCodecs.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Plays one clip on a node, with its own volume, and keeps the time of it in the frame loop's real time, so that
/// its state is the same with or without a sound device. It stops when its node is deactivated.
class AudioSource : public Component {
public:
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// A paused source is not playing.
    bool IsPlaying() const { return isPlaying && !isPaused; }
    bool IsPaused() const { return isPlaying && isPaused; }
    /// Of the clip, in seconds; 0 without one.
    float Length() const;
    /// Seconds into the clip.
    float Time() const { return time; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    VELMORA_FIELDS(clip, volume, loop, playOnEnable)
    VELMORA_ACTIONS(Play, Stop)

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ApplyVolume();

    bool isPlaying = false;
    bool isPaused = false;
    float time = 0;
    int channel = -1;
    std::uint64_t voice = 0;
    float appliedVolume = -1;
};

} // namespace Velmora
