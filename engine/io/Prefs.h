#pragma once
// Stored settings: typed values by key, kept in a SQLite file in the data folder ("prefs.sqlite").
//
// - Reads and writes work on memory at once; Save hands every change since the last save to the file worker
//   (BackgroundQueue), which commits each save in one transaction, in the order they were made, so a crash or a kill
//   never leaves a half-written store: the next run reads the last completed save. A commit is whole on the disk
//   (synced) when it ends, and the caller never waits for it: a round's end must not hold a frame for the disk.
//   What must not happen before a save has landed (a round's post, which the server counts at once) waits for it
//   with WhenSaved; Flush waits for them all (at exit, and in tests).
// - A value keeps its type: GetInt of a key that holds a float or a string answers the default, as does any Get
//   of a missing key. Setting a key of another type replaces the value and its type.
// - The store opens on first use and reopens when the data folder changes (unsaved changes are then dropped
//   with a warning). A file that is not a readable database is moved aside as "prefs.sqlite.corrupt" (then
//   "prefs.sqlite.corrupt-2", ...: each damaged store is kept) and a new store starts, so the old data stays on
//   the disk for inspection. A database that is not of this store's form (its prefs table lacks a column, or it
//   holds tables but no prefs table) counts as damaged: logged with the reason and moved aside the same way.
// - A stored value that does not fit its kind (an int beyond 32 bits, a float beyond float's range) reads as
//   absent, with one warning naming its key when the store opens. A store that opens but is found damaged by a
//   save's commit is moved aside the same way and the values in memory go to a new store. A commit that fails
//   otherwise (a full disk) is logged once and leaves its changes unsaved, for the next Save to try again. A
//   folder that can't be written (or a damaged store that can't be moved) leaves the store in memory only, and
//   Save answers false.
// - The data folder is made owner-only (0700), and so are the store and its journals (0600).
// - The app saves at pause and quit and waits for those saves there (Application does it; main flushes the
//   tear-down's before it exits); the app's code saves where it must be sure sooner.
// - Main thread only (the commits are the file worker's own). The main thread only reads the file: a new store's
//   journal mode and table (and a damaged store's replacement) are written by the file worker too, ahead of the
//   saves, so the first frame in a new data folder waits for no sync. A store closes (a reset, a new data folder)
//   only once the saves handed to it have landed.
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
  // Hands the changes to the file worker and returns at once; true unless the store is in memory only (true too
  // when there were none; a store never used is not even opened).
  static bool Save();
  // Blocks until every save handed so far has landed (or failed, and been reported and marked unsaved again).
  static void Flush();
  // Whether a save handed to the file worker has not landed yet.
  static bool SavesUnderWay();
  // Runs `then` on the main thread once every save handed so far has landed: at once when none is under way, else
  // in a later frame's dispatcher step (dropped if the world is reset meanwhile). It waits for those commits only,
  // not for other work queued on the file worker after them (pictures being decoded).
  static void WhenSaved(std::function<void()> then);
  // Whether there are changes no Save has taken yet.
  static bool HasUnsavedChanges();

  static std::filesystem::path StoreFile();

  // Test seam: runs after each row that a save writes inside its transaction, with the count written so far,
  // so a test can end the process in the middle of a save. It runs on the file worker, for the saves handed after
  // it was set. Cleared by a statics reset.
  static void SetSaveObserver(std::function<void(int rowsWritten)> observer);
};

}  // namespace Engine
