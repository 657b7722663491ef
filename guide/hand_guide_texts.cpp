#include "guide/hand_guide_texts.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

#include "core/chip_and_word_tables.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "guide/guide_errors.h"
#include "guide/hand_guide_text_entries.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Reads of the hand's facts go through at(): a seat outside 0 to 10, a card outside 0 to 52
// or a rank outside 0 to 14 is an error (a negative number wraps far out of range).
size_t Index(int64_t n) {
  return static_cast<size_t>(n);
}

const std::string& PlayerNameAtTableOne(int32_t seat) {
  return udtTables.at(1).strPlayerNames.at(Index(seat));
}

const std::string& RankWordOfHoleCard(size_t element) {
  const int32_t card = udtSeats[1].lngHoleCards[element];
  return strRankWords.at(Index(udtCards.at(Index(card)).lngRank));
}

// The text of a marker, read at the moment its entry is assigned.
std::string MarkerText(std::string_view marker) {
  if (marker == "raiser") return PlayerNameAtTableOne(udtHand.lngLastAggressorSeat);
  if (marker == "big blind") return PlayerNameAtTableOne(udtHand.lngBigBlindSeat);
  if (marker == "players behind") return Format(udtSeats[1].lngPositionCode + 1.0, "#");
  if (marker == "high card") return RankWordOfHoleCard(1);
  if (marker == "low card") return RankWordOfHoleCard(2);
  throw RuntimeError(errInvalidProcedureCall, "Unknown guide text marker");
}

// Joins the literal pieces and the markers' texts left to right, adding nothing between.
std::string Compose(std::string_view text) {
  std::string out;
  size_t from = 0;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', from)) {
    const size_t close = text.find('}', open);
    out.append(text.substr(from, open - from));
    out.append(MarkerText(text.substr(open + 1, close - open - 1)));
    from = close + 1;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

void BuildHandGuideTexts() {
  strHandGuideTexts.assign(kHighestGuideTextNo + 1, std::string());
  strHandGuideTexts[0] = booGMMode ? "Error ..." : "";
  try {
    for (const auto part : HandGuideTextParts()) {
      for (const HandGuideTextEntry& entry : part) {
        strHandGuideTexts[static_cast<size_t>(entry.index)] = Compose(entry.text);
      }
    }
  } catch (const std::exception& error) {
    CountGuideError("BuildHandGuideTexts", error);
  }
}

}  // namespace velmora
