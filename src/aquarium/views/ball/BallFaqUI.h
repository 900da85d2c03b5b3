#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// The ball machine's help: how a draw goes, what the marks mean and when the machine refills. Only the ball machine
/// opens it.
class BallFaqUI : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    VELMORA_FIELDS(closeBtn)

    static void Show();
    void InitExternalData(const std::any& data) override;

private:
    void OnCloseClicked();

    bool inited = false;
};

/// The ball machine's home-screen entrance: a button with a "new" mark while the current aquarium's machine holds a
/// fish the player lacks. It follows the machine's day refill ("ui_ball_enter_new_day") for as long as it lives.
class BallHomeUIBtnUI : public Component, public IEventObserver {
public:
    Handle<Button> btn;
    Handle<Node> newObj;
    VELMORA_FIELDS(btn, newObj)

    void Init(Action<> action);
    void RefreshData();
    void SetButtonState(bool on);

    std::vector<std::string> ListEventInterests() override { return {"ui_ball_enter_new_day"}; }
    void HandleEvent(EventData& event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Velmora
