#pragma once

#include <cstdint>

namespace Velmora {

class AudioClip;

/// The voices of the mixer, for the audio classes. A voice that has since gone to another sound is left alone, so a
/// source that outlives its sound cannot silence someone else's.
namespace Mixer {

struct Voice {
    int channel = -1;
    std::uint64_t id = 0;
};

/// Makes sure the device is open, or that its absence was reported.
void Open();
/// An empty voice when none is free or there is no device; the caller keeps its own time either way.
Voice Play(const AudioClip& clip, bool loop, float volume);
void Stop(Voice voice);
void Pause(Voice voice);
void Resume(Voice voice);
/// Before the global volume.
void SetVolume(Voice voice, float volume);

} // namespace Mixer

} // namespace Velmora
