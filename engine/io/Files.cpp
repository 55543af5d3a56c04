/*
 * Wraps POSIX calls and std::filesystem so that failures come back as values. Both kinds of
 * whole-file write share WriteTemporary, which makes the parent folder and leaves a flushed
 * temporary beside the target; WriteAtomic then renames it over the target, while WriteNew links
 * it to a name that must still be free. Each then syncs the folder. The async calls run ReadAll or
 * WriteAtomic on the background queue and post the result to the main thread under the epoch in
 * which they were called.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/BackgroundQueue.h"
#include "engine/io/WorldEpoch.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Writes all of bytes to fd, riding over short writes and signals.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal came before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take less than asked: if 3000 of 8192 bytes went out, the next round starts at
    // byte 3000 with 5192 left.
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder entry is on the disk too.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure here is not reported: by now the target has its new contents, and only their
  // durability across a power loss is in question.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path TemporaryBeside(const fs::path& file) {
  // Unique per process and call; the file worker and the main thread may both write atomically.
  static std::atomic<uint64_t> counter{0};
  // The temporary shares the target's folder because rename and link work only within one file
  // system. For "data/save.json" in process 42 the first name is "data/.save.json.tmp42-1".
  return file.parent_path() /
         ("." + file.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

}  // namespace

bool Files::Exists(const fs::path& file) {
  std::error_code ec;
  // False for a folder, and also when the path can't be examined; the error_code form keeps it
  // from throwing.
  return fs::is_regular_file(file, ec);
}

bool Files::DirectoryExists(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

bool Files::CreateDirectory(const fs::path& folder, Access access) {
  if (DirectoryExists(folder)) return true;
  const mode_t mode = access == Access::OwnerOnly ? 0700 : 0755;
  // Parent first, one level at a time, so that every folder made gets the mode (create_directories can't).
  fs::path made;
  for (const fs::path& part : folder.lexically_normal()) {
    made /= part;
    if (DirectoryExists(made)) continue;
    // EEXIST is let through because another process may have made the folder since the check
    // above. If the name belongs to something else, the final DirectoryExists gives false.
    if (::mkdir(made.c_str(), mode) != 0 && errno != EEXIST) return false;
    // mkdir's mode is narrowed by the umask only; an owner-only folder must not be wider either way.
    if (access == Access::OwnerOnly) ::chmod(made.c_str(), mode);
  }
  return DirectoryExists(folder);
}

bool Files::Delete(const fs::path& file) {
  if (!Exists(file)) return false;
  std::error_code ec;
  return fs::remove(file, ec) && !ec;
}

bool Files::DeleteEmptyDirectory(const fs::path& folder) {
  if (!DirectoryExists(folder)) return false;
  return ::rmdir(folder.c_str()) == 0;
}

bool Files::DeleteDirectoryTree(const fs::path& folder) {
  if (!DirectoryExists(folder)) return false;
  std::error_code ec;
  fs::remove_all(folder, ec);
  // Asks again after the removal, so true means the folder really is gone.
  return !ec && !DirectoryExists(folder);
}

std::vector<fs::path> Files::List(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
  // The iterator gives entries in no particular order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<uint64_t> Files::Size(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return std::nullopt;
  return static_cast<uint64_t>(size);
}

std::optional<Bytes> Files::ReadAll(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Opening a folder for reading succeeds, so the type has to be checked. Asking the descriptor,
  // not the path, means the check and the reads concern the same file even if the name is replaced
  // meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes bytes;
  // The size is only a hint for the allocation; the loop reads until read returns 0, so a file
  // that grew or shrank since is still read to its end.
  bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> Files::ReadText(const fs::path& file) {
  auto bytes = ReadAll(file);
  if (!bytes) return std::nullopt;
  return TextOf(*bytes);
}

namespace {
// The bytes in a new temporary file beside `file`, flushed to the disk; its path, or empty on failure.
fs::path WriteTemporary(const fs::path& file, std::span<const uint8_t> bytes, Files::Access access) {
  // A bare name such as "save.json" has no parent path, so the current folder stands in for it.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!Files::CreateDirectory(folder, access)) return {};
  const fs::path temporary = TemporaryBeside(file);
  const mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0644;
  // O_EXCL refuses a name that is already there, so a leftover file or link is never written
  // through.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return {};
  // The creation mode is narrowed by the umask only; an owner-only file must not be wider than 0600 either way.
  const bool narrowed = access != Files::Access::OwnerOnly || ::fchmod(fd, 0600) == 0;
  // The order matters: rights are narrowed before any content goes in, and the data is flushed
  // before the caller gives it the final name. Otherwise a crash could leave the target name on an
  // incomplete file.
  const bool written = narrowed && WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // close can report a late write error, so its result counts too.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return {};
  }
  return temporary;
}

fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }
}  // namespace

bool Files::WriteAtomic(const fs::path& file, std::span<const uint8_t> bytes, Access access) {
  const fs::path temporary = WriteTemporary(file, bytes, access);
  if (temporary.empty()) return false;
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(file));
  return true;
}

Files::NewFile Files::WriteNew(const fs::path& file, std::string_view text, Access access) {
  const fs::path temporary = WriteTemporary(file, BytesOf(text), access);
  if (temporary.empty()) return NewFile::Failed;
  const int linked = ::link(temporary.c_str(), file.c_str());
  // Kept before the unlink, which may overwrite errno. The temporary name goes in either case;
  // after a successful link the data lives on under the target name.
  const int error = errno;
  ::unlink(temporary.c_str());
  if (linked != 0) return error == EEXIST ? NewFile::Exists : NewFile::Failed;
  SyncFolder(FolderOf(file));
  return NewFile::Written;
}

bool Files::WriteAtomic(const fs::path& file, std::string_view text, Access access) {
  return WriteAtomic(file, BytesOf(text), access);
}

void Files::ReadAsync(const fs::path& file, std::function<void(std::optional<Bytes>)> done) {
  // Taken at the call, not when the job runs, so a world reset while the job still waits in the
  // queue also cancels the callback.
  const uint64_t epoch = WorldEpoch::Current();
  BackgroundQueue::Run([file, epoch, done = std::move(done)]() mutable {
    auto bytes = ReadAll(file);
    WorldEpoch::PostToMain(epoch, [done = std::move(done), bytes = std::move(bytes)]() mutable {
      if (done) done(std::move(bytes));
    });
  });
}

void Files::WriteAsync(const fs::path& file, Bytes bytes, std::function<void(bool)> done) {
  const uint64_t epoch = WorldEpoch::Current();
  BackgroundQueue::Run([file, epoch, bytes = std::move(bytes), done = std::move(done)]() mutable {
    // The write itself does not depend on the epoch: after a reset the file is still written, and
    // only the callback is dropped.
    const bool ok = WriteAtomic(file, bytes, Access::OwnerOnly);
    WorldEpoch::PostToMain(epoch, [done = std::move(done), ok] {
      if (done) done(ok);
    });
  });
}

}  // namespace Engine
