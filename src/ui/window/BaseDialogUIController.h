#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class EventButtonController;
class Label;

/// How a dialog lays out its areas around a tip; kept for the dialogs that pass one, which changes nothing yet.
struct PopLayerInfo {
    bool OwnTopArea = true;
    bool TopAreaIsNormal = true;
    bool OwnBottomArea = true;
    bool BottomAreaIsNormal = true;
    bool OwnContentArea = false;
    float ContentAreaHeight = 0;
};

/// The title-and-close-button bar of the simple dialogs; the close button is an EventButtonController of the
/// template. Each call does nothing for a part the template lacks.
class BaseDialogUIController : public Component {
public:
    Handle<Label> titleLabel;
    Handle<EventButtonController> closeButtonCtrl;
    Handle<Node> tipParent;
    Handle<Node> bgImage;
    Handle<Node> topAreaRectTransform;
    Handle<Node> imageAreaRectTransform;
    Handle<Node> textAreaRectTransform;
    Handle<Node> contentAreaRectTransform;
    Handle<Node> bottomAreaRectTransform;
    VELMORA_FIELDS(titleLabel, closeButtonCtrl, tipParent, bgImage, topAreaRectTransform, imageAreaRectTransform,
                   textAreaRectTransform, contentAreaRectTransform, bottomAreaRectTransform)

    void InitInfo(const std::string& title);
    /// Makes `closeEvent` the close button's only action and switches the button on.
    void InitInfo(Action<> closeEvent);
    void InitInfo(const std::string& title, Action<> closeEvent);
    void SetButtonState(bool buttonState);
    void SetCloseButtonShowState(bool show);
    void SetTipParentLayout(const PopLayerInfo& /*layoutInfo*/) {}
};

/// A scroll page with a fixed top bar over a content area.
class BaseScrollUI : public Component {
public:
    Handle<Node> topStaticLayer;
    Handle<Label> topStaticTitle;
    bool hideStaticTopTitle = false;
    Handle<Label> contentTitle;
    Handle<Node> contentLayer;
    Handle<Node> childrenLayer;
    VELMORA_FIELDS(topStaticLayer, topStaticTitle, hideStaticTopTitle, contentTitle, contentLayer, childrenLayer)

    void InitTopBar(bool isShow);
    void SetContentTitle(const std::string& text);
    void SetContentHeight(float height);
    void SetPosition(float position);
    Node* GetItemPoint() const { return childrenLayer.Get(); }

protected:
    void OnStart() override { InitTopBar(!hideStaticTopTitle); }
};

/// What a window does on the back key.
struct BackListener {
    BackListener(bool canBackToThisWindow, bool isRoot) : CanBack(canBackToThisWindow), IsRoot(isRoot) {}
    void Open() {}
    void Close() {}

    bool CanBack = false;
    bool IsRoot = false;
    std::string UIName;
    Action<> OnBack;
    Action<> OnQuit;
};

} // namespace Velmora
