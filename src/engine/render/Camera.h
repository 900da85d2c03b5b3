#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Velmora {

VELMORA_ENUM(CameraClear, Color, DepthOnly, Nothing);

/// An orthographic view of the world onto the screen. Cameras draw in order of depth, each the canvases and renderers
/// that name it; the UI camera (depth 0, one layout unit a design pixel) is made on first use and takes all the rest.
/// The camera looks from its node's world position; `halfHeight` is half the visible height in the camera's units,
/// so a background camera can use small world units while the UI works in layout units.
class Camera : public Component {
public:
    /// The UI camera.
    static Camera& Main();

    float depth = 0;
    CameraClear clear = CameraClear::Color;
    Color clearColor = Color::FromBytes(24, 110, 160);
    float halfHeight = kDesignHeight / 2;
    /// When set, the camera draws into this texture rather than onto the screen, for effects to read.
    std::shared_ptr<Texture> target;

    /// Window pixels from the top left to this camera's world, and back.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;

    VELMORA_FIELDS(depth, clear, clearColor, halfHeight)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
