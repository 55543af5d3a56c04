// The table of app-wide alerts and the three ways to show one.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "foundation/alerts/UserAlert.h"

using Common::Core::AppUI::Universal::UserAlert;

namespace {

TEST(UserAlertTest, KindsShowTheirRowsAndKindsWithoutARowChangeNothing) {
  Engine::Testing::Harness engine;
  struct Case {
    UserAlert::AlertType type;
    const char* heading;
    bool confirm, cancel;
    const char* confirmLabel;
    const char* cancelLabel;
  };
  const Case cases[] = {
      {UserAlert::AlertType::NetworkIssue, "Alert", true, false, "Dismiss", "Cancel"},
      {UserAlert::AlertType::IncompatibleDevice, "Warning", false, false, "Confirm", "Cancel"},
      {UserAlert::AlertType::EmailInUse, "Account", true, true, "Sign In", "Update Email"},
      {UserAlert::AlertType::ResetStats, "Training Mode", true, true, "Reset", "Cancel"},
  };
  for (const Case& c : cases) {
    bool confirmed = false;
    UserAlert::Show(c.type, [&] { confirmed = true; });
    const UserAlert::Shown* shown = UserAlert::Current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->heading, c.heading);
    EXPECT_EQ(shown->showConfirm, c.confirm);
    EXPECT_EQ(shown->showCancel, c.cancel);
    EXPECT_EQ(shown->confirmLabel, c.confirmLabel);
    EXPECT_EQ(shown->cancelLabel, c.cancelLabel);
    shown->onConfirm();
    EXPECT_TRUE(confirmed);
  }
  EXPECT_EQ(UserAlert::Current()->message, "Are you sure you wish to reset your training mode stats?");

  UserAlert::Show(UserAlert::AlertType::None);
  UserAlert::Show(UserAlert::AlertType::EmailConfirmationRequired);
  UserAlert::Show(static_cast<UserAlert::AlertType>(1));
  EXPECT_EQ(UserAlert::Current()->heading, "Training Mode");

  UserAlert::Show(static_cast<UserAlert::LabelType>(7), "Free text", true, true, {}, {});
  EXPECT_EQ(UserAlert::Current()->heading, "Alert");
  EXPECT_EQ(UserAlert::Current()->message, "Free text");
  EXPECT_TRUE(engine.log().Contains("Alert: Alert: Free text"));
  UserAlert::ForceClose();
  EXPECT_FALSE(UserAlert::IsOpen());
}

}  // namespace
