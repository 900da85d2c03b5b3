/*
 * Runs one music track as a small state machine stepped by OnUpdate. Play records the wanted name:
 * from None it goes straight to InitMusic, while from Play it switches to Change, where allATimer
 * runs down before InitMusic loads the name. Back in Play the same clock runs up again. The fade
 * factor soundCoefficient and the ducking factor tempSoundCoefficient are multiplied in SetVolume.
 * A track can load only once Init has obtained a player.
 */
#include "assets/sound/MusicPlayer.h"

#include <algorithm>

#include "assets/sound/AASoundItem.h"
#include "assets/sound/SoundPlayers.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"

namespace Velmora {

AASoundItem* MusicPlayer::Player() const {
    return bgMusicItem.Get();
}

// Stops first even when a player exists, so a repeated call resets the state and name but keeps
// the player.
void MusicPlayer::Init() {
    Stop();
    if (Player()) {
        return;
    }
    // The manager decides whether this callback runs within the call or on a later frame; until it
    // has run, Player() is null and the other methods pass over it.
    Players().GetSoundItem({this, [this](AASoundItem* item) {
                                bgMusicItem = item;
                                item->LoopState(true);
                                item->Stop();
                            }});
}

// Clearing the name lets the same track be requested again, since Play ignores a name equal to the
// current one. With the state at None, the next Play has no fade-out to wait for.
void MusicPlayer::Stop() {
    if (AASoundItem* player = Player()) {
        player->Stop();
    }
    soundCoefficient = 0;
    curBGMusicState = AABGMusicState::None;
    curBGMusicName.clear();
}

void MusicPlayer::Play(std::string_view bgName) {
    if ((isMute && HonoursMute()) || bgName == curBGMusicName) {
        return;
    }
    curBGMusicName = std::string(bgName);
    switch (curBGMusicState) {
    case AABGMusicState::None:
        curBGMusicState = AABGMusicState::Play;
        allATimer = 0;
        curSoundCoefficient = soundCoefficient;
        InitMusic();
        break;
    case AABGMusicState::Play: curBGMusicState = AABGMusicState::Change; break;
    // The fade-out goes on and only the waiting name has changed: with A playing, requests for B
    // and then C within the fade lead to C, and B is never loaded.
    case AABGMusicState::Change: break;
    }
}

void MusicPlayer::ChangeState(AABGMusicState bgmusicState) {
    if (bgmusicState == curBGMusicState) {
        return;
    }
    curBGMusicState = bgmusicState;
    if (bgmusicState == AABGMusicState::Play) {
        allATimer = 0;
        curSoundCoefficient = soundCoefficient;
    }
    // For Change, setting the state is enough: OnUpdate runs the fade-out and calls InitMusic at
    // its end.
    if (bgmusicState != AABGMusicState::Change) {
        InitMusic();
    }
}

// Loads the current name with the fade factor at 0 and ducking lifted. The state becomes Play even
// when an empty name, mute or a missing player means that nothing is loaded.
void MusicPlayer::InitMusic() {
    soundCoefficient = 0;
    tempSoundCoefficient = 1;
    curSoundCoefficient = 1;
    curBGMusicState = AABGMusicState::Play;
    AASoundItem* player = Player();
    if (curBGMusicName.empty() || (isMute && HonoursMute()) || !player) {
        return;
    }
    Players().LoadClip(player, curBGMusicName, {player, [player](bool loaded) {
                                                    // A track that does not load leaves the player silent.
                                                    if (!loaded) {
                                                        return;
                                                    }
                                                    // Loading left the player at volume 1 and not
                                                    // looping. The volume drops to 0 so that the track
                                                    // is not heard at full before OnUpdate applies the
                                                    // fade, and looping makes the release timer started
                                                    // by this play leave the clip alone.
                                                    player->PlayWithAutoRelease(true);
                                                    player->SetVolume(0);
                                                    player->LoopState(true);
                                                }});
}

void MusicPlayer::UpdateSoundCoefficient(float deltaTime) {
    // The clock stops just past HIDE_TIME instead of growing with the track's length, so a later
    // fade-out, which counts the same clock down, takes about a second.
    if (allATimer <= HIDE_TIME) {
        allATimer += deltaTime;
        soundCoefficient = std::clamp(allATimer, 0.0f, 1.0f);
    }
}

// A track interrupted 0.4 s into its fade-in starts here at factor 0.4 and is silent 0.4 s later,
// with no jump in volume. Reaching zero hands over to InitMusic, which returns the state to Play.
void MusicPlayer::UpdateChangeState(float deltaTime) {
    allATimer -= deltaTime;
    soundCoefficient = curSoundCoefficient * std::clamp(allATimer, 0.0f, 1.0f);
    if (allATimer <= 0) {
        InitMusic();
    }
}

void MusicPlayer::OnUpdate() {
    const float dt = Time::Delta();
    if (curBGMusicState == AABGMusicState::Change) {
        UpdateChangeState(dt);
        SetVolume();
    } else if (curBGMusicState == AABGMusicState::Play && !curBGMusicName.empty()) {
        UpdateSoundCoefficient(dt);
        SetVolume();
    }
}

void MusicPlayer::SetVolume() {
    AASoundItem* player = Player();
    const float volume = soundCoefficient * tempSoundCoefficient;
    if (player && player->Volume() != volume) {
        player->SetVolume(volume);
    }
}

void MusicPlayer::Pause() {
    if (AASoundItem* player = Player()) {
        player->Pause();
    }
}

void MusicPlayer::UnPause() {
    if (AASoundItem* player = Player()) {
        player->UnPause();
    }
}

void MusicPlayer::SetTempSoundCoefficient() {
    // Two ducking routines would both write tempSoundCoefficient, so the earlier one ends first;
    // the new one carries on from the factor it left.
    routine.Stop();
    routine = StartRoutine(Duck());
}

// Both halves are linear: from 1, 0.2 s down gives 1 + 0.5 * (0.5 - 1) = 0.75, and 0.2 s into the
// rise gives 0.5 + 0.5 * 0.5 = 0.75. Time is checked after each wait, so the exact end value is
// set one frame after the last step.
Routine MusicPlayer::Duck() {
    constexpr float low = 0.5f;
    constexpr float downTime = 0.4f;
    constexpr float upTime = 0.4f;
    const float start = tempSoundCoefficient;
    float t = 0;
    while (true) {
        co_await NextFrame();
        if (t >= downTime) {
            tempSoundCoefficient = low;
            break;
        }
        t += Time::Delta();
        tempSoundCoefficient = start + std::clamp(t / downTime, 0.0f, 1.0f) * (low - start);
        SetVolume();
    }
    t = 0;
    while (true) {
        co_await NextFrame();
        if (t >= upTime) {
            tempSoundCoefficient = 1;
            break;
        }
        t += Time::Delta();
        tempSoundCoefficient = low + std::clamp(t / upTime, 0.0f, 1.0f) * (1 - low);
        SetVolume();
    }
}

void MusicPlayer::SetPlayerSetting(std::function<bool()> tempMusicState) {
    musicState = std::move(tempMusicState);
}

// Only logs; the music itself is paused through Pause and UnPause. Without a musicState function
// the log reads False.
void MusicPlayer::OnPause(bool pause) {
    Debugger::LogDWarning(fmt::format("EnvironmentMgr OnPause. pause:{0}, isMusicOn:{1}", pause ? "True" : "False",
                                      musicState && musicState() ? "True" : "False"));
}

} // namespace Velmora
