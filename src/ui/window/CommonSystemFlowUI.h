#pragma once

#include <vector>

#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// The three-page help window: three pictures side by side, each with its caption, and a close button. A record of
/// exactly three addresses and three keys fills them; any other keeps what the template shows. Its buttons stay
/// locked until the window has opened.
class CommonSystemFlowUI : public UIWindowBase {
public:
    static constexpr int MAX_ITEM_COUNT = 3;

    Handle<Button> closeBtn;
    /// Three of each, one a page.
    std::vector<Handle<SpriteImage>> imageItems;
    std::vector<Handle<Label>> textItems;
    VELMORA_FIELDS(closeBtn, imageItems, textItems)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

private:
    void OnClose();

    CommonSystemFlowUIData uiData;
    bool inited = false;
};

} // namespace Velmora
