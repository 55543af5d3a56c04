#pragma once
// The file operations the app uses on its data folder (Paths::DataFolder), as values instead of exceptions:
// every call answers false / nullopt / an empty list on failure and never throws.
//
// - WriteAtomic writes a temporary file beside the target, flushes it to the disk and renames it over the target,
//   so a reader sees the old bytes or the new ones, never a file cut short.
// - ReadAsync / WriteAsync run on the background queue in submission order and call back on the main thread at
//   the start of a later frame (not at all if the world was reset meanwhile).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

namespace Engine {

class Files {
 public:
  // Who may read a file or folder that a call makes: everyone (0644 files, 0755 folders), or its owner only (0600
  // files, 0700 folders, for the data folder and files that hold secrets; never wider, not even for a moment).
  enum class Access { Shared, OwnerOnly };

  static bool Exists(const std::filesystem::path& file);
  static bool DirectoryExists(const std::filesystem::path& folder);
  // Creates the folder and any missing parents (with the rights of `access`; folders that exist keep theirs);
  // true when it exists afterwards.
  static bool CreateDirectory(const std::filesystem::path& folder, Access access = Access::Shared);
  // True when the file was there and is gone; false for a missing file or a folder.
  static bool Delete(const std::filesystem::path& file);
  // Deletes an empty folder only, as the platform's plain folder delete does.
  static bool DeleteEmptyDirectory(const std::filesystem::path& folder);
  // Deletes a folder with everything in it.
  static bool DeleteDirectoryTree(const std::filesystem::path& folder);
  // The entries of a folder (files and folders), sorted by name; empty when it can't be read.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
  static std::optional<uint64_t> Size(const std::filesystem::path& file);

  static std::optional<Bytes> ReadAll(const std::filesystem::path& file);
  static std::optional<std::string> ReadText(const std::filesystem::path& file);
  // Creates the parent folder when missing, with the same access as the file.
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                          Access access = Access::Shared);
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view text, Access access = Access::Shared);

  // Writes the file only if nothing of that name exists yet, whole or not at all (a temporary beside it, flushed,
  // then linked to the name, which fails when the name is taken). Of many processes writing at once exactly one
  // writes; the others get Exists and read what it wrote.
  enum class NewFile { Written, Exists, Failed };
  static NewFile WriteNew(const std::filesystem::path& file, std::string_view text, Access access = Access::Shared);

  static void ReadAsync(const std::filesystem::path& file, std::function<void(std::optional<Bytes>)> done);
  // Writes owner-only: what the app keeps in its data folder is the player's own.
  static void WriteAsync(const std::filesystem::path& file, Bytes bytes, std::function<void(bool)> done = {});
};

}  // namespace Engine
