/*
 * Turns comma-separated text into one JSON object per data row, with the header's cells as member
 * names and every value a string. The rows are kept as documents and handed to a reading callback
 * one at a time, and a JsonError raised there is given its row number.
 */
#include "data/config/ConfigTable.h"

#include <fmt/format.h>

#include "engine/core/Csv.h"

namespace Velmora {

std::shared_ptr<ConfigTableRows> ConfigTableRows::FromCsv(std::string_view text) {
    auto table = std::make_shared<ConfigTableRows>();
    const CsvText csv = ReadCsv(text);
    if (csv.unclosedQuoteLine != 0) {
        throw JsonError(fmt::format("line {}: a quoted cell is never closed", csv.unclosedQuoteLine));
    }
    if (csv.rows.empty()) {
        return table;
    }
    const std::vector<std::string>& header = csv.rows.front().cells;
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvText::Row& row = csv.rows[r];
        if (row.cells.size() > header.size()) {
            throw JsonError(
                fmt::format("line {} has {} cells for {} columns", row.line, row.cells.size(), header.size()));
        }
        JsonDocument& document = table->rows.emplace_back();
        const JsonWriter writer = document.Writer();
        writer.BeginObject();
        // A row shorter than the header gets no members for its missing trailing columns.
        for (size_t c = 0; c < row.cells.size(); ++c) {
            writer.AddMember(header[c]).SetString(row.cells[c]);
        }
    }
    return table;
}

void ConfigTableRows::ReadRow(size_t index, const std::function<void(JsonReader)>& read) const {
    try {
        read(rows[index].Reader());
    } catch (const JsonError& error) {
        // Rows are counted with the header as row 1, so index 0 is reported as row 2.
        throw JsonError(fmt::format("row {}: {}", index + 2, error.what()));
    }
}

} // namespace Velmora
