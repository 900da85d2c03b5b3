#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

/// Comma-separated values as tables are written: a cell may be quoted ("a, b" and "say ""hi""") and then span lines;
/// unquoted cells are trimmed; blank lines are passed over.
struct CsvText {
    struct Row {
        std::vector<std::string> cells;
        /// Where the row begins, from 1.
        int line = 1;
    };
    std::vector<Row> rows;
    /// The line of a quoted cell that is never closed, or 0.
    int unclosedQuoteLine = 0;
};

CsvText ReadCsv(std::string_view text);

} // namespace Velmora
