/*
 * Looks up a call text such as "ClickBox(1)" in a component's list of named actions and runs the
 * match with its argument.
 */
#include "engine/scene/Actions.h"

#include "engine/core/Strings.h"

namespace Velmora {

const ActionList::Entry* ActionList::Find(std::string_view call) const {
    const auto entry = std::ranges::find(actions, Trim(call.substr(0, call.find('('))), &Entry::name);
    return entry == actions.end() ? nullptr : &*entry;
}

bool ActionList::Has(std::string_view call) const {
    return Find(call) != nullptr;
}

bool ActionList::Invoke(std::string_view call) const {
    const Entry* entry = Find(call);
    if (!entry) {
        return false;
    }
    JsonDocument argument;
    if (const size_t open = call.find('('); open != std::string_view::npos) {
        // "ClickBox( 1 )" passes "1"; without a closing bracket, the rest of the text is the
        // argument.
        argument.Writer().SetString(Trim(call.substr(open + 1, call.rfind(')') - open - 1)));
    }
    entry->invoke(argument.Reader());
    return true;
}

} // namespace Velmora
