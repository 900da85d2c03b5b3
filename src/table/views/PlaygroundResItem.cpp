/*
 * Controls how visible the foundation images and the reset image are, and reacts to a change of
 * background theme. It listens for events from OnStart to OnDestroy, and each theme change
 * restarts a short timed routine. Starting up, refreshing and that routine all reset the shared
 * load counter, which OnResLoadAsyncFinished counts up.
 */
#include "table/views/PlaygroundResItem.h"

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/CommonConst.h"
#include "engine/anim/Tween.h"
#include "framework/Components.h"
#include "table/views/PlaygroundLayer.h"

namespace Velmora {

void PlaygroundResItem::Init(BasePlayCtrl* tempPlayCtrl, PlaygroundLayer* tempPlaygroundLayer) {
    playCtrl = tempPlayCtrl;
    playgroundLayer = tempPlaygroundLayer;
}

// Leaves out empty handles, so callers can use every pointer without a test.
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
    // Without a background stack, or with one not yet preloaded, the images are shown at once.
    if (backgroundConfig.BgStack.empty() || !AASceneObjectPool::CheckObjectPreloadByKey(backgroundConfig.BgStack)) {
        FadeAllSprite(true, false);
    }
    loadResAsyncCount = 0;
}

void PlaygroundResItem::FadeAllSprite(bool isFadeIn, bool withAni) {
    for (Graphic* image : Images()) {
        if (withAni) {
            Tweens::Alpha(*image, isFadeIn ? 1.0f : 0.0f, 0.25f);
        } else {
            // The instant path also resets the tint to white, while the animated one changes only
            // the alpha.
            image->color = Color{1, 1, 1, isFadeIn ? 1.0f : 0.0f};
        }
    }
}

void PlaygroundResItem::OnResLoadAsyncFinished() {
    ++loadResAsyncCount;
    // One load for each foundation image plus one for the reset image: with 4 foundation entries,
    // the fifth call brings the counter back to 0.
    if (loadResAsyncCount >= static_cast<int>(finalResImages.size()) + 1) {
        loadResAsyncCount = 0;
    }
}

void PlaygroundResItem::UpdateRes() {
    loadResAsyncCount = 0;
}

std::vector<std::string> PlaygroundResItem::ListEventInterests() {
    return {std::string(MessageEventName::THEME_BG_CHANGE)};
}

void PlaygroundResItem::HandleEvent(EventData& e) {
    if (e.Name() == MessageEventName::THEME_BG_CHANGE && GetNode().IsActiveInHierarchy()) {
        // Stops a routine still waiting from an earlier change, so two quick changes do not
        // overlap.
        changing.Stop();
        changing = StartRoutine(ChangeBg());
    }
}

Routine PlaygroundResItem::ChangeBg() {
    co_await Seconds(0.1f);
    co_await Seconds(0.25f);
    loadResAsyncCount = 0;
    co_await Seconds(0.25f);
}

void PlaygroundResItem::OnStart() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
        listening = true;
    }
}

void PlaygroundResItem::OnDestroy() {
    // Unregisters only if OnStart managed to register, and asks for the event component again
    // because it may already be gone.
    if (listening) {
        if (EventComponent* events = GameMain::Event()) {
            events->RemoveObserver(this);
        }
        listening = false;
    }
}

VELMORA_COMPONENT(PlaygroundResItem);

} // namespace Velmora
