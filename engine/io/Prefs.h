#pragma once
// Stored settings: typed values by key, kept in a SQLite file in the data folder ("prefs.sqlite").
//
// - Reads and writes work on memory at once; Save writes every change since the last save in one transaction,
//   so a crash or a kill never leaves a half-written store: the next run reads the last completed save.
// - A value keeps its type: GetInt of a key that holds a float or a string answers the default, as does any Get
//   of a missing key. Setting a key of another type replaces the value and its type.
// - The store opens on first use and reopens when the data folder changes (unsaved changes are then dropped
//   with a warning). A file that is not a readable database is moved aside as "prefs.sqlite.corrupt" (then
//   "prefs.sqlite.corrupt-2", ...: each damaged store is kept) and a new store starts, so the old data stays on
//   the disk for inspection. A database that is not of this store's form (its prefs table lacks a column, or it
//   holds tables but no prefs table) counts as damaged: logged with the reason and moved aside the same way.
// - A stored value that does not fit its kind (an int beyond 32 bits, a float beyond float's range) reads as
//   absent, with one warning naming its key when the store opens. A store that opens but is found damaged by a Save is moved aside the same way and
//   the values in memory go to a new store. A folder that can't be written (or a damaged store that can't be
//   moved) leaves the store in memory only, and Save answers false.
// - The data folder is made owner-only (0700), and so are the store and its journals (0600).
// - The app saves at pause and quit (Application does it); the app's code saves where it must be sure sooner.
// - Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  // Whether some key begins with the prefix (the empty prefix: whether there is any key).
  static bool HasKeyWithPrefix(std::string_view prefix);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // True when the changes are on the disk (or there were none; a store never used is not even opened).
  static bool Save();
  static bool HasUnsavedChanges();

  static std::filesystem::path StoreFile();

  // Test seam: runs after each row that a Save writes inside its transaction, with the count written so far,
  // so a test can end the process in the middle of a save. Cleared by a statics reset.
  static void SetSaveObserver(std::function<void(int rowsWritten)> observer);
};

}  // namespace Engine
