#pragma once

#include <string>

#include "assets/sound/AASoundItem.h"
#include "assets/sound/MusicPlayer.h"
#include "assets/sound/SoundPlayers.h"
#include "framework/SceneSingleton.h"
#include "framework/Singleton.h"

namespace Velmora {

/// The framework's own sound player, on the "SoundItem" template: it loads its clip at once from the asset cache by
/// path, where the game's player waits for the address pool.
class SoundItem : public AASoundItem {
public:
    /// True when a clip came: it is set with volume 1, not looping. A path the cache does not hold leaves the
    /// player with the clip it had.
    bool LoadSound(const std::string& soundPath);
};

/// The framework's own sound manager: everything happens within the call. Players are made from the template at the
/// template path through the template pool and are destroyed, not pooled, when released; clips come from the asset
/// cache under the asset root path followed by the sound name.
class SoundMgr : public SoundPlayers, public Singleton<SoundMgr> {
public:
    SoundMgr() { InitPath("SoundItem", ""); }

    void LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) override;
    /// Long sounds here never loop.
    void PlayLongAudio(std::string_view soundName) { SoundPlayers::PlayLongAudio(soundName, false); }

protected:
    void MakePlayer(Action<Node*> made) override;
    void GiveBack(AASoundItem* item) override;
    void PauseMusic(bool paused) override;
};

/// The framework's background music, on a player of the framework's sound manager; it has no mute of its own.
class BGMusicMgr : public MusicPlayer, public SceneSingleton<BGMusicMgr> {
public:
    SoundPlayers& Players() override;
    bool HonoursMute() const override { return false; }
};

} // namespace Velmora
