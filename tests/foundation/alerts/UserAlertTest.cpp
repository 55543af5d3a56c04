// The app-wide alert as the player meets it: the pop-up placed by the pop-up loader over a scene, every row of the
// table on screen, its buttons pressed through the engine's input, refills, the blocker, and the alert of a
// scene without a loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/FoundationScenes.h"

using Common::Core::FoundationScenes;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::PopupLoader;
using A = UserAlert::AlertType;
using L = UserAlert::LabelType;

namespace {

class UserAlertTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  // Shows whether touches reach the scene beneath: it rises when the Deal button is really
  // pressed.
  int tablePresses = 0;

  // A scene with the loader and the pop-up loader under a table whose button counts presses.
  void OpenTable(bool withLoaders = true) {
    FoundationScenes::Register();
    engine.LoadScene("Table", [this, withLoaders](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Table");
      Engine::UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", Engine::UI::At(0, -60, 240, 80),
                            [this] { ++tablePresses; });
      // Without the two loaders the alert has no pop-up loader to place it, which is the case the
      // last test needs.
      if (withLoaders) {
        FoundationScenes::BuildLoader(scene);
        FoundationScenes::BuildPopupLoader(scene);
      }
    });
  }

  // Open, and filled: the fill follows the pop-up's arrival by a frame.
  bool StepUntilOpen() {
    // Bounded by the second argument, so an alert that never opens gives false and fails the
    // caller's ASSERT instead of hanging the run.
    const bool open = engine.StepUntil([] { return UserAlert::IsOpen(); }, 30);
    engine.Step(2);
    return open;
  }
  bool StepUntilClosed() { return engine.StepUntil([] { return !UserAlert::IsOpen(); }, 30); }
  std::string Path(const std::string& child) const {
    // The path starts from the live instance, because the alert hangs under a different parent
    // with and without a pop-up loader. Call this, and the helpers built on it, while an alert
    // exists: Instance() is dereferenced unchecked.
    return UserAlert::Instance()->gameObject()->Path() + "/Panel/" + child;
  }
  bool Drawn(const std::string& child) const { return engine.IsDrawn(Path(child)); }
  std::string Text(const std::string& child) const { return engine.TextOf(Path(child)); }
  // Needs a table opened with its loaders, as the object found is dereferenced at once.
  bool BlockerStands() const { return engine.Find("PopupLoader/RaycastBlocker")->activeSelf(); }
};

TEST_F(UserAlertTest, EveryRowOfTheTableShowsItsHeadingMessageAndButtons) {
  OpenTable();
  // An empty confirm or cancel stands for a button that must not be drawn. A plain character test
  // on the string then decides both the visibility check and whether the label is compared.
  struct Row {
    A type;
    const char* heading;
    const char* message;
    const char* confirm;  // "" : hidden
    const char* cancel;
  };
  const Row rows[] = {
      {A::EmailInUse, "Account",
       "An account already exists with this email address. Please enter a different email address for this "
       "account, or sign in to your existing account.",
       "Sign In", "Update Email"},
      {A::ResetStats, "Training Mode", "Are you sure you wish to reset your training mode stats?", "Reset", "Cancel"},
      {A::NetworkIssue, "Alert",
       "It appears your network connection could be causing a problem, please try again later.", "Dismiss", ""},
      {A::DownloadNoInternet, "Alert", "Please connect to the internet to download new games.", "Dismiss", ""},
      {A::DownloadHadError, "Alert", "An error occurred whilst downloading the game, please try again later.",
       "Dismiss", ""},
      {A::CameraUnavailable, "Alert",
       "It doesn't look like we're able to access the camera(s) on this device, try taking a photo normally and "
       "use the photo picker instead.",
       "Dismiss", ""},
      {A::CameraPermission, "Alert",
       "The app does not have permission to use the camera(s). Go to device settings to provide the required "
       "permission.",
       "Dismiss", ""},
      {A::PhotoUploadError, "Alert",
       "It appears your network connection could be causing a problem. Your photo has not been updated.",
       "Dismiss", ""},
      {A::PlayNeedsLogin, "Warning", "Please sign in to play this game.", "Dismiss", ""},
      {A::GameLowCredits, "Warning",
       "You\u2019re running low on credits... we\u2019ve added 10,000 to your balance.", "Dismiss", ""},
      {A::PlayingOffline, "Warning", "You are playing offline.", "Dismiss", ""},
      {A::IncompatibleDevice, "Warning", "Unfortunately your device is not supported by this app.", "", ""},
      {A::ConfirmSignOut, "Warning", "Are you sure you want to sign out?", "Confirm", "Cancel"},
      {A::StatsUpdated, "Account", "Successfully updated Quendral with your players club points.", "Dismiss", ""},
      {A::MemoryTooLow, "Alert", "Sorry, your system memory is too low to use this app.", "Dismiss", ""},
      {A::FinishHand, "Warning", "Please finish your current hand to use this feature.", "Dismiss", ""},
      {A::AppleLoginUnsupported, "Account", "Apple Login is not supported by this device.", "Dismiss", ""},
      {A::GameUnavailable, "Warning", "This game is currently unavailable, please try again later.", "Dismiss", ""},
      {A::DownloadAdditional, "Alert",
       "We need to download additional assets for this game. Please make sure you are connected to the internet "
       "and try again.",
       "Confirm", ""},
      {A::ConfirmDeleteData, "Warning",
       "Are you sure you want to delete all your local save data? This will not affect the stats synced with your "
       "Quendral account.",
       "Confirm", "Cancel"},
      {A::ConfirmDeleteGames, "Warning", "Are you sure you want to delete all downloaded games?", "Confirm",
       "Cancel"},
      {A::FeatureIsGame, "Warning", "You need to be in a game to use this feature.", "Dismiss", ""},
      {A::PersonalInfoRequired_Facebook, "Account",
       "We need the following information to create your Quendral account. In the future you will be able to log "
       "in quickly using your Facebook account.",
       "Confirm", ""},
      // Ends without a full stop, as written.
      {A::PersonalInfoRequired_Apple, "Account",
       "We need the following information to create your Quendral account. In the future you will be able to log "
       "in quickly using your Apple ID",
       "Confirm", ""},
      {A::EmailUpdated, "Account", "Your email has been updated successfully.", "Dismiss", ""},
      {A::RedirectToQuendralWebsite, "Alert", "You are about to be redirected to the Quendral web site.", "Confirm",
       "Cancel"},
      {A::RedirectToExternalWebsite, "Alert", "You are about to be redirected to an external web site.", "Confirm",
       "Cancel"},
      {A::RewardedAdNotAvailable, "Alert", "A rewarded ad is not available at this time. Please try again soon.",
       "Dismiss", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    UserAlert::Show(row.type);
    // ASSERT rather than EXPECT: without an open alert, the text look-ups below would have no
    // instance to start from.
    ASSERT_TRUE(StepUntilOpen());
    engine.Step();
    EXPECT_EQ(Text("Heading"), row.heading);
    EXPECT_EQ(Text("Message"), row.message);
    // The first character is '\0' exactly when the string is empty. IncompatibleDevice has two
    // empty labels, so neither button may be drawn and no label is compared.
    EXPECT_EQ(Drawn("Confirm"), *row.confirm != '\0');
    EXPECT_EQ(Drawn("Cancel"), *row.cancel != '\0');
    if (*row.confirm) {
      EXPECT_EQ(Text("Confirm"), row.confirm);
    }
    if (*row.cancel) {
      EXPECT_EQ(Text("Cancel"), row.cancel);
    }
    // Closed by force instead of by a button, since IncompatibleDevice has none to press. Waiting
    // for the close makes each row open a fresh alert instead of refilling the last one.
    UserAlert::ForceClose();
    ASSERT_TRUE(StepUntilClosed());
  }
  // The kinds without a row have no data.
  for (A none : {A::None, A::EmailConfirmationRequired, static_cast<A>(1), static_cast<A>(40)})
    EXPECT_FALSE(UserAlert::GetAlertDataForType(none));
}

TEST_F(UserAlertTest, AButtonRunsItsCallbackBeforeTheAlertClosesAndTheBlockerGoesWithIt) {
  OpenTable();
  EXPECT_FALSE(BlockerStands());
  std::vector<std::string> journal;
  // The callback asks IsOpen() while it runs, so the entry itself records whether the alert was
  // still up at that moment.
  UserAlert::Show(A::ConfirmSignOut, [&] { journal.push_back(UserAlert::IsOpen() ? "confirm, open" : "confirm"); },
                  [&] { journal.push_back("cancel"); });
  ASSERT_TRUE(StepUntilOpen());
  EXPECT_TRUE(BlockerStands());
  // The table beneath takes no touch while the alert is up.
  EXPECT_FALSE(engine.Click("Table/Deal"));
  // The failed click must also leave the counter alone, which shows that the button's handler did
  // not run behind the alert.
  EXPECT_EQ(tablePresses, 0);

  ASSERT_TRUE(engine.Click(Path("Confirm")));
  // "confirm, open" proves the order, callback first and close second. If the alert closed first,
  // the entry would be a bare "confirm".
  EXPECT_EQ(journal, (std::vector<std::string>{"confirm, open"}));
  ASSERT_TRUE(StepUntilClosed());
  EXPECT_FALSE(BlockerStands());
  EXPECT_TRUE(PopupLoader::Instance()->ActivePopups().empty());
  // The same click that failed under the alert works again, so neither the blocker nor a remnant
  // of the pop-up still covers the table.
  EXPECT_TRUE(engine.Click("Table/Deal"));
  EXPECT_EQ(tablePresses, 1);
}

TEST_F(UserAlertTest, ANewAlertReplacesTheTextsButtonsAndCallbacksOfTheOpenOne) {
  OpenTable();
  std::vector<std::string> journal;
  UserAlert::Show(A::ResetStats, [&] { journal.push_back("first confirm"); },
                  [&] { journal.push_back("first cancel"); });
  ASSERT_TRUE(StepUntilOpen());
  // Kept for its address: the check after the next Show compares instances to tell a refill from a
  // replacement.
  UserAlert* first = UserAlert::Instance();

  // The free-text form: the first flag shows Confirm and the second, being false, hides Cancel.
  // The last argument replaces the usual "Confirm" label with "Okay".
  UserAlert::Show(L::Account, "Second", true, false, [&] { journal.push_back("second confirm"); }, {}, "Okay");
  EXPECT_EQ(UserAlert::Instance(), first);  // refilled at once, no second pop-up
  engine.Step();
  EXPECT_EQ(Text("Heading"), "Account");
  EXPECT_EQ(Text("Message"), "Second");
  EXPECT_EQ(Text("Confirm"), "Okay");
  EXPECT_FALSE(Drawn("Cancel"));

  ASSERT_TRUE(engine.Click(Path("Confirm")));
  // A single entry means that the press ran the new callback alone; neither of the first alert's
  // callbacks ran, on the refill or on the press.
  EXPECT_EQ(journal, (std::vector<std::string>{"second confirm"}));

  // Empty callbacks replace stored ones too.
  UserAlert::Show(A::ConfirmSignOut, [&] { journal.push_back("third"); });
  ASSERT_TRUE(StepUntilOpen());
  UserAlert::Show(A::ConfirmSignOut);
  ASSERT_TRUE(engine.Click(Path("Cancel")));
  ASSERT_TRUE(StepUntilClosed());
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(UserAlertTest, TwoShowsInOneFrameOpenOnePopupFilledByTheLater) {
  OpenTable();
  // Nothing steps between the two calls, so the second arrives while the first pop-up is still on
  // its way. It must not ask for another one, and its data must win when the pop-up is filled.
  UserAlert::Show(A::NetworkIssue);
  UserAlert::Show(A::PlayingOffline);
  ASSERT_TRUE(StepUntilOpen());
  // Extra frames, so that a second pop-up loading more slowly would have appeared before the
  // count.
  engine.Step(3);
  EXPECT_EQ(PopupLoader::Instance()->ActivePopups().size(), 1u);
  // Counted a second way: the loader's list could hold one entry while a stray alert lived outside
  // it, and this search would find that one.
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<UserAlert>().size(), 1u);
  EXPECT_EQ(Text("Message"), "You are playing offline.");
}

TEST_F(UserAlertTest, KindsWithoutARowChangeNothingAndAnAlertWithoutButtonsClosesOnlyByForce) {
  OpenTable();
  bool confirmed = false;
  UserAlert::Show(A::NetworkIssue, [&] { confirmed = true; });
  ASSERT_TRUE(StepUntilOpen());
  // Each of these calls passes no callback. If they were handled like a known kind, they would
  // wipe the stored one, as an ordinary Show without callbacks does, and the press below would
  // leave confirmed false.
  for (A none : {A::None, A::EmailConfirmationRequired, static_cast<A>(21)}) UserAlert::Show(none);
  engine.Step();
  EXPECT_EQ(Text("Message"), "It appears your network connection could be causing a problem, please try again later.");
  ASSERT_TRUE(engine.Click(Path("Confirm")));
  EXPECT_TRUE(confirmed);  // the earlier callback stayed
  ASSERT_TRUE(StepUntilClosed());

  // A label type outside 1..3 heads the free text "Alert".
  UserAlert::Show(static_cast<L>(7), "Free text", true, true, {}, {});
  ASSERT_TRUE(StepUntilOpen());
  engine.Step();
  EXPECT_EQ(Text("Heading"), "Alert");
  EXPECT_EQ(Text("Confirm"), "Confirm");
  EXPECT_EQ(Text("Cancel"), "Cancel");

  // Shown over the free-text alert that is still open, so the refill has to hide two buttons that
  // were visible a moment ago.
  UserAlert::Show(A::IncompatibleDevice);
  engine.Step();
  EXPECT_FALSE(Drawn("Confirm"));
  EXPECT_FALSE(Drawn("Cancel"));
  // Ten frames without input show that the alert does not close by itself. With no button to
  // press, ForceClose is the way out.
  engine.Step(10);
  EXPECT_TRUE(UserAlert::IsOpen());
  UserAlert::ForceClose();
  ASSERT_TRUE(StepUntilClosed());
  EXPECT_FALSE(BlockerStands());
}

TEST_F(UserAlertTest, AShowInTheFrameOfAForceCloseOpensANewAlert) {
  OpenTable();
  UserAlert::Show(A::NetworkIssue);
  ASSERT_TRUE(StepUntilOpen());
  UserAlert::ForceClose();
  // Both checks come before any step: a forced close counts at once, for the open state and for
  // the blocker alike.
  EXPECT_FALSE(UserAlert::IsOpen());
  EXPECT_FALSE(BlockerStands());
  // Still the same frame as the close. This must start a new pop-up; refilling the one that is
  // going away would lose the message with it.
  UserAlert::Show(A::PlayingOffline);
  ASSERT_TRUE(StepUntilOpen());
  EXPECT_EQ(Text("Message"), "You are playing offline.");
  // One active pop-up means that the closed alert has left the list, and the blocker standing
  // again belongs to the new one.
  EXPECT_EQ(PopupLoader::Instance()->ActivePopups().size(), 1u);
  EXPECT_TRUE(BlockerStands());
  // A closing alert takes no touch in its last frame.
  UserAlert::ForceClose();
  EXPECT_TRUE(engine.Click("Table/Deal"));
}

TEST_F(UserAlertTest, ACallbackThatShowsAFollowUpAlertKeepsItOpen) {
  OpenTable();
  // The follow-up is shown from inside the confirm callback, while the first alert is still open,
  // so it refills that alert. The close that normally follows a press must then be skipped, or it
  // would take the new message away.
  UserAlert::Show(A::ConfirmDeleteData, [] { UserAlert::Show(A::EmailUpdated); });
  ASSERT_TRUE(StepUntilOpen());
  ASSERT_TRUE(engine.Click(Path("Confirm")));
  // Three frames give a close left over from the press time to act before the alert is checked.
  engine.Step(3);
  ASSERT_TRUE(UserAlert::IsOpen());
  EXPECT_EQ(Text("Message"), "Your email has been updated successfully.");
}

TEST_F(UserAlertTest, WithoutAPopupLoaderTheAlertOpensOnItsOwnCanvasOverTheScene) {
  OpenTable(false);
  bool confirmed = false;
  UserAlert::Show(A::GameLowCredits, [&] { confirmed = true; });
  // There is no step between Show and this check. With a pop-up loader the same check would have
  // to wait for the pop-up to arrive.
  ASSERT_TRUE(UserAlert::IsOpen());  // at once: nothing to wait for
  engine.Step();
  EXPECT_EQ(Text("Message"), "You\u2019re running low on credits... we\u2019ve added 10,000 to your balance.");
  EXPECT_FALSE(engine.Click("Table/Deal"));  // its backdrop takes the touches
  // The path helper follows the instance, so the button is found on the alert's own canvas as
  // well.
  ASSERT_TRUE(engine.Click(Path("Confirm")));
  EXPECT_TRUE(confirmed);
  ASSERT_TRUE(StepUntilClosed());
  // Once the alert is closed its backdrop no longer takes the touches, and the table's button can
  // be pressed again.
  EXPECT_TRUE(engine.Click("Table/Deal"));
}

}  // namespace
