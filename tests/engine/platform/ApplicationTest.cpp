/*
 * Checks how the static application state turns host notifications into events, saves preferences
 * and goes back to its defaults. The tests play the part of the host by calling the Notify
 * functions and watching what the listeners record. Statics::ResetAll stands in for a restart, so
 * a preference read after it has to come back from storage and not from memory.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the folder is torn down while the
  // harness is still alive.
  Testing::Harness engine;
  ScopedDataFolder folder;
};

TEST_F(ApplicationTest, EventsAreRaisedOnlyWhenTheStateChanges) {
  std::vector<std::string> seen;
  Application::focusChanged().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  Application::pauseChanged().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  Application::quitting().Add([&] { seen.push_back("quit"); });
  // Eight notifications give five entries, because a repeat of the current state is silent. This
  // first call does count as a change, so focus starts out false.
  Application::NotifyFocus(true);
  Application::NotifyFocus(true);
  Application::NotifyPause(true);
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  Application::NotifyFocus(false);
  Application::NotifyQuit();
  Application::NotifyQuit();
  EXPECT_EQ(seen, (std::vector<std::string>{"focus", "pause", "resume", "blur", "quit"}));
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_FALSE(Files::Exists(Prefs::StoreFile()));  // nothing stored, so no store was made
}

TEST_F(ApplicationTest, PauseAndQuitSaveWhatTheirListenersStored) {
  Application::pauseChanged().Add([](bool paused) {
    // The value is stored from inside the listener, so it survives the reset below only if the
    // save comes after the listeners have run.
    if (paused) Prefs::SetString("QV_Notifications", "{\"notificationIDs\":[1,2,3]}");
  });
  Application::NotifyPause(true);
  Statics::ResetAll();
  EXPECT_EQ(Prefs::GetString("QV_Notifications"), "{\"notificationIDs\":[1,2,3]}");

  Application::quitting().Add([] { Prefs::SetInt("last_game", 12); });
  Application::NotifyQuit();
  Statics::ResetAll();
  EXPECT_EQ(Prefs::GetInt("last_game"), 12);
}

TEST_F(ApplicationTest, DebugFlagAndIdentifierCanBeSetAndResetWithTheWorld) {
  Application::SetDebugBuild(true);
  Application::SetIdentifier("com.example.test");
  EXPECT_TRUE(Application::isDebugBuild());
  EXPECT_EQ(Application::identifier(), "com.example.test");
  Statics::ResetAll();
  EXPECT_EQ(Application::identifier(), Application::kDefaultIdentifier);
  EXPECT_FALSE(Application::isFocused());
}

}  // namespace
}  // namespace Engine
