#include "engine/io/Prefs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

// What a new run of the app sees: the world reset, the store read again from the disk.
void Restart() { Statics::ResetAll(); }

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
    Prefs::SetInt("coins", 200);
    Prefs::SetString("name", "second");
    Prefs::SetInt("round", 2);
    Prefs::SetSaveObserver([](int written) {
      if (written == 2) _exit(0);
    });
    Prefs::Save();
    _exit(4);  // not reached: the observer ends the process mid-save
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
