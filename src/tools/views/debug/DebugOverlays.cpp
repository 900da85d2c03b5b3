/*
 * Ties lists of slider rows to tuning values and runs the actions of a test strip. Both slider
 * layers go through one template, which works out a row's type from its position, shows the
 * current value and sends later changes to the layer's static handler; that handler updates the
 * label first and the stored value second. The physics layer reads and writes records held by
 * PhysicsConfigMgr, while the ball layer passes a single value on to PlatformUtil. The test strip
 * wires its buttons at start and keeps a small counter that two of its actions change.
 */
#include "tools/views/debug/DebugOverlays.h"

#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "framework/BuildSettings.h"
#include "home/views/BaseButtonColtroller.h"
#include "services/logic/PlatformUtil.h"
#include "table/logic/PhysicsConfigMgr.h"
#include "tools/logic/GuideConfigMgr.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/data/FreeCoinsUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/PromotionUIData.h"
#include "utils/Debugger.h"
#include "utils/ToolApplication.h"

namespace Velmora {

namespace {

/// The record field a physics row edits; none for the rows that have no field.
float* FieldOf(PhysicsConfig& config, PhysicsConfigType type) {
    // The pointer leads into the caller's own record, so a write through it changes that record
    // directly. BallShockTime has no field here and ends at the default, as does a type number
    // past the end of the enum, so callers must check for null.
    switch (type) {
    case PhysicsConfigType::GravityScale: return &config.gravityScale;
    case PhysicsConfigType::Bounciness: return &config.bounciness;
    case PhysicsConfigType::Friction: return &config.friction;
    case PhysicsConfigType::ForceWhenShuffle: return &config.forceWhenShuffle;
    case PhysicsConfigType::LinearDrag: return &config.linearDrag;
    case PhysicsConfigType::AngularDrag: return &config.angularDrag;
    case PhysicsConfigType::TumblerSafeAngle: return &config.tumblerSafeAngle;
    case PhysicsConfigType::TumblerAdjustSpeed: return &config.tumblerAdjustSpeed;
    case PhysicsConfigType::MaxMotionLess: return &config.hardValue;
    case PhysicsConfigType::MaxAngularLess: return &config.maxAngularLess;
    case PhysicsConfigType::AcceleationXOffset: return &config.acceleX;
    case PhysicsConfigType::LinerDragWithBottom: return &config.linerDragWithBottom;
    case PhysicsConfigType::AcceleationYOffset: return &config.acceleY;
    case PhysicsConfigType::AcceleationYMax: return &config.acceleYAngular;
    default: return nullptr;
    }
}

// A row may come without a label; its slider still works and just shows no number.
void ShowValue(Label* label, float value) {
    if (label) {
        label->SetText(fmt::format("{}", value));
    }
}

/// Makes each row's slider report to `changed` as the given type, and puts it at the type's value.
template <class Layer>
void BindRows(Layer& layer, std::vector<PhysicsConfigItem>& rows, int firstType) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PhysicsConfigItem& row = rows[i];
        // The type comes from the index and not from a count of bound rows, so a row without a
        // slider is skipped without shifting the types of the rows after it.
        if (!row.slide) {
            continue;
        }
        // With firstType 12, row 0 becomes AcceleationYOffset (12), row 1 AcceleationYMax (13) and
        // row 2 BallShockTime (14). The order of the rows in the list therefore decides what each
        // one edits.
        const auto type = static_cast<PhysicsConfigType>(firstType + static_cast<int>(i));
        // The listener outlives this loop, so it captures the handle and the type by value;
        // capturing `row` by reference would tie it to the vector's storage.
        Handle<Label> label = row.valueText;
        // Refresh is public and may bind the same rows again. Without the clear, each pass would
        // add one more listener and a single change would be handled several times.
        row.slide->onValueChanged.Clear();
        row.slide->onValueChanged.Add(
            {&layer, [type, label](float value) { Layer::OnSlideValueChanged(type, value, label.Get()); }});
        // The value is set last, so that any change the slider reports while being set already
        // reaches the new listener and its label.
        row.slide->SetValue(Layer::GetValueByType(type));
    }
}

// One handle shared by all ball layers: OnCreate overwrites it, so Instance gives the layer
// created last, and an empty handle before the first one.
Handle<BallConfigLayer>& LastBallLayer() {
    static Handle<BallConfigLayer> last;
    return last;
}

} // namespace

// ---- Physics sliders ----

void PhysicsConfigLayer::Refresh() {
    if (BuildSettings::IsDebug()) {
        // Starting at type 0 makes the row index equal to the type number. Outside a debug build
        // the rows keep whatever listeners and positions they already have.
        BindRows(*this, configItemList, 0);
    }
}

float PhysicsConfigLayer::GetValueByType(PhysicsConfigType type) {
    if (!BuildSettings::IsDebug()) {
        return 0;
    }
    const float* field = FieldOf(PhysicsConfigMgr::Config(), type);
    // A type without a field reads as 0, the same answer that every type gets outside a debug
    // build.
    return field ? *field : 0;
}

// The label follows the slider in any build, but the record changes only in a debug build and only
// for a type that has a field. Starting values are read through Config(), while edits go through
// ShowConfig().
void PhysicsConfigLayer::OnSlideValueChanged(PhysicsConfigType type, float value, Label* label) {
    ShowValue(label, value);
    if (BuildSettings::IsDebug()) {
        if (float* field = FieldOf(PhysicsConfigMgr::ShowConfig(), type)) {
            *field = value;
        }
    }
}

// ---- Ball sliders ----

BallConfigLayer* BallConfigLayer::Instance() {
    return LastBallLayer().Get();
}

void BallConfigLayer::OnCreate() {
    // This is set at creation, ahead of the binding in OnStart, so Instance can already find the
    // layer by then.
    LastBallLayer() = this;
}

void BallConfigLayer::OnStart() {
    // The first row is type 12, which leaves BallShockTime (14) to the third row; a list of fewer
    // than three rows has no slider for it.
    BindRows(*this, configItemList, static_cast<int>(PhysicsConfigType::AcceleationYOffset));
}

void BallConfigLayer::OnNormalClick(SpriteImage* image) {
    Normal = image;
}

void BallConfigLayer::OnChooseClick(SpriteImage* image) {
    Choose = image;
}

float BallConfigLayer::GetValueByType(PhysicsConfigType type) {
    // The other ball rows start at 0, because this layer stores nothing for them.
    return type == PhysicsConfigType::BallShockTime ? static_cast<float>(PlatformUtil::ShockTime()) : 0;
}

void BallConfigLayer::OnSlideValueChanged(PhysicsConfigType type, float value, Label* label) {
    ShowValue(label, value);
    if (type == PhysicsConfigType::BallShockTime) {
        // ShockTime holds whole numbers and the cast cuts off the fraction: a slider at 35.7
        // stores 35, although the label still reads 35.7.
        PlatformUtil::ShockTime() = static_cast<std::int64_t>(value);
    }
}

// ---- Level test strip ----

void DebuggerInfoTip::OnStart() {
    // This button is an EventButtonController, which takes its callback through Init and not
    // SetListener, so it stays out of the table below. It runs the same action as btnTest.
    if (btnTransparent) {
        btnTransparent->Init({this, &DebuggerInfoTip::OnTestFuncClick});
    }
    if (btnTest) {
        btnTest->SetListener({this, &DebuggerInfoTip::OnTestFuncClick});
    }
    // Pairing each button with its method lets one loop do the null check, since a layout may
    // leave out some of the buttons.
    const std::pair<Handle<Button>, void (DebuggerInfoTip::*)()> others[] = {
        {btnNext, &DebuggerInfoTip::OnPassLevelClick},
        {btnLastLevel, &DebuggerInfoTip::OnLastLevelClick},
        {btnNextLevel, &DebuggerInfoTip::OnNextLevelClick},
        {btnNextState, &DebuggerInfoTip::OnNextStateClick},
    };
    for (const auto& [button, method] : others) {
        if (button) {
            button->SetListener({this, method});
        }
    }
    // Shows the starting count at once; otherwise the label would keep its layout text until the
    // first press of btnNextState.
    ShowState();
    if (outputLayer) {
        outputLayer->SetActive(false);
    }
}

void DebuggerInfoTip::ShowState() {
    if (textState) {
        textState->SetText(std::to_string(stateValue));
    }
}

void DebuggerInfoTip::UpdateInfoContent(const std::string& text) {
    if (textInfo) {
        textInfo->SetText(text);
    }
}

void DebuggerInfoTip::OnTestFuncClick() {
    Debugger::LogD("On_btn_TestFunc_Click...");
}

void DebuggerInfoTip::OnNextStateClick() {
    // The remainder keeps the counter within 0 to 3: from 3 the next press gives 4 % 4 = 0.
    stateValue = (stateValue + 1) % 4;
    ShowState();
}

void DebuggerInfoTip::TestABConfig() {
    Debugger::LogD(
        fmt::format("Tutor  RemoveThreeBallEnable:{}", GuideCtrl::Instance().IsRemoveThreeBallTutorEnable()));
}

void DebuggerInfoTip::TestLocalization() {
    Debugger::LogD(
        fmt::format("Localization success_captical:{}", TextConfigManager::Instance().GetText("success_captical")));
}

void DebuggerInfoTip::TestVersionCompare() {
    Debugger::LogDWarning("osversion: " + PlatformUtil::GetDeviceOSVerionAsString());
    // The last four pairs are the first four with their sides swapped, so the log shows whether
    // the comparison is symmetric. "10" against "7" tells a numeric comparison from a text one,
    // which would put "10" first, and "10.1.2" against "10.1" covers versions of unequal length.
    const std::pair<const char*, const char*> pairs[] = {{"10.1.2", "9.8.2"}, {"10.1.2", "9.8"},   {"10.1.2", "10.1"},
                                                         {"10", "7"},         {"9.8.2", "10.1.2"}, {"9.8", "10.1.2"},
                                                         {"10.1", "10.1.2"},  {"7", "10"}};
    for (const auto& [a, b] : pairs) {
        Debugger::LogD(fmt::format("{} vs {} : {}", a, b, ToolApplication::CompareVersion(a, b)));
    }
}

void DebuggerInfoTip::TestGuideConfig() {
    GuideConfigMgr::Instance().LoadDictConfig();
}

void DebuggerInfoTip::TestGuide() {
    GuideCtrl::Instance().ShowEnableNotificationGuide();
}

void DebuggerInfoTip::TestSelfSDK() {
    Debugger::LogDWarning(
        fmt::format("TestSelfSDK GetNetworkPermissionState: {}", PlatformUtil::GetNetworkPermissionState()));
    Debugger::LogDWarning(
        fmt::format("TestSelfSDK GetNotificationPermissionState: {}", PlatformUtil::GetNotificationPermissionState()));
    Debugger::LogDWarning(
        fmt::format("TestSelfSDK CheckNotificationState: {}", PlatformUtil::CheckNotificationState()));
    Debugger::LogDWarning(fmt::format("TestSelfSDK Application.internetReachability: {}", EnumName(Http::Reachable())));
}

void DebuggerInfoTip::TestRemoveAdsUI() {
    [[maybe_unused]] const RemoveAdsUIData record;
}

void DebuggerInfoTip::TestPromotionTimeLimitPackUI() {
    // Uses the same counter as the state button but switches it between two values: 0 becomes 1,
    // and 1, 2 or 3 becomes 0. Repeated calls therefore alternate between the IAPType values 0 and
    // 1.
    stateValue = stateValue == 0 ? 1 : 0;
    [[maybe_unused]] const PromotionTimeLimitPackUIData record =
        GetUIData::GetPromotionTimeLimitPackUIData(static_cast<IAPType>(stateValue));
}

std::vector<std::map<std::string, std::string>> DebuggerInfoTip::MakeWordTables(int count) const {
    static constexpr std::string_view kLetters = "ABCDEFGHIJK";
    std::vector<std::map<std::string, std::string>> tables;
    for (int i = 0; i < count; ++i) {
        // The word is the tail of the letters from a random start, so 8 gives "IJK" and 0 gives
        // all eleven letters. Even a start equal to the length would be valid for substr and give
        // an empty word.
        const auto from = static_cast<std::size_t>(Random::Range(0, static_cast<int>(kLetters.size())));
        tables.push_back({{"pressed_word", std::string(kLetters.substr(from))}});
    }
    return tables;
}

void DebuggerInfoTip::TestAnswerArea() {
    // Both word tests replace the whole list, so LastWordTables shows the latest run alone: one
    // table here, ten after TestExtraWord.
    lastWordTables = MakeWordTables(1);
}

void DebuggerInfoTip::TestExtraWord() {
    lastWordTables = MakeWordTables(10);
}

namespace {

// The address is taken by value so that the coroutine keeps its own copy. A reference to the
// caller's temporary string could dangle once the routine is suspended in the fetch.
Routine FetchTestText(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    const HttpResponse response = co_await Http::Fetch(request);
    Debugger::LogD("TestWWWRequest : " + (response.IsOk() ? response.body : response.error));
}

Routine EndAtOnce() {
    // The co_return is what makes this function a coroutine, so StartRoutine can be given a
    // routine that does no work.
    co_return;
}

} // namespace

void DebuggerInfoTip::TestWWWRequest() {
    StartRoutine(FetchTestText(Settings::Text("debugTestUrl")));
}

void DebuggerInfoTip::TestHardLevelInfo() {
    StartRoutine(EndAtOnce());
}

void DebuggerInfoTip::OnRequestParamsCallBack(bool value) {
    Debugger::LogD(fmt::format("OnRequestParamsCallBack: {}", value));
}

VELMORA_COMPONENT(PhysicsConfigLayer);
VELMORA_COMPONENT(BallConfigLayer);
VELMORA_COMPONENT(DebugUILine);
VELMORA_COMPONENT(DebuggerInfoTip);

} // namespace Velmora
