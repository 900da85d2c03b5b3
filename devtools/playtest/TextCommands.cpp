#include "TextCommands.h"

#include "Driver.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/MaskUICtrl.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {
namespace {

/// A picture this opaque or more hides what is under it.
constexpr float kOpaque = 0.6f;
/// The share of a text's points a picture must hide for the text to count as covered: a badge on a corner of a
/// label is a design, a coin over half the word is a fault.
constexpr float kCoveredShare = 0.3f;
/// The points of a text looked at, across and down.
constexpr int kColumns = 8;
constexpr int kRows = 3;
/// Layout units a text may reach past the screen's edge, for the soft edges of its glyphs.
constexpr float kEdgeSlack = 2;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// A rectangle of the world cut by the masks above the node (not the node's own, which cuts only what is below).
Rect Unmasked(const Node& node, Rect rect) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (const Mask* mask = above->GetComponent<Mask>(); mask && mask->IsActiveAndEnabled()) {
            rect = rect.Intersection(above->WorldRect());
        }
    }
    return rect;
}

/// How opaque a picture is at a point of the world: its colour's alpha times its texture's there, 0 outside its
/// rectangle. A sliced or filled picture is read as if stretched whole; a plain rectangle is its colour's alpha.
float OpacityAt(const Graphic& graphic, Vec2 world) {
    const Node& node = graphic.GetNode();
    Rect rect = node.LocalRect();
    const Vec2 local = node.ToLocal(world);
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    if (const auto* image = dynamic_cast<const SpriteImage*>(&graphic)) {
        if (image->sprite) {
            texture = image->sprite->texture;
            uv = image->sprite->uv;
            if (image->preserveAspect && image->sprite->size.x > 0 && image->sprite->size.y > 0) {
                const Vec2 size = rect.Size();
                const float scale = std::min(size.x / image->sprite->size.x, size.y / image->sprite->size.y);
                const Vec2 fitted = image->sprite->size * scale;
                rect = {rect.Center() - fitted / 2.0f, rect.Center() + fitted / 2.0f};
            }
        }
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        texture = raw->texture;
        uv = {{raw->uvRect.x, raw->uvRect.y}, {raw->uvRect.x + raw->uvRect.z, raw->uvRect.y + raw->uvRect.w}};
    } else {
        return 0;
    }
    if (!rect.Contains(local) || rect.IsEmpty() || (node.Parent() && Mask::IsClippedAt(*node.Parent(), world))) {
        return 0;
    }
    float alpha = graphic.color.a;
    if (texture) {
        const Vec2 along = (local - rect.min) / rect.Size();
        // Rows count from the top in the texture, up in the layout.
        const Vec2 point{uv.min.x + along.x * uv.Width(), uv.max.y - along.y * uv.Height()};
        alpha *= texture->AlphaAt(point).value_or(1.0f);
    }
    return alpha;
}

bool Hidden(const DrawOrder::Entry& entry) {
    const Graphic& graphic = *entry.graphic;
    const Mask* own = graphic.GetNode().GetComponent<Mask>();
    return !graphic.Exists() || entry.groupAlpha * graphic.color.a <= 0.01f ||
           (own && own->IsActiveAndEnabled() && !own->showMaskGraphic);
}

/// Whether a picture drawn after a text of `window` can cover it: one of that window's own, or one outside every
/// window (a tip, a flying counter, the guide) that lies over it. Another window's pictures are that window's own
/// business, as windows stack; the black mask only dims what is under the topmost dialog.
bool CanCover(const Node& picture, const UIWindowBase* window) {
    const UIWindowBase* owner = picture.GetComponentInParents<UIWindowBase>();
    if (owner) {
        return owner == window;
    }
    return picture.GetComponentInParents<MaskUICtrl>() == nullptr;
}

} // namespace

void AddTextCommands(Driver& driver) {
    driver.Add("texts", [](std::string_view) {
        Driver::Answer texts = Driver::Answer::array();
        Driver::Answer clipped = Driver::Answer::array();
        Driver::Answer covered = Driver::Answer::array();
        Driver::Answer offscreen = Driver::Answer::array();
        const Vec2 half = Screen::LayoutSize() / 2.0f;
        const Rect visible{-half, half};
        const std::vector<DrawOrder::Entry>& order = DrawOrder::Current();
        for (size_t index = 0; index < order.size(); ++index) {
            const DrawOrder::Entry& entry = order[index];
            const auto* label = dynamic_cast<const Label*>(entry.graphic);
            if (!label || Hidden(entry) || label->ShownText().empty() ||
                !label->GetNode().WorldRect().Overlaps(visible)) {
                continue;
            }
            const std::string& shown = label->ShownText();
            texts.push_back(shown);
            if (label->IsClipped()) {
                clipped.push_back(shown);
            }
            const Node& node = label->GetNode();
            const Rect text = Unmasked(node, node.WorldTransform().Bounds(label->TextBounds()));
            if (Area(text) <= 0) {
                continue;
            }
            if (text.min.x < visible.min.x - kEdgeSlack || text.max.x > visible.max.x + kEdgeSlack ||
                text.min.y < visible.min.y - kEdgeSlack || text.max.y > visible.max.y + kEdgeSlack) {
                offscreen.push_back(shown);
            }
            // Points spread over the text; it is covered when enough of them are under an opaque picture drawn after
            // it, of its own window or of none.
            const UIWindowBase* window = node.GetComponentInParents<UIWindowBase>();
            int hiddenPoints = 0;
            int points = 0;
            const Node* by = nullptr;
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const Vec2 point = text.min + text.Size() * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                    ++points;
                    for (size_t above = index + 1; above < order.size(); ++above) {
                        const DrawOrder::Entry& over = order[above];
                        if (over.camera != entry.camera || Hidden(over) || !CanCover(over.graphic->GetNode(), window)) {
                            continue;
                        }
                        if (over.groupAlpha * OpacityAt(*over.graphic, point) >= kOpaque) {
                            ++hiddenPoints;
                            by = by ? by : &over.graphic->GetNode();
                            break;
                        }
                    }
                }
            }
            if (by && hiddenPoints >= kCoveredShare * points) {
                covered.push_back({{"text", shown}, {"by", by->Path()}});
            }
        }
        return Driver::Answer{{"texts", texts}, {"clipped", clipped}, {"covered", covered}, {"offscreen", offscreen}};
    });
}

} // namespace Velmora
