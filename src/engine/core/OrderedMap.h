#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmora {

/// A small map that keeps its entries in the order they were added, for when that order is saved or shown. It follows
/// the standard maps' interface, but searches linearly, and adding or erasing invalidates references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }
    Value& at(const Key& key) { return entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return entries.at(IndexOf(key)).second; }

    /// Leaves an existing entry as it is.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        if (const auto entry = find(key); entry != end()) {
            return {entry, false};
        }
        return {entries.emplace(end(), key, std::move(value)), true};
    }

    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    iterator erase(const_iterator entry) { return entries.erase(entry); }
    size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return 0;
        }
        entries.erase(entry);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const Key& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    std::vector<value_type> entries;
};

} // namespace Velmora
