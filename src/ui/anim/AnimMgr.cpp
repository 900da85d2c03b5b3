/*
 * Turns the rows of the UI animation table into tween recipes and serves them by id.
 * ReadAnimConfig parses each row's ActionName into an id, lets Convent fill a record, and stores
 * the good ones in animLibrary. Convent tries each curve name as a built-in ease first and falls
 * back to the curve library for alpha, size and position. Shape later applies the result to a
 * tween.
 */
#include "ui/anim/AnimMgr.h"

#include <charconv>

#include "data/config/ConfigManager.h"
#include "data/config/ConfigRecords.h"
#include "ui/anim/CommonAniCurve.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// "cur", or a number with a point for its decimal mark.
bool ReadStart(const std::string& text, float& value, bool& fromCurrent) {
    if (text == "cur") {
        fromCurrent = true;
        return true;
    }
    const char* end = text.data() + text.size();
    // The whole cell must be used up: "0.5" is accepted, while "0.5x" and an empty cell are
    // refused. Parsing does not depend on the locale.
    const auto [stopped, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stopped == end && !text.empty();
}

Curve LibraryCurve(const std::string& key) {
    // When the library is not loaded, the default curve is taken and stays in the record, since
    // rows are converted only once.
    const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded();
    return curves ? curves->GetUIAnimationCurve(key) : CommonAniCurve::GetDefaultCurve();
}

} // namespace

Ease UIAnimRuntime::GetCurve(std::string_view text) {
    if (text.empty() || text == "now") {
        return Ease::None;
    }
    const std::optional<Ease> ease = ParseEnum<Ease>(text);
    return ease && *ease != Ease::None ? *ease : Ease::None;
}

// A part is switched on by a non-empty curve cell, and its Own flag is set last. A bad start cell
// returns at once while earlier parts may already be filled, so the caller must drop the record on
// false.
bool UIAnimRuntime::Convent(const UIAnimConfig& row) {
    InOut = row.InAndOut;
    durction = row.Duration;
    if (!row.BrightnessCurve.empty()) {
        BrightnessFrom = row.BrightnessStart;
        BrightnessTo = row.BrightnessEnd;
        // Brightness has no library fallback: a name that is no ease simply stays None.
        BrightnessCurve = GetCurve(row.BrightnessCurve);
        OwnBrightnessAnim = true;
    }
    if (!row.AlphaCurve.empty()) {
        if (!ReadStart(row.AlphaStart, AlphaFrom, AlphaFromCurrent)) {
            return false;
        }
        AlphaTo = row.AlphaEnd;
        AlphaCurve = GetCurve(row.AlphaCurve);
        if (AlphaCurve == Ease::None) {
            AlphaPlaySysCurve = false;
            AlphaCurveCustom = LibraryCurve(row.AlphaCurve);
        }
        OwnAlphaAnim = true;
    }
    if (!row.SizeCurve.empty()) {
        if (!ReadStart(row.SizeStart, SizeFrom, SizeFromCurrent)) {
            return false;
        }
        SizeTo = row.SizeEnd;
        SizeCurve = GetCurve(row.SizeCurve);
        if (SizeCurve == Ease::None) {
            SizePlaySysCurve = false;
            SizeCurveCustom = LibraryCurve(row.SizeCurve);
        }
        OwnScaleAnim = true;
    }
    if (!row.PosCurve.empty()) {
        // The row gives no start value for position: "in" clears the flag, and any other direction
        // starts from the current place.
        PosFromCurrent = InOut != "in";
        PosCurve = GetCurve(row.PosCurve);
        if (PosCurve == Ease::None) {
            PosPlaySysCurve = false;
            PosCurveCustom = LibraryCurve(row.PosCurve);
        }
        OwnPosAnim = true;
    }
    return true;
}

Tween& UIAnimRuntime::Shape(Tween& tween, bool playSysCurve, Ease ease, const Curve& custom) {
    if (playSysCurve) {
        // A part that names no ease moves in a straight line.
        return tween.SetEase(ease == Ease::None ? Ease::Linear : ease);
    }
    return custom.IsEmpty() ? tween.SetEase(Ease::Linear) : tween.SetEase(custom);
}

// The pointer leads into a std::map, whose entries do not move when others are added, so callers
// may keep it.
const UIAnimRuntime* AnimMgr::GetConfigInfo(UIAnimConfigEnum animType) {
    if (!isInit) {
        ReadAnimConfig();
    }
    const auto found = animLibrary.find(animType);
    return found == animLibrary.end() ? nullptr : &found->second;
}

void AnimMgr::Init() {
    if (!isInit) {
        ReadAnimConfig();
    }
}

void AnimMgr::ReadAnimConfig() {
    // Read only once the tables are there, so that an early lookup does not leave the library empty for the run.
    if (!ConfigManager::IsLoadOver()) {
        return;
    }
    // Set before the rows are read, so rejected rows are logged once and not again at every
    // lookup.
    isInit = true;
    for (const UIAnimConfig& row : ConfigManager::GetAnimData()) {
        const std::optional<UIAnimConfigEnum> id = ParseEnum<UIAnimConfigEnum>(row.ActionName);
        if (!id) {
            Debugger::LogDError("error in UIAnimConfig, unknown ActionName " + row.ActionName);
            continue;
        }
        // The first accepted row of a name wins; later ones are skipped without a log. A rejected
        // row is not stored, so a later row of the same name can still fill the id.
        if (animLibrary.contains(*id)) {
            continue;
        }
        UIAnimRuntime record;
        record.ActName = *id;
        if (!record.Convent(row)) {
            Debugger::LogDError("error in UIAnimConfig, bad start value in " + row.ActionName);
            continue;
        }
        animLibrary.emplace(*id, std::move(record));
    }
}

} // namespace Velmora
