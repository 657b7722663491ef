/*
 * Holds the starting-hand guide as a constant table, copies it into udtStartingHands, and finds a
 * hand's row there by its numeric code. FillStartingHandTable must run before any lookup, because
 * FindStartingHandRow reads the codes from udtStartingHands and not from the constant table. Each
 * row has a suited and an offsuit set of position limit, strong and premium flags and rating, plus
 * three flags that hold for both. The -1/0 flags become bools as they are copied. The row numbers
 * the lookup returns are positions in the table, so kAxRow and kKxRow must follow any reordering.
 */
#include "core/starting_hand_table.h"

#include <array>
#include <cstddef>

#include "core/lookup_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Index of the "Ax" catch-all row in kStartingHandRows, returned for an ace whose kicker has no
// row of its own; it must match where "Ax" sits in the table.
constexpr int32_t kAxRow = 7;
// Index of the "Kx" catch-all row, kept in step with the table the same way as kAxRow.
constexpr int32_t kKxRow = 12;

// Flags are written -1/0 as the table is read; ratings are pot odds, smaller = stronger;
// a position limit of 8 plays from every seat short of the blinds, 0 from none.
struct StartingHandRow {
  const char* name;
  // The ranks as a number: the high rank plus the low rank in hundredths for unpaired hands (AK is
  // 14.13), and 100 plus the rank for pairs (AA is 114).
  double code;
  int32_t suitedPositions;
  int32_t suitedStrong;
  int32_t suitedPremium;
  double suitedRating;
  int32_t offsuitPositions;
  int32_t offsuitStrong;
  int32_t offsuitPremium;
  double offsuitRating;
  // This flag and the two below hold for the hand whether it is suited or offsuit, so each row has
  // only one copy of them.
  int32_t speculative;
  int32_t dominated;
  int32_t marginal;
};

// Row 0 and the two catch-all rows "Ax" and "Kx" carry codes that no hand has.
constexpr std::array<StartingHandRow, 54> kStartingHandRows = {{
    // clang-format off
    //                     suited: positions, strong, premium, rating; offsuit: the same
    // name       code    pos   str   prm   rat   pos   str   prm   rat  spec   dom  marg
    {"Garbage",      0,    0,    0,    0,    7,    0,    0,    0,    8,   -1,    0,   -1},  // 0
    {"AK",       14.13,    8,   -1,   -1,  0.1,    8,   -1,   -1,  0.5,    0,    0,    0},  // 1
    {"AQ",       14.12,    8,   -1,    0,  1.8,    8,   -1,    0,    2,    0,   -1,    0},  // 2
    {"AJ",       14.11,    8,   -1,    0,    2,    7,    0,    0,    2,    0,   -1,    0},  // 3
    {"AT",        14.1,    5,    0,    0,  2.2,    4,    0,    0,  2.4,    0,   -1,    0},  // 4
    {"A9",       14.09,    3,    0,    0,    3,    2,    0,    0,  3.5,    0,   -1,    0},  // 5
    {"A8",       14.08,    2,    0,    0,  3.5,    2,    0,    0,  4.5,    0,   -1,    0},  // 6
    {"Ax",          14,    1,    0,    0,  3.5,    1,    0,    0,    5,   -1,   -1,    0},  // 7
    {"KQ",       13.12,    6,    0,    0,    2,    5,    0,    0,  2.1,    0,   -1,    0},  // 8
    {"KJ",       13.11,    4,    0,    0,  2.2,    3,    0,    0,  2.4,    0,   -1,    0},  // 9
    {"KT",        13.1,    3,    0,    0,  2.4,    3,    0,    0,  2.8,    0,   -1,    0},  // 10
    {"K9",       13.09,    2,    0,    0,  3.5,    1,    0,    0,  4.5,    0,   -1,    0},  // 11
    {"Kx",          13,    0,    0,    0,  4.5,    0,    0,    0,    5,    0,   -1,   -1},  // 12
    {"QJ",       12.11,    4,    0,    0,  2.4,    3,    0,    0, 2.65,    0,   -1,    0},  // 13
    {"QT",        12.1,    3,    0,    0,  2.8,    2,    0,    0,  3.6,    0,   -1,    0},  // 14
    {"Q9",       12.09,    1,    0,    0,    4,    1,    0,    0,    6,    0,   -1,   -1},  // 15
    {"Q8",       12.08,    0,    0,    0,  4.2,    0,    0,    0,    6,    0,   -1,   -1},  // 16
    {"JT",        11.1,    4,    0,    0,  2.6,    3,    0,    0,    3,    0,    0,    0},  // 17
    {"J9",       11.09,    2,    0,    0,  3.6,    1,    0,    0,    5,    0,    0,   -1},  // 18
    {"J8",       11.08,    1,    0,    0,    4,    1,    0,    0,    5,    0,    0,   -1},  // 19
    {"J7",       11.07,    0,    0,    0,  4.2,    0,    0,    0,    5,    0,    0,   -1},  // 20
    {"T9",       10.09,    4,    0,    0,    3,    3,    0,    0,  3.4,   -1,    0,   -1},  // 21
    {"T8",       10.08,    2,    0,    0,  3.4,    1,    0,    0,  3.8,   -1,    0,   -1},  // 22
    {"T7",       10.07,    0,    0,    0,    4,    0,    0,    0,  4.5,   -1,    0,   -1},  // 23
    {"98",        9.08,    2,    0,    0,  3.5,    1,    0,    0,    4,   -1,    0,   -1},  // 24
    {"97",        9.07,    0,    0,    0,    4,    0,    0,    0,  4.2,   -1,    0,   -1},  // 25
    {"96",        9.06,    0,    0,    0,  4.4,    0,    0,    0,  4.6,   -1,    0,   -1},  // 26
    {"87",        8.07,    1,    0,    0,  3.5,    0,    0,    0,    4,   -1,    0,   -1},  // 27
    {"86",        8.06,    0,    0,    0,    4,    0,    0,    0,  4.5,   -1,    0,   -1},  // 28
    {"85",        8.05,    0,    0,    0,  4.6,    0,    0,    0,    5,   -1,    0,   -1},  // 29
    {"76",        7.06,    1,    0,    0,  3.6,    0,    0,    0,  4.2,   -1,    0,   -1},  // 30
    {"75",        7.05,    0,    0,    0,  4.5,    0,    0,    0,    5,   -1,    0,   -1},  // 31
    {"74",        7.04,    0,    0,    0,  4.9,    0,    0,    0,  5.5,   -1,    0,   -1},  // 32
    {"65",        6.05,    1,    0,    0,  3.8,    0,    0,    0,  4.5,   -1,    0,   -1},  // 33
    {"64",        6.04,    0,    0,    0,  4.6,    0,    0,    0,  4.8,   -1,    0,   -1},  // 34
    {"63",        6.03,    0,    0,    0,    5,    0,    0,    0,  5.5,   -1,    0,   -1},  // 35
    {"54",        5.04,    1,    0,    0,    4,    0,    0,    0,  4.5,   -1,    0,   -1},  // 36
    {"53",        5.03,    0,    0,    0,    5,    0,    0,    0,  5.5,   -1,    0,   -1},  // 37
    {"43",        4.03,    0,    0,    0,    5,    0,    0,    0,  5.5,   -1,    0,   -1},  // 38
    {"42",        4.02,    0,    0,    0,    6,    0,    0,    0,  6.5,   -1,    0,   -1},  // 39
    {"32",        3.02,    0,    0,    0,    5,    0,    0,    0,    6,   -1,    0,   -1},  // 40
    {"AA",         114,    8,   -1,   -1,  0.1,    8,   -1,   -1,  0.1,    0,    0,    0},  // 41
    {"KK",         113,    8,   -1,   -1,  0.1,    8,   -1,   -1,  0.1,    0,    0,    0},  // 42
    {"QQ",         112,    8,   -1,   -1,  0.1,    8,   -1,   -1,  0.1,    0,    0,    0},  // 43
    {"JJ",         111,    8,   -1,   -1,    1,    8,   -1,   -1,    1,    0,    0,    0},  // 44
    {"TT",         110,    8,   -1,   -1,    1,    8,   -1,   -1,    1,    0,    0,    0},  // 45
    {"99",         109,    8,   -1,    0,    2,    8,   -1,    0,    3,    0,    0,    0},  // 46
    {"88",         108,    8,   -1,    0,  2.2,    8,   -1,    0,  3.5,    0,    0,    0},  // 47
    {"77",         107,    8,   -1,    0,  2.5,    8,   -1,    0,    4,   -1,    0,    0},  // 48
    {"66",         106,    8,   -1,    0,    3,    8,   -1,    0,    4,   -1,    0,    0},  // 49
    {"55",         105,    8,    0,    0,    3,    8,   -1,    0,    4,   -1,    0,    0},  // 50
    {"44",         104,    8,    0,    0,  3.5,    8,   -1,    0,    4,   -1,    0,    0},  // 51
    {"33",         103,    8,    0,    0,  3.5,    8,   -1,    0,    4,   -1,    0,    0},  // 52
    {"22",         102,    8,    0,    0,    4,    8,   -1,    0,    4,   -1,    0,    0},  // 53
    // clang-format on
}};

}  // namespace

// Copies table row i into udtStartingHands[i] for i from 0 to 53, so udtStartingHands needs at
// least 54 records. Row indices stay the same in both, which is what lets FindStartingHandRow hand
// back table positions.
void FillStartingHandTable() {
  for (std::size_t i = 0; i < kStartingHandRows.size(); ++i) {
    const StartingHandRow& row = kStartingHandRows[i];
    StartingHandRecord& record = udtStartingHands[i];
    record.strHandName = row.name;
    record.lngSuitedPositions = row.suitedPositions;
    // Any nonzero flag reads as true, not only -1.
    record.booSuitedStrong = row.suitedStrong != 0;
    record.booSuitedPremium = row.suitedPremium != 0;
    record.dblSuitedRating = row.suitedRating;
    record.lngOffsuitPositions = row.offsuitPositions;
    record.booOffsuitStrong = row.offsuitStrong != 0;
    record.booOffsuitPremium = row.offsuitPremium != 0;
    record.dblOffsuitRating = row.offsuitRating;
    record.booSpeculative = row.speculative != 0;
    record.booDominated = row.dominated != 0;
    record.booMarginal = row.marginal != 0;
    // This code is the only field FindStartingHandRow compares; a record left without it would
    // keep whatever code it held before.
    record.dblHandCode = row.code;
  }
}

int32_t FindStartingHandRow(double dblHandValue) {
  // Codes compare by their hundredths, so a code computed from the ranks finds its row
  // whatever the last bit of the double (14.13 is 1413, a pair of aces 11400).
  const auto key = [](double code) { return static_cast<int64_t>(Round(code * 100)); };
  // The value is converted once; each row's code is converted the same way in the loop, so both
  // sides round alike.
  const int64_t value = key(dblHandValue);
  int32_t found = 0;
  // Row 0 is left out because "Garbage" is the fallback and must never be matched by its code. The
  // scan does not stop at a hit, so if two rows shared a code the later one would win.
  for (int32_t row = 1; row <= 53; ++row) {
    if (key(udtStartingHands[row].dblHandCode) == value) {
      found = row;
    }
  }
  if (found != 0) {
    return found;
  }
  // An ace with a 5 kicker has code 14.05, key 1405. No row has that code, so it falls to "Ax".
  // The key 1400 matches the "Ax" row's own code 14 in the loop above.
  if (value > 1400 && value <= 1407) {
    return kAxRow;
  }
  // This test is reached only after exact hits and keys 1401 to 1407 are ruled out. A king with a
  // 5 kicker, 13.05, gives key 1305 and lands on "Kx".
  if (value > 1300 && value <= 1408) {
    return kKxRow;
  }
  // Any other unmatched key, such as 702, gives row 0 "Garbage".
  return 0;
}

}  // namespace velmora
