#include "data/config/ConfigTable.h"

#include <fmt/format.h>

namespace Velmora {

std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool cellStarted = false;
    const auto endRow = [&] {
        if (cellStarted || !row.empty() || !cell.empty()) {
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        cellStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            cellStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            cellStarted = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            cell += c;
        }
    }
    endRow();
    return rows;
}

std::shared_ptr<ConfigTableRows> ConfigTableRows::FromCsv(std::string_view text) {
    auto table = std::make_shared<ConfigTableRows>();
    const std::vector<std::vector<std::string>> cells = ReadCsv(text);
    if (cells.empty()) {
        return table;
    }
    const std::vector<std::string>& header = cells.front();
    for (size_t r = 1; r < cells.size(); ++r) {
        if (cells[r].size() > header.size()) {
            throw JsonError(fmt::format("row {} has {} cells for {} columns", r + 1, cells[r].size(), header.size()));
        }
        JsonDocument& document = table->rows.emplace_back();
        const JsonWriter writer = document.Writer();
        writer.BeginObject();
        for (size_t c = 0; c < cells[r].size(); ++c) {
            writer.AddMember(header[c]).SetString(cells[r][c]);
        }
    }
    return table;
}

void ConfigTableRows::ReadRow(size_t index, const std::function<void(JsonReader)>& read) const {
    try {
        read(rows[index].Reader());
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("row {}: {}", index + 2, error.what()));
    }
}

} // namespace Velmora
