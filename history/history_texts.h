// Cell texts and number readings that the result views share.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A number as the plain conversion writes it: digits without grouping, led by a blank for a
// value of 0 or more and by the minus sign for a negative one (" 1500", "-5").
std::string PlainNumber(int32_t value);
// "Hands:1,234 / 20.57 hrs.": the hands and the hours they take at 60 hands an hour.
std::string HandsAndHours(int32_t hands);
// The share of the dealt hands the user played: "Zero", "100%" or "25.0%". Hands played out of
// none dealt raise errDivisionByZero.
std::string HandsPlayedShare(int32_t played, int32_t dealt);
// "10 seat".
std::string TableSeats(int32_t seats);
// The dead-money share 0..1 as a percentage, "35%".
std::string DeadMoneyShare(double share);
// a / b; a zero divisor raises errDivisionByZero, as the runtime's division does.
double Quotient(double a, double b);
// A prize as the history writer stores it ("1,250.00", "0.00"), read in that fixed form
// whatever the machine's locale; any other text raises errTypeMismatch.
double PrizeMoneyValue(const std::string& text);

}  // namespace velmora
