/*
 * Connects the shared playing logic of SoundPlayers to AASceneObjectPool, which supplies the
 * players, takes them back and, through AASoundItem, loads the clips.
 */
#include "assets/sound/AASoundMgr.h"

#include "assets/pool/AASceneObjectPool.h"
#include "assets/sound/AABGMusicMgr.h"
#include "assets/sound/AASoundItem.h"
#include "engine/scene/Node.h"

namespace Velmora {

void AASoundMgr::LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) {
    item->LoadSound(soundName, std::move(done));
}

void AASoundMgr::MakePlayer(Action<Node*> made) {
    AASceneObjectPool::GetSceneObjectByKey("AASoundItem", std::move(made));
}

// The pool deals in nodes, so the whole node goes back, not just the component.
void AASoundMgr::GiveBack(AASoundItem* item) {
    AASceneObjectPool::RecycleSceneObject(&item->GetNode());
}

void AASoundMgr::PauseMusic(bool paused) {
    // Pausing sounds reaches only background music that already exists.
    if (AABGMusicMgr::HasInstance()) {
        paused ? AABGMusicMgr::Instance().Pause() : AABGMusicMgr::Instance().UnPause();
    }
}

} // namespace Velmora
