#pragma once

#include <memory>
#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class ScrollView;
class Slider;
class SpriteImage;

/// One row of the aquarium selection: the aquarium's picture, name and album progress, and what can be done with it
/// (in use, switch, or the level that unlocks it), a count-down while a time-limited one runs, and a red dot when an
/// album box waits. A row without a row of the table is a coming-soon filler. The selection window fills its pooled
/// rows with `UpdateDate` and hears the taps through the callback given to `Bind`.
class SelectAquariumItem : public Component {
public:
    /// The picture, name and progress that every aquarium's row shows; hidden on a filler.
    Handle<Node> Body;
    Handle<Node> On;
    Handle<Node> Locked;
    Handle<Node> ComingSoon;
    Handle<Node> InUse;
    Handle<Node> Switch;
    Handle<Node> NewTips;
    Handle<Node> red;
    Handle<Node> specialCountDownNode;
    Handle<SpriteImage> LevelImage;
    Handle<SpriteImage> AlbumBowlUI_Level;
    Handle<Slider> ProgressBody;
    Handle<Label> NameText;
    Handle<Label> Num;
    Handle<Label> LockedText;
    Handle<Label> specialCountDownText;
    Handle<Button> LevelImage_btn;
    Handle<Button> Switch_btn;
    VELMORA_FIELDS(Body, On, Locked, ComingSoon, InUse, Switch, NewTips, red, specialCountDownNode, LevelImage,
                   AlbumBowlUI_Level, ProgressBody, NameText, Num, LockedText, specialCountDownText, LevelImage_btn,
                   Switch_btn)

    void Bind(Action<std::shared_ptr<AquariumListItemData>> onSwitch);
    void UpdateDate(std::shared_ptr<AquariumListItemData> entry);
    const std::shared_ptr<AquariumListItemData>& Data() const { return data; }

private:
    void Clicked();
    void UpdateCountDown();

    std::shared_ptr<AquariumListItemData> data;
    Action<std::shared_ptr<AquariumListItemData>> switchAction;
    RoutineHandle repeat;
    bool updateTimer = false;
    DateTime endTime;
};

/// The aquarium selection (104), opened by home's tank button: a header, one row for each aquarium in the store's
/// order and the coming-soon fillers. Tapping an owned aquarium switches to it: the store changes, the live aquarium
/// behind cross-fades to it and the loading window (105) shows the way from the old tank to the new one, while this
/// list refreshes under it. Locked rows take the tap and change nothing; the current one closes the window.
class SelectAquariumDialogUI : public UIWindowBase {
public:
    Handle<Node> listContent;
    Handle<ScrollView> scroll;
    Handle<Button> CloseBtn;
    Handle<Button> FaqBtn;
    /// The tutorial's marker, a frame laid over the row of the aquarium that unlocks at level 21.
    Handle<Node> guideTank;
    VELMORA_FIELDS(listContent, scroll, CloseBtn, FaqBtn, guideTank)

    /// The row height and gap of the list, and the header's height, as the template lays them out.
    static constexpr float kRowHeight = 232;
    static constexpr float kRowGap = 14;
    static constexpr float kHeaderHeight = 96;
    /// Where the content stands so that the row of data position `p` is 15 units below the top; 0 for the first.
    static float ScrollOffsetFor(int p);

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void OnRecycle() override;

    /// The switch action of a row; what a row's two buttons call.
    void SwitchTo(std::shared_ptr<AquariumListItemData> target);

private:
    void OnClickClose();
    void ShowList();
    void RowsReady();
    void PlaceGuideTank();

    std::vector<std::shared_ptr<AquariumListItemData>> data;
    std::vector<Node*> made;
    std::vector<SelectAquariumItem*> rows;
    int filling = 0;
    bool isInit = false;
};

/// The switch's loading window (105): the old aquarium's tank and name beside the new one's, for four seconds, while
/// the live aquarium behind cross-fades. It logs newbie step 3700 and closes itself.
class SelectAquariumLoadingUI : public UIWindowBase {
public:
    Handle<SpriteImage> Level1;
    Handle<SpriteImage> Level2;
    Handle<Label> NameText1;
    Handle<Label> NameText2;
    VELMORA_FIELDS(Level1, Level2, NameText1, NameText2)

    static constexpr float kLifeSeconds = 4;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void OnRecycle() override;

private:
    RoutineHandle closing;
    bool hasData = false;
};

/// What the loading window receives.
struct SelectAquariumLoadingData {
    AquariumController* aquariumCtrl = nullptr;
    const AquariumsConfig* oldAquarium = nullptr;
    std::shared_ptr<AquariumListItemData> target;
};

} // namespace Velmora
