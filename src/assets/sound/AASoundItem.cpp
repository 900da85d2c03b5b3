/*
 * Drives one audio source through load, play, fade and release. Work can stay pending in three
 * ways: a pool load, matched by loadTicket, and the release and fade routines, held by their
 * handles. Loading or setting a clip cancels all three first, so late work cannot touch the new
 * sound. Both ways of filling the player reset volume to 1 and loop to false, so callers set these
 * once the clip has arrived.
 */
#include "assets/sound/AASoundItem.h"

#include <algorithm>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "assets/sound/SoundPlayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"

namespace Velmora {

void AASoundItem::OnCreate() {
    audioSource = GetComponent<AudioSource>();
}

// Falls back to a lookup, so calls made before OnCreate has stored the source can still find it.
// The result can be null, and callers check it.
AudioSource* AASoundItem::Source() const {
    return audioSource ? audioSource : GetComponent<AudioSource>();
}

// Raising the ticket does not stop the pool's load; it makes that load's callback return without
// effect.
void AASoundItem::CancelPending() {
    ++loadTicket;
    release.Stop();
    fade.Stop();
}

void AASoundItem::LoadSound(std::string_view soundPath, Action<bool> loadFinishAction) {
    CancelPending();
    AudioSource* source = Source();
    if (source) {
        // What the player held before never plays in place of the new sound.
        source->Stop();
        source->clip = nullptr;
    }
    // An unknown name is answered with false within this call, after the old clip has been
    // cleared.
    if (AAConst::GetUIAddress(soundPath).empty()) {
        Debugger::LogDError("error in GetObjectByKey, keyName is not is dynamic folder or it's empty. " +
                            std::string(soundPath));
        loadFinishAction(false);
        return;
    }
    const int ticket = loadTicket;
    AASceneObjectPool::GetObjectByKey<std::shared_ptr<AudioClip>>(
        soundPath, {this, [this, ticket, loadFinishAction](std::shared_ptr<AudioClip> clip, std::string) {
                        // If this load captured ticket 4, a later load or Stop moves loadTicket to
                        // 5 and this answer is dropped; its loadFinishAction is then not called.
                        if (ticket != loadTicket) {
                            return;
                        }
                        if (AudioSource* source = Source()) {
                            source->clip = clip;
                            source->volume = 1;
                            source->loop = false;
                        }
                        loadFinishAction(clip != nullptr);
                    }});
}

void AASoundItem::SetClip(std::shared_ptr<AudioClip> clip) {
    CancelPending();
    if (AudioSource* source = Source()) {
        source->Stop();
        source->clip = std::move(clip);
        source->volume = 1;
        source->loop = false;
    }
}

void AASoundItem::PlayWithAutoRelease(bool withAutoRelease) {
    AudioSource* source = Source();
    if (!source) {
        return;
    }
    // A release timer left from an earlier play would cut the new one short.
    release.Stop();
    fade.Stop();
    source->playOnEnable = false;
    if (!source->clip) {
        return;
    }
    if (EnablLog) {
        Debugger::LogD("Sound:" + source->clip->Name());
    }
    source->Play();
    if (withAutoRelease) {
        release = StartRoutine(ReleaseAfter(source->Length()));
    }
}

Routine AASoundItem::ReleaseAfter(float seconds) {
    co_await Seconds(seconds);
    // Loop is read when the time is up, not when the play starts: MusicPlayer turns looping on
    // just after playing, and its track then keeps its clip.
    if (AudioSource* source = Source(); source && !source->loop) {
        source->Stop();
        source->clip = nullptr;
    }
}

void AASoundItem::ReleaseAudioClip() {
    if (AudioSource* source = Source(); source && !source->loop) {
        source->Stop();
        source->clip = nullptr;
    }
}

// Leaves the clip in the source; raising the ticket keeps a clip still loading from arriving
// later.
void AASoundItem::Stop() {
    ++loadTicket;
    if (AudioSource* source = Source()) {
        source->Stop();
    }
}

void AASoundItem::Pause() {
    if (AudioSource* source = Source()) {
        source->Pause();
    }
}

void AASoundItem::UnPause() {
    if (AudioSource* source = Source()) {
        source->Resume();
    }
}

void AASoundItem::SetVolume(float volume) {
    if (AudioSource* source = Source()) {
        source->volume = volume;
    }
}

float AASoundItem::Volume() const {
    const AudioSource* source = Source();
    return source ? source->volume : 0;
}

void AASoundItem::LoopState(bool loop) {
    if (AudioSource* source = Source()) {
        source->loop = loop;
    }
}

bool AASoundItem::IsPlaying() const {
    const AudioSource* source = Source();
    return source && source->IsPlaying();
}

bool AASoundItem::HasClip() const {
    const AudioSource* source = Source();
    return source && source->clip;
}

void AASoundItem::StartFade(float target, float duration) {
    fade.Stop();
    if (!IsPlaying()) {
        return;
    }
    fade = StartRoutine(Fade(target, duration));
}

// Moves the volume in a straight line from its current value: from 1 to 0 over 0.5 s, 0.25 s in
// gives 1 + 0.5 * (0 - 1) = 0.5. The clamp keeps a long last frame from overshooting the target. A
// duration of 0 skips the loop and goes straight to the release.
Routine AASoundItem::Fade(float target, float duration) {
    const float start = Volume();
    float t = 0;
    while (t < duration) {
        co_await NextFrame();
        t += Time::Delta();
        SetVolume(start + std::clamp(t / duration, 0.0f, 1.0f) * (target - start));
    }
    ReleaseAudioClip();
}

void AASoundItem::MyDestroy() {
    CancelPending();
    if (AudioSource* source = Source()) {
        source->Stop();
        source->clip = nullptr;
    }
    // Comes last, because the manager may pool or destroy the player here. Without an owner the
    // player is only silenced.
    if (owner) {
        owner->RecycleItem(this);
    }
}

VELMORA_COMPONENT(AASoundItem);

} // namespace Velmora
