#pragma once

#include <any>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

class TvUIBaseData;

/// The strip between the windows and the top bar that carries the shop's promotion entry, sliding it in from the
/// left. The window controller tells it of every window that comes on top; the game ships no template for it, so
/// `GetCommonItem` finds nothing and the strip stays away.
class CommonItemMiddleUI : public Component {
public:
    static constexpr float X_MOVE_SIZE = 300;
    /// The template's asset name.
    static constexpr const char* kTemplateName = "CommonItemMiddleUI";

    Handle<Node> giftPoint;
    Handle<MoveBaseController> basePromote;
    Handle<CanvasGroup> canvasGroup;
    Handle<Canvas> baseCanvas;
    VELMORA_FIELDS(giftPoint, basePromote, canvasGroup, baseCanvas)

    /// The live strip; without one, asks for its template under the window manager's middle point (the next call
    /// finds it), or nothing when the game has none.
    static CommonItemMiddleUI* GetCommonItem();

    /// Stores the promotion's record and parks its entry out of sight, to the left.
    void InitPromoteData(std::any promoteItemUIData);
    /// Slides the entry in when it may show.
    void TryShow();
    /// Whether the entry may show.
    void ShowItem(bool show);
    void SetNormalLayer(int normalLayer);
    void ChangeType(const TvUIBaseData& /*data*/) {}
    void SetBannerSize(float /*size*/) {}

    const std::any& PromoteItemUIData() const { return promoteItemUIData; }
    bool MayShow() const { return mayShow; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::any promoteItemUIData;
    bool mayShow = false;
};

} // namespace Velmora
