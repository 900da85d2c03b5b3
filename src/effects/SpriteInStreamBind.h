#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"

namespace Velmora::Effect {

/// Fills a raw image with a packaged picture under "BG/" (`filePath`, without its extension), through the asset
/// pool's picture loader; a themed background loads all of these under it and waits for their answers.
class SpriteInStreamBind : public Component {
public:
    std::string filePath = "ui_background_01/ui_background_01";
    Handle<RawImage> imageItem;

    VELMORA_FIELDS(filePath, imageItem)

    void SetPath(std::string_view path, std::string_view fileName);
    const std::string& GetPath() const { return filePath; }
    /// Calls back once: true when the picture is shown, false without a raw image or a picture.
    void LoadTextureFromSteamingAssets(Action<bool> callback);

protected:
    void OnDestroy() override;
};

} // namespace Velmora::Effect
