#pragma once

#include <unordered_map>

#include "framework/VelmoraLinkedList.h"

namespace Velmora {

/// Maps each key to any number of values in the order they were added, without a list per key: every value lives in
/// one shared linked list, and each key owns a range of it that ends in a terminal node of its own. Adding and
/// removing reuse the list's cached nodes. A range handed out goes stale when its key's first value or the key goes.
template <class TKey, class TValue>
class VelmoraMultiDictionary {
public:
    using Range = VelmoraLinkedListRange<TValue>;

    int Count() const { return static_cast<int>(m_Dictionary.size()); }

    /// The empty, invalid range for an absent key.
    Range operator[](const TKey& key) const {
        const auto found = m_Dictionary.find(key);
        return found == m_Dictionary.end() ? Range() : found->second;
    }
    bool TryGetValue(const TKey& key, Range& range) const {
        range = (*this)[key];
        return m_Dictionary.contains(key);
    }
    bool Contains(const TKey& key) const { return m_Dictionary.contains(key); }
    bool Contains(const TKey& key, const TValue& value) const {
        const auto found = m_Dictionary.find(key);
        return found != m_Dictionary.end() && found->second.Contains(value);
    }

    void Add(const TKey& key, TValue value) {
        const auto found = m_Dictionary.find(key);
        if (found != m_Dictionary.end()) {
            m_LinkedList.AddBefore(found->second.Terminal(), std::move(value));
            return;
        }
        auto* first = m_LinkedList.AddLast(std::move(value));
        auto* terminal = m_LinkedList.AddLast(TValue{});
        m_Dictionary.emplace(key, Range(first, terminal));
    }

    /// The first of the key's values that equals `value`.
    bool Remove(const TKey& key, const TValue& value) {
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end()) {
            return false;
        }
        const Range range = found->second;
        for (auto* node = range.First(); node && node != range.Terminal(); node = node->Next()) {
            if (!(node->Value() == value)) {
                continue;
            }
            if (node == range.First()) {
                auto* next = node->Next();
                if (next == range.Terminal()) {
                    m_LinkedList.Remove(next);
                    m_Dictionary.erase(found);
                } else {
                    found->second = Range(next, range.Terminal());
                }
            }
            m_LinkedList.Remove(node);
            return true;
        }
        return false;
    }

    bool RemoveAll(const TKey& key) {
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end()) {
            return false;
        }
        const Range range = found->second;
        m_Dictionary.erase(found);
        for (auto* node = range.First(); node;) {
            auto* next = node == range.Terminal() ? nullptr : node->Next();
            m_LinkedList.Remove(node);
            node = next;
        }
        return true;
    }

    void Clear() {
        m_Dictionary.clear();
        m_LinkedList.Clear();
    }

    /// The shared list, terminals included.
    const VelmoraLinkedList<TValue>& Values() const { return m_LinkedList; }

    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

private:
    VelmoraLinkedList<TValue> m_LinkedList;
    std::unordered_map<TKey, Range> m_Dictionary;
};

} // namespace Velmora
