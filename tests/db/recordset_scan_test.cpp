// A long scan of a recordset reads its rows ahead in blocks. What it reads must still be the file
// as it stands: every row in key order past the blocks' edges, and every change made meanwhile
// on the same connection, through the recordset itself or through another one.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/runtime.h"
#include "temp_database.h"

namespace velmora {
namespace {

using testing::TempFile;
using testing::TestSchema;

constexpr int32_t kRows = 700;  // a few blocks' worth

std::string NameOf(int32_t key) {
  return "Player " + std::to_string(key);
}

class RecordsetScanTest : public ::testing::Test {
 protected:
  RecordsetScanTest() {
    CreateDatabase(file_.path(), TestSchema());
    SQLite::Database db(file_.path().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO \"History-CashGame\" (PlayerName) VALUES (?)");
    for (int32_t key = 1; key <= kRows; ++key) {
      insert.bind(1, NameOf(key));
      insert.exec();
      insert.reset();
    }
    // Gaps in the keys, one of them across the first block's end.
    db.exec("DELETE FROM \"History-CashGame\" WHERE MasterID BETWEEN 250 AND 270 OR MasterID = 3");
    transaction.commit();
  }

  // Key and name of each row from the current one to the end; "(gone)" for a row that no
  // longer exists.
  static std::vector<std::pair<int32_t, std::string>> ScanOn(Recordset& rs) {
    std::vector<std::pair<int32_t, std::string>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      try {
        rows.emplace_back(rs.Field("MasterID").AsLong(), rs.Field("PlayerName").AsString());
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), errDatabase);
        rows.emplace_back(0, "(gone)");
      }
    }
    return rows;
  }

  static std::vector<std::pair<int32_t, std::string>> Expected(
      const std::function<std::string(int32_t)>& name = NameOf) {
    std::vector<std::pair<int32_t, std::string>> rows;
    for (int32_t key = 1; key <= kRows; ++key) {
      if (key != 3 && (key < 250 || key > 270)) rows.emplace_back(key, name(key));
    }
    return rows;
  }

  TempFile file_;
};

TEST_F(RecordsetScanTest, EveryRowComesInKeyOrderAcrossTheBlocksAndAgainFromTheFirst) {
  Database db = OpenDatabase(file_.path());
  Recordset rs = db.OpenRecordset("History-CashGame");
  EXPECT_EQ(ScanOn(rs), Expected());
  rs.MoveFirst();
  EXPECT_EQ(ScanOn(rs), Expected());
}

// Each change is made once the scan has read its first row, so the rows it touches lie in a
// block already read.
TEST_F(RecordsetScanTest, ChangesMadeDuringTheScanAreSeen) {
  struct Case {
    const char* what;
    std::function<void(Database& db, Recordset& scan)> change;
    std::vector<std::pair<int32_t, std::string>> rest;  // what the scan reads after its first row
  };
  auto renamed = [](std::initializer_list<int32_t> keys) {
    auto rows = Expected([keys](int32_t key) {
      for (int32_t k : keys) {
        if (k == key) return "Renamed " + std::to_string(key);
      }
      return NameOf(key);
    });
    rows.erase(rows.begin());
    return rows;
  };
  auto rename = [](Recordset& rs, int32_t key) {
    while (rs.Field("MasterID").AsLong() != key) rs.MoveNext();
    rs.Edit();
    rs.SetField("PlayerName", "Renamed " + std::to_string(key));
    rs.Update();
  };
  std::vector<std::pair<int32_t, std::string>> deleted = Expected();
  deleted.erase(deleted.begin());
  deleted[0] = {0, "(gone)"};    // key 2
  deleted[100] = {0, "(gone)"};  // key 103
  const std::vector<Case> cases{
      {"rows renamed through another recordset",
       [&](Database& db, Recordset&) {
         Recordset other = db.OpenRecordset("History-CashGame");
         rename(other, 2);
         rename(other, 200);
         rename(other, 600);
       },
       renamed({2, 200, 600})},
      {"rows deleted through another recordset",
       [](Database& db, Recordset&) {
         Recordset other = db.OpenRecordset("History-CashGame");
         for (; !other.Eof(); other.MoveNext()) {
           const int32_t key = other.Field("MasterID").AsLong();
           if (key == 2 || key == 103) other.Delete();
         }
       },
       deleted},
      {"a row renamed by the scan itself, then the scan taken from the first row",
       [&](Database&, Recordset& scan) {
         rename(scan, 5);
         scan.MoveFirst();
       },
       renamed({5})},
      {"a row deleted by the database's deletion verb",
       [](Database& db, Recordset&) { db.DeleteRowsByKey("History-CashGame", "MasterID", {4}); },
       [] {
         auto rows = Expected();
         rows.erase(rows.begin());
         rows[1] = {0, "(gone)"};  // key 4
         return rows;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFile copy;
    std::filesystem::copy_file(file_.path(), copy.path());
    Database db = OpenDatabase(copy.path());
    Recordset scan = db.OpenRecordset("History-CashGame");
    EXPECT_EQ(scan.Field("MasterID").AsLong(), 1);
    c.change(db, scan);
    if (scan.Field("MasterID").AsLong() == 1) scan.MoveNext();
    EXPECT_EQ(ScanOn(scan), c.rest);
  }
}

}  // namespace
}  // namespace velmora
