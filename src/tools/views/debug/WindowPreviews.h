#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

class BasePromote;
class FreeCoinsUI;
class HelpContentUIOld;
class HelpUI;
class HomeUI;
class MessageDialogUIController;
class NotEnoughCoinsUIController;
class NotificationNoticeUIController;
class NotificationTutorialUIController;
class OptoutUIController;
class PageButtonController;
class ScoreItemInHome;
class SettingUI;
class SideScore;
class TermsNoticeUIController;
class UpdateNoticeUIController;
class WaitDialogUI;
struct MessageDialogUIData;
struct UpdateNoticeUIData;

// Preview components: each fills one window or widget with the sample values of its own fields, so that the window
// can be looked at without the game state that normally opens it. The target is `ctrl`, or the component of its
// type on the same node when `ctrl` is empty. A window preview acts when its `Fill` is run (the playtest driver's
// `preview` does that); a widget preview acts at start or every frame on its own. Nothing in the game's flow
// creates them.

/// A dialog with a title, a message and one or two buttons, filled through a record of `Record`'s shape; each click
/// writes its text to the error log.
template <class Dialog, class Record>
class DialogPreview : public Component {
public:
    Handle<Dialog> ctrl;
    std::string title;
    std::string content;
    bool singleButton = false;
    std::string buttonInfo_0;
    std::string buttonInfo_1;
    VELMORA_FIELDS(ctrl, title, content, singleButton, buttonInfo_0, buttonInfo_1)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The update notice.
class UpdateNoticeUITest : public DialogPreview<UpdateNoticeUIController, UpdateNoticeUIData> {};

/// The message dialog.
class MessageDialogUITest : public DialogPreview<MessageDialogUIController, MessageDialogUIData> {};

/// The terms notice, whose OK only writes "On Click Sure" to the log.
class TermsNoticeUITest : public Component {
public:
    Handle<TermsNoticeUIController> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The not-enough-coins window; its video writes "Watch video success" to the log.
class NotEnoughCoinsUITest : public Component {
public:
    Handle<NotEnoughCoinsUIController> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The opt-out notice with the text of its `contentKey`.
class OptoutUITest : public Component {
public:
    Handle<OptoutUIController> ctrl;
    std::string contentKey = "Optout_iOS_Content";
    VELMORA_FIELDS(ctrl, contentKey)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The notification request, with an empty record.
class NotificationNoticeUITest : public Component {
public:
    Handle<NotificationNoticeUIController> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The walk-through to the system's notification settings, with an empty record.
class NotificationTutorialUITest : public Component {
public:
    Handle<NotificationTutorialUIController> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The older help pages with the title, page count and content type of its fields.
class HelpContentUITest : public Component {
public:
    Handle<HelpContentUIOld> ctrl;
    std::string Title;
    int ContentCount = 6;
    /// A `HelpContentType` value: 1 how to play, 2 the daily challenge.
    int infoType = 1;
    VELMORA_FIELDS(ctrl, Title, ContentCount, infoType)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The settings window with an empty record: every row shows, and no button reaches the game.
/// The help menu with an empty record: its buttons open nothing.
class HelpUITest : public Component {
public:
    Handle<HelpUI> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

class MainMenuUITest : public Component {
public:
    Handle<SettingUI> ctrl;
    // The settings window takes none of these.
    std::string Title;
    int ContentCount = 0;
    int infoType = 0;
    VELMORA_FIELDS(ctrl, Title, ContentCount, infoType)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The home screen, set up and given an empty record, so its buttons lead nowhere.
class HomeUIUnitTest : public Component {
public:
    Handle<HomeUI> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill();
    VELMORA_ACTIONS(Fill)
};

/// The plain wait dialog with its text and, if wanted, its close button. It sets the dialog's preview switch, so
/// the close button only writes to the log; the switch goes off again with this component.
class WaitDialogUIUnitTesting : public Component {
public:
    Handle<WaitDialogUI> ctrl;
    bool IsHasCloseBtn = true;
    std::string Content;
    VELMORA_FIELDS(ctrl, IsHasCloseBtn, Content)

    void Fill();
    VELMORA_ACTIONS(Fill)

protected:
    void OnDestroy() override;
};

/// The free-coins offer keeps the record it was opened with: this preview fills nothing.
class FreeCoinsUITest : public Component {
public:
    Handle<FreeCoinsUI> ctrl;
    VELMORA_FIELDS(ctrl)

    void Fill() {}
    VELMORA_ACTIONS(Fill)
};

/// The page selector with `pointNumber` pages from `beginIndex`; a chosen page is logged and always accepted.
class PageTest : public Component {
public:
    Handle<PageButtonController> ctrl;
    int pointNumber = 5;
    int beginIndex = 0;
    VELMORA_FIELDS(ctrl, pointNumber, beginIndex)

    void Fill();
    VELMORA_ACTIONS(Fill)
    /// The page the selector last asked for, or -1.
    int LastChosen() const { return lastChosen; }

private:
    int lastChosen = -1;
};

/// A timed gift entrance that ends at the date in its fields. Each frame in which a field differs from the values
/// applied last, the entrance is set up again with that end; its gift click writes "点击" to the log.
class BasePromoteUnitTesting : public Component {
public:
    Handle<BasePromote> ctrl;
    int year = 2021;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    VELMORA_FIELDS(ctrl, year, month, day, hour, minute, second)

    /// How many times the entrance was set up.
    int Applied() const { return applied; }

protected:
    void OnUpdate() override;

private:
    std::optional<std::array<int, 6>> last;
    int applied = 0;
};

/// The home score display, set to `curScore` whenever that changes.
class BaseScoreUnitTesting : public Component {
public:
    Handle<ScoreItemInHome> ctrl;
    int curScore = 0;
    VELMORA_FIELDS(ctrl, curScore)

protected:
    void OnUpdate() override;

private:
    std::optional<int> last;
};

/// The side score: set up at start; raising `isAddScore` adds `score` as if flying from `startPoint`, raising
/// `isSetScore` sets it. Each switch falls back once it has acted.
class SideScoreUnitTesting : public Component {
public:
    Handle<SideScore> ctrl;
    Handle<Node> startPoint;
    int score = 10;
    bool isAddScore = false;
    bool isSetScore = false;
    VELMORA_FIELDS(ctrl, startPoint, score, isAddScore, isSetScore)

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Velmora
