#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

/// One page dot: bright for the current page, faint for the others.
class PagePointController : public Component {
public:
    static constexpr Color showColor{1, 1, 1, 1};
    static constexpr Color waitColor{1, 1, 1, 0.2f};

    Handle<SpriteImage> point;
    VELMORA_FIELDS(point)

    void SetChooseState(bool show);
};

/// A left/right page selector with a dot a page, or from seven pages on a "page of pages" label. The owner's
/// callback may refuse a page, in which case the view keeps its look.
class PageButtonController : public Component {
public:
    static constexpr float pointSize = 40;
    static constexpr float buttonSize = 62;

    Handle<Button> lButton;
    Handle<Button> rButton;
    Handle<TransparentButton> lButtonArea;
    Handle<TransparentButton> rButtonArea;
    Handle<Node> pointTemplate;
    Handle<Label> numberLabel;
    Handle<SpriteImage> lButtonBg;
    Handle<SpriteImage> rButtonBg;
    SpriteRef NormalSprite;
    SpriteRef LineSprite;
    VELMORA_FIELDS(lButton, rButton, lButtonArea, rButtonArea, pointTemplate, numberLabel, lButtonBg, rButtonBg,
                   NormalSprite, LineSprite)

    using ClickCallback = std::function<bool(int)>;

    void Init(int pointNumber, int beginIndex, ClickCallback callback);
    void InitUsePoint(int pointNumber, int beginIndex, ClickCallback callback);
    void InitUseText(int pointNumber, int beginIndex, ClickCallback callback);
    void SetIndex(int index, bool needCallback);
    void SetButtonState(bool buttonState);
    int CurrentIndex() const { return currentIndex; }
    int PointCount() const { return static_cast<int>(allPoint.size()); }
    std::string LabelText() const { return numberLabel ? numberLabel->text : std::string(); }

private:
    void Clean(int pointNumber, int beginIndex, ClickCallback callback, bool label);
    void Refresh(bool needCallback);
    void ClickLeft();
    void ClickRight();

    ClickCallback clickCallback;
    int currentIndex = 0;
    int allPointNumber = 0;
    std::vector<Handle<PagePointController>> allPoint;
    bool showLabel = false;
};

} // namespace Velmora
