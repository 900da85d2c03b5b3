/*
 * Draws the music's player and its clips from AASoundMgr, the game's own manager.
 */
#include "assets/sound/AABGMusicMgr.h"

#include "assets/sound/AASoundMgr.h"

namespace Velmora {

SoundPlayers& AABGMusicMgr::Players() {
    return AASoundMgr::Instance();
}

VELMORA_COMPONENT(AABGMusicMgr);

} // namespace Velmora
