#include "engine/io/Prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/SlowDisk.h"
#include "engine/testing/StoreKill.h"

namespace Engine {
namespace {

// What a new run of the app sees: the world reset, the store read again from the disk.
void Restart() { Statics::ResetAll(); }

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
  auto path = file;
  path += suffix;
  return path;
}

// Runs body in a child process and answers its exit status (-1 when it did not exit by itself). The saves under
// way land first: a child forked in the middle of the file worker's commit would copy its half-held locks.
template <class Body>
int InChild(Body body) {
  Prefs::Flush();
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The root page of a table or index of a closed store, read with SQLite itself.
int RootPageOf(const std::filesystem::path& file, const char* name) {
  sqlite3* db = nullptr;
  int page = 0;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, name, -1, SQLITE_STATIC);
    if (sqlite3_step(row) == SQLITE_ROW) page = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
  }
  sqlite3_close_v2(db);
  return page;
}

class PrefsTest : public ::testing::Test {
 protected:
  Testing::Harness engine;
  ScopedDataFolder folder;
};

TEST_F(PrefsTest, SavedValuesSurviveARestartWithTheirTypes) {
  Prefs::SetInt("last_game", 15);
  Prefs::SetFloat("volume", 0.25f);
  Prefs::SetString("logincredentials", "{\"username\":\"Zoë & Co=1\"}");
  Prefs::SetString("", "empty key");
  Prefs::SetString("blank", "");
  ASSERT_TRUE(Prefs::Save());
  Restart();

  EXPECT_EQ(Prefs::GetInt("last_game"), 15);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("logincredentials"), "{\"username\":\"Zoë & Co=1\"}");
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_TRUE(Prefs::HasKey("blank"));
  EXPECT_EQ(Prefs::GetString("blank", "fallback"), "");
  // A value keeps its type: reading it as another type gives the default.
  EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
  EXPECT_EQ(Prefs::GetString("last_game", "none"), "none");
  EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_TRUE(Files::Exists(Prefs::StoreFile()));
}

TEST_F(PrefsTest, ChangesAreReadableAtOnceButOnlyASaveKeepsThem) {
  Prefs::SetInt("kept", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("kept", 2);
  Prefs::SetInt("lost", 3);
  EXPECT_EQ(Prefs::GetInt("kept"), 2);
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  Restart();
  EXPECT_EQ(Prefs::GetInt("kept"), 1);
  EXPECT_FALSE(Prefs::HasKey("lost"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheDisk) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::SetString("c", "three");
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("a");
  Prefs::DeleteKey("never-there");
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("b"), 2);

  Prefs::DeleteAll();
  Prefs::SetInt("after", 4);  // a key set after DeleteAll in the same save stays
  EXPECT_FALSE(Prefs::HasKey("b"));
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_FALSE(Prefs::HasKey("c"));
  EXPECT_EQ(Prefs::GetInt("after"), 4);
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
  Prefs::SetInt("k", 7);
  Prefs::SetString("k", "seven");
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetString("k"), "seven");
  EXPECT_EQ(Prefs::GetInt("k", -1), -1);
}

TEST_F(PrefsTest, AProcessKilledInTheMiddleOfASaveLeavesTheLastCompleteSave) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child: one complete save, then a second one that dies after writing two of its three rows.
    Prefs::SetInt("coins", 100);
    Prefs::SetString("name", "first");
    Prefs::SetInt("round", 1);
    if (!Prefs::Save()) _exit(3);
    Prefs::Flush();
    Prefs::SetInt("coins", 200);
    Prefs::SetString("name", "second");
    Prefs::SetInt("round", 2);
    Prefs::SetSaveObserver([](int written) {
      if (written == 2) _exit(0);
    });
    Prefs::Save();
    Prefs::Flush();
    _exit(4);  // not reached: the observer ends the process mid-save, on the file worker
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 100);
  EXPECT_EQ(Prefs::GetString("name"), "first");
  EXPECT_EQ(Prefs::GetInt("round"), 1);
}

// A round's end saves and then posts the round: the save must not hold the frame for the disk (a flush on a phone's
// flash may take tens of milliseconds), and what waits for it must find it on the disk.
TEST_F(PrefsTest, ASaveLeavesTheDiskToTheFileWorkerAndWhatWaitsForItFindsItThere) {
  Testing::SlowDisk disk(std::chrono::milliseconds(100));
  // The first use makes the store (the data folder has none yet), on the file worker: that set-up is no save, so
  // what waits for the saves (a round's post) does not wait for it.
  EXPECT_EQ(Prefs::GetInt("coins"), 0);
  bool posted = false;
  Prefs::WhenSaved([&] { posted = true; });
  EXPECT_TRUE(posted) << "a new store's set-up held what waits for saves";
  EXPECT_FALSE(Prefs::SavesUnderWay());
  Prefs::SetInt("coins", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Flush();
  // Making the store (its journal mode, its table) is the file worker's too: a first start's first frame waits
  // for no sync.
  const int opening = disk.mainThreadSyncs();
  EXPECT_EQ(opening, 0) << "making the store synced on the main thread";
  const int before = disk.otherThreadSyncs();
  Prefs::SetInt("coins", 2);
  Prefs::SetString("round", "seven");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  std::optional<std::map<std::string, std::string>> seen;
  Prefs::WhenSaved([&] { seen = Testing::StoredOnDiskNow(); });
  EXPECT_FALSE(seen) << "Save returned only once its commit had landed";
  ASSERT_TRUE(engine.StepUntilReal([&] { return seen.has_value(); }, 30));
  EXPECT_EQ((*seen)["coins"], "2");
  EXPECT_EQ((*seen)["round"], "seven");
  EXPECT_EQ(disk.mainThreadSyncs(), opening) << "the main thread waited for the disk";
  EXPECT_GT(disk.otherThreadSyncs(), before) << "the commit was never synced";
  // With nothing under way, what waits runs at once.
  bool ran = false;
  Prefs::WhenSaved([&] { ran = true; });
  EXPECT_TRUE(ran);
  Restart();   // the store closes before the slow disk goes
}

// What waits for a save waits for its commit, not for the file worker's other work queued after it: a round's post
// once waited behind the pictures being decoded on the same worker.
TEST_F(PrefsTest, WhatWaitsForASaveDoesNotWaitForWorkQueuedAfterIt) {
  Testing::SlowDisk disk(std::chrono::milliseconds(100));  // the commit is still under way when the wait begins
  Prefs::SetInt("coins", 3);
  ASSERT_TRUE(Prefs::Save());
  std::promise<void> gate;
  BackgroundQueue::Run([held = gate.get_future().share()] { held.wait_for(std::chrono::seconds(30)); });
  bool ran = false;
  Prefs::WhenSaved([&] { ran = true; });
  EXPECT_TRUE(engine.StepUntilReal([&] { return ran; }, 10)) << "the save had landed, the worker was still busy";
  gate.set_value();
  Restart();  // the store closes before the slow disk goes
}

// A kill a moment after a save has landed keeps it, though no checkpoint has copied it into the database file.
TEST_F(PrefsTest, AProcessKilledRightAfterASaveLandedKeepsIt) {
  const int status = InChild([] {
    Prefs::SetInt("coins", 100);
    if (!Prefs::Save()) return 3;
    Prefs::Flush();
    Prefs::SetInt("coins", 250);
    Prefs::Save();
    Prefs::WhenSaved([] { ::raise(SIGKILL); });
    Prefs::Flush();
    Dispatcher::RunPending();
    return 4;   // not reached: the kill comes first
  });
  EXPECT_EQ(status, -1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 250);
}

TEST_F(PrefsTest, ADamagedStoreIsMovedAsideAndANewOneStarts) {
  ASSERT_TRUE(Files::WriteAtomic(Prefs::StoreFile(), std::string(4096, 'x')));
  EXPECT_FALSE(Prefs::HasKey("anything"));
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "damaged"));
  auto corrupt = Prefs::StoreFile();
  corrupt += ".corrupt";
  EXPECT_TRUE(Files::Exists(corrupt));

  Prefs::SetInt("fresh", 1);
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, EveryDamagedStoreIsKeptUnderItsOwnName) {
  for (const char* fill : {"first", "second", "third"}) {
    ASSERT_TRUE(Files::WriteAtomic(Prefs::StoreFile(), std::string(4096, fill[0])));
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Restart();
  }
  for (const auto& [suffix, first] : {std::pair{".corrupt", 'f'}, {".corrupt-2", 's'}, {".corrupt-3", 't'}}) {
    const auto kept = Files::ReadText(Beside(Prefs::StoreFile(), suffix));
    ASSERT_TRUE(kept) << suffix;
    EXPECT_EQ(kept->front(), first) << suffix;
  }
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "moved aside to prefs.sqlite.corrupt-3"));
}

TEST_F(PrefsTest, ADamagedStoreThatCannotBeMovedIsReportedSoAndNotAsMoved) {
  ASSERT_TRUE(Files::WriteAtomic(Prefs::StoreFile(), std::string(4096, 'x')));
  const int status = InChild([&] {
    // The folder is the parent's and read-only to the child: as root the child gives up its rights first.
    ::chmod(folder.path().c_str(), 0555);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    Prefs::SetInt("k", 1);
    if (engine.log().Contains("moved aside to")) return 1;
    if (!engine.log().Contains(LogLevel::Error, "could not be moved aside")) return 2;
    return Prefs::Save() ? 4 : 0;
  });
  ::chmod(folder.path().c_str(), 0700);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Files::Exists(Prefs::StoreFile()));
}

TEST_F(PrefsTest, AStoreFoundDamagedBySaveIsReplacedAndEverySettingPersistsAgain) {
  for (int i = 0; i < 200; ++i) Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(Prefs::Save());
  Restart();
  // Garbage over the root page of the key index: the rows still read, but no write can use the index.
  const int indexPage = RootPageOf(Prefs::StoreFile(), "sqlite_autoindex_prefs_1");
  ASSERT_GT(indexPage, 1);
  {
    std::fstream file(Prefs::StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(indexPage - 1) * 4096);
    const std::string garbage(4096, '\xee');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  {
    // The replacement store is made on the file worker, as the first one is.
    Testing::SlowDisk disk(std::chrono::milliseconds(1));
    EXPECT_EQ(Prefs::GetString("key7"), std::string(40, 'v'));
    Prefs::SetInt("after", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Flush();
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "save failed"));
    EXPECT_TRUE(Files::Exists(Beside(Prefs::StoreFile(), ".corrupt")));
    Prefs::SetInt("later", 2);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Flush();
    EXPECT_EQ(disk.mainThreadSyncs(), 0) << "replacing the damaged store synced on the main thread";
    Restart();   // the store closes before the slow disk goes
  }
  EXPECT_EQ(Prefs::GetInt("after"), 1);
  EXPECT_EQ(Prefs::GetInt("later"), 2);
  EXPECT_EQ(Prefs::GetString("key199"), std::string(40, 'v'));
}

// A store that opens as a database but is not of this store's form failed every read (a missing column) or was
// filled afresh beside the old rows without a word (a renamed table); both are now damaged stores: said, moved
// aside, and replaced by a new store whose saves last, in this run and the next.
TEST_F(PrefsTest, AStoreOfAnotherFormIsMovedAsideAndSavesLastAgain) {
  struct Case {
    const char* name;
    const char* build;
    const char* said;
  };
  for (const Case& c : {Case{"no kind column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
                                               "INSERT INTO prefs VALUES ('coins', 5)",
                             "its prefs table has no kind column"},
                        Case{"renamed table", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value);"
                                              "INSERT INTO prefs VALUES ('coins', 0, 5);"
                                              "ALTER TABLE prefs RENAME TO prefs_old",
                             "it holds no prefs table (its tables: \"prefs_old\")"}}) {
    SCOPED_TRACE(c.name);
    ScopedDataFolder own;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Prefs::StoreFile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, c.build, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(db);
    engine.log().Clear();

    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, c.said));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "moved aside to prefs.sqlite.corrupt"));
    EXPECT_FALSE(engine.log().Contains("memory only"));
    EXPECT_TRUE(Files::Exists(Beside(Prefs::StoreFile(), ".corrupt")));
    Prefs::SetInt("fresh", 1);
    EXPECT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    Prefs::SetInt("later", 2);
    EXPECT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("later"), 2);
    EXPECT_FALSE(Files::Exists(Beside(Prefs::StoreFile(), ".corrupt-2"))) << "the new store is a store of ours";
  }
}

// Values that another program (or damage) left in the file and that do not fit their kind read as absent, so
// their readers get the default, never a wrapped number: 2^32 + 25 credits must not come back as 25.
TEST_F(PrefsTest, AStoredNumberThatDoesNotFitItsKindReadsAsAbsent) {
  for (const char* key : {"wide", "narrow", "words", "huge", "fine"}) Prefs::SetInt(key, 1);
  Prefs::SetFloat("far", 1.0f);
  ASSERT_TRUE(Prefs::Save());
  Restart();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(Prefs::StoreFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  for (const char* change : {"UPDATE prefs SET value = 4294967321 WHERE key = 'wide'",
                             "UPDATE prefs SET value = -2147483649 WHERE key = 'narrow'",
                             "UPDATE prefs SET value = 'many' WHERE key = 'words'",
                             "UPDATE prefs SET value = 2147483647 WHERE key = 'huge'",
                             "UPDATE prefs SET value = 1e300 WHERE key = 'far'"})
    EXPECT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK) << change;
  sqlite3_close_v2(db);
  Restart();
  EXPECT_EQ(Prefs::GetInt("wide", 7), 7);
  EXPECT_EQ(Prefs::GetInt("narrow", 7), 7);
  EXPECT_EQ(Prefs::GetInt("words", 7), 7);
  EXPECT_EQ(Prefs::GetInt("huge", 7), 2147483647) << "the int limit itself fits";
  EXPECT_EQ(Prefs::GetFloat("far", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetInt("fine"), 1);
  // Each dropped value is said once, by its key, so a reader's default is not a silent replacement.
  for (const char* key : {"\"wide\"", "\"narrow\"", "\"far\""})
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, std::string("under ") + key + " does not fit its kind")) << key;
  EXPECT_FALSE(engine.log().Contains("\"fine\""));
}

TEST_F(PrefsTest, TheDataFolderAndTheStoreAreTheOwnersOnly) {
  ::umask(022);
  const auto data = folder.path() / "made" / "data";
  Paths::SetDataFolder(data);
  Prefs::SetString("name", "Zoë");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Flush();   // the journals are the file worker's
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(data.parent_path()), 0700u);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const auto file = Beside(Prefs::StoreFile(), suffix);
    ASSERT_TRUE(Files::Exists(file)) << suffix;
    EXPECT_EQ(ModeOf(file), 0600u) << suffix;
  }
  // A store an earlier version left readable by everyone is narrowed when it opens.
  Restart();
  ::chmod(Prefs::StoreFile().c_str(), 0644);
  EXPECT_EQ(Prefs::GetString("name"), "Zoë");
  EXPECT_EQ(ModeOf(Prefs::StoreFile()), 0600u);
}

TEST_F(PrefsTest, ASaveOnAFullDiskLogsItsOneFailure) {
  Prefs::SetInt("small", 1);
  ASSERT_TRUE(Prefs::Save());
  const int status = InChild([&] {
    // The file size limit stands for the full disk: writes past it fail as they would there.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    Prefs::SetString("big", std::string(1 << 20, 'b'));
    if (!Prefs::Save()) return 4;   // handed over: the disk answers the file worker
    Prefs::Flush();
    if (engine.log().Count(LogLevel::Error) != 1) return 1;
    if (engine.log().Contains("rollback")) return 2;
    // The failed save's change waits for the next one.
    if (!Prefs::HasUnsavedChanges()) return 5;
    return 0;
  });
  EXPECT_EQ(status, 0);
  Restart();
  EXPECT_EQ(Prefs::GetInt("small"), 1);
  EXPECT_FALSE(Prefs::HasKey("big"));
}

TEST_F(PrefsTest, AnUnwritableDataFolderKeepsSettingsInMemory) {
  const auto blocker = folder.path() / "file";
  ASSERT_TRUE(Files::WriteAtomic(blocker, std::string("not a folder")));
  Paths::SetDataFolder(blocker / "data");
  Prefs::SetInt("k", 1);
  EXPECT_EQ(Prefs::GetInt("k"), 1);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "memory only"));
}

TEST_F(PrefsTest, ChangingTheDataFolderOpensThatFoldersStore) {
  Prefs::SetInt("where", 1);
  ASSERT_TRUE(Prefs::Save());
  {
    ScopedDataFolder other;
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    ASSERT_TRUE(Prefs::Save());
  }
  EXPECT_EQ(Prefs::GetInt("where"), 1);
}

}  // namespace
}  // namespace Engine
