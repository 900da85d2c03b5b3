#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace Velmora {

/// Grows a window on a screen wider than the design's 750 layout units (a tablet), so that a dialog takes the share of
/// the screen it takes on a phone instead of sitting small in the middle. It sits on the window's root, beside the
/// window style's animator, and scales the root by the width over 750, no more than lets the window's "Window" node
/// and the pictures at its edges fit the screen with a margin, and at most `maxScale`; the root's rectangle shrinks by
/// the same factor, so whatever is anchored to the screen's edges stays on them. A window whose "Window" node stretches
/// with the screen, and every window on a phone, keep scale 1.
class WindowScreenFit : public LayoutController {
public:
    float maxScale = 1.25f;

    /// Takes the root's rectangle as it stands as the one for an unscaled screen: called after whoever places the
    /// root (the banner's room below it) has set it.
    void Rebase();

    /// The scale for a window whose panel reaches `halfExtent` from the middle of a screen of `layoutSize`.
    static float ScaleFor(Vec2 layoutSize, Vec2 halfExtent, float maxScale);

    void ApplyLayout(bool force) override;
    int LayoutRank() const override { return 0; }

    VELMORA_FIELDS(maxScale)

private:
    Vec2 baseDelta{0};
    bool based = false;
    bool scaled = false;
};

} // namespace Velmora
