// The fixed lookup tables: call tolerances, word tables, chip values, starting hands.
#pragma once

namespace velmora {

// Fills udtTolerances, the four word tables, udtChipDenominations and, last,
// udtStartingHands. Runs once at start-up.
void InitLookupTables();

}  // namespace velmora
