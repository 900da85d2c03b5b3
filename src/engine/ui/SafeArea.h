#pragma once

#include "engine/ui/Layout.h"

namespace Velmora {

/// Fits its node to the part of the screen clear of notches and rounded corners (Screen::SafeArea), by setting its
/// anchors within its parent. Whatever is laid out inside follows.
class SafeArea : public LayoutController {
public:
    void ApplyLayout(bool force) override;
    int LayoutRank() const override { return 0; }
};

} // namespace Velmora
