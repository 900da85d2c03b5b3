#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Velmora {

class BasePlayCtrl;
class BaseGameUI;
class Button;
class EventButtonController;
class Label;
class Slider;
class SpriteImage;

/// The physics values the debug sliders tune, by row.
VELMORA_ENUM(PhysicsConfigType, GravityScale = 0, Bounciness, Friction, ForceWhenShuffle, LinearDrag, AngularDrag,
             TumblerSafeAngle, TumblerAdjustSpeed, MaxMotionLess, MaxAngularLess, AcceleationXOffset,
             LinerDragWithBottom, AcceleationYOffset, AcceleationYMax, BallShockTime);

/// One slider row: the slider and the label that shows its value.
struct PhysicsConfigItem {
    Handle<Slider> slide;
    Handle<Label> valueText;
    VELMORA_FIELDS(slide, valueText)
};

/// Slider rows for the physics tuning record; row i edits type i. Only a debug build binds them.
class PhysicsConfigLayer : public Component {
public:
    std::vector<PhysicsConfigItem> configItemList;
    VELMORA_FIELDS(configItemList)

    void Refresh();
    static float GetValueByType(PhysicsConfigType type);
    static void OnSlideValueChanged(PhysicsConfigType type, float value, Label* label);

protected:
    void OnStart() override { Refresh(); }
};

/// Slider rows for the ball machine, row i editing type i + 12; the vibration length is the one that counts. It also
/// keeps the two ball pictures last chosen.
class BallConfigLayer : public Component {
public:
    Handle<SpriteImage> Normal, Choose;
    std::vector<PhysicsConfigItem> configItemList;
    VELMORA_FIELDS(Normal, Choose, configItemList)

    static BallConfigLayer* Instance();
    static float GetValueByType(PhysicsConfigType type);
    static void OnSlideValueChanged(PhysicsConfigType type, float value, Label* label);
    void OnNormalClick(SpriteImage* image);
    void OnChooseClick(SpriteImage* image);
    SpriteImage* GetNormalSprite() const { return Normal.Get(); }
    SpriteImage* GetChooseSprite() const { return Choose.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Marks a line of a debug layout; it does nothing.
class DebugUILine : public Component {};

/// A strip of test buttons for the level screen: a state counter that goes round 0 to 3, and diagnostics that a
/// template can bind by name, each writing what it finds to the log.
class DebuggerInfoTip : public Component {
public:
    Handle<EventButtonController> btnTransparent;
    Handle<Button> btnTest, btnNext, btnNextLevel, btnLastLevel, btnNextState;
    Handle<Label> textState, textInfo;
    Handle<Node> outputLayer, point;
    VELMORA_FIELDS(btnTransparent, btnTest, btnNext, btnNextLevel, btnLastLevel, btnNextState, textState, textInfo,
                   outputLayer, point)

    void Init(BasePlayCtrl* playCtrl, BaseGameUI* ui) {
        basePlayCtrl = playCtrl;
        gameUI = ui;
    }
    void UpdateInfoContent(const std::string& text);
    void OnTestFuncClick();
    void OnNextStateClick();
    void OnPassLevelClick() {}
    void OnNextLevelClick() {}
    void OnLastLevelClick() {}
    int StateValue() const { return stateValue; }

    void TestABConfig();
    void TestLocalization();
    void TestVersionCompare();
    void TestGuideConfig();
    void TestGuide();
    void TestSelfSDK();
    void OnRequestParamsCallBack(bool value);
    /// These build a window record, or key-value tables of a pressed word, and drop them: a check that the builders
    /// run without a window to take them.
    void TestRemoveAdsUI();
    void TestPromotionTimeLimitPackUI();
    void TestAnswerArea();
    void TestExtraWord();
    /// Fetches the text at the setting "debugTestUrl" and logs it.
    void TestWWWRequest();
    void TestHardLevelInfo();
    // Kept for the templates that bind them; this game has nothing behind them.
    void TestSaveCurrentLevelData() {}
    void TestSaveItemData() {}
    void TestSaveEventData() {}
    void TestAudio() {}
    void TestDictData() {}
    void TestAddCoin() {}
    void TestTeachForHintAndShuffle() {}
    void TestTeachForSuperhint() {}
    void TestTriggerNoSolution() {}
    void TestDiscountCard() {}
    void TestShowCurrenLevelInfo() {}
    void TestRequestParams() {}
    void TestPopCdLevelRange() {}
    void TestRvAdRewardInLevelSummary() {}
    void TestOpenInnerAppstore() {}
    void TestDailyPuzzleData() {}
    void TestStringEscapeOrUnescape() {}
    void TestAreaBlur() {}
    void TestCreateBall() {}
    VELMORA_ACTIONS(OnTestFuncClick, OnNextStateClick, TestABConfig, TestLocalization, TestVersionCompare,
                    TestGuideConfig, TestGuide, TestSelfSDK, TestRemoveAdsUI, TestPromotionTimeLimitPackUI,
                    TestAnswerArea, TestExtraWord, TestWWWRequest, TestHardLevelInfo, TestSaveCurrentLevelData,
                    TestSaveItemData, TestSaveEventData, TestAudio, TestDictData, TestAddCoin,
                    TestTeachForHintAndShuffle, TestTeachForSuperhint, TestTriggerNoSolution, TestDiscountCard,
                    TestShowCurrenLevelInfo, TestRequestParams, TestPopCdLevelRange, TestRvAdRewardInLevelSummary,
                    TestOpenInnerAppstore, TestDailyPuzzleData, TestStringEscapeOrUnescape, TestAreaBlur,
                    TestCreateBall)
    /// The pressed-word tables the word tests made last, for a look in the debugger.
    const std::vector<std::map<std::string, std::string>>& LastWordTables() const { return lastWordTables; }

protected:
    void OnStart() override;

private:
    void ShowState();

    std::vector<std::map<std::string, std::string>> MakeWordTables(int count) const;

    int stateValue = 0;
    std::vector<std::map<std::string, std::string>> lastWordTables;
    BasePlayCtrl* basePlayCtrl = nullptr;
    BaseGameUI* gameUI = nullptr;
    std::vector<std::string> keyWordList;
};

} // namespace Velmora
