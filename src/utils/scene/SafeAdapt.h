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
    /// Whether the game runs as the iPhone build; never on the desktop, which keeps the bottom edge where it is.
    static bool IsIPhonePlayer() { return false; }
    /// Without a canvas, from the design aspect.
    static float DeviceCanvasHeight(Vec2 screen);
    static float DeviceCanvasWidth(Vec2 screen);

    /// The drawn area's size in pixels, and the platform's safe area in those pixels, origin at the lower left.
    static Vec2 ScreenPixels();
    static Rect SafeAreaPixels();

protected:
    void OnStart() override;

private:
    bool adapted = false;
};

/// The opposite of SafeAdapt, for a background inside an adapted panel that must still reach the screen's top edge:
/// its top offset goes up by the top unsafe height, in the units that the last SafeAdapt to start has set.
class SafeReverseAdapt : public Component {
protected:
    void OnStart() override;

private:
    bool adapted = false;
};

/// Scales a whole panel into the safe area: the panel keeps the shape of `targetUISize`, as large as the safe area
/// allows, and sits centred between the unsafe strips. A banner adds its height to the strip it covers.
class SafeAdaptForScale : public Component {
public:
    Vec2 targetUISize{750, 1334};
    VELMORA_FIELDS(targetUISize)

    /// The last one made, or null.
    static SafeAdaptForScale* Instance();
    /// A banner of that height now sits at the top (or the bottom): measure again and refit.
    void RefreshUI(bool top, float bannerHeight);

    float TopUnSafeArea() const { return topUnSafeArea; }
    float BottomUnSafeArea() const { return bottomUnSafeArea; }
    float UnSafeArea() const { return unSafeArea; }
    Vec2 SafeAreaSize() const { return safeAreaSize; }
    float ScaleValue() const { return scaleValue; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void Apply();

    float topUnSafeArea = 0;
    float bottomUnSafeArea = 0;
    float unSafeArea = 0;
    float bannerUnSafeArea = 0;
    bool topBanner = false;
    Vec2 safeAreaSize{0, 0};
    float scaleValue = 1;
};

} // namespace Velmora
