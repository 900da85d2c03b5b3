#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Velmora {

class AASoundItem;
class SoundPlayers;

VELMORA_ENUM(AABGMusicState, None = 0, Play = 1, Change = 2);
using BGMusicState = AABGMusicState;

/// One looping music track at a time on a player of a sound manager. A track fades in over a second; a new one
/// first fades the current one out from where its fade clock stands, then loads and fades in. Ducking halves the
/// volume over 0.4 s and brings it back over 0.4 s. The player's volume is always the fade factor times the ducking
/// factor. The game's manager and the framework's differ only in whose players they use and whether mute counts.
class MusicPlayer : public Component {
public:
    static constexpr float HIDE_TIME = 1.0f;

    void Init();
    void Stop();
    void Play(std::string_view bgName);
    void ChangeState(AABGMusicState bgmusicState);
    void InitMusic();
    void UpdateSoundCoefficient(float deltaTime);
    void UpdateChangeState(float deltaTime);
    void SetVolume();
    void Pause();
    void UnPause();
    void SetTempSoundCoefficient();
    bool IsMute() const { return isMute; }
    void SetMute(bool mute) { isMute = mute; }
    void SetPlayerSetting(std::function<bool()> tempMusicState);
    void OnPause(bool pause) override;

    virtual SoundPlayers& Players() = 0;
    virtual bool HonoursMute() const { return true; }

    float SoundCoefficient() const { return soundCoefficient; }
    float TempSoundCoefficient() const { return tempSoundCoefficient; }
    AABGMusicState State() const { return curBGMusicState; }
    const std::string& CurrentName() const { return curBGMusicName; }
    AASoundItem* Player() const;

protected:
    void OnUpdate() override;

private:
    Routine Duck();

    float soundCoefficient = 1;
    float allATimer = 0;
    float tempSoundCoefficient = 1;
    float curSoundCoefficient = 1;
    Handle<AASoundItem> bgMusicItem;
    AABGMusicState curBGMusicState = AABGMusicState::None;
    std::string curBGMusicName;
    bool isMute = false;
    std::function<bool()> musicState;
    RoutineHandle routine;
};

} // namespace Velmora
