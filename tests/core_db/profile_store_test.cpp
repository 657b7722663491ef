/*
 * Tests for the profile store, which saves, loads and lists player profiles in the "Player
 * Preferences" table and keeps the last active name in "GM Data". Each test builds a real file
 * through the fixture and Deliver, then drives the store through the shared globals
 * udtPreferences, booGMMode and strProfileNames. It checks the message boxes gathered by TakeBoxes
 * and the raw table contents read with Rows and Texts. Profiles are compared column by column
 * through PreferenceColumns. Failures are forced by holding the file open in a second Database, by
 * dropping a schema column, or by writing Null or mistyped cells. Tests that loop over cases call
 * SetUp and TearDown themselves, so each case starts from a fresh file.
 */
#include "core/profile_store.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "core/database_messages.h"
#include "core/default_preferences.h"
#include "core/preference_columns.h"
#include "tests/core_db/db_fixture.h"
#include "tests/support/raw_cells.h"

namespace velmora::testing {
namespace {

// Boxes compare as title then text; a failed read shows kAccessError, and a failed save of a name
// that is not held back shows kSaveError.
const Box kAccessError{"Corrupted Data", std::string(kDatabaseAccessErrorText)};
const Box kSaveError{"Corrupted Data", std::string(kSavePreferencesErrorText)};
// The box shown when a save is refused because the named profile, or start-up, could not be read.
Box NotSaved(const std::string& name) {
  return {"Cardroom Manager", ProfileNotSavedText(name)};
}
// The text is kept exactly as shown, CRLF breaks and wording included, so the comparison checks
// the box byte for byte.
const Box kMissingProfile{
    "Missing Database File",
    "The personal preferences for the active player have been deleted from the DB (by a,\r\n"
    "user) so it will be necessary to load a new set of default preferences. These default\r\n"
    "preferences may then be altered in any way you wish to re-establish your personal\r\n"
    "settings."};

// Every field differs from both default sets, so a field that is not stored shows.
PreferencesRecord Distinctive(const std::string& name) {
  // Counter giving each column its own value: the first column gets "text 7", 1007, 7.25 or false
  // by type, the next gets 8, and so on.
  PreferencesRecord p;
  int32_t n = 7;
  for (const PreferenceColumn& column : PreferenceColumns()) {
    // column.field holds a pointer to a member, and visit hands it to the lambda with its real
    // type.
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(p.*member)>;
          // Only the branch matching the member's type is compiled, so each column is set once; a
          // member of any other type keeps its default.
          if constexpr (std::is_same_v<T, std::string>) p.*member = "text " + std::to_string(n);
          if constexpr (std::is_same_v<T, int32_t>) p.*member = 1000 + n;
          if constexpr (std::is_same_v<T, double>) p.*member = n + 0.25;
          if constexpr (std::is_same_v<T, bool>) p.*member = n % 2 == 0;
        },
        column.field);
    ++n;
  }
  // Values the screens can store, as no other is read back (flags and the rake, of two values,
  // cannot differ from both sets).
  p.strCurrentGameType = "Sit and Go";
  p.lngHumanPlayerSkillLevel = 2;
  p.dblComputerAIDelay = 2.5;
  p.lngDecisionTimerValue = 45;
  p.lngTournamentEntryFee = 300;
  p.lngTournamentStartingChipStacks = 3500;
  p.dblTournamentDeadMoneyPercentile = 0.5;
  p.lngTournamentHandsPerBlindLevel = 25;
  p.lngTournamentNumberOfTables = 7;
  p.lngTournamentMaxPlayersPerTable = 8;
  p.booTournamentRebuysAllowed = true;
  p.booTournamentAddonAllowed = true;
  p.lngSitAndGoEntryFee = 55;
  p.lngSitAndGoStartingChipStacks = 2500;
  p.lngSitAndGoMaxPlayersPerTable = 9;
  p.dblSitAndGoDeadMoneyPercentile = 0.2;
  p.lngSitAndGoHandsPerBlindLevel = 30;
  p.lngSurvivorStartingChipStacks = 1500;
  p.lngSurvivorMaxPlayersPerTable = 7;
  p.dblSurvivorDeadMoneyPercentile = 0.1;
  p.lngSurvivorHandsPerBlindLevel = 40;
  p.lngCashGameStartingChipStacks = 4000;
  p.lngCashGameMaxPlayersPerTable = 5;
  p.dblCashGameDeadMoneyPercentile = 0.9;
  p.lngCashGameAnteSize = 3;
  p.lngCashGameSmallBlindSize = 20;
  p.lngCashGameBigBlindSize = 40;
  p.lngCashGameRakeThePot = 0;
  p.booTurboBlindsPref = true;
  p.booNeverIncreaseAntesBlinds = false;
  // Set last, so the name the caller passed replaces the "text n" the loop gave the name column.
  p.strHumanPlayerName = name;
  return p;
}

// Stored renders a value with its type, such as "long -1", "text Ann" or "null", so the comparison
// goes by what the file keeps; a failing column is named in the message.
void ExpectSameProfile(const PreferencesRecord& a, const PreferencesRecord& b) {
  for (const PreferenceColumn& column : PreferenceColumns()) {
    EXPECT_EQ(Stored(PreferenceValue(a, column)), Stored(PreferenceValue(b, column)))
        << column.name;
  }
}

// SetDefaultPreferences reads booGMMode and writes the global udtPreferences, so both are saved
// and put back, leaving the caller's state untouched.
PreferencesRecord Defaults(bool developer) {
  const bool modeBefore = booGMMode;
  const PreferencesRecord before = udtPreferences;
  booGMMode = developer;
  SetDefaultPreferences();
  const PreferencesRecord defaults = udtPreferences;
  booGMMode = modeBefore;
  udtPreferences = before;
  return defaults;
}

// A fresh file per test, plus helpers that fill it and read it back raw.
class ProfileStore : public GameDatabaseTest {
 protected:
  // The delivered file with the given profiles and "GM Data" name (none: empty table).
  void Deliver(const std::vector<PreferencesRecord>& profiles,
               std::optional<std::string> lastActive) {
    // SavePlayerPreferences(name) saves whatever udtPreferences holds, so each profile is copied
    // into the global before its save.
    EnsureGameDatabase();
    for (const PreferencesRecord& p : profiles) {
      udtPreferences = p;
      SavePlayerPreferences(p.strHumanPlayerName);
    }
    // With no name, "GM Data" is left with no row at all.
    if (lastActive) {
      udtPreferences.strHumanPlayerName = *lastActive;
      SaveLastActivePlayerName();
    }
    // Cleared so a later check cannot pass on values left over from the saves.
    udtPreferences = {};
    ASSERT_TRUE(TakeBoxes().empty());
  }
  std::vector<std::string> ProfileNames() {
    // Names come back in table order, which the tests use to check where rows were added.
    return Texts("Player Preferences", "GeneralHumanPlayerName");
  }
  void SetFirstRowCell(const std::string& column, const DbValue& value) {
    // Writes the cell raw into the first row, bypassing the store and its type rules.
    SetFirstProfileCell(DbPath(), column, value);
  }
};

// With no file yet, start-up creates it, saves the normal defaults as "Hero", records "Hero" as
// last active and shows no box.
TEST_F(ProfileStore, FirstStartMakesTheDeliveredFileAndHeroWithTheNormalDefaults) {
  LoadLastActiveProfile();
  EXPECT_TRUE(TakeBoxes().empty());
  ExpectSameProfile(udtPreferences, Defaults(false));
  EXPECT_EQ(Texts("GM Data", "LastActivePlayerName"), std::vector<std::string>{"Hero"});
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Hero"});
}

// An empty "GM Data" makes start-up pick "Hero"; the existing row is loaded, not overwritten with
// defaults.
TEST_F(ProfileStore, EmptyGMDataKeepsAnExistingHeroProfile) {
  Deliver({Distinctive("Hero")}, std::nullopt);
  LoadLastActiveProfile();
  EXPECT_TRUE(TakeBoxes().empty());
  ExpectSameProfile(udtPreferences, Distinctive("Hero"));
  EXPECT_EQ(Texts("GM Data", "LastActivePlayerName"), std::vector<std::string>{"Hero"});
  udtPreferences = {};
  LoadPlayerPreferences("Hero");
  ExpectSameProfile(udtPreferences, Distinctive("Hero"));
}

TEST_F(ProfileStore, LastActiveProfileIsLoaded) {
  Deliver({Distinctive("Hero"), Distinctive("Ann")}, "Ann");
  LoadLastActiveProfile();
  EXPECT_TRUE(TakeBoxes().empty());
  ExpectSameProfile(udtPreferences, Distinctive("Ann"));
}

// Last active "Gone" has no row: the box is shown and the defaults for the current mode are
// appended under that name, with the other rows kept as they were.
TEST_F(ProfileStore, MissingProfileComesBackWithDefaultsUnderItsOwnName) {
  struct Case {
    bool developerMode;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.developerMode);
    SetUp();
    Deliver({Distinctive("Hero"), Distinctive("Cy")}, "Gone");
    // Set before start-up, as it picks which default set the new row receives.
    booGMMode = c.developerMode;
    LoadLastActiveProfile();
    EXPECT_EQ(TakeBoxes(), std::vector<Box>{kMissingProfile});
    PreferencesRecord expected = Defaults(c.developerMode);
    expected.strHumanPlayerName = "Gone";
    ExpectSameProfile(udtPreferences, expected);
    EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Hero", "Cy", "Gone"}));
    LoadPlayerPreferences("Hero");
    ExpectSameProfile(udtPreferences, Distinctive("Hero"));
    LoadPlayerPreferences("Cy");
    ExpectSameProfile(udtPreferences, Distinctive("Cy"));
    LoadPlayerPreferences("Gone");
    ExpectSameProfile(udtPreferences, expected);
    EXPECT_TRUE(TakeBoxes().empty());
    TearDown();
  }
}

// "hero" does not match "Hero", so it becomes a second row; the timer 99 marks which row a load
// reads.
TEST_F(ProfileStore, NamesMatchExactlySoLetterCaseMakesAnotherProfile) {
  Deliver({Distinctive("Hero")}, "Hero");
  udtPreferences = Distinctive("hero");
  udtPreferences.lngDecisionTimerValue = 99;
  SavePlayerPreferences("hero");
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Hero", "hero"}));
  LoadPlayerPreferences("Hero");
  ExpectSameProfile(udtPreferences, Distinctive("Hero"));
  LoadPlayerPreferences("hero");
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 99);
  EXPECT_TRUE(TakeBoxes().empty());
}

// "Dee" is appended at the end, while "Bo" is rewritten in its own place, so the order stays Ann,
// Bo, Cy, Dee.
TEST_F(ProfileStore, SavingAddsOneRowForANewNameAndRewritesOnlyTheRowOfAnExistingOne) {
  Deliver({Distinctive("Ann"), Distinctive("Bo"), Distinctive("Cy")}, "Ann");
  udtPreferences = Defaults(false);
  SavePlayerPreferences("Dee");
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee"}));
  udtPreferences = Defaults(true);
  SavePlayerPreferences("Bo");
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee"}));
  for (const char* name : {"Ann", "Cy"}) {
    LoadPlayerPreferences(name);
    ExpectSameProfile(udtPreferences, Distinctive(name));
  }
  LoadPlayerPreferences("Bo");
  PreferencesRecord expected = Defaults(true);
  expected.strHumanPlayerName = "Bo";
  ExpectSameProfile(udtPreferences, expected);
  EXPECT_TRUE(TakeBoxes().empty());
}

// true is written as long -1 and false as long 0; rows[0] lists the cells in the order the columns
// were requested.
TEST_F(ProfileStore, FlagsAreStoredAsMinusOneAndZeroAndReadBackAsFlags) {
  Deliver({}, std::nullopt);
  udtPreferences = {};
  udtPreferences.booShowPotOdds = true;
  SavePlayerPreferences("Flags");
  const auto rows = Rows("Player Preferences", {"GeneralShowPotOdds", "GeneralNeverGoBroke"});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Stored(rows[0][0]), "long -1");
  EXPECT_EQ(Stored(rows[0][1]), "long 0");
  udtPreferences = {};
  LoadPlayerPreferences("Flags");
  EXPECT_TRUE(udtPreferences.booShowPotOdds);
  EXPECT_FALSE(udtPreferences.booNeverGoBroke);
}

// 102 saved rows give 103 entries, because the list starts with an empty name ahead of the table's
// names.
TEST_F(ProfileStore, AnyNumberOfProfileNamesLoadsInTableOrder) {
  Deliver({}, std::nullopt);
  std::vector<std::string> expected{""};
  udtPreferences = Defaults(false);
  for (int i = 1; i <= 102; ++i) {
    expected.push_back("Player " + std::to_string(i));
    SavePlayerPreferences(expected.back());
  }
  LoadProfileNames();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(strProfileNames, expected);
}

TEST_F(ProfileStore, AFailedLoadLeavesTheActiveProfileAsItWas) {
  Deliver({Distinctive("Ann"), Distinctive("Bo")}, "Ann");
  LoadPlayerPreferences("Ann");
  {
    // While `other` holds the file, the load fails with the in-use box; the hold ends when the
    // block closes.
    Database other = OpenDatabase(DbPath());
    LoadPlayerPreferences("Bo");
  }
  EXPECT_EQ(TakeBoxes(),
            (std::vector<Box>{{"Cardroom Manager",
                               DatabaseFailureText(DbFailure::InUse, kDatabaseAccessErrorText)}}));
  ExpectSameProfile(udtPreferences, Distinctive("Ann"));
}

// A file whose "Player Preferences" lacks a column: reading fails, and so does saving,
// without adding or changing a row.
TEST_F(ProfileStore, AMissingColumnFailsReadsAndSavesWithTheirBoxes) {
  // schema[0] is asserted to be "Player Preferences"; erasing its column 40 leaves a file that
  // lacks one column.
  DbSchema schema = GameDatabaseSchema();
  auto& columns = schema[0].columns;
  ASSERT_EQ(schema[0].name, "Player Preferences");
  columns.erase(columns.begin() + 40);
  CreateDatabase(DbPath(), schema);
  {
    Database db = OpenDatabase(DbPath());
    Recordset rs = db.OpenRecordset("Player Preferences");
    rs.AddNew();
    // The row is written by hand, empty text in Text columns and 0 elsewhere, since the store
    // cannot write to this table.
    for (const DbColumn& column : columns) {
      rs.SetField(column.name, column.type == DbType::Text ? DbValue("") : DbValue(int32_t{0}));
    }
    rs.SetField("GeneralHumanPlayerName", "Ann");
    rs.Update();
  }
  // Bytes taken now prove at the end that none of the failing calls wrote anything.
  const std::string before = Bytes(DbPath());
  udtPreferences = Distinctive("Bo");
  // The load of "Ann" fails, so "Ann" is held back and its save only shows NotSaved; saving "Bo"
  // is tried and fails with kSaveError.
  LoadPlayerPreferences("Ann");
  SavePlayerPreferences("Ann");
  SavePlayerPreferences("Bo");
  // The profile that failed to load is held back; another name only fails.
  EXPECT_EQ(TakeBoxes(), (std::vector<Box>{kAccessError, NotSaved("Ann"), kSaveError}));
  ExpectSameProfile(udtPreferences, Distinctive("Bo"));
  EXPECT_EQ(Bytes(DbPath()), before);
}

// One bad cell in a row, as another program or a damaged file leaves it: a value that is not
// one of its column's type at all.
struct BadCell {
  // Used by SCOPED_TRACE to name the failing case.
  const char* what;
  const char* column;
  DbValue value;
};

const std::vector<BadCell>& BadCells() {
  // Built once; each entry breaks one column's type, and 1 << 40, that is 1099511627776, lies
  // beyond the int32 maximum of 2147483647.
  static const std::vector<BadCell> cells{
      {"a Null in a text column", "SurvivorBlindStructureName", DbValue()},
      {"text in a Long column", "TournamentStartingChipStacks", DbValue("lots")},
      {"a Null in a Long column", "TournamentHandsPerBlindLevel", DbValue()},
      {"a number beyond a Long", "GeneralUseThisDecisionTimerValue", DbValue(int64_t{1} << 40)},
      {"text in a Double column", "TournamentDeadMoneyPercentile", DbValue("abc")},
      {"a Null in a Double column", "CashGameDeadMoneyPercentile", DbValue()},
      {"text in a flag column", "GeneralShowPotOdds", DbValue("yes")},
      {"a Null in a flag column", "GeneralNeverGoBroke", DbValue()},
  };
  return cells;
}

// Linear search over the columns; an unknown name throws, so a misspelt BadCells entry fails the
// test.
const PreferenceColumn& ColumnNamed(std::string_view name) {
  for (const PreferenceColumn& column : PreferenceColumns()) {
    if (name == column.name) return column;
  }
  throw std::invalid_argument(std::string(name));
}

// The value reads as its default and the rest of the profile as stored, without a word; the
// next save writes the row whole again, so the cell holds a value of its type.
TEST_F(ProfileStore, AValueNotOfItsColumnsTypeReadsAsItsDefault) {
  for (const BadCell& cell : BadCells()) {
    SCOPED_TRACE(cell.what);
    // Each case starts a new file, as the previous case altered a cell.
    SetUp();
    Deliver({Distinctive("Ann"), Distinctive("Bo")}, "Ann");
    SetFirstRowCell(cell.column, cell.value);
    const PreferenceColumn& column = ColumnNamed(cell.column);
    PreferencesRecord expected = Distinctive("Ann");
    // Expected is Ann's profile with only the broken column replaced by its normal default.
    SetPreferenceValue(expected, column, PreferenceValue(Defaults(false), column));

    LoadLastActiveProfile();
    EXPECT_TRUE(TakeBoxes().empty());
    ExpectSameProfile(udtPreferences, expected);

    // The save rewrites the whole row, so the broken cell now holds a value of its column's type.
    SavePlayerPreferences("Ann");
    EXPECT_TRUE(TakeBoxes().empty());
    PreferencesRecord stored;
    // The raw cell is read into a blank record through the column, so it compares by that column's
    // type.
    SetPreferenceValue(stored, column, Rows("Player Preferences", {cell.column})[0][0]);
    EXPECT_EQ(Stored(PreferenceValue(stored, column)), Stored(PreferenceValue(expected, column)));
    // Bo's row is a second row and stays exactly as delivered.
    LoadPlayerPreferences("Bo");
    ExpectSameProfile(udtPreferences, Distinctive("Bo"));
    TearDown();
  }
}

// A row whose name is Null (a hand edit, another program) names no profile: it is passed over
// without a word, and every profile after it is listed, loads and saves; the row stays as it is.
TEST_F(ProfileStore, ARowWithANullNameIsPassedOver) {
  // "Nameless" is saved first, so it is the row whose name is then set to Null.
  Deliver({Distinctive("Nameless"), Distinctive("Ann"), Distinctive("Bo")}, "Bo");
  SetFirstRowCell("GeneralHumanPlayerName", DbValue());
  LoadLastActiveProfile();
  ExpectSameProfile(udtPreferences, Distinctive("Bo"));
  LoadProfileNames();
  // The leading "" is the list's own first entry; the Null row adds no entry.
  EXPECT_EQ(strProfileNames, (std::vector<std::string>{"", "Ann", "Bo"}));
  LoadPlayerPreferences("Ann");
  ExpectSameProfile(udtPreferences, Distinctive("Ann"));
  udtPreferences.lngDecisionTimerValue = 42;
  SavePlayerPreferences("Ann");
  udtPreferences = Distinctive("Cy");
  SavePlayerPreferences("Cy");
  EXPECT_TRUE(TakeBoxes().empty());

  std::vector<std::string> stored;
  for (const auto& row : Rows("Player Preferences", {"GeneralHumanPlayerName"})) {
    stored.push_back(Stored(row[0]));
  }
  // The Null row keeps its first place, "Ann" is rewritten in place and "Cy" is appended.
  EXPECT_EQ(stored, (std::vector<std::string>{"null", "text Ann", "text Bo", "text Cy"}));
  LoadPlayerPreferences("Ann");
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 42);
  LoadPlayerPreferences("Cy");
  ExpectSameProfile(udtPreferences, Distinctive("Cy"));
  EXPECT_TRUE(TakeBoxes().empty());
}

// A Null last active name reads as none: start-up makes "Hero" the profile, as on an empty
// "GM Data" (its row when there is one, else the defaults saved as "Hero"), without a word.
TEST_F(ProfileStore, ANullLastActiveNameStartsAsWithNone) {
  struct Case {
    const char* what;
    std::vector<PreferencesRecord> profiles;
    PreferencesRecord expected;
  };
  // With a "Hero" row it is loaded; without one, the normal defaults are saved as a new "Hero" row
  // after "Ann".
  const Case cases[] = {
      {"a Hero row", {Distinctive("Ann"), Distinctive("Hero")}, Distinctive("Hero")},
      {"no Hero row", {Distinctive("Ann")}, Defaults(false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Deliver(c.profiles, "Ann");
    // Only the last active name is nulled; the profile rows are untouched.
    SetFirstCell(DbPath(), "GM Data", "LastActivePlayerName", DbValue());
    LoadLastActiveProfile();
    EXPECT_TRUE(TakeBoxes().empty());
    ExpectSameProfile(udtPreferences, c.expected);
    // The "Hero" that start-up settled on may be saved.
    EXPECT_FALSE(ProfileSaveWithheld("Hero"));
    EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Hero"}));
    TearDown();
  }
}

// A preference that was not read is never written: after a failed load (another program held
// the file meanwhile) nothing is saved under that profile, and the user is told why, until a
// load of it succeeds.
TEST_F(ProfileStore, AProfileThatFailedToLoadIsNeverSavedOver) {
  Deliver({Distinctive("Ann"), Distinctive("Bo")}, "Bo");
  const Box inUse{"Cardroom Manager",
                  DatabaseFailureText(DbFailure::InUse, kDatabaseAccessErrorText)};
  // The second Database lives only for the lambda, so each call fails Ann's load while it runs.
  const auto loadAnnWhileHeld = [this] {
    Database other = OpenDatabase(DbPath());
    LoadPlayerPreferences("Ann");
  };
  LoadLastActiveProfile();
  loadAnnWhileHeld();
  EXPECT_EQ(TakeBoxes(), std::vector<Box>{inUse});
  const std::string before = Bytes(DbPath());
  // Refused saves of the profile and of the last active name leave the file byte for byte the same
  // and show a single NotSaved box.
  SavePlayerPreferences("Ann");
  udtPreferences.strHumanPlayerName = "Ann";
  SaveLastActivePlayerName();
  EXPECT_EQ(TakeBoxes(), std::vector<Box>{NotSaved("Ann")});
  EXPECT_TRUE(Bytes(DbPath()) == before);

  // Another profile loads and saves as usual; the failed one stays held back.
  LoadPlayerPreferences("Bo");
  udtPreferences.lngDecisionTimerValue = 42;
  SavePlayerPreferences("Bo");
  SaveLastActivePlayerName();
  // udtPreferences holds Bo's values here; the save under "Ann" is refused all the same.
  SavePlayerPreferences("Ann");
  EXPECT_EQ(TakeBoxes(), std::vector<Box>{NotSaved("Ann")});
  // Setting the held name as last active is refused without a box, as the next box check proves,
  // and "GM Data" keeps "Bo".
  udtPreferences.strHumanPlayerName = "Ann";
  SaveLastActivePlayerName();
  EXPECT_EQ(Texts("GM Data", "LastActivePlayerName"), std::vector<std::string>{"Bo"});
  // A second failed load of "Ann" leaves Bo's values, timer 42 included, in udtPreferences.
  loadAnnWhileHeld();
  EXPECT_EQ(TakeBoxes(), std::vector<Box>{inUse});
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 42);

  // Once the row reads again, the profile is saved again.
  LoadPlayerPreferences("Ann");
  ExpectSameProfile(udtPreferences, Distinctive("Ann"));
  udtPreferences.lngDecisionTimerValue = 43;
  SavePlayerPreferences("Ann");
  EXPECT_TRUE(TakeBoxes().empty());
  udtPreferences = {};
  LoadPlayerPreferences("Ann");
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 43);
}

// The file held by another program through start-up, then free: the blank record that
// start-up was left with is never saved, under any name, nor made the last active profile.
TEST_F(ProfileStore, AStartUpThatCouldNotReadTheFileSavesNothing) {
  Deliver({Distinctive("Ann"), Distinctive("Bo")}, "Ann");
  const std::string before = Bytes(DbPath());
  {
    Database other = OpenDatabase(DbPath());
    // Start-up cannot read the file while `other` holds it and is left with a blank record.
    LoadLastActiveProfile();
  }
  const Box inUse{"Cardroom Manager",
                  DatabaseFailureText(DbFailure::InUse, kDatabaseAccessErrorText)};
  EXPECT_EQ(TakeBoxes(), std::vector<Box>{inUse});
  // Every name is refused, the empty one and new ones included, with one NotSaved box per save and
  // last active pair.
  for (const char* name : {"", "Ann", "Bo", "New"}) {
    udtPreferences.strHumanPlayerName = name;
    SavePlayerPreferences(name);
    SaveLastActivePlayerName();
    EXPECT_EQ(TakeBoxes(), std::vector<Box>{NotSaved(name)});
  }
  EXPECT_TRUE(Bytes(DbPath()) == before);

  // A new profile starts from a whole set of defaults, so it may be saved.
  SetDefaultPreferences();
  udtPreferences.strHumanPlayerName = "New";
  SavePlayerPreferences("New");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Bo", "New"}));
  LoadPlayerPreferences("Ann");
  ExpectSameProfile(udtPreferences, Distinctive("Ann"));
}

TEST_F(ProfileStore, LastActiveNameIsWrittenIntoTheOneRowOfGMData) {
  // "GM Data" starts empty; the first call adds its row and the second rewrites it, so one value
  // is read each time.
  Deliver({}, std::nullopt);
  for (const char* name : {"Ann", "Bo"}) {
    udtPreferences.strHumanPlayerName = name;
    SaveLastActivePlayerName();
    EXPECT_EQ(Texts("GM Data", "LastActivePlayerName"), std::vector<std::string>{name});
  }
}

// Names are data, never SQL: each one round-trips exactly and leaves the other rows alone.
TEST_F(ProfileStore, HostileAndUnusualNamesRoundTripAndTouchNoOtherRow) {
  // Quotes, semicolons, SQL fragments, non-ASCII UTF-8, a 1000-character name and wildcard and
  // backslash characters.
  const std::vector<std::string> names{
      "O'Brien",
      "\"Quoted\" Name",
      "a; b; c;",
      "x'); DROP TABLE \"Player Preferences\"; --",
      "' OR '1'='1",
      "Zoë Ångström Łukasz 名前 🂡",
      std::string(1000, 'W'),
      "%_*?[]\\",
  };
  Deliver({Distinctive("Ann"), Distinctive("Bo")}, "Ann");
  for (const std::string& name : names) {
    // Each name is saved with its own distinct values, so a load that read another row would show.
    udtPreferences = Distinctive(name);
    SavePlayerPreferences(name);
  }
  for (const std::string& name : names) {
    udtPreferences = {};
    LoadPlayerPreferences(name);
    ExpectSameProfile(udtPreferences, Distinctive(name));
    // Each name also round-trips as the last active name through "GM Data".
    udtPreferences.strHumanPlayerName = name;
    SaveLastActivePlayerName();
    udtPreferences = {};
    LoadLastActiveProfile();
    EXPECT_EQ(udtPreferences.strHumanPlayerName, name);
  }
  EXPECT_TRUE(TakeBoxes().empty());
  LoadProfileNames();
  // The list is the leading "", the two delivered rows, then the new names in save order.
  std::vector<std::string> expected{"", "Ann", "Bo"};
  expected.insert(expected.end(), names.begin(), names.end());
  EXPECT_EQ(strProfileNames, expected);
  // "Ann" and "Bo", saved before the unusual names, still hold their values.
  for (const char* name : {"Ann", "Bo"}) {
    LoadPlayerPreferences(name);
    ExpectSameProfile(udtPreferences, Distinctive(name));
  }
}

}  // namespace
}  // namespace velmora::testing
