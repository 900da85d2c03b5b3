#pragma once

#include <any>
#include <memory>

namespace Velmora {

/// The record a window was opened with, when it is of the window's kind (or of one of its subclasses, listed after
/// it); none otherwise. Openers hand records as shared pointers, since the window and its opener both hold them.
template <class Record, class... Subclasses>
std::shared_ptr<Record> WindowRecord(const std::any& data) {
    if (const auto* record = std::any_cast<std::shared_ptr<Record>>(&data)) {
        return *record;
    }
    std::shared_ptr<Record> found;
    ((found = found ? found
                    : (std::any_cast<std::shared_ptr<Subclasses>>(&data)
                           ? std::static_pointer_cast<Record>(*std::any_cast<std::shared_ptr<Subclasses>>(&data))
                           : nullptr)),
     ...);
    return found;
}

} // namespace Velmora
