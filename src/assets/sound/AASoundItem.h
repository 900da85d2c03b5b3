#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class AudioSource;
class AudioClip;
class SoundPlayers;

/// One sound player: a pooled instance of the "AASoundItem" template, next to its audio source. It loads a clip by
/// sound name through the pool, plays it, and lets go of it when it ends. A new load or play cancels whatever the
/// player's earlier play still had pending: its load, its release and its fade.
class AASoundItem : public Component {
public:
    static inline bool EnablLog = false;

    /// Through the pool by sound name, on a later frame. `loadFinishAction` gets whether a clip came; an unknown name
    /// or a failed load leaves the player without one.
    void LoadSound(std::string_view soundPath, Action<bool> loadFinishAction);
    /// Sets a clip at once, cancelling what an earlier play had pending; none leaves the player silent.
    void SetClip(std::shared_ptr<AudioClip> clip);
    void Play() { PlayWithAutoRelease(true); }
    void PlayWithAutoRelease(bool withAutoRelease);
    void ReleaseAudioClip();
    /// Also cancels a load under way.
    void Stop();
    void Pause();
    void UnPause();
    void SetVolume(float volume);
    float Volume() const;
    void LoopState(bool loop);
    bool IsPlaying() const;
    bool HasClip() const;
    /// Fades to `target` over `duration` seconds of game time, then lets a non-looping clip go.
    void StartFade(float target, float duration);
    /// Hands the player back to the manager it came from.
    void MyDestroy();

    /// The manager that made the player; managers live as long as the run.
    SoundPlayers* owner = nullptr;

    AudioSource* Source() const;

protected:
    void OnCreate() override;

private:
    void CancelPending();
    Routine ReleaseAfter(float seconds);
    Routine Fade(float target, float duration);

    AudioSource* audioSource = nullptr;
    /// Counts loads, so that the answer of an abandoned one is ignored.
    int loadTicket = 0;
    RoutineHandle release;
    RoutineHandle fade;
};

} // namespace Velmora
