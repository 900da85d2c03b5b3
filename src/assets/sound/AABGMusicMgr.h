#pragma once

#include "assets/sound/MusicPlayer.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

/// The game's background music, on a player of the game's sound manager; muting silences it.
class AABGMusicMgr : public MusicPlayer, public SceneSingleton<AABGMusicMgr> {
public:
    SoundPlayers& Players() override;
};

} // namespace Velmora
