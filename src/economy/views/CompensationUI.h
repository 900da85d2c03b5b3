#pragma once

#include <any>

#include "ui/data/EconomyUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The make-up gift: a message with a claim button and a close button, both of which close it. It reads only the
/// message of its record; the items come with whatever granted them. It has no window id: it is opened with a row
/// of its own and closed as the instance it is.
class CompensationUI : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    Handle<Label> messageTxt;
    Handle<Button> claimBtn;
    VELMORA_FIELDS(closeBtn, messageTxt, claimBtn)

    void UIInit() override;
    void InitExternalData(const std::any& data) override;
    void CloseView() override;

    void Claim();
    const CompensationUIData& Data() const { return uiData; }

private:
    CompensationUIData uiData;
    /// Holds the claim while an animation plays; nothing plays one yet.
    bool lockAnimation = false;
};

} // namespace Velmora
