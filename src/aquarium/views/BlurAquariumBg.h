#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

/// A picture of the current aquarium behind a window, fitted to overhang its parent at the sides and the top. It
/// fits itself and loads the aquarium's `AquariumsBg` whenever it is enabled; no code needs to call it.
class BlurAquariumBg : public Component {
public:
    static constexpr float kSideOverhang = 56.22189f;
    static constexpr float kTopOverhang = 200;

    Handle<SpriteImage> image;
    VELMORA_FIELDS(image)

    void SimpleAdaptScreen();
    /// Fits it again, after its place was changed by hand.
    void AdapteEditor() { SimpleAdaptScreen(); }
    /// Writes its two offsets to the log, "min,max".
    void PrintOffset() const;
    void SetImage(const SpriteRef& sprite);

protected:
    void OnEnable() override;
};

} // namespace Velmora
