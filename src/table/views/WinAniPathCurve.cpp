/*
 * Keeps one library of win-animation paths per run and looks paths up by id. Creating it asks the
 * scene object pool for the template; the component registers itself when it is created, and from
 * then on both accessors return it.
 */
#include "table/views/WinAniPathCurve.h"

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// The library of the run; a later load that completes takes the place of an earlier one.
struct PathLibrary {
    Handle<WinAniPathCurve> paths;
};

} // namespace

WinAniPathCurve* WinAniPathCurve::Instance() {
    if (WinAniPathCurve* loaded = InstanceIfLoaded()) {
        return loaded;
    }
    Debugger::LogDError("error in WinAniPathCurve instance, should be called later");
    CreateInstance();
    // Null even though a load has just been started; the caller has to ask again later.
    return nullptr;
}

WinAniPathCurve* WinAniPathCurve::InstanceIfLoaded() {
    return PerRun<PathLibrary>().paths.Get();
}

void WinAniPathCurve::CreateInstance() {
    if (InstanceIfLoaded()) {
        return;
    }
    AASceneObjectPool::GetSceneObjectByKey(kTemplateName, [](Node* made) {
        // Without this the shared library would not outlive the scene it was loaded in.
        made->keepAcrossScenes = true;
        if (!made->GetComponent<WinAniPathCurve>()) {
            Debugger::LogDErrorFormat("the template {0} has no path library", made->Name());
        }
    });
}

void WinAniPathCurve::OnCreate() {
    PerRun<PathLibrary>().paths = this;
}

// The first entry with the id wins if there are duplicates. The pointer leads into the paths list,
// so it holds only while that list is unchanged; copy the path to keep it.
const Path* WinAniPathCurve::GetWinAniPathCreator(int id) const {
    for (const WinAniPathInfo& entry : paths) {
        if (entry.id == id) {
            return &entry.path;
        }
    }
    Debugger::LogDError(fmt::format("error in GetWinAniPathCreator, no path for win animation {}", id));
    return nullptr;
}

void WinAniPathCurve::Validate(std::vector<std::string>& faults) {
    for (const WinAniPathInfo& entry : paths) {
        if (!entry.path.IsClosed() || entry.path.Length() <= 0) {
            faults.push_back(fmt::format("win animation path {} must be a closed line", entry.id));
        }
    }
}

VELMORA_COMPONENT(WinAniPathCurve);

} // namespace Velmora
