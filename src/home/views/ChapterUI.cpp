/*
 * Builds a scrolling list of chapters in which one chapter at a time can unfold into its levels,
 * and reports the tapped level to the caller. ChapterUI hands the shared record to
 * ChapterShowItem, which must be initialised before its Location call opens and scrolls to the
 * player's chapter. Scrolling far enough or tapping a chapter leads to RefreshUIData, which lays
 * the chapters out from top to bottom, borrows pooled rows for those near the view and returns the
 * others. Vertical places are negative going down, while the content's own offset grows as the
 * list scrolls.
 */
#include "home/views/ChapterUI.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/BaseButtonColtroller.h"
#include "ui/anim/BaseButtonAnimPlayer.h"
#include "ui/data/UIConst.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

const Color kCurrentLevelColor = *Color::Parse("#FFFFFF");
const Color kOtherLevelColor = *Color::Parse("#515a7b");
const Color kLockedLevelColor = *Color::Parse("#9aa2bd");

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

void Show(Node* node, bool show) {
    if (node) {
        node->SetActive(show);
    }
}

void SetHeight(Node& node, float height) {
    node.SetSize({node.Size().x, height});
}

// Compares with the first and last level only, so the levels must be in ascending order: a chapter
// holding 11 to 20 contains 15. Chapters marked as coming soon and empty ones contain nothing; the
// empty test must come before front() and back().
bool ContainsLevel(const MainChapterDataForUI& chapter, int levelId) {
    return !chapter.IsComeSoon && !chapter.MainLevelDatas.empty() &&
           chapter.MainLevelDatas.front().LevelId <= levelId && levelId <= chapter.MainLevelDatas.back().LevelId;
}

} // namespace

// ---- LevelItemBgController ----

void LevelItemBgController::SetImage(int index, bool isLast) {
    // Rows alternate by index: 0, 2 and 4 take picture 0, while 1 and 3 take picture 2. Only an
    // odd last row gets picture 3; an even last row keeps picture 0.
    const std::size_t picture = index % 2 != 1 ? 0 : (isLast ? 3 : 2);
    if (bgImage && picture < allImages.size()) {
        current = allImages[picture];
        UIUtil::SetSpriteByKey(bgImage.Get(), current);
    }
}

// Index 0 is refused along with anything past the end. The pressed picture lies two places after
// the normal one: with five pictures, index 2 pairs with 4, while index 3 has no partner and
// leaves pressImage as it was.
void LevelItemBgController::PutSprite(int index) {
    if (index <= 0 || index >= static_cast<int>(allImages.size())) {
        return;
    }
    if (bgImage) {
        current = allImages[index];
        UIUtil::SetSpriteByKey(bgImage.Get(), current);
    }
    if (pressImage && index + 2 < static_cast<int>(allImages.size())) {
        UIUtil::SetSpriteByKey(pressImage.Get(), allImages[index + 2]);
    }
}

// ---- ChapterLevelItemUI ----

void ChapterLevelItemUI::Init(const MainLevelDataForUI& level, Action<const MainLevelDataForUI&> callback) {
    // The row keeps its own copy of the level, so a later tap reports what was last set here and
    // not what the list holds by then.
    mainLevelDataForUI = level;
    clickCallback = std::move(callback);
    if (levelId) {
        levelId->SetText(fmt::format("{}:", level.LevelId));
    }
    // Levels have no names of their own; a row without one says where the player stands with it.
    const std::string name = !level.LevelName.empty() ? level.LevelName
                             : !level.CanPlayLevel    ? Text("Levels_Row_Locked")
                             : level.IsFinishLevel    ? Text("Levels_Row_Won")
                                                      : Text("Levels_Row_Play");
    if (levelName) {
        levelName->SetText(name);
    }
    if (levelNameForLock) {
        levelNameForLock->SetText(name);
    }
    // Rows are reused for other levels, so all three labels go off first and each branch switches
    // on just its own. Without this a row that turns from locked to playable would show both
    // names.
    for (const Handle<Label>& text : {levelId, levelName, levelNameForLock}) {
        if (text) {
            text->GetNode().SetActive(false);
        }
    }
    if (level.CanPlayLevel) {
        const Color color = level.CurChooseLevel ? kCurrentLevelColor : kOtherLevelColor;
        for (const Handle<Label>& text : {levelId, levelName}) {
            if (text) {
                text->GetNode().SetActive(true);
                text->color = color;
            }
        }
    } else {
        // A locked row keeps its number, greyed, so that the list still counts its levels.
        if (levelId) {
            levelId->GetNode().SetActive(true);
            levelId->color = kLockedLevelColor;
        }
        if (levelNameForLock) {
            levelNameForLock->GetNode().SetActive(true);
        }
    }
    if (tempLevelItemBgController) {
        tempLevelItemBgController->SetImage(level.index, level.isLast);
    }
    Show(openPoint.Get(), level.CanPlayLevel);
    Show(lockPoint.Get(), !level.CanPlayLevel);
    Show(outLineObj.Get(), level.CurChooseLevel);
    // The listener is set once per row and survives reuse; it reads the stored level and callback
    // when tapped, so a new Init needs no new listener.
    if (clickBtn && !subscribed) {
        subscribed = true;
        clickBtn->SetListener({this, &ChapterLevelItemUI::ClickChoose});
    }
}

// The parent is set first because the anchored position counts from it. Scale and rotation are put
// back since a row may arrive from another parent.
void ChapterLevelItemUI::RefreshPos(Node& parent, float y) {
    Node& node = GetNode();
    node.SetParent(&parent);
    node.SetScale(1);
    node.SetRotation(0);
    node.SetAnchoredPosition({0, y});
}

void ChapterLevelItemUI::ClickChoose() {
    if (!clickCallback) {
        return;
    }
    UIUtil::PlayClickSound();
    clickCallback(mainLevelDataForUI);
}

// Shrinks the name by one size per frame until it fits targetLength, with the text invisible
// meanwhile, then fades it back in. The next size must be at least 8: starting from 10 it tries 9
// and 8 and then stops, even if the name is still too wide. The text is taken by value because the
// routine outlives the call.
Routine ChapterLevelItemUI::AdjustClueName(std::string info, float fontSize, float targetLength) {
    if (!levelName) {
        co_return;
    }
    Label& name = *levelName;
    name.SetText(std::move(info));
    const Color shown = name.color;
    float size = fontSize;
    name.fontSize = size;
    bool reduced = false;
    co_await NextFrame();
    // The handle is tested again after each wait, since the label may have gone during the frame;
    // only then may the reference be used.
    while (levelName && name.PreferredSize().x > targetLength && size - 1 >= 8) {
        reduced = true;
        name.color = Color{shown.r, shown.g, shown.b, 0};
        size -= 1;
        name.fontSize = size;
        co_await NextFrame();
    }
    if (levelName && reduced) {
        // A name that fitted at once was never made invisible and needs no fade.
        Tweens::Tint(name, shown, CommonUIConst::TIME_DURATION_TINY);
    }
}

// ---- ChapterItem ----

void ChapterItem::Init(const MainChapterDataForUI& chapter, Action<const MainChapterDataForUI&> chapterClick,
                       Action<const MainLevelDataForUI&> levelsClick, std::shared_ptr<ChapterUIData> data) {
    mainChapterData = chapter;
    clickChapterCallback = std::move(chapterClick);
    clickLevelsCallback = std::move(levelsClick);
    uiData = std::move(data);
    if (clickBtn && !subscribed) {
        subscribed = true;
        clickBtn->SetListener({this, &ChapterItem::ChooseClick});
    }
    // A coming-soon row has no levels to describe, so it returns before the range is worked out.
    // It still has to clear the texts, lock and medal that a reused row may carry from its former
    // chapter.
    if (chapter.IsComeSoon) {
        Show(comeSoonText ? &comeSoonText->GetNode() : nullptr, true);
        for (const Handle<Label>& text : {chpaterNameTxt, chapterLevelTxt}) {
            if (text) {
                text->SetText("");
            }
        }
        Show(lockObj.Get(), false);
        Show(medalObj.Get(), false);
        if (animCtrl) {
            animCtrl->SetEnabled(false);
        }
        return;
    }
    Show(comeSoonText ? &comeSoonText->GetNode() : nullptr, false);
    const int first = chapter.MainLevelDatas.empty() ? 0 : chapter.MainLevelDatas.front().LevelId;
    const int last = chapter.MainLevelDatas.empty() ? 0 : chapter.MainLevelDatas.back().LevelId;
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (chpaterNameTxt) {
        chpaterNameTxt->SetText(texts.GetText("Levels_chapter", {std::to_string(chapter.ChapterId)}));
    }
    if (chapterLevelTxt) {
        chapterLevelTxt->SetText(texts.GetText("Levels_range", {std::to_string(first), std::to_string(last)}));
    }
    // For levels 11 to 20 the chapter is locked while CurrentMaxLevel is 10 and opens at 11; the
    // medal needs MaxFinishedLevel to reach 20.
    const bool locked = uiData && uiData->CurrentMaxLevel < first;
    Show(lockObj.Get(), locked);
    Show(medalObj.Get(), uiData && uiData->MaxFinishedLevel >= last);
    if (animCtrl) {
        animCtrl->SetEnabled(!locked);
    }
}

// Can be called again on a row that is already open, as each list refresh does; the level rows are
// then kept and filled anew.
void ChapterItem::Open(bool /*needAnim*/) {
    // Has to come first: GetHeight, used for both sizes below, answers by this flag.
    currentOpenState = true;
    if (bgImageForOpen) {
        Node& open = bgImageForOpen->GetNode();
        open.SetActive(true);
        open.SetSize({bgImage ? bgImage->GetNode().Size().x : open.Size().x, CHAPTER_OPEN_SIZE});
    }
    if (bgImage) {
        bgImage->GetNode().SetActive(false);
    }
    if (levelsBgImage) {
        SetHeight(levelsBgImage->GetNode(), GetHeight() - levelsBgOffset);
    }
    SetHeight(GetNode(), GetHeight());
    CreateLevels();
    // A row opened without its fade shows its levels at once.
    if (itemPointCanvasGroup && !fadeAnimation.IsActive()) {
        itemPointCanvasGroup->alpha = 1;
    }
}

// Gives the level rows back to this row's pool, so it must run before the chapter row itself goes
// into the list's pool.
void ChapterItem::Close() {
    currentOpenState = false;
    if (bgImageForOpen) {
        bgImageForOpen->GetNode().SetActive(false);
    }
    if (bgImage) {
        bgImage->GetNode().SetActive(true);
        SetHeight(bgImage->GetNode(), CHAPTER_SIZE);
    }
    if (levelsBgImage) {
        SetHeight(levelsBgImage->GetNode(), 0);
    }
    SetHeight(GetNode(), GetHeight());
    // The fade is ended before the alpha is set, or its next step would make the levels visible
    // again.
    fadeAnimation.Kill();
    if (itemPointCanvasGroup) {
        itemPointCanvasGroup->alpha = 0;
    }
    RecycleAll();
}

// Counts MainLevelDatas, while the rows are made from LevelDatasForUI; the two lists need equal
// lengths for the rows to fill the opened height exactly.
float ChapterItem::GetHeight() const {
    return currentOpenState
               ? static_cast<float>(mainChapterData.MainLevelDatas.size()) * LEVEL_SIZE_SPACE + CHAPTER_OPEN_SIZE
               : CHAPTER_SIZE;
}

void ChapterItem::CreateLevels() {
    const std::size_t wanted = mainChapterData.LevelDatasForUI.size();
    Node* parent = itemPointRectTransform ? itemPointRectTransform.Get() : &GetNode();
    // Brings the number of rows to the number of levels: with 8 rows and 10 levels two are
    // fetched, with 12 rows two are given back. A pool that yields nothing ends the loop, which
    // would otherwise never finish.
    while (chapterLevelItemUIs.size() < wanted && levelItemTemplate) {
        ChapterLevelItemUI* row = levelPool.Get(*levelItemTemplate, *parent);
        if (!row) {
            break;
        }
        chapterLevelItemUIs.emplace_back(row);
    }
    while (chapterLevelItemUIs.size() > wanted) {
        if (ChapterLevelItemUI* row = chapterLevelItemUIs.front().Get()) {
            levelPool.Put(*row);
        }
        // It does not matter which rows leave, because RefreshData fills and places the remaining
        // ones again from the top.
        chapterLevelItemUIs.erase(chapterLevelItemUIs.begin());
    }
    RefreshData();
}

void ChapterItem::RefreshData() {
    Node* parent = itemPointRectTransform ? itemPointRectTransform.Get() : &GetNode();
    // The first level starts below the chapter's header, and level i lies i times LEVEL_SIZE_SPACE
    // further down.
    float y = -CHAPTER_OPEN_SIZE;
    const std::size_t count = std::min(chapterLevelItemUIs.size(), mainChapterData.LevelDatasForUI.size());
    for (std::size_t i = 0; i < count; ++i) {
        MainLevelDataForUI& level = mainChapterData.LevelDatasForUI[i];
        // Index and isLast are worked out here, before the row's Init, which passes them on to
        // choose the background.
        level.index = static_cast<int>(i);
        level.isLast = i + 1 == mainChapterData.LevelDatasForUI.size();
        if (ChapterLevelItemUI* row = chapterLevelItemUIs[i].Get()) {
            row->Init(level, clickLevelsCallback);
            row->RefreshPos(*parent, y);
        }
        // Moves on even when the row is gone, so that the levels after it keep their places.
        y -= LEVEL_SIZE_SPACE;
    }
}

void ChapterItem::RecycleAll() {
    for (const Handle<ChapterLevelItemUI>& row : chapterLevelItemUIs) {
        if (row) {
            levelPool.Put(*row);
        }
    }
    chapterLevelItemUIs.clear();
}

void ChapterItem::PlayShowAnim() {
    if (!itemPointCanvasGroup) {
        return;
    }
    // Must follow Open, which leaves the alpha at 1 when no fade is running; the fade then starts
    // again from 0. While it runs, further calls to Open leave the alpha alone.
    fadeAnimation.Kill();
    itemPointCanvasGroup->alpha = 0;
    fadeAnimation = Tweens::Alpha(*itemPointCanvasGroup, 1, LOCATION_ANIMATION_OPEN_TIME);
}

// For a row fresh from the pool, which may need its parent and scale set; the overload below only
// moves a row already in the list.
void ChapterItem::RefreshPosition(Node& parent, float y) {
    Node& node = GetNode();
    node.SetParent(&parent);
    node.SetScale(1);
    node.SetAnchoredPosition({0, y});
}

void ChapterItem::RefreshPosition(float y, bool /*needAnim*/) {
    GetNode().SetAnchoredPosition({0, y});
}

float ChapterItem::GetYPosition() const {
    return GetNode().AnchoredPosition().y;
}

void ChapterItem::ChooseClick() {
    if (clickChapterCallback) {
        clickChapterCallback(mainChapterData);
    }
}

// ---- ChapterShowItem ----

void ChapterShowItem::Init(std::shared_ptr<ChapterUIData> data, Action<const MainLevelDataForUI&> levelsClick) {
    uiData = std::move(data);
    clickLevelsCallback = std::move(levelsClick);
    // This pointer leads into the chapter list of the record, so it is dropped along with the old
    // record. For the same reason the list must not be rebuilt while a chapter is open.
    chooseMainChapterData = nullptr;
    for (const Handle<ChapterItem>& row : chapterItems) {
        if (row) {
            row->Close();
            PutItem(*row);
        }
    }
    chapterItems.clear();
    if (chapterItemTemplate) {
        chapterItemTemplate->SetActive(false);
    }
    FinLocalChapter();
    // Reset here because a routine stopped in mid-jump never reaches its own reset, and
    // OnClickChapter would go on ignoring taps.
    playAnim = false;
    locationRoutine.Stop();
    if (scrollRect && !subscribed) {
        subscribed = true;
        scrollRect->onValueChanged.Clear();
        scrollRect->onValueChanged.Add({this, &ChapterShowItem::OnValueChange});
    }
    lastPosition = ContentY();
    RefreshUIData(false);
}

void ChapterShowItem::FinLocalChapter() {
    // Zero stands for no chapter found; TargetLevelOf later compares against this id.
    currentChapterId = 0;
    if (!uiData) {
        return;
    }
    for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
        for (const MainLevelData& level : chapter.MainLevelDatas) {
            if (level.LevelId == uiData->LocationLevelId) {
                currentChapterId = chapter.ChapterId;
            }
        }
    }
}

float ChapterShowItem::ContentY() const {
    return scrollRectTransform ? scrollRectTransform->AnchoredPosition().y : 0;
}

void ChapterShowItem::OnValueChange(Vec2 /*position*/) {
    RefreshData();
}

void ChapterShowItem::RefreshData() {
    const float y = ContentY();
    // The last position moves only when the limit is passed, so several small scroll steps add up
    // until together they exceed one closed chapter and cause a single refresh.
    if (std::abs(y - lastPosition) > ChapterItem::CHAPTER_SIZE) {
        lastPosition = y;
        RefreshUIData(false);
    }
}

const MainChapterDataForUI* ChapterShowItem::FindChapter(int chapterId) const {
    if (!uiData) {
        return nullptr;
    }
    for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
        if (!chapter.IsComeSoon && chapter.ChapterId == chapterId) {
            return &chapter;
        }
    }
    return nullptr;
}

// Returns null for a chapter that has no row at the moment, such as one far outside the view, so
// callers must test the result.
ChapterItem* ChapterShowItem::GetChapterItem(int chapterId) const {
    for (const Handle<ChapterItem>& row : chapterItems) {
        if (row && row->GetData().ChapterId == chapterId && !row->GetData().IsComeSoon) {
            return row.Get();
        }
    }
    return nullptr;
}

// Walks through the chapters with sum as the top edge of the next one, starting at 0 and going
// down. A chapter without a row still takes up its space, so positions stay right however few rows
// exist. Rows already present are moved and opened or closed but not given their data again.
void ChapterShowItem::RefreshUIData(bool needAnim) {
    if (!uiData) {
        return;
    }
    const float y = ContentY();
    // The band of top edges that deserve a row. Scrolled by 1000, it runs from SHOW_UP_SIZE -
    // 1000, capped at 0, down to -SHOW_DOWN_SIZE - 1000.
    startYPosition = std::min(SHOW_UP_SIZE - y, 0.0f);
    endYPosition = -SHOW_DOWN_SIZE - y;
    float sum = 0;
    Node* parent = itemRectTransform ? itemRectTransform.Get() : &GetNode();
    for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
        // Compared by address, so chooseMainChapterData must point at the record's own chapter and
        // never at a row's copy.
        const bool isOpen = chooseMainChapterData == &chapter;
        ChapterItem* row = nullptr;
        for (const Handle<ChapterItem>& existing : chapterItems) {
            if (existing && existing->GetData().ChapterId == chapter.ChapterId &&
                existing->GetData().IsComeSoon == chapter.IsComeSoon) {
                row = existing.Get();
            }
        }
        // The open chapter gets a row even outside the band, as its height depends on being
        // unfolded.
        if (!row && ((startYPosition >= sum && sum >= endYPosition) || isOpen)) {
            row = GetItem();
            if (row) {
                row->Init(chapter, {this, &ChapterShowItem::OnClickChapter}, clickLevelsCallback, uiData);
                row->RefreshPosition(*parent, 0);
                chapterItems.emplace_back(row);
            }
        }
        if (row) {
            if (isOpen) {
                row->Open(false);
                if (needAnim) {
                    row->PlayShowAnim();
                }
            } else {
                row->Close();
            }
            row->RefreshPosition(sum, false);
            // Read after Open or Close above, because the height follows the row's state.
            sum -= row->GetHeight() + CHAPTER_SIZE_SPACE;
        } else {
            if (isOpen) {
                sum -= static_cast<float>(chapter.MainLevelDatas.size()) * ChapterItem::LEVEL_SIZE_SPACE + CHOOSE_SPACE;
            }
            sum -= CLOSED_CHAPTER_SPAN;
        }
    }
    if (scrollRectTransform) {
        // Here sum is zero or negative, so subtracting it makes a positive height: -2000 gives
        // 2139.
        scrollRectTransform->SetSize({scrollRectTransform->Size().x, 139 - sum});
    }
    // Comes last because it judges the rows by the positions and the band just set.
    RemoveNotUsedItem();
}

void ChapterShowItem::RemoveNotUsedItem() {
    // Goes backwards so that erasing an entry does not shift those still to be visited. Handles
    // whose row is gone are dropped as well.
    for (std::size_t i = chapterItems.size(); i-- > 0;) {
        ChapterItem* row = chapterItems[i].Get();
        if (!row) {
            chapterItems.erase(chapterItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool open = chooseMainChapterData && row->GetData().ChapterId == chooseMainChapterData->ChapterId &&
                          !row->GetData().IsComeSoon;
        const float top = row->GetYPosition();
        if (!open && (top > startYPosition || top < endYPosition)) {
            row->Close();
            PutItem(*row);
            chapterItems.erase(chapterItems.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

ChapterItem* ChapterShowItem::GetItem() {
    if (!chapterItemTemplate) {
        return nullptr;
    }
    Node* parent = itemRectTransform ? itemRectTransform.Get() : &GetNode();
    return pool.Get(*chapterItemTemplate, *parent);
}

void ChapterShowItem::PutItem(ChapterItem& row) {
    if (chapterItemTemplate) {
        pool.Put(row);
    }
}

// Chooses the level to scroll to. With smoothAnim it is the middle one: of 10 levels the fifth, of
// a single level that one. Otherwise it is the player's level on the opening jump or in the
// player's chapter, and elsewhere the first level, or 0 for an empty chapter.
int ChapterShowItem::TargetLevelOf(const MainChapterDataForUI& chapter, bool openingJump) const {
    if (smoothAnim && !chapter.MainLevelDatas.empty()) {
        const std::size_t middle = chapter.MainLevelDatas.size() / 2;
        return chapter.MainLevelDatas[middle == 0 ? 0 : middle - 1].LevelId;
    }
    if (openingJump || chapter.ChapterId == currentChapterId) {
        return uiData ? uiData->LocationLevelId : 0;
    }
    return chapter.MainLevelDatas.empty() ? 0 : chapter.MainLevelDatas.front().LevelId;
}

void ChapterShowItem::Location() {
    if (!uiData) {
        return;
    }
    for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
        if (!ContainsLevel(chapter, uiData->LocationLevelId)) {
            continue;
        }
        // OnClickChapterNoMove works as a switch, so calling it for the chapter already open would
        // close it.
        if (chooseMainChapterData == &chapter) {
            return;
        }
        OnClickChapterNoMove(chapter);
        Location(TargetLevelOf(chapter, true), 0);
        return;
    }
}

// Opens the given chapter, or closes it if it is the open one. The argument must come from the
// record, because its address is kept. A chapter that was open before is closed by the refresh,
// which finds it no longer chosen.
void ChapterShowItem::OnClickChapterNoMove(const MainChapterDataForUI& chapter) {
    if (chooseMainChapterData == &chapter) {
        if (ChapterItem* row = GetChapterItem(chapter.ChapterId)) {
            row->Close();
        }
        chooseMainChapterData = nullptr;
    } else {
        if (ChapterItem* row = GetChapterItem(chapter.ChapterId)) {
            row->Open(false);
        }
        chooseMainChapterData = &chapter;
    }
    RefreshUIData(true);
}

void ChapterShowItem::OnClickChapter(const MainChapterDataForUI& clicked) {
    if (playAnim || clicked.IsComeSoon) {
        return;
    }
    // The row hands over its own copy; the list works with the record's chapter.
    const MainChapterDataForUI* chapter = FindChapter(clicked.ChapterId);
    if (!chapter || !uiData) {
        return;
    }
    // One reachable level is enough: levels 11 to 20 open at CurrentMaxLevel 12, while at 10 the
    // tap is ignored without a sound.
    const bool anyPlayable =
        std::any_of(chapter->MainLevelDatas.begin(), chapter->MainLevelDatas.end(),
                    [this](const MainLevelData& level) { return level.LevelId <= uiData->CurrentMaxLevel; });
    if (!anyPlayable) {
        return;
    }
    UIUtil::PlayClickSound();
    OnClickChapterNoMove(*chapter);
    // Follows the refresh above, since the jump is limited by the content height which that
    // refresh sets.
    Location(TargetLevelOf(*chapter, false), LOCATION_ANIMATION_TIME);
}

// Turns a level id into counts from 1, leaving out coming-soon chapters. With chapters of levels 1
// to 10 and 11 to 20, level 13 becomes chapter 2, level 3. An id found nowhere, such as 0, jumps
// towards the end of the list.
void ChapterShowItem::Location(int targetLevelId, float moveTime) {
    if (!uiData) {
        return;
    }
    int chapterNumber = 0;
    for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
        if (chapter.IsComeSoon) {
            continue;
        }
        ++chapterNumber;
        for (std::size_t k = 0; k < chapter.MainLevelDatas.size(); ++k) {
            if (chapter.MainLevelDatas[k].LevelId == targetLevelId) {
                JumpToTarget(chapterNumber, static_cast<int>(k) + 1, moveTime);
                return;
            }
        }
    }
    JumpToTarget(static_cast<int>(uiData->MainChapterDatas.size()), 0, moveTime);
}

void ChapterShowItem::JumpToTarget(int chapterCount, int levelCount, float /*moveTime*/) {
    float offset = 0;
    // The offset is negative and pulls the target back by half the height of scalerRectTransform,
    // so that it does not end up at the very top. Without that node the root's height serves: 1334
    // gives -750.
    if (scalerRectTransform) {
        offset = -0.5f * scalerRectTransform->Size().y;
    } else {
        const Node* screen = &GetNode();
        while (screen->Parent()) {
            screen = screen->Parent();
        }
        offset = screen->Size().y / -1334.0f * 750.0f;
    }
    const float contentHeight = scrollRectTransform ? scrollRectTransform->Size().y : 0;
    // The inner max keeps the upper limit from falling below 0, since std::clamp needs its limits
    // in order.
    const float target = std::clamp(static_cast<float>(chapterCount) * CLOSED_CHAPTER_SPAN +
                                        static_cast<float>(levelCount + 1) * ChapterItem::LEVEL_SIZE_SPACE + offset,
                                    0.0f, std::max(contentHeight, 0.0f));
    // Two jumps must not run together, or the older one could still scroll to its own target.
    locationRoutine.Stop();
    locationRoutine = StartRoutine(LocationAnimation(target));
}

Routine ChapterShowItem::LocationAnimation(float target) {
    // Chapter taps are ignored until the jump is done, because opening another chapter in between
    // would move the target.
    playAnim = true;
    co_await NextFrame();
    if (scrollRect) {
        scrollRect->StopMovement();
        scrollRect->SetContentPosition({0, target});
    } else if (scrollRectTransform) {
        scrollRectTransform->SetAnchoredPosition({0, target});
    }
    playAnim = false;
    // The jump may have gone far from the rows in place, so the list is refreshed at once and
    // later scrolling is measured from here.
    lastPosition = ContentY();
    RefreshUIData(false);
}

float ChapterShowItem::GetChapterSize(const MainChapterDataForUI& chapter) const {
    return static_cast<float>(chapter.MainLevelDatas.size()) * ChapterItem::LEVEL_SIZE_SPACE;
}

void ChapterShowItem::ScollerMoveDown(float size) {
    if (scrollRectTransform) {
        const Vec2 position = scrollRectTransform->AnchoredPosition();
        // The offset never drops below 0: at 30, a size of -50 ends at 0 and not at -20.
        scrollRectTransform->SetAnchoredPosition({position.x, std::max(position.y + size, 0.0f)});
    }
}

// ---- ChapterUI ----

void ChapterUI::UIInit() {
    UIWindowBase::UIInit();
    if (backItem) {
        backItem->Init({this, &ChapterUI::CloseView});
    }
}

void ChapterUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // A shared record is used as it is, so the window and the caller see the same object; a plain
    // one is copied into a record of the window's own.
    if (const auto* record = std::any_cast<std::shared_ptr<ChapterUIData>>(&data)) {
        uiData = *record;
    } else if (const auto* plain = std::any_cast<ChapterUIData>(&data)) {
        uiData = std::make_shared<ChapterUIData>(*plain);
    }
    if (uiData) {
        ChooseMainChapterData = nullptr;
        for (const MainChapterDataForUI& chapter : uiData->MainChapterDatas) {
            if (ContainsLevel(chapter, uiData->LocationLevelId)) {
                ChooseMainChapterData = &chapter;
            }
        }
        if (chapterShowItem) {
            // Must be done before BeforeOpen, whose Location call relies on the record handed over
            // here.
            chapterShowItem->Init(uiData, {this, &ChapterUI::StartGame});
        }
        if (uiData->ComeInCallback) {
            uiData->ComeInCallback();
        }
    }
    // Cleared with or without a record, so that a window opened again after a start or a close
    // accepts level taps.
    isStartGame = false;
}

void ChapterUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    if (chapterShowItem) {
        chapterShowItem->Location();
    }
}

void ChapterUI::CloseView() {
    SoundConfigManager::PlayAudio("au_common_click");
    // Locks before closing, so that a level tapped while the window goes does not start a game.
    LockAllButton();
    UIWindowBase::CloseView();
}

void ChapterUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    isStartGame = true;
}

void ChapterUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    isStartGame = false;
}

// The flag is set before the callback, so a second tap cannot start another level. It stays set
// until UnLockAllButton or the next InitExternalData clears it.
void ChapterUI::StartGame(const MainLevelDataForUI& level) {
    if (isStartGame) {
        return;
    }
    isStartGame = true;
    if (uiData && uiData->JumpLevelCallback) {
        uiData->JumpLevelCallback(level.LevelId);
    }
}

VELMORA_COMPONENT(LevelItemBgController);
VELMORA_COMPONENT(ChapterLevelItemUI);
VELMORA_COMPONENT(ChapterItem);
VELMORA_COMPONENT(ChapterShowItem);
VELMORA_COMPONENT(ChapterUI);

} // namespace Velmora
