#include "assets/sound/SoundMgr.h"

#include "assets/sound/AASoundItem.h"
#include "engine/scene/Node.h"
#include "utils/scene/AssetsPool.h"
#include "utils/scene/SceneObjectPool.h"

namespace Velmora {

void SoundMgr::LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) {
    std::shared_ptr<AudioClip> clip = AssetsPool::Instance().GetAudioClipFromSoundPool(assetRootPath + soundName, true);
    const bool loaded = clip != nullptr;
    item->SetClip(std::move(clip));
    done(loaded);
}

void SoundMgr::MakePlayer(Action<Node*> made) {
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

VELMORA_COMPONENT(BGMusicMgr);

} // namespace Velmora
