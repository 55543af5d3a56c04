/*
 * Exercises file operations on a scratch data folder, then the rules that turn names into paths.
 * The FilesTest fixture supplies the folder and an engine, whose frames deliver the results of
 * asynchronous calls. The PathsTest cases need neither, as they just compare computed paths.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  Testing::Harness engine;
  ScopedDataFolder folder;
  fs::path Data(const char* name) { return folder.path() / name; }
};

TEST_F(FilesTest, FoldersAndFilesAreMadeListedAndDeleted) {
  const fs::path cache = Data("WebImageCache");
  EXPECT_FALSE(Files::DirectoryExists(cache));
  // The cache folder does not exist yet, so this call has to create the missing parent as well.
  ASSERT_TRUE(Files::CreateDirectory(cache / "deeper"));
  ASSERT_TRUE(Files::WriteAtomic(cache / "b", std::string("bee")));
  ASSERT_TRUE(Files::WriteAtomic(cache / "a", std::string("ay")));
  // The listing is sorted, though b was written first, and names the subfolder without going into
  // it.
  EXPECT_EQ(Files::List(cache), (std::vector<fs::path>{cache / "a", cache / "b", cache / "deeper"}));
  EXPECT_EQ(Files::Size(cache / "b"), 3u);

  EXPECT_FALSE(Files::DeleteEmptyDirectory(cache));  // not empty: the plain delete refuses
  EXPECT_TRUE(Files::Delete(cache / "a"));
  EXPECT_FALSE(Files::Delete(cache / "a"));
  EXPECT_FALSE(Files::Delete(cache / "deeper"));  // a folder is not a file
  EXPECT_TRUE(Files::DeleteDirectoryTree(cache));
  EXPECT_FALSE(Files::DirectoryExists(cache));
  // A missing folder lists as empty and a missing file reads as nullopt; neither throws.
  EXPECT_TRUE(Files::List(cache).empty());
  EXPECT_EQ(Files::ReadAll(cache / "b"), std::nullopt);
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  const fs::path file = Data("nested/profile.json");
  ASSERT_TRUE(Files::WriteAtomic(file, std::string(10000, 'a')));
  // Much shorter than the first text, so writing over the old file in place would leave a tail of
  // it behind.
  ASSERT_TRUE(Files::WriteAtomic(file, std::string("short")));
  EXPECT_EQ(Files::ReadText(file), "short");
  EXPECT_EQ(Files::List(file.parent_path()), std::vector<fs::path>{file});
  // The parent here is a regular file, so no folder can be made and the write reports failure.
  EXPECT_FALSE(Files::WriteAtomic(Data("nested/profile.json/inside"), std::string("x")));
}

TEST_F(FilesTest, AnOwnerOnlyWriteNeverHasWiderRightsWhateverTheUmask) {
  const fs::path file = Data("secret.json");
  // The umask belongs to the whole process. It is put back right after the write and before the
  // assertion, so a failure cannot leave it at 0 for later tests.
  const mode_t previous = ::umask(0);  // the widest umask: only the write's own mode can keep others out
  const bool written = Files::WriteAtomic(file, std::string("{}"), Files::Access::OwnerOnly);
  ::umask(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AsyncReadsAndWritesCompleteOnTheMainThreadInOrder) {
  const auto mainThread = std::this_thread::get_id();
  const fs::path file = Data("async.bin");
  std::vector<std::string> order;
  std::optional<Bytes> read;
  bool missingDone = false;
  Files::WriteAsync(file, Bytes{1, 2, 3}, [&](bool ok) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    order.push_back(ok ? "written" : "write failed");
  });
  // Requested without waiting for the write. Reading back 1, 2, 3 shows that the requests are
  // carried out in the order they were made.
  Files::ReadAsync(file, [&](std::optional<Bytes> bytes) {
    order.push_back("read");
    read = std::move(bytes);
  });
  // Requested last, so its completion implies the other two are done. The callbacks refer to
  // locals of this test, which must not return before then.
  Files::ReadAsync(Data("missing"), [&](std::optional<Bytes> bytes) { missingDone = !bytes.has_value(); });
  EXPECT_TRUE(order.empty());  // never inside the call
  ASSERT_TRUE(engine.StepUntilReal([&] { return missingDone; }));
  EXPECT_EQ(order, (std::vector<std::string>{"written", "read"}));
  EXPECT_EQ(read, (Bytes{1, 2, 3}));
}

TEST(PathsTest, InsideRefusesNamesThatLeaveTheFolder) {
  const fs::path base = "/data";
  EXPECT_EQ(Paths::Inside(base, "WebImageCache/abc"), fs::path("/data/WebImageCache/abc"));
  EXPECT_EQ(Paths::Inside(base, "a/./b"), fs::path("/data/a/b"));
  // Stepping up is allowed as long as the result stays inside; "a/../../x" below climbs one level
  // too far. Names that amount to the folder itself, such as "." and the empty one, are refused
  // too.
  EXPECT_EQ(Paths::Inside(base, "a/../b"), fs::path("/data/b"));
  for (const char* bad : {"", "..", "../x", "a/../../x", "/etc/passwd", "."})
    EXPECT_EQ(Paths::Inside(base, bad), std::nullopt) << bad;
  // The explicit length of 3 keeps the zero byte in the view; built from the bare literal, it
  // would end after "a".
  EXPECT_EQ(Paths::Inside(base, std::string_view("a\0b", 3)), std::nullopt);
}

TEST(PathsTest, TheDefaultDataFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may invalidate the pointer that getenv returned. The checks
  // below are EXPECT and not ASSERT, so the variable is restored even when one fails.
  const std::string restore = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(Paths::DefaultDataFolder(), fs::path("/xdg/data/quendral"));
  // A relative value is ignored, and the path falls back to a folder under "share".
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(Paths::DefaultDataFolder().filename(), "quendral");
  EXPECT_EQ(Paths::DefaultDataFolder().parent_path().filename(), "share");
  if (saved)
    setenv("XDG_DATA_HOME", restore.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Engine
