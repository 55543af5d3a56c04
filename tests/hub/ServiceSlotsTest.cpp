// The hub's service slots are emptied by a statics reset (a fresh engine world), so a slot that an earlier test
// (or scene) filled with a recorder never outlives what the recorder points at.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "hub/accounts/AccountServices.h"
#include "hub/panels/PanelServices.h"

namespace {

using Common::Mother::AccountServices;
using Common::Mother::PanelServices;

TEST(ServiceSlotsTest, AFreshWorldEmptiesTheAccountAndPanelSlots) {
  {
    Engine::Testing::Harness engine;
    AccountServices::GetPlayerPoints = [] { return 7; };
    PanelServices::HasAccountPanel = [] { return true; };
    ASSERT_EQ(AccountServices::Points(), 7);
  }
  Engine::Testing::Harness fresh;
  EXPECT_FALSE(AccountServices::GetPlayerPoints);
  EXPECT_EQ(AccountServices::Points(), 0);
  EXPECT_FALSE(PanelServices::HasAccountPanel);
}

}  // namespace
