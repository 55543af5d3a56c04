/*
 * Reads the prefs table from the store's file over a second connection, either after a flush or
 * just as the file stands.
 */
#include "engine/testing/StoreKill.h"

#include <sqlite3.h>

namespace Engine::Testing {

std::map<std::string, std::string> StoredOnDisk() {
  Prefs::Flush();
  return StoredOnDiskNow();
}

std::map<std::string, std::string> StoredOnDiskNow() {
  std::map<std::string, std::string> rows;
  const std::string file = Prefs::StoreFile().string();
  sqlite3* db = nullptr;
  // Read-only, beside the app's own connection: nothing is written, nothing of the running store changes.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when the open fails, and it must be closed too.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &row, nullptr) == SQLITE_OK) {
    while (sqlite3_step(row) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      // Copied at once, since the next step invalidates both pointers; a null value becomes an
      // empty string.
      if (key != nullptr) rows[key] = value != nullptr ? value : "";
    }
  }
  sqlite3_finalize(row);
  sqlite3_close(db);
  return rows;
}

}  // namespace Engine::Testing
