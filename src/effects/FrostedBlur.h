#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/PostChain.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Effect {

/// One of the four sizes a frosted-glass panel samples, with the two blur steps the shader reads as "offsets".
struct BlurLevel {
    Vec2Int size;
    Vec4 horizontal;
    Vec4 vertical;
};

/// The blur passes a frosted panel runs over a camera's picture: a separable blur shader, "Effect/Blur", that steps
/// by the vector "offsets" in texture units (or "Effect/GaussianBlur", which steps "_offsets" in texels). Both are
/// added to the renderer on first use.
struct BlurShaders {
    static constexpr const char* kBlur = "Effect/Blur";
    static constexpr const char* kGaussian = "Effect/GaussianBlur";
    /// Draws its source at half the size, each pixel the average of the texels under it and round it.
    static constexpr const char* kHalving = "Effect/Halving";
    static void Add();
};

/// On a camera: publishes the camera's picture blurred at four sizes, full, half, quarter and eighth, as the textures
/// "_GrabBlurTexture_0" to "_GrabBlurTexture_3", for frosted-glass panels (`FrostedGlassImage`) to sample. It gives
/// the camera a picture at the screen's size and records, once, one horizontal and one vertical pass per level
/// ("offsets" two texels of the level); the first panel drawn in a frame replays them. A new screen size records
/// them anew on the next frame. Without its material the picture is published unblurred.
class CommandBufferBlur : public Component {
public:
    static constexpr const char* kTexturePrefix = "_GrabBlurTexture_";

    /// The levels for a screen of `screen` pixels: each side halved by integer division per level, each pass
    /// stepping two texels.
    static std::array<BlurLevel, 4> Levels(Vec2Int screen);

    /// Records the passes and attaches them to the camera; nothing when they are recorded already.
    void Initialize();
    /// Detaches and drops the passes and the material, and withdraws the published textures.
    void Cleanup();
    bool Initialized() const { return recorded; }
    /// The screen's size in pixels when the passes were recorded.
    Vec2 ScreenResolution() const { return _ScreenResolution; }

    /// Replays the passes of every attached blur into `list`, once for each collection of the frame's lists.
    static void Publish(DrawList& list);
    /// A published texture by its name, or null.
    static std::shared_ptr<Texture> GlobalTexture(std::string_view name);
    /// How many blurs have their passes attached to `camera`.
    static int AttachedTo(const Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Cleanup(); }
    void OnLateUpdate() override;

private:
    void Replay(DrawList& list);

    MaterialRef _Material;
    Camera* _Camera = nullptr;
    std::array<PostChain, 4> levels;
    std::array<Vec2Int, 4> levelSizes{};
    Vec2 _ScreenResolution{0, 0};
    bool recorded = false;
    bool missingCameraLogged = false;
};

/// A frosted-glass panel: shows the part of a published blur texture (`level` 0 to 3, see CommandBufferBlur) that
/// lies behind it, so it reads as glass over what the camera shows. Nothing is drawn while no blur publishes.
class FrostedGlassImage : public Graphic {
public:
    int level = 2;
    VELMORA_FIELDS_AFTER(Graphic, level)

    void Draw(DrawContext& context) override;
};

/// What the camera image effects share: their pass material, made from a shader name.
class PostEffectBase : public ImageEffect {
public:
    /// A material on `shader`, or none for an empty name.
    static MaterialRef GenerateMaterial(std::string_view shader);

    MaterialRef _Material = GenerateMaterial(BlurShaders::kGaussian);
};

/// On a camera: shows its whole picture blurred, made at a smaller size (`downSample` halvings a side) by
/// `iteration` pairs of vertical and horizontal passes `BlurRadius` texels apart, at most two pairs. Without a
/// material the picture is shown as it is.
class GaussianBlur : public PostEffectBase {
public:
    float BlurRadius = 1;
    int downSample = 2;
    int iteration = 1;

    VELMORA_FIELDS(BlurRadius, downSample, iteration)

    /// What the camera shows for `image`: the chain's result, or `image` itself without a material.
    std::shared_ptr<Texture> OnRenderImage(DrawList& list, const std::shared_ptr<Texture>& image) override;
    int Passes() const { return chain.Count(); }

private:
    PostChain chain;
};

/// The frosted pass of one small panel over a background picture, on a camera: blurs as `GaussianBlur` does, and
/// tells its material, as "_Bounds", where the panel lies inside the background (x offset, width, y offset, height,
/// as fractions of the background), so the shader can frost only there.
class BlurBoundsOffsets : public GaussianBlur {
public:
    Handle<Node> TargetBgImage;
    Handle<Node> TargetLittleRectTransform;
    VELMORA_FIELDS_AFTER(GaussianBlur, TargetBgImage, TargetLittleRectTransform)

    /// Where `panel` lies inside `background`, both in the same frame.
    static Vec4 Bounds(const Rect& panel, const Rect& background);
    /// Writes "_Bounds" from the two nodes' rectangles in the world; nothing without both or without a material.
    void SetImageSize();

protected:
    void OnStart() override { SetImageSize(); }
};

/// On a camera: keeps a blurred copy of one rectangle of the camera's picture, `targetImage`, for a panel elsewhere
/// to show (see BlurRenderImage); `offsetInfo` is the rectangle's lower-left corner and `scaleInfo` its size, as
/// fractions of the screen. The copy is the rectangle's own pixels halved `downSample` times, a step at a time, then
/// blurred by `iteration` pairs of passes `BlurRadius` texels apart. The camera's own picture is never changed. While
/// `renderLock` is set (at first) it makes nothing and holds no working picture.
class TestBlurRender : public PostEffectBase {
public:
    float BlurRadius = 1;
    int downSample = 1;
    int iteration = 1;
    bool renderLock = true;
    Vec2 scaleInfo{0, 0};
    Vec2 offsetInfo{0, 0};
    VELMORA_FIELDS(BlurRadius, downSample, iteration, renderLock, scaleInfo, offsetInfo)

    /// The one made last.
    static TestBlurRender* Instance();
    /// Takes the rectangle of `little` on the screen; `big` is not used.
    void SetImageSize(const Node& little, const Node* big = nullptr);
    /// Up to four world points as screen points (pixels from the lower left), by the UI camera or, with
    /// `isMainCamera` false, by the camera on this object; entries past those given stay zero.
    std::array<Vec2, 4> WordPosToScreentPos(std::span<const Vec2> bounds, bool isMainCamera) const;

    /// Blurs the rectangle of `image` into `targetImage` when unlocked and with a material, and hands `image` on.
    std::shared_ptr<Texture> OnRenderImage(DrawList& list, const std::shared_ptr<Texture>& image) override;
    bool HasWork() const override { return !renderLock && _Material != nullptr; }
    /// The blurred rectangle, kept from frame to frame; null while locked.
    const std::shared_ptr<Texture>& TargetImage() const { return targetImage; }
    bool HoldsWorkingPicture() const { return rt1 != nullptr; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void Release();

    std::shared_ptr<Texture> targetImage;
    std::shared_ptr<Texture> rt1;
    // The rectangle at each halving of its size, one for each of `downSample`.
    std::vector<std::shared_ptr<Texture>> halvings;
    // The two pass materials, made again when the radius or the material changes.
    MaterialRef vertical;
    MaterialRef horizontal;
    MaterialRef halving;
    const Material* passesOf = nullptr;
    float passesRadius = 0;
};

/// Shows the blurred rectangle of a TestBlurRender (`render`, or the one made last) that lies under it: frosted
/// glass over another camera's picture. Each frame it gives the blur its own place on the screen; it unlocks the
/// blur while it is shown and locks it again when it is hidden, so the blur costs nothing meanwhile.
class BlurRenderImage : public Graphic {
public:
    Handle<TestBlurRender> render;
    VELMORA_FIELDS_AFTER(Graphic, render)

    TestBlurRender* Render() const;
    void Draw(DrawContext& context) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;
};

/// Names the background picture that a frosted panel stands over; it has no behaviour.
class CreateFrostedGlass : public Component {
public:
    Handle<Node> TargetBgImage;
    VELMORA_FIELDS(TargetBgImage)
};

} // namespace Velmora::Effect
