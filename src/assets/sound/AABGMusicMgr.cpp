#include "assets/sound/AABGMusicMgr.h"

#include <algorithm>

#include "assets/sound/AASoundItem.h"
#include "assets/sound/AASoundMgr.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"

namespace Velmora {

AASoundItem* AABGMusicMgr::Player() const {
    return bgMusicItem.Get();
}

void AABGMusicMgr::Init() {
    Stop();
    if (Player()) {
        return;
    }
    AASoundMgr::Instance().GetSoundItem({this, [this](AASoundItem* item) {
                                             bgMusicItem = item;
                                             item->LoopState(true);
                                             item->Stop();
                                         }});
}

void AABGMusicMgr::Stop() {
    if (AASoundItem* player = Player()) {
        player->Stop();
    }
    soundCoefficient = 0;
    curBGMusicState = AABGMusicState::None;
    curBGMusicName.clear();
}

void AABGMusicMgr::Play(std::string_view bgName) {
    if (isMute || bgName == curBGMusicName) {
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
    case AABGMusicState::Change: break;
    }
}

void AABGMusicMgr::ChangeState(AABGMusicState bgmusicState) {
    if (bgmusicState == curBGMusicState) {
        return;
    }
    curBGMusicState = bgmusicState;
    if (bgmusicState == AABGMusicState::Play) {
        allATimer = 0;
        curSoundCoefficient = soundCoefficient;
    }
    if (bgmusicState != AABGMusicState::Change) {
        InitMusic();
    }
}

void AABGMusicMgr::InitMusic() {
    soundCoefficient = 0;
    tempSoundCoefficient = 1;
    curSoundCoefficient = 1;
    curBGMusicState = AABGMusicState::Play;
    AASoundItem* player = Player();
    if (curBGMusicName.empty() || isMute || !player) {
        return;
    }
    player->LoadSound(curBGMusicName, {player, [player](bool loaded) {
                                           // A track that does not load leaves the player silent.
                                           if (!loaded) {
                                               return;
                                           }
                                           player->PlayWithAutoRelease(true);
                                           player->SetVolume(0);
                                           player->LoopState(true);
                                       }});
}

void AABGMusicMgr::UpdateSoundCoefficient(float deltaTime) {
    if (allATimer <= HIDE_TIME) {
        allATimer += deltaTime;
        soundCoefficient = std::clamp(allATimer, 0.0f, 1.0f);
    }
}

void AABGMusicMgr::UpdateChangeState(float deltaTime) {
    allATimer -= deltaTime;
    soundCoefficient = curSoundCoefficient * std::clamp(allATimer, 0.0f, 1.0f);
    if (allATimer <= 0) {
        InitMusic();
    }
}

void AABGMusicMgr::OnUpdate() {
    const float dt = Time::Delta();
    if (curBGMusicState == AABGMusicState::Change) {
        UpdateChangeState(dt);
        SetVolume();
    } else if (curBGMusicState == AABGMusicState::Play && !curBGMusicName.empty()) {
        UpdateSoundCoefficient(dt);
        SetVolume();
    }
}

void AABGMusicMgr::SetVolume() {
    AASoundItem* player = Player();
    const float volume = soundCoefficient * tempSoundCoefficient;
    if (player && player->Volume() != volume) {
        player->SetVolume(volume);
    }
}

void AABGMusicMgr::Pause() {
    if (AASoundItem* player = Player()) {
        player->Pause();
    }
}

void AABGMusicMgr::UnPause() {
    if (AASoundItem* player = Player()) {
        player->UnPause();
    }
}

void AABGMusicMgr::SetTempSoundCoefficient() {
    routine.Stop();
    routine = StartRoutine(Duck());
}

Routine AABGMusicMgr::Duck() {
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

void AABGMusicMgr::SetPlayerSetting(std::function<bool()> tempMusicState) {
    musicState = std::move(tempMusicState);
}

void AABGMusicMgr::OnPause(bool pause) {
    Debugger::LogDWarning(fmt::format("EnvironmentMgr OnPause. pause:{0}, isMusicOn:{1}", pause ? "True" : "False",
                                      musicState && musicState() ? "True" : "False"));
}

VELMORA_COMPONENT(AABGMusicMgr);

} // namespace Velmora
