/*
 * Tests the recordset against a new temporary database built from TestSchema. It checks that
 * values of each column type survive AddNew, SetField and Update, that AutoNumber keys keep
 * growing after a delete, and that awkward text is stored exactly as given. It also checks that an
 * edit touches only its own row, and that misuse or out-of-range values raise a RuntimeError with
 * a given error number. Tests make changes in an inner scope through their own Database and
 * Recordset, while the helpers AddPlayers, Players and StoredNames each open another connection,
 * so the checks read back what the file holds.
 */
#include "platform/db/recordset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/db/database.h"
#include "temp_database.h"

namespace velmora {
namespace {

using testing::TempFile;
using testing::TestSchema;

// Each test starts from a file created from TestSchema with no rows, so the first AutoNumber key
// handed out is 1.
class RecordsetTest : public ::testing::Test {
 protected:
  RecordsetTest() { CreateDatabase(file_.path(), TestSchema()); }

  // Adds rows with the given player names to "History-CashGame"; returns their keys.
  std::vector<int32_t> AddPlayers(const std::vector<std::string>& names) {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("History-CashGame");
    std::vector<int32_t> keys;
    for (const std::string& name : names) {
      rs.AddNew();
      rs.SetField("PlayerName", name);
      rs.SetField("Date", DateValue{2024, 2, 29});
      rs.Update();
      // LastModified after Update gives the key the AutoNumber column assigned to the new row, so
      // three names into an empty table return 1, 2 and 3; the fixed date keeps the Date column
      // from being null.
      keys.push_back(rs.LastModified());
    }
    return keys;
  }

  // The table's rows in recordset order, as key and player name.
  std::vector<std::pair<int32_t, std::string>> Players() {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("History-CashGame");
    std::vector<std::pair<int32_t, std::string>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      rows.emplace_back(rs.Field("MasterID").AsLong(), rs.Field("PlayerName").AsString());
    }
    // RecordCount is compared with the rows actually walked, so every caller of Players also
    // checks that the count agrees with a full scan.
    EXPECT_EQ(rs.RecordCount(), static_cast<int32_t>(rows.size()));
    return rows;
  }

  std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    // Names only, in the same key order as Players, for tests that do not care about keys.
    for (const auto& row : Players()) names.push_back(row.second);
    return names;
  }

  TempFile file_;
};

TEST_F(RecordsetTest, EveryTypeRoundTrips) {
  // A 20,000-character value checks that Memo keeps long text whole.
  const std::string memo(20000, 'm');
  {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("Every Type");
    rs.AddNew();
    rs.SetField("Long", 2147483647);
    rs.SetField("Integer", -32768);
    rs.SetField("Double", 0.1);
    rs.SetField("Text", "Hero");
    rs.SetField("Memo", memo);
    rs.SetField("Boolean", true);
    rs.SetField("Date", DateValue{2009, 12, 31, 23, 59, 58});
    // A field of the new row reads back before it is stored.
    EXPECT_EQ(rs.Field("Long").AsLong(), 2147483647);
    // ID is the AutoNumber key and is not assigned until Update, so the pending row reads it as
    // null.
    EXPECT_TRUE(rs.Field("ID").IsNull());
    rs.Update();
    EXPECT_EQ(rs.LastModified(), 1);
    // The second row leaves Integer, Text, Memo and Date unset; only Boolean, Double and Long are
    // read back for it.
    rs.AddNew();
    rs.SetField("Boolean", false);
    rs.SetField("Double", 2.5);  // stored into Long, rounded halves to even
    rs.SetField("Long", 2.5);
    rs.Update();
    EXPECT_EQ(rs.LastModified(), 2);
  }
  Database db = OpenDatabase(file_.path());
  Recordset rs = db.OpenRecordset("Every Type");
  // Rows come back in key order, so the current row after opening is the one with key 1.
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.Field("ID").AsLong(), 1);
  EXPECT_EQ(rs.Field("Long").AsLong(), 2147483647);
  EXPECT_EQ(rs.Field("Integer").AsLong(), -32768);
  EXPECT_EQ(rs.Field("Double").AsDouble(), 0.1);
  EXPECT_EQ(rs.Field("Text").AsString(), "Hero");
  EXPECT_EQ(rs.Field("Memo").AsString(), memo);
  EXPECT_TRUE(rs.Field("Boolean").AsBool());
  // A true Boolean reads back as -1 when taken as a number; the false one reads 0 further down.
  EXPECT_EQ(rs.Field("Boolean").AsLong(), -1);
  const DateValue date = rs.Field("Date").AsDate();
  EXPECT_EQ(
      std::vector<int32_t>({date.year, date.month, date.day, date.hour, date.minute, date.second}),
      std::vector<int32_t>({2009, 12, 31, 23, 59, 58}));
  rs.MoveNext();
  EXPECT_EQ(rs.Field("ID").AsLong(), 2);
  EXPECT_FALSE(rs.Field("Boolean").AsBool());
  EXPECT_EQ(rs.Field("Boolean").AsLong(), 0);
  // Long was set to 2.5 and reads back 2, while Double keeps the same 2.5 exactly.
  EXPECT_EQ(rs.Field("Long").AsLong(), 2);
  EXPECT_EQ(rs.Field("Double").AsDouble(), 2.5);
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

TEST_F(RecordsetTest, AutoNumberKeysAreNeverReusedAndRowsComeInKeyOrder) {
  EXPECT_EQ(AddPlayers({"A", "B", "C"}), (std::vector<int32_t>{1, 2, 3}));
  {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("History-CashGame");
    // Two moves from key 1 land on key 3, the last row, which is then deleted.
    rs.MoveNext();
    rs.MoveNext();
    rs.Delete();
  }
  // The key after 3 is 4 even though 3 is free again.
  EXPECT_EQ(AddPlayers({"D"}), (std::vector<int32_t>{4}));
  EXPECT_EQ(Players(),
            (std::vector<std::pair<int32_t, std::string>>{{1, "A"}, {2, "B"}, {4, "D"}}));
}

TEST_F(RecordsetTest, AwkwardNamesRoundTripAndEditTouchesOnlyTheirRow) {
  // The list covers quotes of both kinds, a string shaped like SQL, non-ASCII letters, a
  // 1000-character name and two names differing only in case.
  const std::vector<std::string> names = {
      "Gentlemen's Club",
      "Say \"when\"",
      "'; DROP TABLE \"History-CashGame\"; --",
      "Zoë Ångström 王",
      std::string(1000, 'x'),
      "hero",
      "Hero",
  };
  AddPlayers(names);
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 40));
    {
      Database db = OpenDatabase(file_.path());
      Recordset rs = db.OpenRecordset("History-CashGame");
      while (rs.Field("PlayerName").AsString() != name) rs.MoveNext();
      // Edit, then SetField, then Update is the order that changes the current row in place.
      rs.Edit();
      rs.SetField("PlayerName", name + " (edited)");
      rs.Update();
    }
    std::vector<std::string> expected = names;
    for (std::string& n : expected) {
      // Only the exact match is expected to change; "hero" and "Hero" are both in the list, so the
      // lookup has to be case-sensitive.
      if (n == name) n += " (edited)";
    }
    EXPECT_EQ(StoredNames(), expected);
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("History-CashGame");
    while (rs.Field("PlayerName").AsString() != name + " (edited)") rs.MoveNext();
    // The name is put back so the next round starts from the original list and the final check can
    // compare with names.
    rs.Edit();
    rs.SetField("PlayerName", name);
    rs.Update();
  }
  EXPECT_EQ(StoredNames(), names);
}

TEST_F(RecordsetTest, DeletingWhileScanningKeepsTheOtherRows) {
  AddPlayers({"Hero", "Villain", "Hero", "Hero", "Fish"});
  {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("History-CashGame");
    // The loop calls MoveNext after every Delete, so it passes only if Delete leaves the cursor
    // where it was; if it moved on, key 4, the Hero right after key 3, would be skipped and kept.
    while (!rs.Eof()) {
      if (rs.Field("PlayerName").AsString() == "Hero") rs.Delete();
      rs.MoveNext();
    }
    // The open recordset already leaves the three deleted rows out of its count: 5 - 3 = 2.
    EXPECT_EQ(rs.RecordCount(), 2);
  }
  EXPECT_EQ(Players(), (std::vector<std::pair<int32_t, std::string>>{{2, "Villain"}, {5, "Fish"}}));
}

TEST_F(RecordsetTest, NullIsAnErrorWhenReadAsAValue) {
  Database db = OpenDatabase(file_.path());
  Recordset rs = db.OpenRecordset("Every Type");
  rs.AddNew();
  // Only Text is given a value, so every other column except the key ID is null.
  rs.SetField("Text", "only this");
  rs.Update();
  rs.MoveFirst();
  const std::vector<std::function<void(const DbValue&)>> reads = {
      [](const DbValue& v) { v.AsLong(); },   [](const DbValue& v) { v.AsDouble(); },
      [](const DbValue& v) { v.AsString(); }, [](const DbValue& v) { v.AsBool(); },
      [](const DbValue& v) { v.AsDate(); },
  };
  for (const char* field : {"Long", "Integer", "Double", "Memo", "Boolean", "Date"}) {
    const DbValue value = rs.Field(field);
    EXPECT_TRUE(value.IsNull()) << field;
    // Each of the five readers, AsString included, must raise errInvalidUseOfNull on a null value.
    for (const auto& read : reads) {
      try {
        read(value);
        ADD_FAILURE() << field << " read as a value";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), errInvalidUseOfNull) << field;
      }
    }
  }
}

TEST_F(RecordsetTest, MisuseAndBadValuesRaiseAndStoreNothing) {
  AddPlayers({"Hero"});
  // Each case pairs an action with the error number it must raise.
  const struct {
    const char* what;
    int32_t number;
    std::function<void(Recordset&)> action;
  } cases[] = {
      {"unknown field", errDatabase, [](Recordset& rs) { rs.Field("Nickname"); }},
      {"field name with SQL", errDatabase,
       [](Recordset& rs) {
         rs.Edit();
         // A field name that carries a quote and SQL is treated as one unknown name, and the final
         // check shows nothing was run or stored.
         rs.SetField("PlayerName\" = 'x'; --", "x");
       }},
      {"set without AddNew or Edit", errDatabase,
       [](Recordset& rs) { rs.SetField("PlayerName", "x"); }},
      {"update without AddNew or Edit", errDatabase, [](Recordset& rs) { rs.Update(); }},
      {"write the AutoNumber key", errDatabase,
       [](Recordset& rs) {
         rs.AddNew();
         // The AutoNumber key cannot be written even on a new row.
         rs.SetField("MasterID", 7);
       }},
      {"number into text", errTypeMismatch,
       [](Recordset& rs) {
         rs.AddNew();
         rs.SetField("PlayerName", 5);
       }},
      {"text into date", errTypeMismatch,
       [](Recordset& rs) {
         rs.Edit();
         rs.SetField("Date", "yesterday");
       }},
      {"text read as number", errTypeMismatch,
       [](Recordset& rs) { rs.Field("PlayerName").AsLong(); }},
      {"move past the end", errDatabase,
       [](Recordset& rs) {
         // The table holds one row, so the first MoveNext reaches the end and the second raises.
         rs.MoveNext();
         rs.MoveNext();
       }},
      {"read at the end", errDatabase,
       [](Recordset& rs) {
         rs.MoveNext();
         rs.Field("PlayerName");
       }},
      {"closed recordset", errDatabase,
       [](Recordset& rs) {
         // After Close any move raises errDatabase.
         rs.Close();
         rs.MoveFirst();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // A new connection per case, so a pending AddNew or Edit from a failed action is dropped
      // before Players checks that only {1, "Hero"} is stored.
      Database db = OpenDatabase(file_.path());
      Recordset rs = db.OpenRecordset("History-CashGame");
      try {
        c.action(rs);
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), c.number) << e.what();
      }
    }
    EXPECT_EQ(Players(), (std::vector<std::pair<int32_t, std::string>>{{1, "Hero"}}));
  }
}

TEST_F(RecordsetTest, NumbersAreCheckedAgainstTheColumn) {
  const struct {
    const char* field;
    DbValue value;
    int32_t number;
  } cases[] = {
      {"Integer", 32768, errOverflow},
      {"Integer", -32769, errOverflow},
      {"Long", int64_t{2147483648}, errOverflow},
      {"Long", 2147483647.5, errOverflow},
      {"Double", "1.5", errTypeMismatch},
      {"Boolean", "True", errTypeMismatch},
  };
  Database db = OpenDatabase(file_.path());
  Recordset rs = db.OpenRecordset("Every Type");
  for (const auto& c : cases) {
    rs.AddNew();
    try {
      rs.SetField(c.field, c.value);
      ADD_FAILURE() << c.field << " took a value out of its range";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << e.what();
    }
  }
  // Each failing SetField left its AddNew pending with no Update; only this row is stored, as the
  // count of 1 shows.
  rs.AddNew();
  rs.SetField("Boolean", 1);  // any non-zero number is true, stored as -1
  rs.Update();
  rs.MoveFirst();
  EXPECT_EQ(rs.Field("Boolean").AsLong(), -1);
  EXPECT_EQ(rs.RecordCount(), 1);
}

}  // namespace
}  // namespace velmora
