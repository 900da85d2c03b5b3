#pragma once

#include <any>

#include "tools/logic/GuideTypes.h"

namespace Velmora {

/// What the guide window offers the window manager, which loads it once, keeps it above the dialogs and hands it the
/// guide requests in order. The tutorial's guide window implements it.
class IGuideUI {
public:
    virtual ~IGuideUI() = default;
    virtual void InitGuideData(const std::any& data) = 0;
    virtual void ShowGuide() = 0;
    virtual void ShowGuideOnlyBlockLayer() = 0;
    virtual void CloseGuide(GuideFinishResultType finishResult) = 0;
    virtual void SetCanvasLayer(int sortingOrder) = 0;
    virtual int GetCanvasLayer() const = 0;
};

} // namespace Velmora
