/*
 * Ties a controller to the save manager and keeps its dirty flag in step with the texts taken from
 * it and restored into it.
 */
#include "data/save/BaseSaveCtrl.h"

#include "data/save/SaveLoadMgr.h"

namespace Velmora {

BaseSaveCtrl::~BaseSaveCtrl() {
    if (SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().UnregisterAutoSave(this);
    }
}

void BaseSaveCtrl::Init(GameCtrl* gameController) {
    gameCtrl = gameController;
    InitSaveInterface();
}

void BaseSaveCtrl::InitSaveInterface() {
    isNeedSave = false;
    SaveLoadMgr::Instance().RegisterAutoSave(this, true);
}

std::optional<std::string> BaseSaveCtrl::SaveContent() {
    std::optional<std::string> text = SaveProfile();
    // Without a text the flag keeps its value, so unsaved changes are tried again.
    if (text) {
        isNeedSave = false;
    }
    return text;
}

bool BaseSaveCtrl::RecoverSaveData(std::string_view recordContent) {
    // Cleared before loading, so a module that marks itself dirty while restoring stays dirty.
    isNeedSave = false;
    return LoadProfile(recordContent);
}

} // namespace Velmora
