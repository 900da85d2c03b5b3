#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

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

/// A list table as the loader keeps it: the rows of one record type, in packaged order.
template <class T>
struct BaseConfigDataList {
    std::vector<T> dataList;
};

/// A table packed as parallel `keys` and `values`, read as a map that is made from them on first read.
template <class TKey, class TValue>
class BaseConfigDataDictionary {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    /// The same map on every read. Throws std::invalid_argument when a key repeats or a value is missing.
    const std::map<TKey, TValue>& DataMap() {
        if (!_dataMap) {
            auto map = std::make_unique<std::map<TKey, TValue>>();
            for (size_t i = 0; i < keys.size(); ++i) {
                if (i >= values.size()) {
                    throw std::invalid_argument("fewer values than keys");
                }
                if (!map->emplace(keys[i], values[i]).second) {
                    throw std::invalid_argument("an item with the same key has already been added: " +
                                                fmt::format("{}", keys[i]));
                }
            }
            _dataMap = std::move(map);
        }
        return *_dataMap;
    }
    /// `keys` and `values` become the map's, in its order.
    void SetDataMap(std::map<TKey, TValue> map) {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            values.push_back(value);
        }
        _dataMap = std::make_unique<std::map<TKey, TValue>>(std::move(map));
    }

private:
    std::unique_ptr<std::map<TKey, TValue>> _dataMap;
};

} // namespace Velmora
