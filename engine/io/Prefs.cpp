#include "engine/io/Prefs.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/WorldEpoch.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Kinds as stored in the file's "kind" column; never renumber.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;

constexpr const char* kStoreName = "prefs.sqlite";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// One save handed to the file worker: the rows it writes (a row without a value is deleted), after clearing the
// table when `cleared`.
struct Batch {
  bool cleared = false;
  std::vector<std::pair<std::string, std::optional<Value>>> rows;
};

// A commit that failed on the file worker, for the main thread to report and to mark unsaved again.
struct Failure {
  int rc = SQLITE_ERROR;
  std::string message;
  Batch batch;
};

// What the file worker's commits tell the main thread. Held by every job too, so a job that ends after the store
// was closed writes into a record nobody reads any more.
struct Commits {
  std::atomic<uint64_t> finished{0};  // jobs done, committed or failed
  std::mutex mutex;
  std::vector<Failure> failures;  // under mutex
  bool reportPosted = false;      // under mutex: a main-thread step to take the failures is on its way
  // Under mutex: what waits for a count of finished jobs (WhenSaved), with the world it was asked in. The commit
  // that reaches the count posts it, so the wait ends with that commit and not behind work queued after it.
  struct Waiter {
    uint64_t until = 0;
    uint64_t epoch = 0;
    std::function<void()> then;
  };
  std::vector<Waiter> waiters;
};

// Posts to the main thread everything that waited for the commits finished so far.
void WakeWaiters(Commits& commits) {
  std::vector<Commits::Waiter> due;
  {
    std::lock_guard lock(commits.mutex);
    const uint64_t finished = commits.finished.load(std::memory_order_acquire);
    for (auto it = commits.waiters.begin(); it != commits.waiters.end();) {
      if (it->until <= finished) {
        due.push_back(std::move(*it));
        it = commits.waiters.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (Commits::Waiter& waiter : due) WorldEpoch::PostToMain(waiter.epoch, std::move(waiter.then));
}

struct Store {
  sqlite3* db = nullptr;  // opened and read on the main thread; written only by the file worker's jobs
  bool opened = false;            // tried to open for the current data folder
  uint64_t folderGeneration = 0;  // the data folder the store belongs to
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> dirty;  // keys set or deleted since the last save
  bool cleared = false;                      // DeleteAll since the last save
  std::function<void(int)> saveObserver;
  std::shared_ptr<Commits> commits = std::make_shared<Commits>();
  uint64_t handed = 0;     // jobs handed to the file worker: the saves, and a new store's set-up before them
  uint64_t lastSave = 0;   // the number of the last save among them (the worker runs them in order)

  bool Pending() const { return handed != commits->finished.load(std::memory_order_acquire); }
  // A save has not landed yet (a set-up alone is no save: nothing waits for it but the store's closing).
  bool SavesPending() const { return lastSave > commits->finished.load(std::memory_order_acquire); }
  // Every job that uses the database done; the failures they left stay to be taken.
  void WaitForCommits() const {
    if (Pending()) BackgroundQueue::Drain();
  }

  void Close() {
    WaitForCommits();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    opened = false;
    values.clear();
    dirty.clear();
    cleared = false;
    commits = std::make_shared<Commits>();
    handed = 0;
    lastSave = 0;
  }
};

Store& S() {
  static Store store;
  return store;
}

const bool registered = Statics::Register([] {
  S().Close();
  S().saveObserver = nullptr;
});

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    Log::Error("Prefs: ", sql, ": ", error ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    return false;
  }
  return true;
}

// A stored number that does not fit its kind (written by other code, or damaged) reads as absent, so its reader
// gets its default instead of a wrapped value: 2^32 + 25 credits must not come back as 25.
std::optional<Value> ReadValue(sqlite3_stmt* row) {
  switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
    case Kind::Int: {
      const sqlite3_int64 stored = sqlite3_column_int64(row, 2);
      if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || !std::in_range<int>(stored)) return std::nullopt;
      return Value(static_cast<int>(stored));
    }
    case Kind::Float: {
      const double stored = sqlite3_column_double(row, 2);
      if (!(std::fabs(stored) <= std::numeric_limits<float>::max())) return std::nullopt;
      return Value(static_cast<float>(stored));
    }
    case Kind::String: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      return Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
    }
  }
  return std::nullopt;
}

// Closes the database after a failed open and answers the failure's result code.
int Abandon(Store& s, int rc) {
  if (s.db && rc == SQLITE_ERROR) rc = sqlite3_errcode(s.db);
  sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.values.clear();
  return rc == SQLITE_OK ? SQLITE_ERROR : rc;
}

// The store and its journals hold what the player did: readable by their owner only. SQLite gives the journal
// files the rights of the database file, so the database is made (or narrowed) to 0600 before SQLite opens it,
// and journals left by an earlier run with wider rights are narrowed too.
void MakeOwnerOnly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path journal = file;
    journal += suffix;
    ::chmod(journal.c_str(), 0600);
  }
}

// Why the file's tables are not a store of ours (the reason in `fault`, empty when they are, or when there are
// none yet: a new store; `hasTable` says whether the prefs table is there). A store whose prefs table lacks a column, or that holds other tables but no prefs table
// (renamed by some tool), would otherwise fail every read and write, or be filled afresh beside the old rows
// without a word: both are treated as damaged. SQLITE_OK, or the code of a query that failed.
int CheckSchema(sqlite3* db, std::string& fault, bool& hasTable) {
  fault.clear();
  hasTable = false;
  sqlite3_stmt* row = nullptr;
  std::vector<std::string> tables;
  int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                              "ESCAPE '!' ORDER BY name", -1, &row, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    tables.emplace_back(name ? name : "");
  }
  sqlite3_finalize(row);
  if (rc != SQLITE_DONE) return rc;
  if (tables.empty()) return SQLITE_OK;
  if (std::find(tables.begin(), tables.end(), "prefs") == tables.end()) {
    // The names come from the file: quoted, and a few of them only.
    constexpr size_t kNamesShown = 4;
    std::string names;
    for (size_t i = 0; i < tables.size() && i < kNamesShown; ++i)
      names += (i ? ", \"" : "\"") + Log::Quote(tables[i], 40) + "\"";
    if (tables.size() > kNamesShown) names += ", ...";
    fault = "it holds no prefs table (its tables: " + names + ")";
    return SQLITE_OK;
  }
  std::set<std::string, std::less<>> columns;
  if (rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &row, nullptr); rc != SQLITE_OK)
    return rc;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    columns.emplace(name ? name : "");
  }
  sqlite3_finalize(row);
  if (rc != SQLITE_DONE) return rc;
  for (const char* wanted : {"key", "kind", "value"}) {
    if (!columns.contains(std::string_view(wanted))) {
      fault = std::string("its prefs table has no ") + wanted + " column";
      break;
    }
  }
  hasTable = fault.empty();
  return SQLITE_OK;
}

// Whether the store's file is in WAL mode already (an earlier version may have left it in another). The query
// only reads.
bool InWalMode(sqlite3* db) {
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &row, nullptr) != SQLITE_OK) return false;
  bool wal = false;
  if (sqlite3_step(row) == SQLITE_ROW) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    wal = mode != nullptr && std::string_view(mode) == "wal";
  }
  sqlite3_finalize(row);
  return wal;
}

// Hands the store's set-up (WAL, the table) to the file worker, ahead of every save. Defined with the saves.
void HandSetUp(Store& s);

// Opens the file and reads every row; SQLITE_OK, or the failure's code with the database closed. The main thread
// only reads here: a new store's journal mode and table are written by the file worker (HandSetUp), whose syncs
// would otherwise hold the first frame.
int OpenAndLoad(Store& s, const fs::path& file) {
  MakeOwnerOnly(file);
  if (int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      rc != SQLITE_OK) {
    Log::Error("Prefs: can't open ", file.string(), ": ", sqlite3_errstr(rc));
    return Abandon(s, rc);
  }
  sqlite3_busy_timeout(s.db, 2000);
  // Full sync: a commit is whole on the disk when its job ends, and a kill mid-save loses only the uncommitted
  // transaction (WAL, set by the set-up; a store still in the rollback journal is as safe, only slower).
  if (!Exec(s.db, "PRAGMA synchronous=FULL")) return Abandon(s, SQLITE_ERROR);
  std::string fault;
  bool hasTable = false;
  if (const int rc = CheckSchema(s.db, fault, hasTable); rc != SQLITE_OK) {
    Log::Error("Prefs: can't read ", file.string(), ": ", sqlite3_errmsg(s.db));
    return Abandon(s, rc);
  }
  if (!fault.empty()) {
    Log::Error("Prefs: ", file.string(), " is not a settings store of this app: ", fault);
    return Abandon(s, SQLITE_CORRUPT);
  }
  if (!hasTable) {   // a new store: nothing to read
    HandSetUp(s);
    return SQLITE_OK;
  }
  sqlite3_stmt* row = nullptr;
  if (int rc = sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs", -1, &row, nullptr); rc != SQLITE_OK) {
    Log::Error("Prefs: can't read ", file.string(), ": ", sqlite3_errmsg(s.db));
    return Abandon(s, rc);
  }
  int rc;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (!key) continue;
    std::string name(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    if (auto value = ReadValue(row)) {
      s.values.emplace(std::move(name), std::move(*value));
    } else {
      // Said once here, where it is dropped: its reader only ever sees its default.
      Log::Warning("Prefs: the stored value under \"", Log::Quote(name), "\" does not fit its kind; it reads as absent");
    }
  }
  sqlite3_finalize(row);
  if (rc != SQLITE_DONE) {
    Log::Error("Prefs: can't read ", file.string(), ": ", sqlite3_errstr(rc));
    return Abandon(s, rc);
  }
  // After the reading: from here on the connection is the worker's.
  if (!InWalMode(s.db)) HandSetUp(s);
  return SQLITE_OK;
}

bool IsDamaged(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

fs::path WithSuffix(fs::path file, std::string_view suffix) {
  file += std::string(suffix);
  return file;
}

// The first of "prefs.sqlite.corrupt", "prefs.sqlite.corrupt-2", ... that neither it nor its journals name: every
// damaged store stays on the disk, the oldest under the plain name.
fs::path FreeCorruptName(const fs::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    const fs::path name = WithSuffix(file, n == 1 ? ".corrupt" : ".corrupt-" + std::to_string(n));
    bool taken = false;
    for (const char* suffix : {"", "-wal", "-shm"})
      taken = taken || fs::symlink_status(WithSuffix(name, suffix), ec).type() != fs::file_type::not_found;
    if (!taken) return name;
  }
}

// Moves the damaged file and its journals aside and logs where to (or, when the database itself could not be
// moved, why not); true when the database file is gone from its place.
bool MoveAside(const fs::path& file) {
  const fs::path to = FreeCorruptName(file);
  bool moved = false;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = WithSuffix(file, suffix);
    std::error_code ec;
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
    if (::rename(from.c_str(), WithSuffix(to, suffix).c_str()) != 0) {
      Log::Error("Prefs: ", from.string(), " is damaged and could not be moved aside: ", std::strerror(errno));
      if (*suffix == '\0') return false;
      continue;
    }
    if (*suffix == '\0') moved = true;
  }
  if (moved) Log::Error("Prefs: ", file.string(), " is damaged; moved aside to ", to.filename().string());
  return moved;
}

// Reports the commits that failed since the last call and marks their changes unsaved again; a damaged store is
// replaced. Main thread.
void TakeFailures(Store& s);

Store& Open() {
  Store& s = S();
  const uint64_t generation = Paths::DataFolderGeneration();
  if (s.opened && s.folderGeneration == generation) return s;
  if (s.opened) {
    s.WaitForCommits();
    TakeFailures(s);
    if (!s.dirty.empty() || s.cleared) Log::Warning("Prefs: the data folder changed; unsaved settings were dropped");
    s.Close();
  }
  s.opened = true;
  s.folderGeneration = generation;
  const fs::path folder = Paths::DataFolder();
  if (!Files::CreateDirectory(folder, Files::Access::OwnerOnly)) {
    Log::Error("Prefs: can't create the data folder ", folder.string(), "; settings stay in memory only");
    return s;
  }
  // The app's own folder, made wider by an earlier version, is narrowed; a folder named by --data is the user's.
  if (folder == Paths::DefaultDataFolder()) ::chmod(folder.c_str(), 0700);
  const fs::path file = folder / kStoreName;
  const int rc = OpenAndLoad(s, file);
  if (rc == SQLITE_OK) return s;
  // Only a damaged file is moved aside: a busy or unwritable one is left as it is.
  if (IsDamaged(rc) && MoveAside(file) && OpenAndLoad(s, file) == SQLITE_OK) return s;
  Log::Error("Prefs: settings stay in memory only");
  return s;
}

void Set(std::string_view key, Value value) {
  Store& s = Open();
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  s.dirty.emplace(key);
}

template <class T>
const T* Find(std::string_view key) {
  Store& s = Open();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool BindValue(sqlite3_stmt* statement, const Value& value) {
  int rc = SQLITE_OK;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
          if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
          rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
          if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, 3, v);
        } else {
          rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
          if (rc == SQLITE_OK)
            rc = sqlite3_bind_text64(statement, 3, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
      },
      value);
  return rc == SQLITE_OK;
}

// One statement run once with its key (and value); false on any failure.
bool WriteRow(sqlite3_stmt* statement, std::string_view key, const Value* value) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    return false;
  if (value && !BindValue(statement, *value)) return false;
  return sqlite3_step(statement) == SQLITE_DONE;
}

// ---- the file worker's side: nothing here logs (the log is the main thread's)

bool WriteChanges(sqlite3* db, const Batch& batch, const std::function<void(int)>& observer) {
  if (batch.cleared && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  bool ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                               nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
  int written = 0;
  for (auto it = batch.rows.begin(); ok && it != batch.rows.end(); ++it) {
    ok = it->second ? WriteRow(upsert, it->first, &*it->second) : WriteRow(remove, it->first, nullptr);
    if (ok && observer) observer(++written);
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(remove);
  return ok;
}

// Runs one save's transaction; SQLITE_OK, or the code of the one failure with its message.
int WriteTransaction(sqlite3* db, const Batch& batch, const std::function<void(int)>& observer, std::string& message) {
  const auto failure = [&](const char* step) {
    const int rc = sqlite3_extended_errcode(db);
    message = std::string(step) + sqlite3_errmsg(db);
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
  };
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failure("BEGIN IMMEDIATE: ");
  // The table once more, in the save's own transaction: a set-up that failed (a full disk) is made good by the
  // next save that lands. Where it stands, this only reads the schema.
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && WriteChanges(db, batch, observer) &&
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
    return SQLITE_OK;
  const int rc = failure("");
  // A full disk or an I/O error has already rolled the transaction back; rolling back again would only add a
  // second, misleading error to the one that happened.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
}

// ---- the main thread's side

// Every change since the last save, taken out of the store's unsaved set.
Batch TakeChanges(Store& s) {
  Batch batch;
  batch.cleared = s.cleared;
  batch.rows.reserve(s.dirty.size());
  for (const std::string& key : s.dirty) {
    const auto found = s.values.find(key);
    batch.rows.emplace_back(key, found == s.values.end() ? std::nullopt : std::optional<Value>(found->second));
  }
  s.dirty.clear();
  s.cleared = false;
  return batch;
}

// Hands a job over the database to the file worker, which runs it after every job handed before it. A job that
// fails answers its code and message; the save it carried (if any) goes back to the main thread with them, to be
// reported and marked unsaved again.
using Job = int (*)(sqlite3* db, const Batch& batch, const std::function<void(int)>& observer, std::string& message);
void HandJob(Store& s, Job job, Batch batch) {
  ++s.handed;
  BackgroundQueue::Run([db = s.db, commits = s.commits, job, observer = s.saveObserver, epoch = WorldEpoch::Current(),
                        batch = std::move(batch)]() mutable {
    std::string message;
    if (const int rc = job(db, batch, observer, message); rc != SQLITE_OK) {
      bool post = false;
      {
        std::lock_guard lock(commits->mutex);
        commits->failures.push_back({rc, std::move(message), std::move(batch)});
        post = !std::exchange(commits->reportPosted, true);
      }
      if (post) WorldEpoch::PostToMain(epoch, [] { TakeFailures(S()); });
    }
    commits->finished.fetch_add(1, std::memory_order_release);
    WakeWaiters(*commits);
  });
}

// Hands a save to the file worker, which commits it after every save handed before it.
void Hand(Store& s, Batch batch) {
  HandJob(s, &WriteTransaction, std::move(batch));
  s.lastSave = s.handed;
}

// WAL and the table, as a job of its own ahead of the saves.
int SetUp(sqlite3* db, const Batch&, const std::function<void(int)>&, std::string& message) {
  for (const char* sql : {"PRAGMA journal_mode=WAL", kSchema}) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      const int rc = sqlite3_extended_errcode(db);
      message = std::string("setting up the store: ") + sqlite3_errmsg(db);
      return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
  }
  return SQLITE_OK;
}

void HandSetUp(Store& s) { HandJob(s, &SetUp, {}); }

void MarkEverythingUnsaved(Store& s) {
  s.dirty.clear();
  for (const auto& entry : s.values) s.dirty.insert(entry.first);
  s.cleared = true;
}

std::vector<Failure> TakeFailureList(Store& s) {
  std::vector<Failure> failures;
  std::lock_guard lock(s.commits->mutex);
  failures.swap(s.commits->failures);
  s.commits->reportPosted = false;
  return failures;
}

// A store that opened but turned out damaged when written: moved aside like a store that can't be opened, and
// everything in memory handed to a new one, so that the settings persist again.
void ReplaceDamagedStore(Store& s) {
  // The saves queued behind the one that failed write to the same damaged file: let them end first.
  s.WaitForCommits();
  for (const Failure& later : TakeFailureList(s)) Log::Error("Prefs: save failed: ", later.message);
  const fs::path file = Paths::DataFolder() / kStoreName;
  std::map<std::string, Value, std::less<>> values = std::move(s.values);
  sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.values.clear();
  const bool reopened = MoveAside(file) && OpenAndLoad(s, file) == SQLITE_OK;
  s.values = std::move(values);
  MarkEverythingUnsaved(s);
  if (!reopened) {
    Log::Error("Prefs: settings stay in memory only");
    return;
  }
  Hand(s, TakeChanges(s));
}

void TakeFailures(Store& s) {
  const std::vector<Failure> failures = TakeFailureList(s);
  bool damaged = false;
  for (const Failure& failure : failures) {
    Log::Error("Prefs: save failed: ", failure.message);
    damaged = damaged || IsDamaged(failure.rc);
    // Unsaved again, so the next save tries once more (the values in memory are the newest). A failed clear
    // takes every key with it: a later save that did land may have written keys the clear must not leave alone.
    if (failure.batch.cleared) MarkEverythingUnsaved(s);
    for (const auto& row : failure.batch.rows) s.dirty.insert(row.first);
  }
  if (damaged && s.db) ReplaceDamagedStore(s);
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
  Store& s = Open();
  return s.values.find(key) != s.values.end();
}

bool Prefs::HasKeyWithPrefix(std::string_view prefix) {
  Store& s = Open();
  const auto it = s.values.lower_bound(prefix);
  return it != s.values.end() && std::string_view(it->first).starts_with(prefix);
}

void Prefs::DeleteKey(std::string_view key) {
  Store& s = Open();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty.emplace(key);
}

void Prefs::DeleteAll() {
  Store& s = Open();
  s.values.clear();
  s.dirty.clear();
  s.cleared = true;
}

bool Prefs::Save() {
  // A store never touched has nothing to save; opening it here would make files nobody asked for.
  if (!S().opened) return true;
  Store& s = Open();
  TakeFailures(s);
  if (s.dirty.empty() && !s.cleared) return true;
  if (!s.db) return false;
  Hand(s, TakeChanges(s));
  return true;
}

void Prefs::Flush() {
  Store& s = S();
  // A damaged store's replacement hands one more save; a second damaged store in a row goes to memory only.
  const auto failuresLeft = [&s] {
    std::lock_guard lock(s.commits->mutex);
    return !s.commits->failures.empty();
  };
  for (int round = 0; round < 3 && (s.Pending() || failuresLeft()); ++round) {
    s.WaitForCommits();
    TakeFailures(s);
  }
}

bool Prefs::SavesUnderWay() { return S().SavesPending(); }

void Prefs::WhenSaved(std::function<void()> then) {
  Store& s = S();
  bool landed = !s.SavesPending();
  if (!landed) {
    // Woken by the commit that lands the last save handed so far (which may have landed since the test above).
    std::lock_guard lock(s.commits->mutex);
    landed = s.commits->finished.load(std::memory_order_acquire) >= s.lastSave;
    if (!landed) s.commits->waiters.push_back({s.lastSave, WorldEpoch::Current(), std::move(then)});
  }
  if (landed) then();
}

bool Prefs::HasUnsavedChanges() {
  if (!S().opened) return false;
  Store& s = Open();
  TakeFailures(s);
  return !s.dirty.empty() || s.cleared;
}

fs::path Prefs::StoreFile() { return Paths::DataFolder() / kStoreName; }

void Prefs::SetSaveObserver(std::function<void(int)> observer) { S().saveObserver = std::move(observer); }

}  // namespace Engine
