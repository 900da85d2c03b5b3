/*
 * Exercises a doubly linked list that recycles its nodes, a half-open range over such a list, a
 * multi-value dictionary built on both, and a versioned binary serializer. The dictionary keeps
 * the values of its keys in one list and hands out a range per key, so the node counts and
 * terminal rules checked for the list and range explain the figures seen through the dictionary.
 * The serializer is independent of them: it writes a three-byte header and a version byte, then
 * picks a callback by that version. Many expectations depend on the exact sequence of earlier
 * calls in the same test, so inserting a step shifts the counts after it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "framework/VelmoraLinkedList.h"
#include "framework/VelmoraMultiDictionary.h"
#include "framework/VelmoraSerializer.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Copies the list through its iterators, so a matcher sees the order of the links and the
// comparison also tests begin() and end().
template <class T>
std::vector<T> Values(const VelmoraLinkedList<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

TEST(VelmoraLinkedList, RemovedNodesWaitInTheCacheWithDefaultValues) {
    VelmoraLinkedList<std::string> list;
    auto* a = list.AddLast("a");
    list.AddLast("b");
    list.AddFirst("z");
    list.AddAfter(a, "x");
    EXPECT_THAT(Values(list), ElementsAre("z", "a", "x", "b"));

    // Removal unlinks the node but does not free it, so the pointer a may still be read; its value
    // is reset to the default, which is the empty string here.
    list.Remove(a);
    EXPECT_EQ(list.CachedNodeCount(), 1);
    EXPECT_EQ(a->Value(), "");
    // The cached node is used again before a new one is made, so the same address comes back with
    // a new value and the cache falls from 1 to 0.
    EXPECT_EQ(list.AddLast("c"), a);
    EXPECT_EQ(list.CachedNodeCount(), 0);

    list.AddLast("x");
    // Removal by value takes the first match only: z, x, b, c, x becomes z, b, c, x. The temporary
    // string picks the overload that takes a value, not a node.
    EXPECT_TRUE(list.Remove(std::string("x")));
    EXPECT_THAT(Values(list), ElementsAre("z", "b", "c", "x"));
    EXPECT_FALSE(list.Remove(std::string("nothing")));
    EXPECT_EQ(list.CachedNodeCount(), 1);

    auto* front = list.First();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // The four linked nodes join the one left in the cache by the removal of x, which makes 5.
    EXPECT_EQ(list.CachedNodeCount(), 5);
    // The oldest cached node goes first.
    list.AddLast("again");
    EXPECT_EQ(list.CachedNodeCount(), 4);
    // The cache is a queue: the node of the removed x was there before Clear added front, so it is
    // taken first.
    EXPECT_NE(list.First(), front);

    list.Clear();
    try {
        list.RemoveFirst();
        FAIL();
    } catch (const VelmoraException& error) {
        EXPECT_STREQ(error.what(), "First is invalid.");
    }
    // A refused removal on an empty list must not touch the cache, which still holds the 5 nodes
    // from the last Clear.
    EXPECT_THROW(list.RemoveLast(), VelmoraException);
    EXPECT_EQ(list.CachedNodeCount(), 5);
    list.ClearCachedNodes();
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(VelmoraLinkedList, NodesOfOtherListsAndChangesDuringAWalkAreRefused) {
    VelmoraLinkedList<int> list;
    VelmoraLinkedList<int> other;
    auto* foreign = other.AddLast(1);
    // A node knows its list, so a node of another list is refused as an anchor as well as for
    // removal.
    EXPECT_THROW(list.AddBefore(foreign, 2), std::invalid_argument);
    EXPECT_THROW(list.Remove(foreign), std::invalid_argument);
    auto own = std::make_unique<VelmoraLinkedListNode<int>>(7);
    // The caller may supply a node of its own; the list takes ownership and returns the raw
    // pointer, now linked in.
    auto* linked = list.AddLast(std::move(own));
    EXPECT_EQ(list.CachedNodeCount(), 0);
    list.AddLast(8);
    EXPECT_EQ(list.Find(8)->Previous(), linked);
    EXPECT_EQ(list.FindLast(7), linked);

    auto walk = list.begin();
    list.Remove(8);
    // An iterator notices that the list changed after it was made and throws on the next step,
    // though the node it stands on, 7, was not the one removed.
    EXPECT_THROW(++walk, std::logic_error);

    std::vector<int> copy(2, 0);
    list.CopyTo(copy, 1);
    // Index 1 is where writing starts, so slot 0 keeps its value. Index 2 equals the size of the
    // vector and leaves no room for the single element.
    EXPECT_THAT(copy, ElementsAre(0, 7));
    EXPECT_THROW(list.CopyTo(copy, 2), std::out_of_range);
}

TEST(VelmoraLinkedListRange, CountsUpToTheTerminalOrTheEnd) {
    VelmoraLinkedList<char> list;
    auto* a = list.AddLast('a');
    list.AddLast('b');
    auto* t = list.AddLast('t');
    // The range is half open: a and b belong to it, the terminal t does not.
    const VelmoraLinkedListRange<char> range(a, t);
    EXPECT_EQ(range.Count(), 2);
    EXPECT_TRUE(range.Contains('b'));
    EXPECT_FALSE(range.Contains('t'));
    EXPECT_THAT(std::vector<char>(range.begin(), range.end()), ElementsAre('a', 'b'));

    const VelmoraLinkedListRange<char> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.Contains('a'));
    // A default range has no first node. Counting and searching treat it as empty, but walking it
    // throws, so callers test IsValid() before a loop.
    EXPECT_THROW(empty.begin(), VelmoraException);
    EXPECT_THROW(VelmoraLinkedListRange<char>(a, a), VelmoraException);

    VelmoraLinkedList<char> elsewhere;
    auto* unreachable = elsewhere.AddLast('u');
    // The terminal lies in another list and is never met, so the walk ends at the end of its own
    // list after a, b and t.
    EXPECT_EQ(VelmoraLinkedListRange<char>(a, unreachable).Count(), 3);
}

TEST(VelmoraMultiDictionary, KeysOwnRunsOfOneSharedList) {
    VelmoraMultiDictionary<std::string, std::string> map;
    map.Add("k", "a");
    map.Add("k", "b");
    map.Add("j", "c");
    // Each key owns a run of values closed by one terminal node with a default value, which is why
    // an empty string follows b and another follows c.
    EXPECT_THAT(Values(map.Values()), ElementsAre("a", "b", "", "c", ""));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map["k"].Count(), 2);
    EXPECT_EQ(map["j"].Count(), 1);
    EXPECT_TRUE(map.Contains("k", "b"));

    EXPECT_TRUE(map.Remove("k", "a"));
    // When the first value of a run is removed, the range of the key must move on to the next
    // node, or it would start at a cached one.
    EXPECT_EQ(map["k"].First()->Value(), "b");
    EXPECT_TRUE(map.Remove("k", "b"));
    EXPECT_FALSE(map.Contains("k"));
    EXPECT_EQ(map.Count(), 1);
    // The last value takes the terminal node and the key with it: a, b and one terminal make 3
    // cached nodes.
    EXPECT_EQ(map.Values().CachedNodeCount(), 3);
    EXPECT_FALSE(map.Remove("k", "b"));
    EXPECT_FALSE(map.Remove("j", "zz"));

    map.Add("m", "a");
    map.Add("m", "x");
    map.Add("m", "x");
    map.Add("m", "");
    EXPECT_TRUE(map.Remove("m", "x"));
    EXPECT_EQ(map["m"].Count(), 3);
    // A stored empty string is found as a value of its own. After one x has gone the run is a, x
    // and the empty string, so the count of 3 leaves out the terminal, which looks the same.
    EXPECT_TRUE(map.Contains("m", ""));
    EXPECT_TRUE(map.RemoveAll("m"));
    EXPECT_FALSE(map.RemoveAll("m"));

    // Looking up a key that is absent yields an invalid range and does not throw; only walking it
    // does.
    EXPECT_EQ(map["absent"].Count(), 0);
    EXPECT_THROW(map["absent"].begin(), VelmoraException);
    map.Clear();
    const int cached = map.Values().CachedNodeCount();
    map.Add("k", "v");
    // The first value of a new key takes two nodes from the cache, one for the value and one for
    // the terminal.
    EXPECT_EQ(map.Values().CachedNodeCount(), cached - 2);
}

class NumberSerializer : public VelmoraSerializer<int> {
public:
    std::array<std::uint8_t, 3> GetHeader() const override { return {'N', 'U', 'M'}; }
};

TEST(VelmoraSerializer, StampsTheHeaderAndDispatchesOnTheVersion) {
    NumberSerializer serializer;
    // With no callback registered there is no latest version to write.
    EXPECT_THROW(serializer.Serialize(std::cout, 1), VelmoraException);
    // The offset marks which version wrote the number: 5 through the callback of version 3 gives
    // 305, through version 1 it would give 105.
    const auto writer = [](int offset) {
        return [offset](std::ostream& stream, const int& value) {
            stream << value + offset;
            return true;
        };
    };
    serializer.RegisterSerializeCallback(3, writer(300));
    // Version 1 is registered after 3 so that the result tells the highest version from the last
    // one registered.
    serializer.RegisterSerializeCallback(1, writer(100));
    serializer.RegisterDeserializeCallback(2, [](std::istream& stream) {
        int value = 0;
        stream >> value;
        return -value;
    });
    serializer.RegisterTryGetValueCallback(3, [](std::istream&, const std::string& key, std::any& value) {
        value = key;
        return true;
    });

    std::ostringstream written;
    EXPECT_TRUE(serializer.Serialize(written, 5));
    // The literal is split because a hex escape takes in all hex digits that follow; unsplit,
    // \x03305 would be read as one character.
    EXPECT_EQ(written.str(), "NUM\x03"
                             "305");

    std::istringstream old("NUM\x02"
                           "42");
    EXPECT_EQ(serializer.Deserialize(old), -42);
    std::istringstream latest(written.str());
    // The version byte is 3, but only version 2 has a reader, so a stream can be written and still
    // not be readable.
    EXPECT_THROW(serializer.Deserialize(latest), VelmoraException);

    std::ostringstream missing;
    try {
        serializer.Serialize(missing, 1, 5);
        FAIL();
    } catch (const VelmoraException& error) {
        EXPECT_STREQ(error.what(), "Serialize callback '5' is not exist.");
    }
    // Header and version byte go out before the callback is looked up, so a failed call leaves
    // four bytes in the stream.
    EXPECT_EQ(missing.str(), "NUM\x05");

    std::istringstream empty;
    try {
        serializer.Deserialize(empty);
        FAIL();
    } catch (const VelmoraException& error) {
        // Reading past the end yields -1, which becomes the byte 255 three times; the message
        // shows each as the character U+00FF.
        EXPECT_STREQ(error.what(), "Header is invalid, need 'NUM', current '\u00FF\u00FF\u00FF'.");
    }

    std::any value = 1;
    std::istringstream foreign("XYZ\x03");
    EXPECT_FALSE(serializer.TryGetValue(foreign, "key", value));
    // A failed lookup also empties the caller's value: the 1 stored beforehand is gone.
    EXPECT_FALSE(value.has_value());
    std::istringstream own(written.str());
    EXPECT_TRUE(serializer.TryGetValue(own, "key", value));
    EXPECT_EQ(std::any_cast<std::string>(value), "key");
}

} // namespace
} // namespace Velmora
