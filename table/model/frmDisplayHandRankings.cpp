/*
 * Builds the hand rankings window from a fixed table of ten ranks, strongest first. The
 * constructor walks the table once and lays each rank out as one row: a bold yellow name, five
 * small card images whose picture names come from the example hand, and a wrapped cyan
 * description. Everything sits on a dark blue background, and the labels are transparent so it
 * shows through.
 */
#include "table/model/frmDisplayHandRankings.h"

#include <array>

namespace velmora {

namespace {

// One chart row: the rank's name, five card codes that become picture names with the prefix
// Little-, and the text shown beside them.
struct Rank {
  const char* name;
  std::array<const char*, 5> example;
  const char* description;
};

// Order here is display order: element i is drawn in row i + 1, so reordering this table reorders
// the window.
constexpr std::array<Rank, 10> kRanks{{
    {"Royal Flush",
     {"As", "Ks", "Qs", "Js", "Ts"},
     "The highest possible straight (sequential order) that is also a flush (all same suit)."},
    {"Straight Flush",
     {"9h", "8h", "7h", "6h", "5h"},
     "Any five cards of the same suit that fall in sequential order."},
    {"Four of a Kind",
     {"Qc", "Qd", "Qh", "Qs", "7d"},
     "Four cards of the same rank. Also known as 'Quads'."},
    {"Full House",
     {"Jc", "Jd", "Jh", "4s", "4c"},
     "Three cards of identical rank, paired with two cards of a second identical rank."},
    {"Flush",
     {"Ad", "Jd", "8d", "6d", "3d"},
     "Any five cards of the same suit. The higher the top card the stronger the Flush."},
    {"Straight",
     {"Tc", "9d", "8s", "7h", "6c"},
     "Any five cards in sequential order (any suits). Top card determines strength."},
    {"Three of a Kind",
     {"7c", "7d", "7s", "Kh", "2d"},
     "Three cards of the same rank. Also known as a 'Set'."},
    {"Two Pair",
     {"Ah", "Ac", "9s", "9d", "5c"},
     "Two cards of identical rank, paired with two cards of a second identical rank."},
    {"One Pair",
     {"Kd", "Ks", "Jc", "8h", "4s"},
     "Two cards of the same rank. Typically backed up by your next highest card (kicker)."},
    {"High Card",
     {"Ac", "Qd", "9h", "6s", "3c"},
     "Highest five cards in your unpaired hand (assuming no Flush or Straight)."},
}};

// Row pitch. The cards are 29 tall, which leaves a 2-unit gap. Row 10 starts at 4 + 9 x 31 = 283
// and ends at 312, inside the 313 client height.
constexpr int32_t kRowHeight = 31;

}  // namespace

DisplayHandRankingsForm::DisplayHandRankingsForm() : Form("frmDisplayHandRankings") {
  Caption = "Poker Hand Rankings";
  BorderStyle = vbFormFixedDialog;
  ScaleWidth = 418;
  ScaleHeight = 313;
  BackColor = RGB(0, 0, 96);
  KeyPreview = true;  // Escape closes it
  // The control arrays are 1-based and the table is 0-based, hence the r - 1 index.
  for (int32_t r = 1; r <= 10; ++r) {
    const Rank& rank = kRanks[static_cast<size_t>(r - 1)];
    const int32_t top = 4 + (r - 1) * kRowHeight;
    Label& name = lblRankName[r];
    // Seven below the row top, so the 16-tall name sits near the middle of the 29-tall cards.
    name.Move(6, top + 7, 100, 16);
    name.Caption = std::string(rank.name);
    name.ForeColor = RGB(255, 255, 0);
    name.BackStyle = vbTransparent;
    name.Font.Bold = true;
    for (int32_t c = 1; c <= 5; ++c) {
      // Rank 3, card 2 is element 5 x 2 + 2 = 12, placed at x 106 + 22 = 128.
      Image& card = imgCardImages[5 * (r - 1) + c];
      card.Stretch = true;
      card.Move(106 + (c - 1) * 22, top, 21, 29);
      // For example, the royal flush's first card loads the picture Little-As.
      card.Picture = std::string("Little-") + rank.example[static_cast<size_t>(c - 1)];
    }
    Label& description = lblRankDescription[r];
    description.Move(222, top, 190, 29);
    description.Caption = std::string(rank.description);
    description.WordWrap = true;
    description.ForeColor = RGB(0, 255, 255);
    description.BackStyle = vbTransparent;
    description.Font.Name = "Small Fonts";
    description.Font.Size = 6.75;
  }
}

}  // namespace velmora
