#pragma once

#include "engine/text/Label.h"
#include "ui/data/PromptUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// The shared body of the two notification prompts: a title and a button from fixed text keys, a close button in
/// the top bar (the dialog's "CloseBtn") and a content area of a fixed height. Closing switches both buttons off
/// first, so a second tap during the close does nothing.
class NotificationPromptBase : public UIDialogBase {
public:
    Handle<Label> titleLabel;
    Handle<Button> sureBtn;
    Handle<Label> sureLabel;
    Handle<Node> contentArea;
    VELMORA_FIELDS(titleLabel, sureBtn, sureLabel, contentArea)

    void CloseView() override;

protected:
    void SetUp(const char* titleKey, const char* buttonKey, float contentHeight);
    virtual void OnClickSure() = 0;

private:
    void ClickSure() { OnClickSure(); }
    VELMORA_ACTIONS(ClickSure)
};

/// Asks the player to let the game send notifications; the button switches them on and closes the prompt.
class NotificationNoticeUIController : public NotificationPromptBase {
public:
    static constexpr float contentAreaSizeH = 511.56f;

    void InitExternalData(const std::any& data) override;

protected:
    void OnClickSure() override;

private:
    NotificationNoticeUIData uiData;
};

/// Leads the player to the system's notification settings: the button goes there and the prompt stays; it closes
/// by itself when the game comes back to the front after that tap.
class NotificationTutorialUIController : public NotificationPromptBase {
public:
    static constexpr float contentAreaSizeH = 479.5f;

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    bool IsWaitingForReturn() const { return clickSure; }

protected:
    void OnClickSure() override;
    void OnPause(bool paused) override;

private:
    NotificationTutorialUIData uiData;
    bool clickSure = false;
};

} // namespace Velmora
