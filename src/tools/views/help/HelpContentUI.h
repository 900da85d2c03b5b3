#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class CircleScrollViewPage;
class Label;
class SpriteImage;
struct HelpContentUIData;

/// One help page: a picture and a line of text, both found by the page's number, and on some pages an animation
/// that rests on its first frame until the page comes into view. Pages without one ignore the animation calls.
class HelpContentItem : public Component {
public:
    void UpdateContent(int pageId);

    void Init();
    /// Back to the first frame of the current clip, held there.
    void ResetAnim();
    /// After `delay` seconds: plays the clip from its start, or rests it on its first frame.
    void PlayAnim(bool play, float delay);
    void PauseAnim(bool pause);

    Handle<SpriteImage> contentImage;
    Handle<Label> contentText;
    Handle<Animator> animCtrl;
    VELMORA_FIELDS(contentImage, contentText, animCtrl)

private:
    RoutineHandle pendingAnim;
};

/// The help window: a row of illustrated pages in a paged recycling list, which the player leafs through with its
/// arrows or a swipe. In the tutorial level it carries a play button, which closes it as the close button does.
class HelpContentUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void CloseView() override;

    /// Turns to page `index` (0-based, clamped).
    void ShowPage(int index);
    int CurrentPage() const { return current; }
    int PageCount() const;

    Handle<Label> title;
    Handle<CircleScrollViewPage> pageScroll;
    Handle<Node> dots;
    Handle<Node> playBtn;
    VELMORA_FIELDS(title, pageScroll, dots, playBtn)

private:
    void ShowPageScrollView();
    /// Fills a page of the list: `pageId` is its 1-based number.
    void PageScrollCallBack(Node* cell, int pageId);
    /// The list turned to page `index` (0-based): the dots follow.
    void OnPageShown(int index);
    void OnClickClose() { CloseView(); }
    void OnClickPlay() { CloseView(); }

    std::shared_ptr<HelpContentUIData> uiData;
    int current = 0;
    bool pageSizeSet = false;
    VELMORA_ACTIONS(OnClickClose, OnClickPlay)
};

} // namespace Velmora
