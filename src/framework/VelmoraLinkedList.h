#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/VelmoraException.h"

namespace Velmora {

template <class T>
class VelmoraLinkedList;

/// One node of a VelmoraLinkedList. Callers may hold it while it stays in its list.
template <class T>
class VelmoraLinkedListNode {
public:
    explicit VelmoraLinkedListNode(T value = T{}) : value(std::move(value)) {}
    VelmoraLinkedListNode(const VelmoraLinkedListNode&) = delete;
    VelmoraLinkedListNode& operator=(const VelmoraLinkedListNode&) = delete;

    T& Value() { return value; }
    const T& Value() const { return value; }
    VelmoraLinkedListNode* Next() const { return next; }
    VelmoraLinkedListNode* Previous() const { return previous; }
    const VelmoraLinkedList<T>* List() const { return list; }

private:
    friend class VelmoraLinkedList<T>;

    T value;
    VelmoraLinkedListNode* next = nullptr;
    VelmoraLinkedListNode* previous = nullptr;
    VelmoraLinkedList<T>* list = nullptr;
};

/// A doubly linked list whose callers hold node handles, and which keeps the nodes it no longer needs in a cache, so
/// that a list whose contents churn allocates nothing in a steady state. The cache hands out the node that has waited
/// longest, and holds no removed value: a cached node keeps the default value. Main thread only.
template <class T>
class VelmoraLinkedList {
public:
    using Node = VelmoraLinkedListNode<T>;

    VelmoraLinkedList() = default;
    VelmoraLinkedList(const VelmoraLinkedList&) = delete;
    VelmoraLinkedList& operator=(const VelmoraLinkedList&) = delete;
    ~VelmoraLinkedList() {
        for (Node* node = first; node;) {
            delete std::exchange(node, node->next);
        }
    }

    int Count() const { return count; }
    int CachedNodeCount() const { return static_cast<int>(cachedNodes.size()); }
    Node* First() const { return first; }
    Node* Last() const { return last; }
    bool IsReadOnly() const { return false; }
    /// Nothing here locks; a caller that shares the list between threads locks this around every use.
    bool IsSynchronized() const { return false; }
    std::mutex& SyncRoot() const { return syncRoot; }

    Node* AddFirst(T value) { return Link(AcquireNode(std::move(value)), nullptr, first); }
    Node* AddLast(T value) { return Link(AcquireNode(std::move(value)), last, nullptr); }
    Node* AddBefore(Node* node, T value) {
        CheckMember(node);
        return Link(AcquireNode(std::move(value)), node->previous, node);
    }
    Node* AddAfter(Node* node, T value) {
        CheckMember(node);
        return Link(AcquireNode(std::move(value)), node, node->next);
    }
    void Add(T value) { AddLast(std::move(value)); }

    /// The caller's own node joins the list; the cache is not touched.
    Node* AddFirst(std::unique_ptr<Node> node) { return Link(CheckFree(std::move(node)), nullptr, first); }
    Node* AddLast(std::unique_ptr<Node> node) { return Link(CheckFree(std::move(node)), last, nullptr); }
    Node* AddBefore(Node* node, std::unique_ptr<Node> newNode) {
        CheckMember(node);
        return Link(CheckFree(std::move(newNode)), node->previous, node);
    }
    Node* AddAfter(Node* node, std::unique_ptr<Node> newNode) {
        CheckMember(node);
        return Link(CheckFree(std::move(newNode)), node, node->next);
    }

    /// The first node of an equal value goes.
    bool Remove(const T& value) {
        Node* node = Find(value);
        if (!node) {
            return false;
        }
        Remove(node);
        return true;
    }
    void Remove(Node* node) {
        CheckMember(node);
        ReleaseNode(Unlink(node));
    }
    void RemoveFirst() {
        if (!first) {
            throw VelmoraException("First is invalid.");
        }
        Remove(first);
    }
    void RemoveLast() {
        if (!last) {
            throw VelmoraException("Last is invalid.");
        }
        Remove(last);
    }

    void Clear() {
        for (Node* node = first; node;) {
            Node* next = node->next;
            node->next = node->previous = nullptr;
            node->list = nullptr;
            ReleaseNode(node);
            node = next;
        }
        first = last = nullptr;
        count = 0;
        ++version;
    }

    void ClearCachedNodes() { cachedNodes.clear(); }

    bool Contains(const T& value) const { return Find(value) != nullptr; }
    Node* Find(const T& value) const {
        for (Node* node = first; node; node = node->next) {
            if (node->value == value) {
                return node;
            }
        }
        return nullptr;
    }
    Node* FindLast(const T& value) const {
        for (Node* node = last; node; node = node->previous) {
            if (node->value == value) {
                return node;
            }
        }
        return nullptr;
    }

    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || static_cast<size_t>(index) + count > array.size()) {
            throw std::out_of_range("The array is too short for the list.");
        }
        for (Node* node = first; node; node = node->next) {
            array[index++] = node->value;
        }
    }

    /// Walks the values front to back. Advancing after the list has changed throws std::logic_error.
    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Enumerator() = default;
        Enumerator(const VelmoraLinkedList* list, Node* node) : list(list), node(node), version(list->version) {}

        T& operator*() const { return node->value; }
        T* operator->() const { return &node->value; }
        Enumerator& operator++() {
            if (list->version != version) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute.");
            }
            node = node->next;
            return *this;
        }
        bool operator==(const Enumerator& other) const { return node == other.node; }

    private:
        const VelmoraLinkedList* list = nullptr;
        Node* node = nullptr;
        std::uint64_t version = 0;
    };

    Enumerator begin() const { return Enumerator(this, first); }
    Enumerator end() const { return Enumerator(this, nullptr); }

private:
    Node* AcquireNode(T value) {
        if (cachedNodes.empty()) {
            return new Node(std::move(value));
        }
        Node* node = cachedNodes.front().release();
        cachedNodes.pop_front();
        node->value = std::move(value);
        return node;
    }

    void ReleaseNode(Node* node) {
        node->value = T{};
        cachedNodes.emplace_back(node);
    }

    void CheckMember(const Node* node) const {
        if (!node || node->list != this) {
            throw std::invalid_argument("The node does not belong to this list.");
        }
    }

    static Node* CheckFree(std::unique_ptr<Node> node) {
        if (!node || node->list) {
            throw std::invalid_argument("The node already belongs to a list.");
        }
        return node.release();
    }

    Node* Link(Node* node, Node* before, Node* after) {
        node->previous = before;
        node->next = after;
        node->list = this;
        (before ? before->next : first) = node;
        (after ? after->previous : last) = node;
        ++count;
        ++version;
        return node;
    }

    Node* Unlink(Node* node) {
        (node->previous ? node->previous->next : first) = node->next;
        (node->next ? node->next->previous : last) = node->previous;
        node->next = node->previous = nullptr;
        node->list = nullptr;
        --count;
        ++version;
        return node;
    }

    Node* first = nullptr;
    Node* last = nullptr;
    int count = 0;
    std::uint64_t version = 0;
    std::deque<std::unique_ptr<Node>> cachedNodes;
    mutable std::mutex syncRoot;
};

/// A run of consecutive nodes of one list, from `First` up to but not including `Terminal`. It follows the links as
/// they stand at each step, and stays meaningful while both nodes stay linked in that order.
template <class T>
class VelmoraLinkedListRange {
public:
    using Node = VelmoraLinkedListNode<T>;

    /// The empty range, which is not valid.
    VelmoraLinkedListRange() = default;
    VelmoraLinkedListRange(Node* first, Node* terminal) : first(first), terminal(terminal) {
        if (!IsValid()) {
            throw VelmoraException("Range is invalid.");
        }
    }

    bool IsValid() const { return first && terminal && first != terminal; }
    Node* First() const { return first; }
    Node* Terminal() const { return terminal; }

    /// Stops at the end of the list if the terminal node is not reached.
    int Count() const {
        int number = 0;
        for (Node* node = IsValid() ? first : nullptr; node && node != terminal; node = node->Next()) {
            ++number;
        }
        return number;
    }

    bool Contains(const T& value) const {
        for (Node* node = first; node && node != terminal; node = node->Next()) {
            if (node->Value() == value) {
                return true;
            }
        }
        return false;
    }

    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Enumerator() = default;
        Enumerator(Node* node, Node* terminal) : node(node == terminal ? nullptr : node), terminal(terminal) {}
        T& operator*() const { return node->Value(); }
        T* operator->() const { return &node->Value(); }
        Enumerator& operator++() {
            node = node->Next();
            if (node == terminal) {
                node = nullptr;
            }
            return *this;
        }
        bool operator==(const Enumerator& other) const { return node == other.node; }

    private:
        Node* node = nullptr;
        Node* terminal = nullptr;
    };

    /// Throws VelmoraException "Range is invalid." for the empty range.
    Enumerator begin() const {
        if (!IsValid()) {
            throw VelmoraException("Range is invalid.");
        }
        return Enumerator(first, terminal);
    }
    Enumerator end() const { return Enumerator(nullptr, terminal); }

private:
    Node* first = nullptr;
    Node* terminal = nullptr;
};

} // namespace Velmora
