#include "ui/window/UIUtil.h"

#include <string>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "engine/ui/SpriteImage.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"

namespace Velmora {

namespace {

Action<SpriteRef, std::string> Putter(SpriteImage* image, Action<> callBack) {
    Handle<SpriteImage> target = image;
    return [target, callBack](SpriteRef sprite, std::string) {
        if (target && sprite) {
            target->sprite = sprite;
        }
        if (callBack) {
            callBack();
        }
    };
}

} // namespace

void UIUtil::SetSpriteByKey(SpriteImage* image, std::string_view name, Action<> callBack) {
    if (!name.empty()) {
        AASceneObjectPool::GetObjectByKey<SpriteRef>(name, Putter(image, std::move(callBack)));
    }
}

void UIUtil::SetSpriteByAddress(SpriteImage* image, std::string_view address, Action<> callBack) {
    if (!address.empty()) {
        AASceneObjectPool::GetObjectByAddress<SpriteRef>(address, Putter(image, std::move(callBack)));
    }
}

void UIUtil::Broadcast(std::string name, std::any body) {
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast(std::move(name), std::move(body));
    }
}

void UIUtil::PlayClickSound() {
    SoundConfigManager::PlayAudio("au_common_click");
}

} // namespace Velmora
