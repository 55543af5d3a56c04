// The login keeper adds its two listeners on Start and takes away exactly those on Stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/LoginWatch.h"
#include "backend/UserAPI.h"

namespace {

using Common::Core::API::LoginWatch;
using Common::Core::API::UserAPI;

TEST(LoginWatch, RunsItsHandlersOnlyBetweenStartAndStopAndLeavesOtherListeners) {
  std::vector<std::string> calls;
  const Engine::EventHandle other = UserAPI::onLogin.Add([&] { calls.push_back("other"); });
  const size_t logins = UserAPI::onLogin.Count(), logouts = UserAPI::onLogout.Count();

  LoginWatch idle;
  idle.Stop();  // before any Start: nothing to remove, the other listener stays
  LoginWatch one, two;
  one.Start([&] { calls.push_back("changed"); });
  two.Start([&] { calls.push_back("in"); }, [&] { calls.push_back("out"); });
  UserAPI::onLogin.Raise();
  UserAPI::onLogout.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"other", "changed", "in", "changed", "out"}));

  one.Stop();
  one.Stop();  // a second Stop removes nothing more
  two.Stop();
  calls.clear();
  UserAPI::onLogin.Raise();
  UserAPI::onLogout.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
  EXPECT_EQ(UserAPI::onLogin.Count(), logins);
  EXPECT_EQ(UserAPI::onLogout.Count(), logouts);
  UserAPI::onLogin.Remove(other);
}

}  // namespace
