/*
 * Parses CSV text into a table in which each row has one cell per header column, then checks a
 * YAML map of column references against a set of such tables. ReadTable withholds a table with any
 * fault in its shape, because CheckReferences takes a column's position from the header and
 * indexes the cells of each row with it. Both add to the caller's Faults and go on past a fault
 * where they can, so one run shows several.
 */
#include "Tables.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/Csv.h"
#include "engine/core/Strings.h"

namespace Pack {

// With the header {id, name}, "name" gives 1 and an absent field gives 2, the header's size, so a
// caller must compare the result with that size before indexing a row.
size_t Table::Column(std::string_view name) const {
    return std::ranges::find(header, name) - header.begin();
}

std::optional<Table> ReadTable(const std::string& text, const std::string& file, Faults& faults) {
    Velmora::CsvText csv = Velmora::ReadCsv(text);
    if (csv.unclosedQuoteLine != 0) {
        faults.At(file, csv.unclosedQuoteLine, "a quoted cell is never closed");
        return std::nullopt;
    }
    std::vector<Table::Row> rows;
    for (Velmora::CsvText::Row& row : csv.rows) {
        rows.push_back({std::move(row.cells), row.line});
    }
    if (rows.empty()) {
        faults.At(file, 1, "is empty: the first row names the fields");
        return std::nullopt;
    }
    Table table;
    table.header = std::move(rows.front().cells);
    // The list may already hold faults from elsewhere, so only its growth from here on decides
    // whether this table is returned.
    const size_t faultsBefore = faults.Count();
    std::set<std::string> names;
    for (const std::string& name : table.header) {
        if (name.empty()) {
            faults.At(file, 1, "a column has no name");
        } else if (!names.insert(name).second) {
            faults.At(file, 1, fmt::format("two columns are called \"{}\"", name));
        }
    }
    // Starts at 1 because row 0 gave its cells to the header. A row of the wrong length is still
    // added, but its fault keeps the whole table from being returned.
    for (size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].cells.size() != table.header.size()) {
            faults.At(
                file, rows[index].line,
                fmt::format("has {} cells where the header has {}", rows[index].cells.size(), table.header.size()));
        }
        table.rows.push_back(std::move(rows[index]));
    }
    return faults.Count() == faultsBefore ? std::optional(std::move(table)) : std::nullopt;
}

void CheckReferences(const std::map<std::string, Table>& tables, const fs::path& path, const std::string& file,
                     Faults& faults) {
    const std::optional<YAML::Node> loaded = LoadYaml(path, file, faults);
    if (!loaded) {
        return;
    }
    const YAML::Node& document = *loaded;
    struct Column {
        const Table* table = nullptr;
        size_t index = 0;
    };
    // Splits at the first dot: "Item.id" looks for the table Item, then its column id. The missing
    // dot must be ruled out before dot + 1 is used.
    const auto find = [&](const YAML::Node& node) -> std::optional<Column> {
        const std::string text = node.as<std::string>();
        const size_t dot = text.find('.');
        const auto table = tables.find(text.substr(0, dot));
        if (dot == std::string::npos || table == tables.end()) {
            faults.At(file, node.Mark(), fmt::format("\"{}\" is no Table.column", text));
            return std::nullopt;
        }
        const size_t index = table->second.Column(text.substr(dot + 1));
        if (index >= table->second.header.size()) {
            faults.At(file, node.Mark(), fmt::format("{} has no column \"{}\"", table->first, text.substr(dot + 1)));
            return std::nullopt;
        }
        return Column{&table->second, index};
    };
    for (const auto& reference : document) {
        // Both sides are looked up before either is tested, so a line with two bad names reports
        // both.
        const std::optional<Column> from = find(reference.first);
        const std::optional<Column> to = find(reference.second);
        if (!from || !to) {
            continue;
        }
        // The transparent comparator lets the string_view items below be looked up without making
        // a string of each.
        std::set<std::string, std::less<>> values;
        for (const Table::Row& row : to->table->rows) {
            values.insert(row.cells[to->index]);
        }
        const std::string fromName = reference.first.as<std::string>();
        const std::string table = fromName.substr(0, fromName.find('.'));
        for (const Table::Row& row : from->table->rows) {
            // A cell " [3,4] " is trimmed, loses its brackets and is checked as "3" and then "4".
            // Each missing item is a fault of its own, placed at the row in the referring table's
            // CSV.
            std::string_view cell = Velmora::Trim(row.cells[from->index]);
            if (cell.starts_with('[') && cell.ends_with(']')) {
                cell = cell.substr(1, cell.size() - 2);
            }
            for (const std::string_view item : Velmora::SplitList(cell)) {
                if (!values.contains(item)) {
                    faults.At(fmt::format("tables/{}.csv", table), row.line,
                              fmt::format("{} is \"{}\", which is no {}", fromName, item,
                                          reference.second.as<std::string>()));
                }
            }
        }
    }
}

} // namespace Pack
