// The backend address setting: none by default (offline), the file in the data folder, the command-line flag
// over it, and refused values that leave the earlier one in place.
#include <gtest/gtest.h>

#include "backend/APIEndpoints.h"
#include "backend/BackendConfig.h"
#include "backend/PublicConstants.h"
#include "engine/io/Files.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

using namespace Common::Core::API;

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  // The configuration is static and would otherwise carry an address from one test into the next.
  void TearDown() override { BackendConfig::Reset(); }
  // The file goes into the fixture's own data folder under the name that Load looks for. It stays
  // there until the test ends, so a later Load in the same test reads it again.
  void WriteFile(std::string_view text) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(data.path() / BackendConfig::kFileName, text));
  }
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

TEST_F(ConfigTest, WithoutFileOrFlagNoBackendIsConfiguredAndTheAppRunsOffline) {
  // Load returns the list of problems it met. A missing file is no problem, so the list is empty
  // although no address was found.
  EXPECT_TRUE(BackendConfig::Load().empty());
  EXPECT_FALSE(APIEndpoints::HasBackend());
  EXPECT_EQ(APIEndpoints::BaseServerUrl(), "");
  EXPECT_EQ(PublicConstants::StoreURL(), BackendConfig::kDefaultStoreUrl);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "No backend configured: the app runs offline."));
}

TEST_F(ConfigTest, TheFileSetsTheAddressesAndTheFlagWinsOverIt) {
  WriteFile(R"({"baseServerUrl": "https://files.example/root", "storeUrl": "https://store.example/app"})");
  EXPECT_TRUE(BackendConfig::Load().empty());
  // The file's address has no slash at its end and gets one, so that paths can be appended
  // directly.
  EXPECT_EQ(APIEndpoints::BaseServerUrl(), "https://files.example/root/");
  EXPECT_EQ(PublicConstants::StoreURL(), "https://store.example/app");
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "Backend: https://files.example/root/"));

  // The file from above is still in place with its own address, so this load sees both sources and
  // the flag's value has to win.
  EXPECT_TRUE(BackendConfig::Load("http://127.0.0.1:8080").empty());
  EXPECT_EQ(APIEndpoints::GetUrl(APIEndpoints::ConnectionTest),
            "http://127.0.0.1:8080/qv_api/site/connectiontest/?qv_app=qvmobile");
}

TEST_F(ConfigTest, RefusedValuesAreReportedAndLeaveTheEarlierOneInPlace) {
  // A known address to fall back on. Each refusal below is followed by a check that this one is
  // still set, so a setter that stored first and checked afterwards would be caught.
  ASSERT_EQ(BackendConfig::SetBaseServerUrl("https://good.example/"), std::nullopt);
  const char* refused[] = {
      "backend.example",         "ftp://backend.example/",  "https://",          "https:///path",
      "https://a b.example/",    "https://x.example/?a=1",  "https://x.example/#f",
      "https://user:pw@x.example/", "https://x.example/\n",
      // plain http, which the transport would refuse to any host but a loopback one
      "http://backend.example/", "http://127.0.0.1.evil.example/", "http://localhost.example:80/",
  };
  for (const char* url : refused) {
    EXPECT_NE(BackendConfig::SetBaseServerUrl(url), std::nullopt) << url;
    EXPECT_EQ(APIEndpoints::BaseServerUrl(), "https://good.example/") << url;
  }
  EXPECT_NE(BackendConfig::SetStoreUrl("http://store.example/"), std::nullopt);
  for (const char* url : {"http://127.0.0.1:8080", "http://localhost/", "http://[::1]:9/"}) {
    EXPECT_EQ(BackendConfig::SetBaseServerUrl(url), std::nullopt) << url;
    // Compared by prefix because the first address has no slash at its end and is stored with one
    // added.
    EXPECT_TRUE(APIEndpoints::BaseServerUrl().starts_with(url)) << url;
  }
  // The accepted addresses in the loop have replaced the base, so it is set back before the flag
  // is tried.
  ASSERT_EQ(BackendConfig::SetBaseServerUrl("https://good.example/"), std::nullopt);

  const auto problems = BackendConfig::Load("ftp://nope/");
  ASSERT_EQ(problems.size(), 1u);
  // The message has to name the flag, so that the user can tell it from a problem in the file.
  EXPECT_NE(problems[0].find("--backend"), std::string::npos);
  EXPECT_EQ(APIEndpoints::BaseServerUrl(), "https://good.example/");
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "Backend configuration: --backend"));
}

TEST_F(ConfigTest, AHostOrPortOfTheWrongFormIsRefusedWithItsReason) {
  // Each address is paired with a word its error must contain, which shows that it was refused for
  // the intended part. Ports must be plain digits from 1 to 65535: 99999, 0, an empty port and one
  // with a sign all fail.
  const std::pair<const char*, const char*> refused[] = {
      {"http://127.0.0.1:99999/", "port"},      {"http://localhost:abc/", "port"},
      {"http://127.0.0.1:0/", "port"},          {"http://127.0.0.1:/", "port"},
      {"http://127.0.0.1:+80/", "port"},        {"http://127.0.0.1:80:81/", "port"},
      {"http://[::1]evil/", "host"},            {"http://[::1/", "host"},
      {"http://[]/", "host"},                   {"https://[example.com]/", "host"},
      {"https://bad..example/", "host"},        {"https://.example/", "host"},
      {"https://ex%41mple.com/", "host"},       {"https://exa\\mple.com/", "host"},
  };
  for (const auto& [url, what] : refused) {
    const auto checked = BackendConfig::NormalizeBaseUrl(url);
    EXPECT_TRUE(checked.url.empty()) << url;
    EXPECT_NE(checked.error.find(what), std::string::npos) << url << ": " << checked.error;
  }
  // The accepted side of the same limits: ports 65535 and 1 are the two ends of the range, and a
  // host may hold underscores and hyphens.
  for (const char* url : {"http://127.0.0.1:65535/", "http://[::1]:1/", "https://api.example.com:8443/root",
                          "https://my_host-1.example/"})
    EXPECT_EQ(BackendConfig::NormalizeBaseUrl(url).error, "") << url;
}

TEST_F(ConfigTest, AFileThatIsNoObjectOfTextsIsIgnoredWithAWarning) {
  // Four ways to fail, each at a later stage: no JSON, JSON but no object, an object with a number
  // for the address, and a text that is no valid address. Each gives exactly one problem and sets
  // nothing.
  for (const char* text : {"not json", "[]", R"({"baseServerUrl": 5})", R"({"baseServerUrl": "nope"})"}) {
    SCOPED_TRACE(text);
    WriteFile(text);
    EXPECT_EQ(BackendConfig::Load().size(), 1u);
    EXPECT_FALSE(APIEndpoints::HasBackend());
  }
  // A key that is missing or null leaves that address alone.
  WriteFile(R"({"baseServerUrl": null})");
  EXPECT_TRUE(BackendConfig::Load().empty());
  EXPECT_FALSE(APIEndpoints::HasBackend());
}

}  // namespace
