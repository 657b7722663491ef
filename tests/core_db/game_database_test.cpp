/*
 * Tests the game database file as a whole: what EnsureGameDatabase delivers, that it never remakes
 * an existing file, and where the file lives by default. It also covers how each database
 * procedure reacts to a file it cannot use. Procedures pairs each procedure with the one box it
 * should show, or none. UnusableFile runs them in turn against random, empty, truncated,
 * incomplete, bit-flipped or locked files. It checks that the bytes stay the same and that no
 * other file appears in the folder.
 */
#include "core/game_database.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "core/blind_structures.h"
#include "core/database_messages.h"
#include "core/profile_store.h"
#include "engine/event_end/history_records.h"
#include "tests/core_db/db_fixture.h"

namespace velmora::testing {
namespace {

// Expected boxes. The history one adds the result line RecordEventEnd(1, 10) builds with no player
// count set, hence "1st of 0" and a $10.00 prize.
const Box kAccessError{"Corrupted Data", std::string(kDatabaseAccessErrorText)};
const Box kSaveError{"Corrupted Data", std::string(kSavePreferencesErrorText)};
const Box kStructureError{"Corrupted Data", std::string(kSaveBlindStructureErrorText)};
const Box kHistoryError{"Corrupted Data",
                        std::string(kDatabaseAccessErrorText) +
                            "\r\nYour result of this Tournament, 1st of 0 (prize $10.00), was not "
                            "recorded.\r\nOK leaves the table, and this result will not be in "
                            "your history."};

using GameDatabase = GameDatabaseTest;

TEST_F(GameDatabase, TheDeliveredFileHoldsEveryTableAndOnlyTheBuiltInStructure) {
  EnsureGameDatabase();
  Database db = OpenDatabase(DbPath());
  // The file's tables must match the full schema before any row counts are read.
  db.VerifySchema(GameDatabaseSchema());
  for (const char* table :
       {"Player Preferences", "GM Data", "History-Tournament", "History-SitAndGo",
        "History-Survivor", "History-CashGame", "Hand Archive"}) {
    // Only Blind Structures is seeded; every other table starts empty.
    EXPECT_EQ(db.OpenRecordset(table).RecordCount(), 0) << table;
  }
  Recordset structures = db.OpenRecordset("Blind Structures");
  ASSERT_EQ(structures.RecordCount(), 1);
  EXPECT_EQ(structures.Field("StructureID").AsLong(), 1);
  EXPECT_EQ(structures.Field("StructureName").AsString(), "Velmora Default");
  EXPECT_EQ(structures.Field("RecommendedStartingChipstack").AsLong(), 1500);
  EXPECT_EQ(structures.Field("RecommendedHandsPerLevel").AsLong(), 14);
  EXPECT_EQ(structures.Field("Level40BB").AsLong(), 2000000);
  EXPECT_EQ(structures.Field("Level7Ante").AsLong(), 10);
  // Unused levels 41 to 50 are stored as long 0, not null.
  for (int32_t n = 41; n <= 50; ++n) {
    for (const char* part : {"Ante", "SB", "BB"}) {
      EXPECT_EQ(Stored(structures.Field(BlindLevelColumn(n, part))), "long 0") << n << part;
    }
  }
}

TEST_F(GameDatabase, AnExistingFileIsNeverRemade) {
  EnsureGameDatabase();
  SaveBlindStructure("Mine", 1, 2);
  // The second EnsureGameDatabase must leave every byte as it was, including the saved Mine row.
  const std::string before = Bytes(DbPath());
  EnsureGameDatabase();
  EXPECT_EQ(Bytes(DbPath()), before);
  // No temporary or side file remains beside the database.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kGameDatabaseFileName});
}

TEST_F(GameDatabase, WithoutAPathSetTheFileLivesBesideTheProgram) {
  SetGameDatabasePath({});
  // Reads the running test binary's path through /proc; the default file name sits in that folder.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(GameDatabasePath(), program.parent_path() / "VelmoraDB.MDB");
}

// Every database procedure against one unusable file: the box it shows (none for the quiet
// ones), and the file is left exactly as it was, with nothing created beside it.
struct Procedure {
  const char* name;
  std::function<void()> run;
  // Expected box; nullopt marks a procedure that stays quiet when the file cannot be used, as
  // SaveLastActivePlayerName does.
  std::optional<Box> box;
};

std::vector<Procedure> Procedures() {
  // One entry per procedure, run in this order against the same file.
  return {
      {"LoadLastActiveProfile", [] { LoadLastActiveProfile(); }, kAccessError},
      {"LoadProfileNames", [] { LoadProfileNames(); }, kAccessError},
      {"LoadPlayerPreferences", [] { LoadPlayerPreferences("Hero"); }, kAccessError},
      {"SavePlayerPreferences", [] { SavePlayerPreferences("Hero"); }, kSaveError},
      {"SaveLastActivePlayerName", [] { SaveLastActivePlayerName(); }, std::nullopt},
      {"SaveBlindStructure", [] { SaveBlindStructure("Mine", 1500, 10); }, kStructureError},
      {"RecordEventEnd",
       [] {
         // A known game type is needed; with an unknown one RecordEventEnd writes nothing and
         // shows no box.
         udtEvent.strGameType = "Tournament";
         RecordEventEnd(1, 10);
       },
       kHistoryError},
  };
}

class UnusableFile : public GameDatabaseTest {
 protected:
  // Each procedure as if it ran alone: a failed load before it would hold its save back.
  void RunAndExpectItsBox(const Procedure& procedure) {
    // Resets the unread profiles and names the player Hero before each procedure runs.
    udtUnreadProfiles = {};
    udtPreferences.strHumanPlayerName = "Hero";
    procedure.run();
    const std::vector<Box> boxes = TakeBoxes();
    if (procedure.box) {
      EXPECT_EQ(boxes, std::vector<Box>{*procedure.box});
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
  void ExpectEveryProcedureRefusesTheFile() {
    // The bytes are taken once; every procedure in turn must leave them identical.
    const std::string before = Bytes(DbPath());
    for (const Procedure& procedure : Procedures()) {
      SCOPED_TRACE(procedure.name);
      RunAndExpectItsBox(procedure);
      // Comparing with == inside EXPECT_TRUE keeps the file bytes out of any failure message.
      EXPECT_TRUE(Bytes(DbPath()) == before);
      EXPECT_EQ(FilesInFolder(), std::vector<std::string>{kGameDatabaseFileName});
    }
  }
};

std::string RandomBytes(size_t size) {
  // Fixed seed, so every run writes the same bytes.
  std::mt19937 generator(20240601);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator());
  return bytes;
}

// Builds a complete file holding a saved profile and the last active name, keeps its bytes, then
// deletes it so each case writes its own version.
std::string DeliveredFile(const std::filesystem::path& path) {
  EnsureGameDatabase();
  udtPreferences.strHumanPlayerName = "Hero";
  SavePlayerPreferences("Hero");
  SaveLastActivePlayerName();
  std::string bytes = Bytes(path);
  std::filesystem::remove(path);
  return bytes;
}

TEST_F(UnusableFile, RandomBytesEmptyOrTruncatedFilesTakeTheCorruptedDataPathUntouched) {
  const std::string whole = DeliveredFile(DbPath());
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cases cover random bytes and an empty file. They also cut the real file to its 100-byte
  // SQLite header, to its first 4096 bytes, to half, and to one byte short.
  const std::vector<Case> cases{
      {"random bytes", RandomBytes(8192)},
      {"empty file", ""},
      {"truncated to its header", whole.substr(0, 100)},
      {"truncated to its first page", whole.substr(0, 4096)},
      {"truncated to half", whole.substr(0, whole.size() / 2)},
      {"cut one byte short", whole.substr(0, whole.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(DbPath(), c.bytes);
    ExpectEveryProcedureRefusesTheFile();
    // Removed after each case so the next write starts from no file.
    std::filesystem::remove(DbPath());
  }
}

TEST_F(UnusableFile, AFileMissingATableTakesTheCorruptedDataPathUntouched) {
  for (const char* missing :
       {"Player Preferences", "GM Data", "Blind Structures", "History-Tournament"}) {
    SCOPED_TRACE(missing);
    DbSchema schema = GameDatabaseSchema();
    // Drops one table by name from a copy of the schema and creates the file from the rest.
    std::erase_if(schema, [&](const DbTable& t) { return t.name == missing; });
    CreateDatabase(DbPath(), schema);
    ExpectEveryProcedureRefusesTheFile();
    std::filesystem::remove(DbPath());
  }
}

// Damage inside a history table's pages, which none of the procedures reads: every open
// checks the whole file, so each of them refuses it. Each flip hits a page's b-tree header or
// its first cell pointers: the page type, the cell count, where the cells start.
TEST_F(UnusableFile, BitFlipsInAHistoryTablesPagesTakeTheCorruptedDataPathUntouched) {
  EnsureGameDatabase();
  udtPreferences.strHumanPlayerName = "Hero";
  SavePlayerPreferences("Hero");
  SaveLastActivePlayerName();
  const std::vector<std::string> tables{"History-Tournament", "History-SitAndGo",
                                        "History-Survivor", "History-CashGame"};
  {
    // Twenty rows per history table, each with a text marker, so a page of each table can be found
    // by searching the bytes.
    Database db = OpenDatabase(DbPath());
    for (const std::string& table : tables) {
      Recordset rs = db.OpenRecordset(table);
      for (int row = 0; row < 20; ++row) {
        rs.AddNew();
        rs.SetField("PlayerName", "Marker " + table);
        rs.Update();
      }
    }
  }
  const std::string whole = Bytes(DbPath());
  // SQLite stores the page size big-endian in header bytes 16 and 17.
  const size_t pageSize =
      static_cast<unsigned char>(whole[16]) << 8 | static_cast<unsigned char>(whole[17]);
  struct Flip {
    size_t byte;
    unsigned char bit;
  };
  const Flip flips[] = {{0, 0x02}, {3, 0x80}, {5, 0x80}, {8, 0x80}, {9, 0x01}};
  for (const std::string& table : tables) {
    const size_t marker = whole.find("Marker " + table);
    ASSERT_NE(marker, std::string::npos) << table;
    // Rounds the marker's offset down to its page start; with 4096-byte pages, offset 9000 gives
    // 8192.
    const size_t page = marker / pageSize * pageSize;
    for (const Flip& flip : flips) {
      SCOPED_TRACE(table + " byte " + std::to_string(flip.byte));
      // Each flip starts from undamaged bytes, so each case differs from the good file by one bit.
      std::string damaged = whole;
      damaged[page + flip.byte] = static_cast<char>(damaged[page + flip.byte] ^ flip.bit);
      WriteBytes(DbPath(), damaged);
      ExpectEveryProcedureRefusesTheFile();
    }
  }
}

// Another process holds the file open exclusively while every procedure tries it: each says
// the file is in use, not that it is corrupt.
TEST_F(UnusableFile, AFileHeldOpenByAnotherProcessIsReportedInUseAndLeftUntouched) {
  EnsureGameDatabase();
  // Two pipes: one for the child to say it has the file open, the other for the parent to let it
  // close.
  int opened[2];
  int release[2];
  ASSERT_EQ(::pipe(opened), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child holds its connection open from the signal until released, for the whole time the
  // procedures run.
  if (child == 0) {
    Database db = OpenDatabase(DbPath());
    char byte = 'o';
    (void)!::write(opened[1], &byte, 1);
    (void)!::read(release[0], &byte, 1);
    db.Close();
    ::_exit(0);
  }
  char byte = 0;
  // Procedures start only after the child reports its open.
  ASSERT_EQ(::read(opened[0], &byte, 1), 1);
  const std::string before = Bytes(DbPath());
  for (Procedure procedure : Procedures()) {
    SCOPED_TRACE(procedure.name);
    // An event's end waits for Retry or Cancel while the file is in use; its box is tested
    // with answers scripted (ARefusedEndOffersRetryWithTheRemedy).
    if (std::string_view(procedure.name) == "RecordEventEnd") continue;
    // An in-use failure changes the title and wraps the same text through DatabaseFailureText.
    if (procedure.box) {
      procedure.box = {"Cardroom Manager",
                       DatabaseFailureText(DbFailure::InUse, procedure.box->text)};
    }
    RunAndExpectItsBox(procedure);
  }
  EXPECT_TRUE(Bytes(DbPath()) == before);
  // Releases the child, which must close and exit with 0; the file must still be unchanged after
  // that close.
  ASSERT_EQ(::write(release[1], &byte, 1), 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Bytes(DbPath()) == before);
  for (int fd : {opened[0], opened[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
}  // namespace velmora::testing
