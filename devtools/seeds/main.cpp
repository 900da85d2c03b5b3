// Makes the deal library: the seed tables under content/tables. Every seed is rated on all cores and the tables are
// the same on every run, since each seed's rating depends on the seed alone.
//
//     velmora-seeds [TABLES_DIR] [--threads N]

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "solitaire/SolitaireSeedCheck.h"
#include "solitaire/SolitaireTypes.h"

namespace {

using KlondikeSolitaireSDK::SolitaireHardLevel;
using KlondikeSolitaireSDK::SolitaireSeedCheck;

// Rates two ranges of seeds with a pool of threads, sorts them into difficulties by pass rate and
// writes the results as CSV tables. RateSeeds yields one rate per seed, File splits those into
// shipped seeds and a surplus, and Run turns both into rows for WriteTable. The all-win and daily
// tables draw on the same surplus through one Surplus per mode, so the order of those draws
// decides which seed lands where. Both modes are rated and filed before the first table is
// written, so a shortage of seeds for a difficulty leaves the existing tables untouched.
struct Range {
    int min;
    int max;
    std::string Text() const { return fmt::format("{}-{}", min, max); }
};

/// One difficulty of the library: its pass-rate ranges, how many seeds it ships, and how many a player must see before
/// one comes round again.
struct Difficulty {
    // Its number becomes the Id in HardLevelConfig and the Difficulty in the level tables.
    SolitaireHardLevel level;
    Range draw1;
    Range draw3;
    // A minimum as well as a cap: File throws when fewer seeds fall in the range and sends those
    // beyond it to the spares.
    int shipped;
    int noRepeat;
};

// Draw-three lines win far less often, so that mode has ranges of its own. Rows 7 and 8 come last with a range no
// rate reaches: 7 takes its seeds from its own table and 8 is never filed.
const std::vector<Difficulty> kDifficulties = {
    {SolitaireHardLevel::FirstLevel, {100, 100}, {75, 100}, 50, 10},
    {SolitaireHardLevel::Easy, {85, 99}, {55, 74}, 500, 100},
    {SolitaireHardLevel::Medium, {60, 84}, {35, 54}, 500, 100},
    {SolitaireHardLevel::Hard, {35, 59}, {20, 34}, 200, 50},
    {SolitaireHardLevel::Expert, {15, 34}, {10, 19}, 50, 10},
    {SolitaireHardLevel::Master, {0, 14}, {0, 9}, 50, 10},
    {SolitaireHardLevel::OldSolitaireAllWin, {101, 101}, {101, 101}, 0, 10},
    {SolitaireHardLevel::Random, {101, 101}, {101, 101}, 0, 0},
};

// Both ends are included, so 2 to 30000 is 29999 seeds.
struct Mode {
    bool isDraw3;
    int firstSeed;
    int lastSeed;
};

// Disjoint seeds per draw mode, so a seed's row says which mode it belongs to.
constexpr Mode kDraw1{false, 2, 30000};
constexpr Mode kDraw3{true, 100001, 200000};

// Good first deals: short, and won by every line.
constexpr int kFirstDeals[] = {8498, 8603};
constexpr int kMainLevelCount = 20;
constexpr int kBetLevelCount = 10;
// Taken from each mode's surplus. With the daily deals, draw one needs 50 + 2 * 366 = 782 spare
// seeds and draw three 50 + 366 = 416.
constexpr int kAllWinCount = 50;

/// Rates every seed of the mode; -1 for one that is not won by hints.
std::vector<int> RateSeeds(const Mode& mode, unsigned threads) {
    const int count = mode.lastSeed - mode.firstSeed + 1;
    // Sized in full before the threads start, so each writes to elements of its own and the vector
    // never reallocates under them.
    std::vector<int> rates(count, -1);
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::atomic<int> kept = 0;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The atomic increment gives each index to exactly one worker, so slow seeds do not
            // hold up the others. A worker stops at the first index past the end.
            for (int index; (index = next++) < count;) {
                rates[index] = SolitaireSeedCheck::Rate(mode.firstSeed + index, mode.isDraw3);
                kept += rates[index] >= 0 ? 1 : 0;
                // Counted after the rate is stored, so `done` reaches `count` only once all the
                // ratings are finished.
                ++done;
            }
        });
    }
    const auto start = std::chrono::steady_clock::now();
    // The calling thread rates nothing; it wakes four times a second to rewrite the progress line.
    while (done < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "\rdraw %d: %d/%d seeds, %d won by hints, %.0f s", mode.isDraw3 ? 3 : 1, done.load(),
                     count, kept.load(), seconds);
    }
    // Still needed once `done` is full: destroying a joinable std::thread ends the program, and
    // the join makes the workers' writes visible here.
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::fprintf(stderr, "\n");
    return rates;
}

struct Library {
    /// Per difficulty (index in kDifficulties), the shipped seeds and their rates.
    std::vector<std::vector<std::pair<int, int>>> shipped;
    /// Seeds won by hints that ship nowhere yet, easiest difficulties first.
    std::vector<int> surplus;
};

// Walks the seeds in ascending order, so each difficulty ships the lowest seeds that fit it and
// the result does not depend on how the threads ran.
Library File(const Mode& mode, const std::vector<int>& rates) {
    Library library;
    library.shipped.resize(kDifficulties.size());
    std::vector<std::vector<int>> spare(kDifficulties.size());
    for (std::size_t index = 0; index < rates.size(); ++index) {
        const int rate = rates[index];
        if (rate < 0) {
            continue;
        }
        for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
            // The same rate can mean different difficulties: 60 is Medium in draw one but Easy in
            // draw three.
            const Range range = mode.isDraw3 ? kDifficulties[d].draw3 : kDifficulties[d].draw1;
            if (rate >= range.min && rate <= range.max) {
                const int seed = mode.firstSeed + static_cast<int>(index);
                auto& list = library.shipped[d];
                // The quota fills first: the 501st Easy seed goes to `spare`.
                if (static_cast<int>(list.size()) < kDifficulties[d].shipped) {
                    list.emplace_back(seed, rate);
                } else {
                    spare[d].push_back(seed);
                }
                // The ranges of one mode do not overlap, so the first match is the only one.
                break;
            }
        }
    }
    for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
        const Range range = mode.isDraw3 ? kDifficulties[d].draw3 : kDifficulties[d].draw1;
        std::fprintf(stderr, "draw %d, difficulty %d, pass rate %s: %zu seeds\n", mode.isDraw3 ? 3 : 1,
                     static_cast<int>(kDifficulties[d].level), range.Text().c_str(),
                     library.shipped[d].size() + spare[d].size());
        // Rows that ship 0 seeds cannot fail this test.
        if (static_cast<int>(library.shipped[d].size()) < kDifficulties[d].shipped) {
            throw std::runtime_error(fmt::format("draw {}: only {} seeds for difficulty {}", mode.isDraw3 ? 3 : 1,
                                                 library.shipped[d].size(), static_cast<int>(kDifficulties[d].level)));
        }
    }
    // The daily and all-win seeds come from the easy and medium surplus, alternately.
    const auto& easy = spare[1];
    const auto& medium = spare[2];
    // Runs to the longer list, whose tail follows unmixed: easy a, b, c and medium x give a, x, b,
    // c.
    for (std::size_t i = 0; i < std::max(easy.size(), medium.size()); ++i) {
        if (i < easy.size()) {
            library.surplus.push_back(easy[i]);
        }
        if (i < medium.size()) {
            library.surplus.push_back(medium[i]);
        }
    }
    return library;
}

// Hands out each seed of a list once, in order, and throws when none are left rather than
// repeating one. It keeps a reference, so the list must outlive it.
class Surplus {
public:
    explicit Surplus(const std::vector<int>& seeds) : seeds(seeds) {}
    int Take() {
        if (next >= seeds.size()) {
            throw std::runtime_error("not enough spare seeds");
        }
        return seeds[next++];
    }

private:
    const std::vector<int>& seeds;
    std::size_t next = 0;
};

// The quotes keep the commas inside one CSV field: 5 and 9 become "5,9" with the quotes included.
std::string Quoted(const std::vector<int>& seeds) {
    std::string text;
    for (const int seed : seeds) {
        text += (text.empty() ? "" : ",") + std::to_string(seed);
    }
    return "\"" + text + "\"";
}

void WriteTable(const std::filesystem::path& directory, const std::string& record, const std::string& header,
                const std::vector<std::string>& rows) {
    const std::filesystem::path path = directory / (record + ".csv");
    // The rows go to a neighbouring file that replaces the table only when complete, so a failed
    // write leaves the old table in place.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // Binary mode keeps the line ends as a single "\n" on every platform. The enclosing block
        // closes the file before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << header << "\n";
        for (const std::string& row : rows) {
            file << row << "\n";
        }
        // Stream errors stick, so this one test also catches a failed open or an earlier failed
        // row.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
    std::fprintf(stderr, "%s: %zu rows\n", path.string().c_str(), rows.size());
}

int Run(int argc, char** argv) {
    std::filesystem::path directory = "content/tables";
    // hardware_concurrency may return 0 when the count is unknown, and then one thread is used.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--threads" && i + 1 < argc) {
            // Zero and negative numbers become 1; with no workers RateSeeds would wait for ever.
            threads = static_cast<unsigned>(std::max(1, std::stoi(argv[++i])));
        } else {
            directory = argument;
        }
    }
    std::filesystem::create_directories(directory);

    const std::vector<int> rates1 = RateSeeds(kDraw1, threads);
    const std::vector<int> rates3 = RateSeeds(kDraw3, threads);
    for (const int seed : kFirstDeals) {
        // Rates are indexed from the mode's first seed, so 8498 is at 8496. A first deal must
        // therefore lie within the draw-one range.
        if (rates1[seed - kDraw1.firstSeed] < 0) {
            throw std::runtime_error(fmt::format("first deal {} is not won by hints", seed));
        }
    }
    const Library library1 = File(kDraw1, rates1);
    const Library library3 = File(kDraw3, rates3);

    std::vector<std::string> seedRows;
    for (const auto& [library, isDraw3] : {std::pair{&library1, 0}, std::pair{&library3, 1}}) {
        // The shipped lists are grouped by difficulty; the map merges them into one order by seed.
        // No key repeats, as File places a seed in one list at most.
        std::map<int, int> sorted;
        for (const auto& list : library->shipped) {
            sorted.insert(list.begin(), list.end());
        }
        for (const auto& [seed, rate] : sorted) {
            seedRows.push_back(fmt::format("{},{},{}", seed, isDraw3, rate));
        }
    }
    WriteTable(directory, "SeedConfig", "Id,IsDraw3,PassRate", seedRows);

    std::vector<std::string> hardRows;
    for (const Difficulty& d : kDifficulties) {
        hardRows.push_back(fmt::format("{},{},{},{},{}", static_cast<int>(d.level), d.draw1.Text(), d.draw3.Text(),
                                       d.noRepeat, d.noRepeat));
    }
    WriteTable(directory, "HardLevelConfig", "Id,SeedsForDraw1,SeedsForDraw3,NoRepeatCountDraw1,NoRepeatCountDraw3",
               hardRows);

    Surplus spare1(library1.surplus);
    Surplus spare3(library3.surplus);
    std::vector<int> allWin1;
    std::vector<int> allWin3;
    // These draws come before the daily ones, so changing kAllWinCount also shifts the seeds of
    // every day.
    for (int i = 0; i < kAllWinCount; ++i) {
        allWin1.push_back(spare1.Take());
        allWin3.push_back(spare3.Take());
    }
    WriteTable(directory, "HardLevelSeedConfig", "Id,SeedsForDraw1,SeedsForDraw3",
               {fmt::format("{},{},{}", static_cast<int>(SolitaireHardLevel::OldSolitaireAllWin), Quoted(allWin1),
                            Quoted(allWin3))});

    // Every day of a leap year, so that 29 February has its deals.
    static constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::string> dailyRows;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            // Drawn in separate statements because the order in which function arguments are
            // evaluated is unspecified, and two draws from `spare1` in one call could swap.
            const int seed1 = spare1.Take();
            const int seed2 = spare1.Take();
            // The Id is month and day as one number: 29 February is 229 and 31 December is 1231.
            dailyRows.push_back(fmt::format("{},{},{},{}", month * 100 + day, seed1, seed2, spare3.Take()));
        }
    }
    WriteTable(directory, "DailyChallengeLevelConfig", "Id,Seed1,Seed2,Seed3", dailyRows);

    // The first levels are scripted deals; then easy and medium alternate, with a hard one every fifth level.
    const auto difficultyOf = [](int level) {
        // The multiple of five is tested first: 3 is Easy, 4 Medium, and both 5 and 10 are Hard.
        return level % 5 == 0 ? SolitaireHardLevel::Hard
               : level % 2    ? SolitaireHardLevel::Easy
                              : SolitaireHardLevel::Medium;
    };
    std::vector<std::string> mainRows;
    for (int level = 1; level <= kMainLevelCount; ++level) {
        // Levels 1 and 2 carry the seeds 8498 and 8603 in the Draw1 column, where later levels
        // carry 1.
        if (level <= static_cast<int>(std::size(kFirstDeals))) {
            mainRows.push_back(fmt::format("{},{},{},{}", level, static_cast<int>(SolitaireHardLevel::FirstLevel),
                                           kFirstDeals[level - 1], 1));
        } else {
            mainRows.push_back(fmt::format("{},{},{},{}", level, static_cast<int>(difficultyOf(level)), 1, 1));
        }
    }
    WriteTable(directory, "MainLevelConfig", "Id,Difficulty,Draw1,Draw3", mainRows);

    std::vector<std::string> betRows;
    for (int level = 1; level <= kBetLevelCount; ++level) {
        // No scripted deals here, so level 1 follows the pattern from the start and is Easy.
        betRows.push_back(fmt::format("{},{},{},{}", level, static_cast<int>(difficultyOf(level)), 1, 1));
    }
    WriteTable(directory, "BetLevelConfig", "Id,Difficulty,Draw1,Draw3", betRows);
    return 0;
}

} // namespace

// Failures anywhere in Run on this thread, such as an unreadable --threads number or too few
// seeds, arrive as exceptions and become one line on standard error and exit code 1.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-seeds: %s\n", error.what());
        return 1;
    }
}
