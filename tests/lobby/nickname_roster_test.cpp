/*
 * Tests the stored nickname roster and the drawing of computer names from it. The first test
 * checks udtNicknames after StoreNicknameRoster: entries 1 to kRosterSize are non-empty, untrimmed
 * of nothing, free, without personality and 300 distinct, entry 0 is empty, and sample entries are
 * checked. RosterDraw stores the roster and sets the user's name. RndForIndex turns a roster index
 * into the scripted random value that draws it.
 */
#include <set>

#include "lobby_fixture.h"

namespace velmora {
namespace {

TEST(NicknameRoster, HoldsThreeHundredDistinctNamesAsWritten) {
  StoreNicknameRoster();
  std::set<std::string> names;
  for (int32_t i = 1; i <= kRosterSize; ++i) {
    const NicknameRecord& n = udtNicknames[static_cast<size_t>(i)];
    EXPECT_FALSE(n.strNickname.empty()) << i;
    EXPECT_NE(n.strNickname.front(), ' ') << i;
    EXPECT_NE(n.strNickname.back(), ' ') << i;
    EXPECT_TRUE(n.strPersonality.empty());
    EXPECT_FALSE(n.booInUse);
    names.insert(n.strNickname);
  }
  EXPECT_EQ(names.size(), 300u);
  EXPECT_TRUE(udtNicknames[0].strNickname.empty());
  const std::pair<int32_t, const char*> spots[] = {
      {1, "14th Warrior"},  {22, "Dead $$$"},       {49, "Liberte'"},    {92, "Don'tRiskIt"},
      {99, "Sizzlin' Sal"}, {125, "Million$BB"},    {128, "Quellstar"},  {135, "N.Y. Jumper"},
      {167, "Wild Bill"},   {217, "Lil' Maverick"}, {229, "Mike's Mom"}, {300, "PsYchO"}};
  for (const auto& [index, name] : spots) {
    EXPECT_EQ(udtNicknames[static_cast<size_t>(index)].strNickname, name) << index;
  }
}

class RosterDraw : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    StoreNicknameRoster();
    udtPreferences.strHumanPlayerName = "Hero";
  }
  // Gives the middle of the index-th of kRosterSize equal slices of [0,1). This keeps rounding at
  // slice edges from picking a neighbour.
  static double RndForIndex(int32_t index) { return (index - 1 + 0.5) / kRosterSize; }
};

// Draws 5 (in use), 6 (the user's name) and 7 (reserved by a personality when true is passed) are
// skipped. The draw of 8 then gives "Rat Packer" and marks it in use. With false, index 7 is given
// out.
TEST_F(RosterDraw, SkipsNamesInUseAndTheUsersNameAndMarksTheOneItTakes) {
  udtNicknames[5].booInUse = true;
  udtPreferences.strHumanPlayerName = "Greenback";  // name 6
  udtNicknames[7].strPersonality = "Tough";         // reserved: no Dead Money seat takes it
  ScriptRnd({RndForIndex(5), RndForIndex(6), RndForIndex(7), RndForIndex(8)});
  EXPECT_EQ(DrawRosterNickname(true), "Rat Packer");
  EXPECT_TRUE(udtNicknames[8].booInUse);
  ScriptRnd({RndForIndex(7)});
  EXPECT_EQ(DrawRosterNickname(false), "OutOfHand");
}

// With every name in use, the drawn name gets the number after one already seated, so "Wild Bill
// 2" at a table leads to "Wild Bill 3".
TEST_F(RosterDraw, NumbersARosterNameWhenEveryNameIsTaken) {
  for (NicknameRecord& n : udtNicknames) n.booInUse = true;
  udtTables.assign(2, TableRecord{});
  udtTables[1].strPlayerNames[3] = "Wild Bill 2";
  ScriptRnd({RndForIndex(167)});
  EXPECT_EQ(DrawRosterNickname(false), "Wild Bill 3");
  // The only free name is the user's own: it is never given out.
  udtNicknames[6].booInUse = false;
  udtPreferences.strHumanPlayerName = "Greenback";
  ScriptRnd({RndForIndex(1)});
  EXPECT_EQ(DrawRosterNickname(false), "14th Warrior 2");
}

}  // namespace
}  // namespace velmora
