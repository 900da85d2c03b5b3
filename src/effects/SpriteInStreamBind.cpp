/*
 * Loads one picture by path into a raw image and reports the outcome. The path is set first, the
 * load then goes through the asset pool, and each branch that ends a request answers the callback
 * if there is one.
 */
#include "effects/SpriteInStreamBind.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora::Effect {

void SpriteInStreamBind::SetPath(std::string_view path, std::string_view fileName) {
    filePath = std::string(path) + "/" + std::string(fileName);
    Log::Info(filePath);
}

void SpriteInStreamBind::LoadTextureFromSteamingAssets(Action<bool> callback) {
    if (!imageItem) {
        imageItem = GetComponent<RawImage>();
    }
    if (!imageItem || !AssetsPool::HasInstance()) {
        if (callback) {
            // Answered before this method returns, so a caller must be ready for the reply during
            // the call.
            callback(false);
        }
        Log::Error("error in LoadTextureFromSteamingAssets");
        return;
    }
    AssetsPool::Instance().LoadTextureFromStreamingWebRequest(
        filePath, {this, [this, callback](std::shared_ptr<Texture> texture) {
                       // The image is checked again since it may have gone while the picture was
                       // loading.
                       if (!texture || !imageItem) {
                           Debugger::LogDError("Texture is null in SpriteSteamBind: " + filePath);
                           if (callback) {
                               callback(false);
                           }
                           return;
                       }
                       // The pool's cache keeps the picture; the image only lets go of its hold.
                       imageItem->texture = std::move(texture);
                       // Called after the texture is set, so the receiver already finds it on the
                       // image.
                       if (callback) {
                           callback(true);
                       }
                   }});
}

void SpriteInStreamBind::OnDestroy() {
    if (imageItem) {
        imageItem->texture = nullptr;
    }
}

VELMORA_COMPONENT(SpriteInStreamBind);

} // namespace Velmora::Effect
