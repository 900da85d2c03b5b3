#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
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

/// The help window: a row of illustrated pages that the player leafs through with the arrows or a swipe. In the
/// tutorial level it carries a play button, which closes it as the close button does.
class HelpContentUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void CloseView() override;

    /// Shows page `index` (0-based, clamped) and moves the dots and arrows with it.
    void ShowPage(int index);
    int CurrentPage() const { return current; }
    int PageCount() const;

    Handle<Label> title;
    Handle<Node> pages;
    Handle<Node> dots;
    Handle<Button> prevBtn;
    Handle<Button> nextBtn;
    Handle<Node> playBtn;
    VELMORA_FIELDS(title, pages, dots, prevBtn, nextBtn, playBtn)

protected:
    void OnUpdate() override;

private:
    void OnClickClose() { CloseView(); }
    void OnClickPlay() { CloseView(); }
    void OnClickPrev() { ShowPage(current - 1); }
    void OnClickNext() { ShowPage(current + 1); }

    std::shared_ptr<HelpContentUIData> uiData;
    int current = 0;
    bool swiping = false;
    float swipeStartX = 0;
    VELMORA_ACTIONS(OnClickClose, OnClickPlay, OnClickPrev, OnClickNext)
};

} // namespace Velmora
