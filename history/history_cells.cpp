/*
 * Each function reads one column, or two, of the recordset's current row and passes the value to a
 * shared text helper, so every result view writes these cells the same way.
 */
#include "history/history_cells.h"

#include "history/history_texts.h"
#include "platform/runtime.h"

namespace velmora {

std::string DateCell(const Recordset& rs) {
  return Format(rs.Field("Date").AsDate(), "Short Date");
}

std::string TableCell(const Recordset& rs) {
  return TableSeats(rs.Field("TableSize").AsLong());
}

std::string DeadMoneyCell(const Recordset& rs) {
  return DeadMoneyShare(rs.Field("DeadMoneyPercentile").AsDouble());
}

std::string PlainNumberCell(const Recordset& rs, const char* column) {
  return PlainNumber(rs.Field(column).AsLong());
}

std::string LengthCell(const Recordset& rs, const char* lengthColumn) {
  return HandsAndHours(rs.Field(lengthColumn).AsLong());
}

std::string HandsPlayedCell(const Recordset& rs, const char* lengthColumn) {
  return HandsPlayedShare(rs.Field("NumHandsPlayed").AsLong(), rs.Field(lengthColumn).AsLong());
}

// The prize column is read as text and turned into a number by PrizeMoneyValue before the
// whole-dollar format.
std::string PrizeCell(const Recordset& rs) {
  return Format(PrizeMoneyValue(rs.Field("PrizeMoneyWon").AsString()), "$###,###,##0");
}

}  // namespace velmora
