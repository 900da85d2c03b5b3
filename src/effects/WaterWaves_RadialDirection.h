#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostChain.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Effect {

/// One ripple spreading from a tap over the image of the camera it sits on. While enabled it counts its time and
/// writes its values into its own pass of the ripple shader; `WaterWavesImage` runs the passes of every ripple that
/// plays and shows the result. `WaveManager` keeps a pool of them.
class WaterWaves_RadialDirection : public Component {
public:
    /// The shader that draws a ripple; added to the renderer on first use.
    static constexpr const char* kShader = "Effect/WaterRipple";

    float T = 0.2f;
    float U = 0.2f;
    float Duration = 0.2f;
    float attenuation = 7;
    float offsetFacotr = 0.01f;
    float curWaveTime = 0;
    float waveStartTime = 0;
    /// The centre, 0 to 1 across the screen from the bottom left.
    Vec4 startPos{0.5f, 0.5f, 0, 0};

    VELMORA_FIELDS(T, U, Duration, attenuation, offsetFacotr)

    void Init(Action<WaterWaves_RadialDirection*> complete, std::shared_ptr<Material> material);
    /// Starts one ripple of `duration` seconds at the pointer.
    void Play(float duration);
    /// Writes this ripple's values into its pass, which reads `_MainTex`.
    MaterialRef Pass(Vec2 imageSize);

    std::shared_ptr<Material> _Material;
    Action<WaterWaves_RadialDirection*> onComplete;

protected:
    void OnUpdate() override;

private:
    Routine Run(float duration);

    /// The draw list is drawn after every ripple has written its values, so each ripple draws with a copy of the
    /// shared material.
    std::shared_ptr<Material> pass;
};

/// Shows the image of a camera that draws into a texture through a pass for each ripple playing on that camera, so
/// the aquarium behind the home screen ripples where it is tapped. It makes the camera's texture, at the window's
/// size in pixels, and fills its own rectangle with the result. It lets taps through to the aquarium it shows.
class WaterWavesImage : public Graphic {
public:
    WaterWavesImage() { raycastTarget = false; }

    Handle<Camera> source;

    VELMORA_FIELDS_AFTER(Graphic, source)

    void Draw(DrawContext& context) override;

protected:
    void OnUpdate() override;

private:
    PostChain chain;
};

/// Adds the ripple shader to the renderer once.
void AddRippleShader();

} // namespace Velmora::Effect
