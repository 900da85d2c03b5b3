/*
 * Keeps flags and small states in one map from text to number. The public methods build a key,
 * from EnumName or from a prefix and the caller's text, and pass it to StateOf for reading or
 * Store for writing. Store also asks for a save.
 */
#include "data/app/OneOffEventCtrl.h"

#include "data/save/SaveModleName.h"

namespace Velmora {

std::string OneOffEventCtrl::SaveContentKey() const {
    return std::string(SaveModleName::ONE_OFF);
}

std::optional<std::string> OneOffEventCtrl::SaveProfile() {
    record.Version = CURRENT_VERSION;
    return RecordSaveCtrl::SaveProfile();
}

std::int32_t OneOffEventCtrl::StateOf(const std::string& name) const {
    const auto found = record.eventDictionary.find(name);
    return found != record.eventDictionary.end() ? found->second : 0;
}

void OneOffEventCtrl::Store(std::string name, std::int32_t state) {
    record.eventDictionary.insert_or_assign(std::move(name), state);
    SetIsNeedSave(true);
}

bool OneOffEventCtrl::CheckEventTriggered(OneOffEventType type) const {
    // A stored 0, a negative state and a missing entry all count as not triggered.
    return StateOf(EnumName(type)) > 0;
}

bool OneOffEventCtrl::CheckNewbieStepTrigger(std::string_view step) const {
    return StateOf(std::string(PrefixForNewbie) + std::string(step)) > 0;
}

bool OneOffEventCtrl::CheckGTAUserPropertySetTrigger(std::string_view key) const {
    return StateOf(std::string(PrefixForGTA) + std::string(key)) > 0;
}

void OneOffEventCtrl::TriggerEvent(OneOffEventType type, bool isTriggered) {
    // Writes over any earlier state: after SetEventState with 3, triggering leaves 1. Passing
    // false stores 0 and keeps the entry.
    Store(EnumName(type), isTriggered ? 1 : 0);
}

void OneOffEventCtrl::TriggerNewbieStep(std::string_view step, bool isTriggered) {
    Store(std::string(PrefixForNewbie) + std::string(step), isTriggered ? 1 : 0);
}

void OneOffEventCtrl::TriggerGTAUserSetOnceEvent(std::string_view key, bool isTriggered) {
    Store(std::string(PrefixForGTA) + std::string(key), isTriggered ? 1 : 0);
}

std::int32_t OneOffEventCtrl::GetEventState(OneOffEventType type) const {
    return StateOf(EnumName(type));
}

void OneOffEventCtrl::SetEventState(OneOffEventType type, std::int32_t state) {
    Store(EnumName(type), state);
}

void OneOffEventCtrl::BD_ClearAllMark() {
    for (const OneOffEventType type : {OneOffEventType::SendInitCoin, OneOffEventType::InsertVideoShow,
                                       OneOffEventType::RemoveAdsPop, OneOffEventType::UnlockFirstTheme}) {
        // Erasing makes the flag read as 0 again; flags outside this list stay.
        record.eventDictionary.erase(EnumName(type));
    }
}

} // namespace Velmora
