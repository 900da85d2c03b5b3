#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/views/PrivateClick.h"
#include "ui/data/PromptUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// The opt-out notice: a long rich text in a scroll view under a top bar with a close button. A pressed link turns
/// orange until the finger lifts or the game comes back to the front.
class OptoutUIController : public UIDialogBase {
public:
    static constexpr float contentAreaSizeH = 715.53f;
    /// The colour a pressed link takes.
    static constexpr std::string_view PRESS_COLOR = PrivateClick::PRESS_COLOR;

    Handle<Label> titleLabel;
    Handle<Node> contentParent;
    Handle<ScrollView> contentScrollView;
    Handle<Label> contentTextLabel;
    Handle<PrivateClick> clickCtrl;
    VELMORA_FIELDS(titleLabel, contentParent, contentScrollView, contentTextLabel, clickCtrl)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;

    /// The text with the colour tag that opens 14 characters before `linkId` set to the press colour; unchanged when
    /// the link is not found past those 14 characters.
    static std::string PressColoured(std::string text, std::string_view linkId);
    void RefreshContentToPressColor(const std::string& linkId);
    void RefreshContentToNormal();

protected:
    void OnPause(bool paused) override;

private:
    void RefreshCenterController();
    void ScrollToTop();

    OptoutUIData uiData;
};

} // namespace Velmora
