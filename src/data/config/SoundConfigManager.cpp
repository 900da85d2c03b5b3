/*
 * Builds a map from sound member to table row and plays sounds by turning a member into its clip
 * name. Init has to run first: until then each lookup misses and the play methods pass on an empty
 * name. Effects and long sounds go to AASoundMgr, music to AABGMusicMgr.
 */
#include "data/config/SoundConfigManager.h"

#include "assets/sound/AABGMusicMgr.h"
#include "assets/sound/AASoundMgr.h"
#include "data/config/ConfigManager.h"
#include "utils/Debugger.h"

namespace Velmora {

void SoundConfigManager::Init() {
    // A filled map is the sign that Init has run; if no row was recognised, the next call reads
    // the table again.
    if (!library.empty()) {
        return;
    }
    for (const SoundConfig& row : ConfigManager::GetSoundConfigData()) {
        if (const std::optional<SoundConfigEnum> type = ParseEnum<SoundConfigEnum>(row.AudioName)) {
            library.emplace(*type, row);
        } else {
            Debugger::LogDError("error SoundConfigManger unknown sound " + row.AudioName);
        }
    }
}

const SoundConfig* SoundConfigManager::GetSoundConfig(SoundConfigEnum soundType) const {
    const auto found = library.find(soundType);
    if (found == library.end()) {
        Debugger::LogDError("error SoundConfigManger in GetSoundConfig");
        return nullptr;
    }
    // Points into the map, whose entries don't move when others are added.
    return &found->second;
}

// Unlike GetSoundConfig, a missing row isn't logged here, as members without a clip are normal.
std::string SoundConfigManager::GetSoundName(SoundConfigEnum soundType) const {
    const auto found = library.find(soundType);
    return found == library.end() ? std::string() : found->second.AudioName;
}

void SoundConfigManager::PlayAudio(SoundConfigEnum soundType) const {
    PlayAudio(GetSoundName(soundType));
}

void SoundConfigManager::PlayAudio(std::string_view soundName) {
    AASoundMgr::Instance().PlayAudio(soundName);
}

void SoundConfigManager::PlayLongAudio(SoundConfigEnum soundType, bool loop) const {
    AASoundMgr::Instance().PlayLongAudio(GetSoundName(soundType), loop);
}

void SoundConfigManager::PlayBgm(SoundConfigEnum bgmType, bool /*withAni*/) const {
    AABGMusicMgr::Instance().Play(GetSoundName(bgmType));
}

void SoundConfigManager::StopBgm(bool /*withAni*/) {
    if (AABGMusicMgr::HasInstance()) {
        AABGMusicMgr::Instance().Stop();
    }
}

void SoundConfigManager::StopLongAudio(SoundConfigEnum soundType, bool withFade) const {
    AASoundMgr::Instance().StopLongAudio(GetSoundName(soundType), withFade);
}

} // namespace Velmora
