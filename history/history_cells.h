// Cells that several result views read from their database rows the same way.
#pragma once

#include <string>

#include "platform/db/recordset.h"

namespace velmora {

// "Date" in the short date form.
std::string DateCell(const Recordset& rs);
// "TableSize" as "10 seat".
std::string TableCell(const Recordset& rs);
// "DeadMoneyPercentile" as "35%".
std::string DeadMoneyCell(const Recordset& rs);
// A whole-number column as the plain conversion writes it (" 1500").
std::string PlainNumberCell(const Recordset& rs, const char* column);
// The hands of the event in `lengthColumn` and the hours they take: "Hands:120 / 2.0 hrs.".
std::string LengthCell(const Recordset& rs, const char* lengthColumn);
// "NumHandsPlayed" as a share of the hands in `lengthColumn`: "Zero", "100%" or "25.0%".
std::string HandsPlayedCell(const Recordset& rs, const char* lengthColumn);
// "PrizeMoneyWon" in whole dollars: "$1,001".
std::string PrizeCell(const Recordset& rs);

}  // namespace velmora
