#include "ui/window/UIUtil.h"

#include <string>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/ui/SpriteImage.h"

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

} // namespace Velmora
