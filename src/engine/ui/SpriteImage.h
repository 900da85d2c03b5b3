#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

VELMORA_ENUM(ImageType, Simple, Sliced, Filled, Tiled);
VELMORA_ENUM(FillMethod, Horizontal, Vertical, Radial360);

/// The graphic that draws a sprite in its node's rectangle: every panel, button, icon and bar. Simple stretches the
/// sprite, Sliced keeps the sprite's borders unscaled (a panel of any size from one small picture), Filled shows a
/// part of it (a progress bar or a radial timer), and Tiled repeats it at its own size. Without a sprite it is a
/// plain rectangle of its colour.
class SpriteImage : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    /// For Simple and Filled: fit the sprite's shape inside the rectangle rather than stretching it.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// From 0 (nothing) to 1 (all of it).
    float fillAmount = 1;
    /// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int fillOrigin = 0;
    /// For Radial360.
    bool fillClockwise = true;

    /// Sizes the node to the sprite.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    Vec2 PreferredSize() const override;

    VELMORA_FIELDS_AFTER(Graphic, sprite, type, preserveAspect, fillMethod, fillAmount, fillOrigin, fillClockwise)

private:
    Rect FittedRect(const Rect& rect) const;
    void DrawFilled(DrawContext& context, Rect rect, Rect uv, const Texture* texture);
    void DrawRadial(DrawContext& context, const Rect& rect, const Rect& uv, const Texture* texture);
    void DrawTiled(DrawContext& context, const Rect& rect);
};

} // namespace Velmora
