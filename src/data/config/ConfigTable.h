#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Json.h"

// How a packaged table becomes rows: comma-separated values whose first line names the fields of the record, read
// through the record's field list. The loader keeps each table as the JSON rows of its cells, and a getter turns them
// into records of its type once.
namespace Velmora {

/// A table of text cells, one JSON object of strings a row, keyed by the header.
class ConfigTableRows {
public:
    /// Comma-separated values (engine/core/Csv.h) whose first row is the header. Throws JsonError naming the line when
    /// a row has more cells than the header or a quoted cell is never closed.
    static std::shared_ptr<ConfigTableRows> FromCsv(std::string_view text);

    size_t Count() const { return rows.size(); }
    /// The rows as records of T; throws JsonError, naming the row, when a cell does not fit its field.
    template <HasFields T>
    std::vector<T> As() const {
        std::vector<T> records;
        records.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            T& record = records.emplace_back();
            ReadRow(i, [&](JsonReader reader) { FieldsOf(record).Read(reader); });
        }
        return records;
    }

private:
    void ReadRow(size_t index, const std::function<void(JsonReader)>& read) const;

    std::vector<JsonDocument> rows;
};

} // namespace Velmora
