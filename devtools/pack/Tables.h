#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common.h"

namespace Pack {

/// A table as written: the header names the fields of its record, and every row has a cell for each.
struct Table {
    struct Row {
        std::vector<std::string> cells;
        int line = 0;
    };

    std::vector<std::string> header;
    std::vector<Row> rows;

    /// Past the end when there is no such column.
    size_t Column(std::string_view name) const;
};

/// Reads comma-separated values with quoted cells ("a, b" and "say ""hi"""), which may span lines. Blank lines are
/// passed over. Null, with the faults added, when the shape is wrong.
std::optional<Table> ReadTable(const std::string& text, const std::string& file, Faults& faults);

/// Checks the references between tables, listed in `file` as `Record.field: Other.field`: every cell of the first
/// column, or each item of a list in it ("3,4"), must be a value of the second.
void CheckReferences(const std::map<std::string, Table>& tables, const fs::path& path, const std::string& file,
                     Faults& faults);

} // namespace Pack
