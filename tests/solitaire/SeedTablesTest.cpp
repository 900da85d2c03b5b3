/*
 * Reads the shipped level tables from CSV and checks that they agree with each other and that
 * their seeds can be won. The difficulty rows come first, then the seeds are filed under them by
 * pass rate, and the level tables are checked against the filled rows, so the order of the
 * sections matters. Along the way seeds and their draw modes gather in one list, which is played
 * through by hints at the end.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "solitaire/SolitaireSeedCheck.h"
#include "solitaire/SolitaireTypes.h"

namespace KlondikeSolitaireSDK {
namespace {

using Row = std::map<std::string, std::string>;

// Rows of content/tables/<record>.csv by header name. Cells may be quoted, to hold commas.
std::vector<Row> ReadTable(const std::string& record) {
    std::ifstream file(std::string(VELMORA_TABLES_DIR) + "/" + record + ".csv");
    // This has to be EXPECT, as ASSERT cannot be used in a function that returns a value. A
    // missing file gives no rows, and the size checks of the callers stop the test.
    EXPECT_TRUE(file) << record;
    // Splits one line, starting with one empty cell so that empty cells are kept. Quotes only
    // switch the meaning of commas and are dropped: 7,"1,2" gives 7 and 1,2. Carriage returns are
    // dropped too.
    const auto cells = [](const std::string& line) {
        std::vector<std::string> result(1);
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                result.emplace_back();
            } else if (c != '\r') {
                result.back() += c;
            }
        }
        return result;
    };
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = cells(line);
    std::vector<Row> rows;
    while (std::getline(file, line)) {
        const std::vector<std::string> values = cells(line);
        EXPECT_EQ(values.size(), header.size()) << record << ": " << line;
        Row& row = rows.emplace_back();
        // A short row lacks its last columns, and reading one of them with at() throws. A blank
        // line counts as a row with one cell.
        for (std::size_t i = 0; i < header.size() && i < values.size(); ++i) {
            row[header[i]] = values[i];
        }
    }
    return rows;
}

// "12-40" split at '-' gives 12 and 40. Empty text gives no values, while a piece that does not
// start with a number makes stoi throw.
std::vector<int> Integers(const std::string& text, char separator) {
    std::vector<int> values;
    std::stringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, separator);) {
        values.push_back(std::stoi(piece));
    }
    return values;
}

// One row of HardLevelConfig. In the arrays index 0 is draw one and index 1 draw three; min and
// max are both inclusive.
struct Difficulty {
    int id;
    int min[2];
    int max[2];
    int noRepeat[2];
    std::vector<int> seeds[2];
};

// Every seed the game can deal from the tables, in its draw mode, is won by following the hints; and the tables hold
// what the deal choice relies on.
TEST(SeedTables, EveryShippedSeedIsWonByHintsAndTheTablesFitTogether) {
    std::vector<Difficulty> difficulties;
    for (const Row& row : ReadTable("HardLevelConfig")) {
        Difficulty& d = difficulties.emplace_back();
        d.id = std::stoi(row.at("Id"));
        for (int mode = 0; mode < 2; ++mode) {
            const std::vector<int> range = Integers(row.at(mode ? "SeedsForDraw3" : "SeedsForDraw1"), '-');
            ASSERT_EQ(range.size(), 2u) << "row " << d.id;
            d.min[mode] = range[0];
            d.max[mode] = range[1];
            ASSERT_GE(d.min[mode], 0);
            ASSERT_LE(d.min[mode], d.max[mode]);
            d.noRepeat[mode] = std::stoi(row.at(mode ? "NoRepeatCountDraw3" : "NoRepeatCountDraw1"));
        }
    }
    ASSERT_EQ(difficulties.size(), 8u);
    // Ids run from 1 without gaps, so the row of a difficulty is found at its Id minus 1 further
    // down.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(difficulties[i].id, i + 1);
    }
    // These are Ids 7 and 8. Starting at 101, their ranges take no lower pass rate; row 7 gets its
    // seeds from a list of its own.
    for (const int last : {6, 7}) {
        EXPECT_EQ(difficulties[last].min[0], 101);
        EXPECT_EQ(difficulties[last].min[1], 101);
    }
    EXPECT_EQ(difficulties[7].noRepeat[0] + difficulties[7].noRepeat[1], 0);

    std::vector<std::pair<int, bool>> shipped;
    std::set<int> seen;
    std::map<int, int> recordedRates;
    for (const Row& row : ReadTable("SeedConfig")) {
        const int seed = std::stoi(row.at("Id"));
        const int isDraw3 = std::stoi(row.at("IsDraw3"));
        const int rate = std::stoi(row.at("PassRate"));
        ASSERT_GT(seed, 0);
        ASSERT_TRUE(seen.insert(seed).second) << "seed " << seed << " twice";
        ASSERT_TRUE(isDraw3 == 0 || isDraw3 == 1);
        shipped.emplace_back(seed, isDraw3 == 1);
        recordedRates[seed] = rate;
        // Filed as the game files it: the first row whose range holds the rate, never Random.
        for (Difficulty& d : difficulties) {
            if (d.id != static_cast<int>(SolitaireHardLevel::Random) && rate >= d.min[isDraw3] &&
                rate <= d.max[isDraw3]) {
                ASSERT_NE(d.id, static_cast<int>(SolitaireHardLevel::OldSolitaireAllWin)) << "seed " << seed;
                d.seeds[isDraw3].push_back(seed);
                break;
            }
        }
    }

    const std::vector<Row> allWin = ReadTable("HardLevelSeedConfig");
    ASSERT_EQ(allWin.size(), 1u);
    ASSERT_EQ(allWin[0].at("Id"), "7");
    for (int mode = 0; mode < 2; ++mode) {
        // This replaces the row's seeds, and nothing is lost: the filing above fails if a seed
        // lands there.
        difficulties[6].seeds[mode] = Integers(allWin[0].at(mode ? "SeedsForDraw3" : "SeedsForDraw1"), ',');
        for (const int seed : difficulties[6].seeds[mode]) {
            shipped.emplace_back(seed, mode == 1);
        }
    }
    for (const Difficulty& d : difficulties) {
        for (int mode = 0; mode < 2; ++mode) {
            // Half as many seeds again as the no-repeat count, rounded down: a count of 5 needs 7.
            // Ids 1 to 7 need at least one seed even with a count of 0, while row 8 may be empty.
            const int least = std::max(d.noRepeat[mode] * 3 / 2, d.id <= 7 ? 1 : 0);
            EXPECT_GE(static_cast<int>(d.seeds[mode].size()), least) << "difficulty " << d.id << " draw " << mode;
        }
    }

    const std::vector<Row> main = ReadTable("MainLevelConfig");
    ASSERT_GE(main.size(), 20u);
    for (std::size_t i = 0; i < main.size(); ++i) {
        EXPECT_EQ(std::stoi(main[i].at("Id")), static_cast<int>(i) + 1);
        const int difficulty = std::stoi(main[i].at("Difficulty"));
        ASSERT_TRUE(difficulty >= 1 && difficulty <= 7) << "level " << i + 1;
        EXPECT_FALSE(difficulties[difficulty - 1].seeds[0].empty() || difficulties[difficulty - 1].seeds[1].empty());
        // Only a Draw1 above 1 is taken as a fixed seed, and it is played in draw one.
        if (const int draw1 = std::stoi(main[i].at("Draw1")); draw1 > 1) {
            shipped.emplace_back(draw1, false);
        }
    }
    const std::vector<Row> bet = ReadTable("BetLevelConfig");
    ASSERT_FALSE(bet.empty());
    for (std::size_t i = 0; i < bet.size(); ++i) {
        EXPECT_EQ(std::stoi(bet[i].at("Id")), static_cast<int>(i) + 1);
        const int difficulty = std::stoi(bet[i].at("Difficulty"));
        // The range test comes first, so that the index is valid when the seeds are looked up.
        EXPECT_TRUE(difficulty >= 1 && difficulty <= 7 && !difficulties[difficulty - 1].seeds[0].empty());
    }

    const std::vector<Row> daily = ReadTable("DailyChallengeLevelConfig");
    ASSERT_EQ(daily.size(), 366u);
    std::set<int> days;
    std::set<int> dailySeeds;
    for (const Row& row : daily) {
        days.insert(std::stoi(row.at("Id")));
        for (const char* column : {"Seed1", "Seed2", "Seed3"}) {
            const int seed = std::stoi(row.at(column));
            dailySeeds.insert(seed);
            shipped.emplace_back(seed, std::string(column) == "Seed3");
        }
    }
    // Ids are month times 100 plus day: 229 is 29 February, and 230 must not exist. With 366 days
    // of three seeds, 1098 means that no daily seed repeats.
    EXPECT_TRUE(days.count(229) && days.count(101) && days.count(1231) && !days.count(230));
    EXPECT_EQ(dailySeeds.size(), 1098u);

    for (const auto& [seed, isDraw3] : shipped) {
        EXPECT_TRUE(SolitaireSeedCheck::IsWonByHints(seed, isDraw3))
            << "seed " << seed << " draw " << (isDraw3 ? 3 : 1);
    }
    // The rates come out of the rules as they stand.
    int checked = 0;
    // The map is sorted, so these are the ten lowest seeds. It holds no draw mode, which is taken
    // from the number instead: above 100000 means draw three. A rule change that shifts these
    // rates fails here until PassRate is updated.
    for (auto rate = recordedRates.begin(); rate != recordedRates.end() && checked < 10; ++rate, ++checked) {
        EXPECT_EQ(SolitaireSeedCheck::PassRate(rate->first, rate->first > 100000), rate->second) << rate->first;
    }
}

} // namespace
} // namespace KlondikeSolitaireSDK
