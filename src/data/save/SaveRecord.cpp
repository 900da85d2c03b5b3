/*
 * Holds the non-template half of the record helpers: the blank test that tells a new record from
 * an unreadable one, and the two log lines written before a failure becomes an empty optional.
 */
#include "data/save/SaveRecord.h"
#include "utils/Extensions.h"

#include <algorithm>
#include <cctype>

namespace Velmora::SaveRecord {

bool IsBlank(std::string_view text) {
    return !StringExtention::IsTrimNotNullAndEmpty(text);
}

void LogUnreadable(std::string_view key, std::string_view reason) {
    Debugger::LogDErrorFormat("Save module {0} is unreadable and starts anew: {1}", key, reason);
}

void LogUnwritable(std::string_view key, std::string_view reason) {
    Debugger::LogDErrorFormat("Save module {0} could not be written and keeps its stored text: {1}", key, reason);
}

} // namespace Velmora::SaveRecord
