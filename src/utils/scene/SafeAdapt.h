#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Keeps a panel's top edge clear of the notch: when it starts, the panel's top offset comes down by the top unsafe
/// height in design units. The game runs as the phone build without a home indicator, so the bottom stays. The last
/// one to start leaves the conversion into design units for the others, and for the static figures below.
class SafeAdapt : public Component {
public:
    /// Design units per pixel, 1 until the first SafeAdapt starts.
    static float ScreenAdaptValue();
    /// (screen width, top unsafe height) in design units.
    static Vec2 GetSafeAreaSize();
    static float GetSafeAreaHeightFromBottom();
    /// The height and width of the canvas in design units; from the design aspect while no SafeAdapt has found one.
    static float GetDeviceCanvasHeight();
    static float GetDeviceCanvasWidth();

    /// Design units per pixel for a reference resolution: by width on a screen thinner than it, else by height.
    static float ScreenAdaptValue(Vec2 reference, Vec2 screen);
    static bool IsScreenMoreThinThanDesign(Vec2 reference, Vec2 screen);
    static bool IsScreenMoreThickThanDesign(Vec2 reference, Vec2 screen);
    /// The top unsafe height in design units: how far a panel's top edge comes down.
    static float TopUnsafeHeight(Vec2 screen, Rect safeArea, float adaptValue);
    /// The bottom one, applied on iPhones only.
    static float BottomUnsafeHeight(Rect safeArea, float adaptValue);
    /// Without a canvas, from the design aspect.
    static float DeviceCanvasHeight(Vec2 screen);
    static float DeviceCanvasWidth(Vec2 screen);

protected:
    void OnStart() override;

private:
    bool adapted = false;
};

} // namespace Velmora
