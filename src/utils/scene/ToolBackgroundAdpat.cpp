#include "utils/scene/ToolBackgroundAdpat.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"
#include "utils/ScreenAdapt.h"
#include "utils/scene/SafeAdapt.h"
#include "utils/scene/ToolTransform.h"

namespace Velmora {
namespace {

const Vec2 kDesign(ScreenInfo::DESIGN_SCREEN_WIDTH, ScreenInfo::DESIGN_SCREEN_HEIGHT);

bool UnderCanvas(const Node& node) {
    return node.GetComponentInParents<Canvas>() != nullptr;
}

} // namespace

void BackgroundFitter::OnUpdate() {
    timer += Time::Delta();
    if (timer > intervalTime) {
        Apply();
    }
}

void ToolBackgroundAdpat::OnStart() {
    if (UnderCanvas(GetNode())) {
        Debugger::LogDFormat("ToolBackgroundAdpat referenceResolution: {0}x{1}", kDesign.x, kDesign.y);
    }
    Apply();
}

void ToolBackgroundAdpat::Apply() {
    const Vec2 screen = SafeAdapt::ScreenPixels();
    if (screen.x <= 0 || screen.y <= 0 || imageBaseWidth == 0 || !UnderCanvas(GetNode())) {
        return;
    }
    GetNode().SetSize(BackgroundAdapt::Fill(kDesign, screen, imageWidth, imageBaseWidth));
}

void ToolBackgroundAdpatExpand::OnStart() {
    if (UnderCanvas(GetNode())) {
        Debugger::LogDFormat("ToolBackgroundAdpatExpand referenceResolution: {0}x{1}", kDesign.x, kDesign.y);
    } else {
        referenceWidth = imageWidth;
        referenceHeight = imageHeight;
    }
    Apply();
}

void ToolBackgroundAdpatExpand::Apply() {
    const Vec2 screen = SafeAdapt::ScreenPixels();
    if (screen.x <= 0 || screen.y <= 0 || imageWidth <= 0 || imageHeight <= 0 || referenceHeight <= 0) {
        return;
    }
    GetNode().SetSize(BackgroundAdapt::Expand({referenceWidth, referenceHeight}, screen, {imageWidth, imageHeight}));
}

void SlicedImageSizeSet::ResetImageSize() {
    Node& node = GetNode();
    const float sx = node.Scale().x;
    if (!runScale || sx == 0 || ImageBaseScale == 0) {
        return;
    }
    const Vec2 size = node.Size() * sx / ImageBaseScale;
    ToolTransform::SetRectTransformSize(&node, size.x, size.y);
    node.SetScale(ImageBaseScale / sx);
}

void SlicedImageSizeSet::SetImageStretch() {
    Node& node = GetNode();
    node.SetOffsets({node.OffsetMin().x, 0}, {node.OffsetMax().x, 0});
}

void CanvasLayerSet::OnStart() {
    Canvas* currentCanvas = GetComponent<Canvas>();
    if (!currentCanvas) {
        return;
    }
    currentCanvas->overrideSorting = true;
    if (parentCanvas) {
        currentCanvas->sortingOrder = parentCanvas->sortingOrder + AddLayer;
    }
}

VELMORA_COMPONENT(ToolBackgroundAdpat);
VELMORA_COMPONENT(ToolBackgroundAdpatExpand);
VELMORA_COMPONENT(SlicedImageSizeSet);
VELMORA_COMPONENT(CanvasLayerSet);

} // namespace Velmora
