// The showdown's highlight: the five cards of the first winner's hand are lifted or kept,
// every other board card and unused or losing hole card is shaded.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// `winners` elements 1 to lngWinnerCount hold the winning seats in ascending order;
// `eligible`(s) is true for every seat that could win this pot. Draws only.
void HighlightWinningCards(int32_t lngWinnerCount, const std::array<int32_t, 11>& winners,
                           const std::array<bool, 11>& eligible);

}  // namespace velmora
