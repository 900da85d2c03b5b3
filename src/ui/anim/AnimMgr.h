#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Enum.h"
#include "framework/Singleton.h"

namespace Velmora {

struct UIAnimConfig;

/// The small tween recipes of the UI animation table, by row.
VELMORA_ENUM(UIAnimConfigEnum, StandardButton_Down = 1, StandardButton_Up, StaticButton_Down, StaticButton_Up,
             MainMenuButton_Down, MainMenuButton_Up, LinkButton_Down, LinkButton_Up, RoundButton_Down, RoundButton_Up,
             StandardPopup_In, StandardPopup_Out, ScreenPopup_In, ScreenPopup_Out, ScrollPopup_In, ScrollPopup_Out,
             BlackBg_AlphaIn, BlackBg_AlphaOut, BlackBg_In, BlackBg_Out, MainMenu_In, MainMenu_Out, BonusPopup_In,
             BonusPopup_Out, Size_Down, Size_Up, Tooltip_In, Tooltip_Out, ItemTouch_Down, ItemTouch_Up, PanelHead_Down,
             PanelHead_Up, Panel_Down, Panel_Up, ClaimPopup_In, ClaimPopup_Out);

/// One row of the table in the form the players use: a duration shared by up to four parts (brightness, alpha, size
/// and position), each with its start, end and shape. A shape is an ease named exactly as the tweens name them, or
/// else the curve library's UI curve of that name (a straight line when it has none).
struct UIAnimRuntime {
    UIAnimConfigEnum ActName = UIAnimConfigEnum::StandardButton_Down;
    std::string InOut;
    float durction = 0;

    float BrightnessFrom = 0, BrightnessTo = 0;
    Ease BrightnessCurve = Ease::None;
    bool OwnBrightnessAnim = false;

    float AlphaFrom = 0;
    bool AlphaFromCurrent = false;
    float AlphaTo = 0;
    Ease AlphaCurve = Ease::None;
    Curve AlphaCurveCustom;
    bool AlphaPlaySysCurve = true;
    bool OwnAlphaAnim = false;

    float SizeFrom = 0;
    bool SizeFromCurrent = false;
    float SizeTo = 0;
    Ease SizeCurve = Ease::None;
    Curve SizeCurveCustom;
    bool SizePlaySysCurve = true;
    bool OwnScaleAnim = false;

    bool PosFromCurrent = false;
    Ease PosCurve = Ease::None;
    Curve PosCurveCustom;
    bool PosPlaySysCurve = true;
    bool OwnPosAnim = false;

    /// False, with nothing filled beyond the name, for a start cell that is neither "cur" nor a number.
    bool Convent(const UIAnimConfig& row);
    /// The ease of that exact name; None for an empty text, "now" or any other text.
    static Ease GetCurve(std::string_view text);

    /// Gives a tween the part's shape: its ease, or its library curve.
    static Tween& Shape(Tween& tween, bool playSysCurve, Ease ease, const Curve& custom);
};

/// Serves the rows of the UI animation table, each turned once into a UIAnimRuntime. The table is read at the first
/// lookup after the tables have loaded; a lookup before that finds nothing and reads again next time.
class AnimMgr : public Singleton<AnimMgr> {
public:
    /// Null for an id without a row.
    const UIAnimRuntime* GetConfigInfo(UIAnimConfigEnum animType);
    void Init();
    bool IsInit() const { return isInit; }

private:
    void ReadAnimConfig();

    std::map<UIAnimConfigEnum, UIAnimRuntime> animLibrary;
    bool isInit = false;
};

} // namespace Velmora
