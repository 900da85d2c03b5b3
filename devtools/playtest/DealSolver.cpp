#include "DealSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory_resource>
#include <new>
#include <string>
#include <unordered_set>

#include <sys/mman.h>
#include <unistd.h>

namespace Velmora {

namespace {

using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitairePos;
using KlondikeSolitaireSDK::SolitaireStep;
using KlondikeSolitaireSDK::ToIndex;
using KlondikeSolitaireSDK::ToPos;

constexpr int kStock = 0;
constexpr int kWaste = 1;
constexpr int kFirstFinal = 2;
constexpr int kFirstDesk = 6;
constexpr int kPiles = 13;
constexpr std::uint8_t kUp = 0x40;

/// A card as one byte: its identifier 1..52, with `kUp` when face up.
int IdOf(std::uint8_t card) {
    return card & 0x3F;
}
int RankOf(std::uint8_t card) {
    return (IdOf(card) - 1) % 13;
}
int SuitOf(std::uint8_t card) {
    return (IdOf(card) - 1) / 13;
}
bool IsRed(std::uint8_t card) {
    return SuitOf(card) < 2;
}
bool IsUp(std::uint8_t card) {
    return (card & kUp) != 0;
}
bool IsFinal(int pile) {
    return pile >= kFirstFinal && pile < kFirstDesk;
}
bool IsDesk(int pile) {
    return pile >= kFirstDesk;
}

/// Pages of their own, mapped as they are asked for and given back to the system as they are let go. The tables a
/// search has seen (tens of MiB on a hard deal) live in these rather than in the game's heap, which would keep the
/// pages once something the game allocated meanwhile lies above them: the driver weighs the game, and must leave
/// nothing of its own in what it weighs.
class MappedPages final : public std::pmr::memory_resource {
    static std::size_t Rounded(std::size_t bytes) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return (bytes + page - 1) / page * page;
    }

    void* do_allocate(std::size_t bytes, std::size_t /*alignment: pages are aligned enough*/) override {
        void* pages = mmap(nullptr, Rounded(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return pages;
    }

    void do_deallocate(void* pages, std::size_t bytes, std::size_t /*alignment*/) override {
        munmap(pages, Rounded(bytes));
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

/// A table's key hashed as it is stored or as it was built, so that a look-up makes no copy.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Pile = std::vector<std::uint8_t>;
using Table = std::array<Pile, kPiles>;

Table Compact(const SolitaireDeskData& desk) {
    Table table;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (const auto& card : desk.GetCardList(ToPos(pile))) {
            table[pile].push_back(static_cast<std::uint8_t>(card->GetId() | (card->visible ? kUp : 0)));
        }
    }
    return table;
}

std::string KeyOf(const Table& table) {
    std::string key(table[kStock].begin(), table[kStock].end());
    key += '\x7F';
    key.append(table[kWaste].begin(), table[kWaste].end());
    // A foundation holds one suit from its ace: its height by suit says all.
    std::array<char, 4> heights{};
    for (int pile = kFirstFinal; pile < kFirstDesk; ++pile) {
        if (!table[pile].empty()) {
            heights[SuitOf(table[pile].front())] = static_cast<char>(table[pile].size());
        }
    }
    key.append(heights.begin(), heights.end());
    std::array<std::string, 7> columns;
    for (int column = 0; column < 7; ++column) {
        columns[column].assign(table[kFirstDesk + column].begin(), table[kFirstDesk + column].end());
    }
    std::sort(columns.begin(), columns.end());
    for (const std::string& column : columns) {
        key += '\x7E';
        key += column;
    }
    return key;
}

bool FitsFinal(std::uint8_t card, const Pile& final) {
    return final.empty() ? RankOf(card) == 0
                         : SuitOf(card) == SuitOf(final.back()) && RankOf(card) == RankOf(final.back()) + 1;
}

bool FitsDesk(std::uint8_t card, const Pile& column) {
    return column.empty() ? RankOf(card) == 12
                          : IsRed(card) != IsRed(column.back()) && RankOf(column.back()) == RankOf(card) + 1;
}

/// As the rules engine counts a run from column to column: the face-up cards from the top while their ranks stay
/// below the target's; only the deepest one walked must fit.
int RunCount(const Pile& source, const Pile& target) {
    int deepest = -1;
    for (int index = static_cast<int>(source.size()) - 1; index >= 0; --index) {
        if (!IsUp(source[index]) || (!target.empty() && RankOf(source[index]) > RankOf(target.back()) - 1)) {
            break;
        }
        deepest = index;
    }
    if (deepest < 0) {
        return 0;
    }
    return FitsDesk(source[deepest], target) ? static_cast<int>(source.size()) - deepest : 0;
}

/// A move of `count` cards, after `taps` taps on the stock (draws, and a recycle when the stock is empty) that bring
/// the card to the top of the waste. Counting the stock's cards as reachable in this way keeps the search from
/// spending its depth going round the stock.
struct Move {
    int start = 0;
    int end = 0;
    int count = 0;
    int priority = 0;
    int taps = 0;
};

/// A card that the game's quick play sent to a foundation after a move, and whether that turned the card under it.
struct Collected {
    int start = 0;
    int end = 0;
    bool turned = false;
};

/// What undoing a move needs beyond the move: whether it turned a card, how many cards each tap moved (negative for a
/// recycle), and what quick play collected after it.
struct Done {
    Move move;
    bool turned = false;
    std::vector<int> taps;
    std::vector<Collected> collected;
};

class Search {
public:
    /// `shake` above 0 adds a random amount below it to each move's priority, from the stream of `seed`.
    Search(Table table, const DealRules& rules, int mostTables, int shake = 0, std::uint32_t seed = 1)
        : table(std::move(table)), rules(rules), recycles(rules.leftRecycles), mostTables(mostTables), shake(shake),
          chance(seed) {}

    bool Run() { return Visit(0); }

    DealLine Line() {
        // Replays the line on a copy of the start for the tables between the steps.
        DealLine line;
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            Undo(*it);
        }
        for (const Done& step : done) {
            for (int tap = 0; tap < step.move.taps; ++tap) {
                const int moved = Tap();
                line.steps.push_back(moved > 0 ? SolitaireStep(SolitairePos::Close, SolitairePos::Open, moved)
                                               : SolitaireStep(SolitairePos::Open, SolitairePos::Close, -moved));
                line.tables.push_back(KeyOf(table));
            }
            Move move = step.move;
            move.taps = 0;
            Apply(move);
            line.steps.emplace_back(ToPos(move.start), ToPos(move.end), move.count);
            line.tables.push_back(KeyOf(table));
        }
        return line;
    }

private:
    static constexpr int kDeepest = 4000;

    bool Won() const {
        for (int pile = kFirstFinal; pile < kFirstDesk; ++pile) {
            if (table[pile].size() != 13) {
                return false;
            }
        }
        return true;
    }

    bool Visit(int depth) {
        if (Won()) {
            return true;
        }
        if (depth > kDeepest || static_cast<int>(seen.size()) >= mostTables) {
            return false;
        }
        std::string key = KeyOf(table);
        if (rules.leftRecycles < 100000) {
            key += static_cast<char>(std::min(recycles, 100));
        }
        // Looked up before it is stored: the arena never takes back what a refused insert would have made.
        if (seen.contains(std::string_view(key))) {
            return false;
        }
        seen.emplace(key);
        for (const Move& move : Moves()) {
            done.push_back(Apply(move));
            if (Visit(depth + 1)) {
                return true;
            }
            Undo(done.back());
            done.pop_back();
        }
        return false;
    }

    int FinalHeight(int suit) const {
        for (int pile = kFirstFinal; pile < kFirstDesk; ++pile) {
            if (!table[pile].empty() && SuitOf(table[pile].front()) == suit) {
                return static_cast<int>(table[pile].size());
            }
        }
        return 0;
    }

    /// No card could ever need this one as its place in a column: both suits of the other colour are past it.
    bool SafeToFinal(std::uint8_t card) const {
        const int rank = RankOf(card);
        if (rank <= 1) {
            return true;
        }
        const int other = IsRed(card) ? 2 : 0;
        return FinalHeight(other) >= rank && FinalHeight(other + 1) >= rank;
    }

    int FinalFor(std::uint8_t card) const {
        for (int pile = kFirstFinal; pile < kFirstDesk; ++pile) {
            if (FitsFinal(card, table[pile])) {
                return pile;
            }
        }
        return -1;
    }

    std::vector<Move> Moves() {
        std::vector<Move> moves;
        // Tops that go to a foundation; a safe one is played alone.
        for (int start = kFirstDesk; start < kPiles; ++start) {
            if (table[start].empty() || !IsUp(table[start].back())) {
                continue;
            }
            const std::uint8_t card = table[start].back();
            const int end = FinalFor(card);
            if (end < 0) {
                continue;
            }
            const bool turns = IsDesk(start) && table[start].size() > 1 && !IsUp(table[start][table[start].size() - 2]);
            if (SafeToFinal(card)) {
                return {{start, end, 1, 1000}};
            }
            moves.push_back({start, end, 1, turns ? 110 : 90});
        }
        // Runs between columns: those that turn a card first, the more cards under it the better.
        for (int start = kFirstDesk; start < kPiles; ++start) {
            const Pile& source = table[start];
            for (int end = kFirstDesk; end < kPiles; ++end) {
                if (end == start) {
                    continue;
                }
                const int count = RunCount(source, table[end]);
                if (count == 0) {
                    continue;
                }
                const int deepest = static_cast<int>(source.size()) - count;
                if (deepest == 0) {
                    // A whole column onto an empty one changes nothing.
                    if (!table[end].empty()) {
                        moves.push_back({start, end, count, 50});
                    }
                } else if (!IsUp(source[deepest - 1])) {
                    moves.push_back({start, end, count, 70 + deepest});
                } else if (FinalFor(source[deepest - 1]) >= 0) {
                    // Part of a run moves over only to free the card under it for its foundation.
                    moves.push_back({start, end, count, 20});
                }
            }
        }
        // The waste's top now, and each card that taps on the stock would bring there, the first time it comes.
        for (const auto& [taps, card] : Reachable()) {
            const int final = FinalFor(card);
            if (final >= 0) {
                if (taps == 0 && SafeToFinal(card)) {
                    return {{kWaste, final, 1, 1000, 0}};
                }
                moves.push_back({kWaste, final, 1, 85 - std::min(taps, 40), taps});
            }
            for (int end = kFirstDesk; end < kPiles; ++end) {
                if (FitsDesk(card, table[end]) && (!rules.tapsOnly || final < 0)) {
                    moves.push_back({kWaste, end, 1, 60 - std::min(taps, 40), taps});
                    if (rules.tapsOnly) {
                        break;
                    }
                }
            }
        }
        for (int start = kFirstFinal; start < kFirstDesk; ++start) {
            if (table[start].empty()) {
                continue;
            }
            for (int end = kFirstDesk; end < kPiles; ++end) {
                if (FitsDesk(table[start].back(), table[end])) {
                    moves.push_back({start, end, 1, 10});
                }
            }
        }
        if (rules.tapsOnly) {
            std::erase_if(moves, [this](const Move& move) {
                return move.start != kWaste && TapEnd(move.start, move.count) != move.end;
            });
        }
        if (shake > 0) {
            for (Move& move : moves) {
                move.priority += static_cast<int>(NextChance() % static_cast<unsigned>(shake));
            }
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& a, const Move& b) { return a.priority > b.priority; });
        return moves;
    }

    /// One tap on the stock: a draw, or a recycle of the waste when the stock is empty. Gives the cards drawn, or
    /// minus those recycled; 0 when the tap does nothing.
    int Tap() {
        Pile& stock = table[kStock];
        Pile& waste = table[kWaste];
        if (!stock.empty()) {
            const int count = std::min(static_cast<int>(stock.size()), rules.drawCount);
            for (int i = 0; i < count; ++i) {
                waste.push_back(static_cast<std::uint8_t>(stock.back() | kUp));
                stock.pop_back();
            }
            return count;
        }
        if (waste.empty() || recycles <= 0) {
            return 0;
        }
        const int count = static_cast<int>(waste.size());
        while (!waste.empty()) {
            stock.push_back(static_cast<std::uint8_t>(waste.back() & ~kUp));
            waste.pop_back();
        }
        --recycles;
        return -count;
    }

    void Untap(int moved) {
        Pile& stock = table[kStock];
        Pile& waste = table[kWaste];
        const bool drew = moved > 0;
        for (int i = 0; i < std::abs(moved); ++i) {
            Pile& from = drew ? waste : stock;
            Pile& to = drew ? stock : waste;
            to.push_back(drew ? static_cast<std::uint8_t>(from.back() & ~kUp)
                              : static_cast<std::uint8_t>(from.back() | kUp));
            from.pop_back();
        }
        recycles += drew ? 0 : 1;
    }

    /// The waste's top, and each card that taps on the stock bring to the top of the waste within one round, with
    /// the taps it takes the first time.
    std::vector<std::pair<int, std::uint8_t>> Reachable() {
        std::vector<std::pair<int, std::uint8_t>> cards;
        std::array<bool, 64> seenCard{};
        if (!table[kWaste].empty()) {
            cards.emplace_back(0, table[kWaste].back());
            seenCard[IdOf(table[kWaste].back())] = true;
        }
        const Pile stock = table[kStock];
        const Pile waste = table[kWaste];
        const int total = static_cast<int>(stock.size() + waste.size());
        std::vector<int> taps;
        // A round is every draw of the pile and a recycle; two of them see every card the taps can show.
        for (int tap = 1; tap <= 2 * (total + 1); ++tap) {
            const int moved = Tap();
            if (moved == 0) {
                break;
            }
            taps.push_back(moved);
            if (!table[kWaste].empty() && !seenCard[IdOf(table[kWaste].back())]) {
                seenCard[IdOf(table[kWaste].back())] = true;
                cards.emplace_back(tap, table[kWaste].back());
            }
            if (table[kStock] == stock && table[kWaste] == waste) {
                break;
            }
        }
        for (auto it = taps.rbegin(); it != taps.rend(); ++it) {
            Untap(*it);
        }
        return cards;
    }

    /// As the rules engine counts a move; 0 when it is illegal.
    int MoveCount(int start, int end) const {
        const Pile& source = table[start];
        if (source.empty() || !IsUp(source.back())) {
            return 0;
        }
        if (IsFinal(end)) {
            return !IsFinal(start) && FitsFinal(source.back(), table[end]) ? 1 : 0;
        }
        if (IsDesk(start)) {
            return RunCount(source, table[end]);
        }
        return FitsDesk(source.back(), table[end]) ? 1 : 0;
    }

    /// Where a tap on the pile's card `count` from the top sends it, or -1.
    int TapEnd(int start, int count) const {
        for (int end = IsFinal(start) ? kFirstDesk : kFirstFinal; end < kPiles; ++end) {
            if (end != start && MoveCount(start, end) == count) {
                return end;
            }
        }
        return -1;
    }

    Done Apply(const Move& move) {
        Done step{move, false, {}};
        for (int tap = 0; tap < move.taps; ++tap) {
            step.taps.push_back(Tap());
        }
        Pile& from = table[move.start];
        Pile& to = table[move.end];
        to.insert(to.end(), from.end() - move.count, from.end());
        from.erase(from.end() - move.count, from.end());
        step.turned = TurnTop(move.start);
        if (rules.quickPlay && IsFinal(move.end)) {
            QuickPlay(step.collected);
        }
        return step;
    }

    /// Turns the column's top card face up when it lies face down; whether it did.
    bool TurnTop(int pile) {
        Pile& cards = table[pile];
        if (!IsDesk(pile) || cards.empty() || IsUp(cards.back())) {
            return false;
        }
        cards.back() |= kUp;
        return true;
    }

    /// Whether the game's quick play takes this card to a foundation.
    bool QuickPlayTakes(std::uint8_t card) const {
        const int rank = RankOf(card);
        if (rank < 2) {
            return true;
        }
        const int other = IsRed(card) ? 2 : 0;
        // A foundation's height is its top rank plus one; the game wants both tops at least two ranks below.
        return FinalHeight(other) >= rank - 1 && FinalHeight(other + 1) >= rank - 1;
    }

    void QuickPlay(std::vector<Collected>& collected) {
        for (bool moved = true; moved;) {
            moved = false;
            for (int start = kWaste; start < kPiles; ++start) {
                if ((start != kWaste && !IsDesk(start)) || table[start].empty() || !IsUp(table[start].back())) {
                    continue;
                }
                const std::uint8_t card = table[start].back();
                const int end = FinalFor(card);
                if (end < 0 || !QuickPlayTakes(card)) {
                    continue;
                }
                table[end].push_back(card);
                table[start].pop_back();
                collected.push_back({start, end, TurnTop(start)});
                moved = true;
            }
        }
    }

    void Undo(const Done& step) {
        for (auto it = step.collected.rbegin(); it != step.collected.rend(); ++it) {
            Pile& from = table[it->start];
            if (it->turned) {
                from.back() &= static_cast<std::uint8_t>(~kUp);
            }
            from.push_back(table[it->end].back());
            table[it->end].pop_back();
        }
        const Move& move = step.move;
        Pile& from = table[move.start];
        Pile& to = table[move.end];
        if (step.turned) {
            from.back() &= static_cast<std::uint8_t>(~kUp);
        }
        from.insert(from.end(), to.end() - move.count, to.end());
        to.erase(to.end() - move.count, to.end());
        for (auto it = step.taps.rbegin(); it != step.taps.rend(); ++it) {
            Untap(*it);
        }
    }

    std::uint32_t NextChance() {
        chance ^= chance << 13;
        chance ^= chance >> 17;
        chance ^= chance << 5;
        return chance;
    }

    Table table;
    DealRules rules;
    int recycles;
    int mostTables;
    int shake;
    std::uint32_t chance;
    /// Before the set, which gives its memory back to them as it goes.
    MappedPages pages;
    std::pmr::monotonic_buffer_resource arena{std::size_t{1} << 20, &pages};
    std::pmr::unordered_set<std::pmr::string, KeyHash, std::equal_to<>> seen{&arena};
    std::vector<Done> done;
};

} // namespace

std::optional<DealLine> SolveDeal(const SolitaireDeskData& desk, const DealRules& rules, int mostTables) {
    // A depth-first search either finds a line soon or loses itself in one corner of the tables, so the budget is
    // spent on several searches, every one from the start: the moves of taps (a few of all moves, and the smaller
    // search more often finds a line), then with the order of the moves shaken, and two over all moves.
    constexpr int kSearches = 8;
    for (int attempt = 0; attempt < kSearches; ++attempt) {
        DealRules each = rules;
        each.tapsOnly = rules.tapsOnly || attempt % 4 != 1;
        Search search(Compact(desk), each, mostTables / kSearches, attempt < 2 ? 0 : 30,
                      static_cast<std::uint32_t>(2654435761u * (attempt + 1)));
        if (search.Run()) {
            return search.Line();
        }
    }
    return std::nullopt;
}

std::string TableKey(const SolitaireDeskData& desk) {
    return KeyOf(Compact(desk));
}

} // namespace Velmora
