/*
 * Loads the curve library from a pooled template and answers lookups by name. `CreateInstance`
 * asks the pool for the template, and the component registers itself in the per-run record from
 * `OnCreate`, where `InstanceIfLoaded` finds it. Lookups scan a list from the front and fall back
 * to a default when the name is missing.
 */
#include "ui/anim/CommonAniCurve.h"

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/PerRun.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// The library of the run; a later load that completes takes the place of an earlier one.
struct Libraries {
    Handle<CommonAniCurve> curves;
};

void Load(const char* templateName) {
    AASceneObjectPool::GetSceneObjectByKey(templateName, [](Node* made) {
        made->keepAcrossScenes = true;
        if (!made->GetComponent<CommonAniCurve>()) {
            Debugger::LogDErrorFormat("the template {0} has no library", made->Name());
        }
    });
}

const Curve* FindCurve(const std::vector<AnimationCurveInfo>& lib, std::string_view key) {
    for (const AnimationCurveInfo& info : lib) {
        if (info.Key == key) {
            return &info.Curve;
        }
    }
    return nullptr;
}

} // namespace

CommonAniCurve* CommonAniCurve::Instance() {
    if (CommonAniCurve* loaded = InstanceIfLoaded()) {
        return loaded;
    }
    Debugger::LogDError("error in CommonAniCurve instance, should be called later");
    CreateInstance();
    // Null even if the load has just completed inside the call; the caller has to ask again later.
    return nullptr;
}

CommonAniCurve* CommonAniCurve::InstanceIfLoaded() {
    return PerRun<Libraries>().curves.Get();
}

void CommonAniCurve::CreateInstance() {
    // This sees a finished load only, so a second call while the first is under way asks the pool
    // again.
    if (!InstanceIfLoaded()) {
        Load("CommonAniCurve");
    }
}

void CommonAniCurve::OnCreate() {
    PerRun<Libraries>().curves = this;
}

Curve CommonAniCurve::GetUIAnimationCurve(std::string_view key) const {
    const Curve* found = FindCurve(uiCurveLib, key);
    // The curve is returned by value, so the caller's copy doesn't depend on the library.
    return found ? *found : GetDefaultCurve();
}

Curve CommonAniCurve::GetInGameAnimationCurve(std::string_view key) const {
    const Curve* found = FindCurve(inGameCurveLib, key);
    return found ? *found : GetDefaultCurve();
}

const AnimationCurveForFlyItem* CommonAniCurve::GetFlyItemCurveDataByName(std::string_view keyName) const {
    for (const AnimationCurveForFlyItem& record : flyItemCurveLib) {
        if (record.flyItemName == keyName) {
            return &record;
        }
    }
    Debugger::LogDErrorFormat("error inGetFlyItemCurveDataByName: {0}", keyName);
    // The pointer leads into the list itself, so it holds only while the library lives and the
    // list is unchanged.
    return flyItemCurveLib.empty() ? nullptr : &flyItemCurveLib.front();
}

Curve CommonAniCurve::GetDefaultCurve() {
    return Curve::Linear(0, 0, 1, 1);
}

VELMORA_COMPONENT(CommonAniCurve);

} // namespace Velmora
