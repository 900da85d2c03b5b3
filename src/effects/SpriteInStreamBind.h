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

/// Hands a group alpha to the `MyImage`s under it, for images whose shader takes its alpha from "_Alpha". It reads
/// the alpha of the canvas group on its node at start.
class MyCanvasGroup : public Component {
public:
    float Alpha = 1;

    VELMORA_FIELDS(Alpha)

    /// Gives every `MyImage` below `material` and the alpha.
    void GetMyImages(const MaterialRef& material, float alpha);

protected:
    void OnStart() override;
};

/// Puts a material on the image on its node and writes its alpha to the material's "_Alpha".
class MyImage : public Component {
public:
    /// Gives the material to the image on the node.
    void Imagematerial(const MaterialRef& material);
    /// Writes the alpha as "_Alpha" on the image's own copy of its material.
    void Imagealpha(float alpha);

    MaterialRef imagematerial;
    float imagealpha = 1;

private:
    std::shared_ptr<Material> own;
};

/// A marker for particle objects; it does nothing.
class ParticleActive : public Component {};

} // namespace Velmora::Effect
