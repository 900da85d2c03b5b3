#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

/// A save module: a controller that owns one record, named by a fixed key, and turns it into JSON text and back. The
/// save manager hands it its stored text when it registers, takes its text when it is dirty, and writes that to the
/// module's own file.
class ISaveDelegate {
public:
    virtual ~ISaveDelegate() = default;

    /// The module key, which is also the name of the module's file.
    virtual std::string SaveContentKey() const = 0;
    /// The record as JSON text; taking it marks the module clean. Nothing when the record could not be written: the
    /// module then stays dirty and its stored text is left as it was.
    virtual std::optional<std::string> SaveContent() = 0;
    virtual bool IsNeedSave() const = 0;
    virtual void SetIsNeedSave(bool isNeedSave) = 0;
    /// Applies a stored text; an empty one means a new record. False when a text could not be used, in which case the
    /// module has started from a new record and said why in the log.
    virtual bool RecoverSaveData(std::string_view recordContent) = 0;
    /// Decodes a text without applying it: the record as this module would write it, or nothing when the text gives
    /// no usable record.
    virtual std::optional<std::string> Load(std::string_view recordContent) = 0;
};

} // namespace Velmora
