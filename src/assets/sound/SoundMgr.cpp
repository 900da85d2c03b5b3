/*
 * Makes players and loads clips synchronously, so the callbacks handed to MakePlayer and LoadClip
 * have run before those methods return. BGMusicMgr takes its player from the same SoundMgr that
 * plays the sounds.
 */
#include "assets/sound/SoundMgr.h"

#include "assets/sound/AASoundItem.h"
#include "engine/scene/Node.h"
#include "utils/scene/AssetsPool.h"
#include "utils/scene/SceneObjectPool.h"

namespace Velmora {

bool SoundItem::LoadSound(const std::string& soundPath) {
    std::shared_ptr<AudioClip> clip = AssetsPool::Instance().GetAudioClipFromSoundPool(soundPath, true);
    if (!clip) {
        return false;
    }
    // Reached only with a clip in hand, so a failed lookup also leaves pending work untouched.
    SetClip(std::move(clip));
    return true;
}

void SoundMgr::LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) {
    // SoundItem's LoadSound hides the base method and does not override it, so the cast is needed
    // to reach the cache version. Any other kind of player is answered with false.
    auto* own = dynamic_cast<SoundItem*>(item);
    done(own && own->LoadSound(assetRootPath + soundName));
}

void SoundMgr::MakePlayer(Action<Node*> made) {
    // The root can still be null for the first player; GetSoundItem creates it in its callback and
    // then sets the parent itself.
    made(SceneObjectHelper::CreatSceneObjectFromPool(templatePath, SoundRoot()));
}

void SoundMgr::GiveBack(AASoundItem* item) {
    item->GetNode().Destroy();
}

void SoundMgr::PauseMusic(bool paused) {
    if (BGMusicMgr::HasInstance()) {
        paused ? BGMusicMgr::Instance().Pause() : BGMusicMgr::Instance().UnPause();
    }
}

SoundPlayers& BGMusicMgr::Players() {
    return SoundMgr::Instance();
}

VELMORA_COMPONENT(SoundItem);
VELMORA_COMPONENT(BGMusicMgr);

} // namespace Velmora
