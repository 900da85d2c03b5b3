#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Camera.h"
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
    static void Add();
};

/// A frosted-glass panel: shows the part of the camera `source`'s picture (which it gives a texture at the window's
/// size) that lies behind it, blurred at one of four levels, full, half, quarter and eighth size, with one horizontal
/// and one vertical pass each. Without a material it shows the picture as it is.
class CommandBufferBlur : public Graphic {
public:
    Handle<Camera> source;
    /// 0 to 3.
    int level = 2;
    /// The blur pass; "Effect/Blur" by default.
    MaterialRef _Material = std::make_shared<Material>(BlurShaders::kBlur);

    VELMORA_FIELDS_AFTER(Graphic, source, level)

    /// The levels for a screen of `screen` pixels: each side halved by integer division per level, each pass
    /// stepping two texels.
    static std::array<BlurLevel, 4> Levels(Vec2Int screen);

    void Draw(DrawContext& context) override;

protected:
    void OnUpdate() override;

private:
    PostChain chain;
};

/// What the camera image effects share: their pass material, made from a shader name.
class PostEffectBase : public Graphic {
public:
    /// A material on `shader`, or none for an empty name.
    static MaterialRef GenerateMaterial(std::string_view shader);

    MaterialRef _Material = GenerateMaterial(BlurShaders::kGaussian);
};

/// A blurred copy of a camera's picture at a smaller size (`downSample` halvings a side), by `iteration` pairs of
/// vertical and horizontal passes `BlurRadius` texels apart, at most two pairs. Without a material the picture is
/// copied through unblurred, so a panel never shows an empty texture.
class GaussianBlur : public PostEffectBase {
public:
    Handle<Camera> source;
    float BlurRadius = 1;
    int downSample = 2;
    int iteration = 1;

    VELMORA_FIELDS_AFTER(Graphic, source, BlurRadius, downSample, iteration)

    /// What would be shown for `image`: the chain's result, or `image` itself without a material.
    std::shared_ptr<Texture> Blur(DrawList& list, const std::shared_ptr<Texture>& image);
    int Passes() const { return chain.Count(); }

    void Draw(DrawContext& context) override;

protected:
    void OnUpdate() override;

private:
    PostChain chain;
};

/// The frosted pass of one small panel over a background picture: blurs as `GaussianBlur` does, and tells its
/// material, as "_Bounds", where the panel lies inside the background (x offset, width, y offset, height, as fractions
/// of the background), so the shader can frost only there.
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

/// A blurred copy of one rectangle of a camera's picture, for a panel elsewhere to show: `offsetInfo` is the
/// rectangle's lower-left corner and `scaleInfo` its size, as fractions of the screen. While `renderLock` is set
/// (at first) it makes nothing and holds no working picture; the camera's own picture is never changed.
class TestBlurRender : public PostEffectBase {
public:
    Handle<Camera> source;
    float BlurRadius = 1;
    int downSample = 1;
    int iteration = 1;
    bool renderLock = true;
    Vec2 scaleInfo{0, 0};
    Vec2 offsetInfo{0, 0};
    VELMORA_FIELDS_AFTER(Graphic, source, BlurRadius, downSample, iteration, renderLock, scaleInfo, offsetInfo)

    /// The one made last.
    static TestBlurRender* Instance();
    /// Takes the rectangle of `little` on the screen; `big` is not used.
    void SetImageSize(const Node& little, const Node* big = nullptr);
    /// The blurred rectangle of `image`, or nothing while locked or without a material.
    std::shared_ptr<Texture> Blur(DrawList& list, const std::shared_ptr<Texture>& image);
    bool HoldsWorkingPicture() const { return chain.Count() > 0; }

    void Draw(DrawContext& context) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    PostChain chain;
};

/// Names the background picture that a frosted panel stands over; it has no behaviour.
class CreateFrostedGlass : public Component {
public:
    Handle<Node> TargetBgImage;
    VELMORA_FIELDS(TargetBgImage)
};

} // namespace Velmora::Effect
