#include "table/views/PlaygroundResItem.h"

#include "assets/pool/AASceneObjectPool.h"
#include "engine/anim/Tween.h"

namespace Velmora {

std::vector<Graphic*> PlaygroundResItem::Images() const {
    std::vector<Graphic*> images;
    for (const Handle<Graphic>& image : finalResImages) {
        if (image) {
            images.push_back(image.Get());
        }
    }
    if (resetResImage) {
        images.push_back(resetResImage.Get());
    }
    return images;
}

void PlaygroundResItem::InitRes(const BackgroundSourceConfig& backgroundConfig) {
    if (backgroundConfig.BgStack.empty() || !AASceneObjectPool::CheckObjectPreloadByKey(backgroundConfig.BgStack)) {
        FadeAllSprite(true, false);
    }
}

void PlaygroundResItem::FadeAllSprite(bool isFadeIn, bool withAni) {
    for (Graphic* image : Images()) {
        if (withAni) {
            Tweens::Alpha(*image, isFadeIn ? 1.0f : 0.0f, 0.25f);
        } else {
            image->color = Color{1, 1, 1, isFadeIn ? 1.0f : 0.0f};
        }
    }
}

VELMORA_COMPONENT(PlaygroundResItem);

} // namespace Velmora
