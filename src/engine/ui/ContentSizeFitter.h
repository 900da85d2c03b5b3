#pragma once

#include "engine/ui/Layout.h"

namespace Velmora {

VELMORA_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own node to what its content asks for: its layout group's needs, or its text's or sprite's size.
class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void ApplyLayout(bool force) override;
    int LayoutRank() const override { return 1; }

    VELMORA_FIELDS(horizontalFit, verticalFit)
};

} // namespace Velmora
