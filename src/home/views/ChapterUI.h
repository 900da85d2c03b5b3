#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "ui/data/ChapterUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class BackItem;
class Button;
class CanvasGroup;
class Label;
class BaseButtonAnimPlayer;
class ScrollView;
class SpriteImage;

/// Copies of a template row that a list takes and gives back: a row given back waits, hidden, for the next taker.
template <class View>
class TemplatePool {
public:
    View* Get(Node& rowTemplate, Node& parent) {
        while (!idle.empty()) {
            Handle<View> row = idle.back();
            idle.pop_back();
            if (row) {
                row->GetNode().SetParent(&parent);
                row->GetNode().SetActive(true);
                return row.Get();
            }
        }
        Node* made = Templates::Clone(rowTemplate, &parent);
        View* view = made ? made->GetComponent<View>() : nullptr;
        if (view) {
            made->SetActive(true);
        }
        return view;
    }
    void Put(View& row) {
        row.GetNode().SetActive(false);
        idle.emplace_back(&row);
    }

private:
    std::vector<Handle<View>> idle;
};

/// The background of a level row: a plain picture on even rows, and on odd ones the stripe, rounded off on the last.
class LevelItemBgController : public Component {
public:
    std::vector<std::string> allImages;
    Handle<SpriteImage> bgImage, pressImage;
    VELMORA_FIELDS(allImages, bgImage, pressImage)

    void SetImage(int index, bool isLast);
    void PutSprite(int index);
    /// The picture on show, for tests.
    const std::string& CurrentImage() const { return current; }

private:
    std::string current;
};

/// One level of an open chapter: its number and name, a point that says whether it can be played, and an outline
/// on the player's level.
class ChapterLevelItemUI : public Component {
public:
    static constexpr const char* LEVEL_SHOW_TEXT = "{0}:";

    Handle<LevelItemBgController> tempLevelItemBgController;
    Handle<Label> levelId, levelName, levelNameForLock;
    Handle<Button> clickBtn;
    Handle<Node> lockPoint, openPoint, outLineObj;
    VELMORA_FIELDS(tempLevelItemBgController, levelId, levelName, levelNameForLock, clickBtn, lockPoint, openPoint,
                   outLineObj)

    void Init(const MainLevelDataForUI& level, Action<const MainLevelDataForUI&> callback);
    void RefreshPos(Node& parent, float y);
    void ClickChoose();
    /// Shrinks the name a point at a time, from `fontSize`, until it fits `targetLength` or would go below 8.
    Routine AdjustClueName(std::string info, float fontSize, float targetLength);
    const MainLevelDataForUI& Data() const { return mainLevelDataForUI; }

private:
    MainLevelDataForUI mainLevelDataForUI;
    Action<const MainLevelDataForUI&> clickCallback;
    bool subscribed = false;
};

/// One chapter of the list: a closed header with its name, range, lock and medal, which opens to show its levels.
class ChapterItem : public Component {
public:
    static constexpr float CHAPTER_SIZE = 114;
    static constexpr float CHAPTER_OPEN_SIZE = 115;
    static constexpr float LEVEL_SIZE_SPACE = 59;
    static constexpr float LOCATION_ANIMATION_OPEN_TIME = 0.25f;

    float levelsBgOffset = 50;
    Handle<Node> levelItemTemplate;
    Handle<Label> chpaterNameTxt, chapterLevelTxt, comeSoonText;
    Handle<SpriteImage> bgImage, bgImageForOpen, levelsBgImage;
    Handle<Node> itemPointRectTransform, lockObj, medalObj;
    Handle<Button> clickBtn;
    Handle<CanvasGroup> itemPointCanvasGroup;
    Handle<BaseButtonAnimPlayer> animCtrl;
    VELMORA_FIELDS(levelsBgOffset, levelItemTemplate, chpaterNameTxt, chapterLevelTxt, comeSoonText, bgImage,
                   bgImageForOpen, levelsBgImage, itemPointRectTransform, lockObj, medalObj, clickBtn,
                   itemPointCanvasGroup, animCtrl)

    void Init(const MainChapterDataForUI& chapter, Action<const MainChapterDataForUI&> chapterClick,
              Action<const MainLevelDataForUI&> levelsClick, std::shared_ptr<ChapterUIData> data);
    void Open(bool needAnim);
    void Close();
    float GetHeight() const;
    void PlayShowAnim();
    void RefreshPosition(Node& parent, float y);
    void RefreshPosition(float y, bool needAnim);
    float GetYPosition() const;
    const MainChapterDataForUI& GetData() const { return mainChapterData; }
    void ChooseClick();
    bool IsOpen() const { return currentOpenState; }
    const std::vector<Handle<ChapterLevelItemUI>>& LevelRows() const { return chapterLevelItemUIs; }

private:
    void CreateLevels();
    void RefreshData();
    void RecycleAll();

    MainChapterDataForUI mainChapterData;
    Action<const MainChapterDataForUI&> clickChapterCallback;
    Action<const MainLevelDataForUI&> clickLevelsCallback;
    std::shared_ptr<ChapterUIData> uiData;
    std::vector<Handle<ChapterLevelItemUI>> chapterLevelItemUIs;
    TemplatePool<ChapterLevelItemUI> levelPool;
    bool currentOpenState = false;
    bool subscribed = false;
    Tween fadeAnimation;
};

/// The scrolling list of chapters. Only the rows near the view exist; the others go back to the pool as the list
/// moves, and the chapter that is open always keeps its row.
class ChapterShowItem : public Component {
public:
    static constexpr float CHAPTER_SIZE_SPACE = 14;
    static constexpr float CHOOSE_SPACE = 20;
    static constexpr float CLOSED_CHAPTER_SPAN = 128;
    static constexpr float SHOW_UP_SIZE = 400;
    static constexpr float SHOW_DOWN_SIZE = 1700;
    static constexpr float LOCATION_ANIMATION_TIME = 0.3f;

    bool smoothAnim = true;
    Handle<Node> chapterItemTemplate;
    Handle<ScrollView> scrollRect;
    Handle<Node> scrollRectTransform, itemRectTransform, scalerRectTransform;
    VELMORA_FIELDS(smoothAnim, chapterItemTemplate, scrollRect, scrollRectTransform, itemRectTransform,
                   scalerRectTransform)

    void Init(std::shared_ptr<ChapterUIData> data, Action<const MainLevelDataForUI&> levelsClickCallback);
    void OnValueChange(Vec2 position);
    void RefreshData();
    void RefreshUIData(bool needAnim);
    void RemoveNotUsedItem();
    void Location();
    void Location(int targetLevelId, float moveTime);
    void JumpToTarget(int chapterCount, int levelCount, float moveTime);
    void OnClickChapter(const MainChapterDataForUI& chapter);
    void OnClickChapterNoMove(const MainChapterDataForUI& chapter);

    ChapterItem* GetChapterItem(int chapterId) const;
    bool isHasItem(const MainChapterDataForUI& chapter) const { return GetChapterItem(chapter.ChapterId) != nullptr; }
    float GetChapterSize(const MainChapterDataForUI& chapter) const;
    void ScollerMoveDown(float size);
    const std::vector<Handle<ChapterItem>>& Rows() const { return chapterItems; }
    /// The open chapter's id, or 0.
    int OpenChapterId() const { return chooseMainChapterData ? chooseMainChapterData->ChapterId : 0; }
    bool IsJumping() const { return playAnim; }
    float ContentY() const;

private:
    ChapterItem* GetItem();
    void PutItem(ChapterItem& row);
    void FinLocalChapter();
    /// The level of a chapter that a jump aims at: the middle one, or the player's.
    int TargetLevelOf(const MainChapterDataForUI& chapter, bool openingJump) const;
    Routine LocationAnimation(float target);
    const MainChapterDataForUI* FindChapter(int chapterId) const;

    std::shared_ptr<ChapterUIData> uiData;
    std::vector<Handle<ChapterItem>> chapterItems;
    TemplatePool<ChapterItem> pool;
    const MainChapterDataForUI* chooseMainChapterData = nullptr;
    Action<const MainLevelDataForUI&> clickLevelsCallback;
    RoutineHandle locationRoutine;
    float lastPosition = 0;
    float startYPosition = 0;
    float endYPosition = 0;
    bool playAnim = false;
    bool subscribed = false;
    int currentChapterId = 0;
};

/// The level select window (26): the chapters of the main levels in a scrolling list, the player's chapter open at
/// their level. A playable level that is tapped is handed to the record's jump action, once.
class ChapterUI : public UIWindowBase {
public:
    Handle<ChapterShowItem> chapterShowItem;
    Handle<BackItem> backItem;
    VELMORA_FIELDS(chapterShowItem, backItem)

    void InitExternalData(const std::any& data) override;
    void UIInit() override;
    void BeforeOpen() override;
    void CloseView() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void StartGame(const MainLevelDataForUI& level);

    const MainChapterDataForUI* ChosenChapter() const { return ChooseMainChapterData; }

private:
    std::shared_ptr<ChapterUIData> uiData;
    const MainChapterDataForUI* ChooseMainChapterData = nullptr;
    bool isStartGame = false;
};

} // namespace Velmora
