#pragma once

#include <memory>

namespace Velmora {

class AudioClip;

/// The mixer: at least 32 voices for sounds, and a music channel that fades between long sounds. Without a sound
/// device it says so once and goes on silently, so that everything still succeeds and keeps its time.
namespace Audio {

/// Whether sound reaches a device.
bool IsAudible();

/// From 0 to 1, over every sound and the music.
void SetVolume(float volume);
float Volume();
/// From 0 to 1, for the music alone.
void SetMusicVolume(float volume);
float MusicVolume();

/// Fire and forget, as for the sounds of buttons.
void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

/// Fades the music that is playing out while this one fades in. Playing the clip that is already on does nothing.
void PlayMusic(const std::shared_ptr<AudioClip>& clip, float fadeSeconds = 0, bool loop = true);
void StopMusic(float fadeSeconds = 0);
bool IsMusicPlaying();
std::shared_ptr<AudioClip> Music();

/// Holds every voice while the application is paused. Sources keep their own state and their time stands still
/// only if the frames stop too, as they do in a pause.
void SetPaused(bool paused);

/// How many sounds can play at once, besides the music.
int VoiceCount();

} // namespace Audio

} // namespace Velmora
