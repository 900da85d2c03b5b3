/*
 * Splits the text in a single pass over its characters, collecting a cell until a comma or line
 * break ends it. Inside quotes those two are ordinary text, and a doubled quote stands for one.
 */
#include "engine/core/Csv.h"

#include "engine/core/Strings.h"

namespace Velmora {

CsvText ReadCsv(std::string_view text) {
    CsvText csv;
    CsvText::Row row{{}, 1};
    std::string cell;
    bool quoted = false, wasQuoted = false;
    int line = 1;
    const auto endCell = [&] {
        row.cells.push_back(wasQuoted ? cell : std::string(Trim(cell)));
        cell.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endCell();
        // A blank line arrives here as one empty cell and is dropped; a line with just a comma has
        // two and is kept.
        if (row.cells.size() > 1 || !row.cells[0].empty()) {
            csv.rows.push_back(std::move(row));
        }
        row = {{}, line + 1};
    };
    for (size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (quoted) {
            if (c == '"' && index + 1 < text.size() && text[index + 1] == '"') {
                cell += '"';
                ++index;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n';
                cell += c;
            }
        } else if (c == '"' && Trim(cell).empty()) {
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == ',') {
            endCell();
        } else if (c == '\n') {
            endRow();
            ++line;
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (quoted) {
        csv.unclosedQuoteLine = row.line;
        return csv;
    }
    // The last row may lack a line break.
    if (!cell.empty() || !row.cells.empty()) {
        endRow();
    }
    return csv;
}

} // namespace Velmora
