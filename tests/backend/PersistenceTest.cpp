// Stored settings: which store each value lands in, the per-user keys, the held-reply rules, the device key, the
// game history and the picture encoding.
#include <gtest/gtest.h>

#include <string>

#include "backend/APIInterface.h"
#include "backend/BackendHooks.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/io/Base64.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Guid.h"
#include "engine/io/Prefs.h"
#include "foundation/catalogue/GameData.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::API::Testing;

namespace {

LoginRequest Credentials(const std::string& user, const std::string& password) {
  LoginRequest request;
  request.username = user;
  request.password = password;
  return request;
}

UserDetailsResponse Record(int qvid, bool success = true) {
  UserDetailsResponse record;
  record.success = success;
  record.qvid = qvid;
  record.accountLevel = "b";
  return record;
}

class PersistenceTest : public ::testing::Test {
 protected:
  // What a restart keeps: the stores, and nothing held in memory.
  static void NewRun() { Persistence::ForgetHeld(); }

  AccountWorld world;
};

TEST_F(PersistenceTest, CredentialsAndUserRecordLiveOnlyInTheEncipheredStore) {
  Persistence::SetLoginCredentials(Credentials("ann@example.com", "s3cret-Pass"));
  Persistence::SetUserDetails(Record(41));
  for (std::string_view key : {Persistence::kLoginCredentialsKey, Persistence::kUserDetailsKey}) {
    EXPECT_FALSE(Engine::Prefs::HasKey(key)) << key;
    const std::string sealed = Engine::Prefs::GetString(std::string(Engine::EncryptedPrefs::kKeyPrefix) + std::string(key));
    EXPECT_FALSE(sealed.empty()) << key;
    EXPECT_EQ(sealed.find("s3cret"), std::string::npos);
    EXPECT_EQ(sealed.find("ann@"), std::string::npos);
  }
  // A new run reads them back from the store.
  NewRun();
  EXPECT_EQ(Persistence::LoginCredentials().password, "s3cret-Pass");
  EXPECT_EQ(Persistence::UserDetails().qvid, 41);
  EXPECT_TRUE(APIInterface::IsUserLoggedIn());
}

TEST_F(PersistenceTest, AnInvalidCredentialWriteDeletesTheStoredCredentialsAndUserRecord) {
  Persistence::SetLoginCredentials(Credentials("ann@example.com", "pw"));
  Persistence::SetUserDetails(Record(41));
  LoginRequest noProof = Credentials("ann@example.com", "");
  Persistence::SetLoginCredentials(noProof);
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kLoginCredentialsKey));
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kUserDetailsKey));
  Persistence::SetUserDetails(std::nullopt);  // forget the held record: the next read goes to the store
  EXPECT_EQ(Persistence::UserDetails().qvid, 0);
  EXPECT_EQ(Persistence::LoginCredentials().username, "");
}

TEST_F(PersistenceTest, AnUnsuccessfulUserRecordLeavesTheStoredOneToBeReadAgain) {
  Persistence::SetUserDetails(Record(41));
  Persistence::SetUserDetails(Record(99, /*success=*/false));
  EXPECT_EQ(Persistence::UserDetails().qvid, 41);
  // A stored record that does not read counts as a failed request: nobody is logged in.
  Engine::EncryptedPrefs::SetString(Persistence::kUserDetailsKey, "not json");
  Persistence::SetUserDetails(std::nullopt);
  EXPECT_TRUE(Persistence::UserDetails().requestFailed);
  EXPECT_FALSE(APIInterface::IsUserLoggedIn());
}

TEST_F(PersistenceTest, TheDeviceKeyIsOneGuidUntilClearedThenANewOne) {
  const std::string first = Persistence::VKey();
  EXPECT_TRUE(Engine::Guid::IsWellFormed(first));
  EXPECT_EQ(Persistence::VKey(), first);
  EXPECT_EQ(Engine::EncryptedPrefs::GetString(Persistence::kVKeyKey), first);
  EXPECT_FALSE(Engine::Prefs::HasKey(Persistence::kVKeyKey));
  Persistence::ClearVKey();
  EXPECT_FALSE(Engine::EncryptedPrefs::HasKey(Persistence::kVKeyKey));
  const std::string second = Persistence::VKey();
  EXPECT_NE(second, first);
  EXPECT_EQ(Engine::EncryptedPrefs::GetString(Persistence::kVKeyKey), second);
}

TEST_F(PersistenceTest, PerUserKeysBeginWithTheStoredUserName) {
  BackendHooks::shell.GetActiveGameId = [] { return 7; };
  // Nobody stored: the keys have no prefix.
  APIInterface::SetDailyScore(1200);
  PlayerPointsAPI::AddToPointsSinceLastPost(3);
  EXPECT_EQ(Engine::Prefs::GetInt("DailyScore7"), 1200);
  EXPECT_EQ(Engine::Prefs::GetInt("PlayerPointsSinceLastPost"), 3);
  // Signing in as someone switches every per-user value at once; the earlier values stay under their names.
  Persistence::SetLoginCredentials(Credentials("bob", "pw"));
  EXPECT_EQ(APIInterface::DailyScoreKey(), "bobDailyScore7");
  EXPECT_EQ(APIInterface::GetDailyScore(), 0);
  EXPECT_EQ(PlayerPointsAPI::GetPointsSinceLastPost(), 0);
  APIInterface::SetDailyScore(50);
  Persistence::SetUserBigHit("7|n|500|abc|False");
  EXPECT_EQ(Engine::Prefs::GetString("bob_bighit"), "7|n|500|abc|False");
  Persistence::SetLoginCredentials(std::nullopt);
  EXPECT_EQ(APIInterface::GetDailyScore(), 1200);
  EXPECT_EQ(Engine::Prefs::GetInt("bobDailyScore7"), 50);
  // Without a game menu the active game is -1.
  BackendHooks::shell.GetActiveGameId = nullptr;
  EXPECT_EQ(APIInterface::DailyScoreKey(), "DailyScore-1");
}

TEST_F(PersistenceTest, GameHistoryKeepsEachGameOnceMostRecentFirst) {
  const Game a = Game::Halvory3510;
  const Game b = Game::SuperGlendor;
  Persistence::GameHistory().PushGame(a);
  Persistence::GameHistory().PushGame(b);
  Persistence::GameHistory().PushGame(a);
  EXPECT_EQ(Persistence::GameHistory().GetHistory(), (std::vector<Game>{a, b}));
  NewRun();  // a new run reads the stored list
  EXPECT_EQ(Persistence::GameHistory().gameIds, (std::vector<int>{GameData::GetGameId(a), GameData::GetGameId(b)}));
}

TEST_F(PersistenceTest, DefaultsOfValuesNeverStored) {
  EXPECT_EQ(Persistence::LastGame(), Game::Halvory3510);
  EXPECT_EQ(Persistence::GetStoplightStatusForGame(12), -1);
  EXPECT_FALSE(APIInterface::HasStoplightOverride(12));
  Persistence::SetStoplightStatusForGame(12, 1);
  EXPECT_TRUE(APIInterface::HasStoplightOverride(12));
  EXPECT_TRUE(APIInterface::UseStoplight(12));
  const DataSharingSettings consent = Persistence::DataConsent();
  EXPECT_EQ(consent.advertisingIdentifier, ConsentState::Accepted);
  EXPECT_EQ(consent.analytics, ConsentState::Accepted);
  EXPECT_FALSE(Engine::Prefs::HasKey(Persistence::kDataConsentKey));
  EXPECT_FALSE(Persistence::VersionDetails().has_value());
  EXPECT_FALSE(Persistence::Heroes().has_value());
  EXPECT_FALSE(Persistence::Session().sessionValid);
  // A stored text that does not read gives the default.
  Engine::Prefs::SetString(Persistence::kGameHistoryKey, "[1,2");
  NewRun();
  EXPECT_TRUE(Persistence::GameHistory().gameIds.empty());
}

TEST_F(PersistenceTest, HeldRepliesFollowTheirWriteRules) {
  SessionResponse session;
  session.sessionid = 12;
  session.sessionValid = true;
  Persistence::SetSession(session);
  SessionResponse none;  // sessionid 0 never replaces the current session
  Persistence::SetSession(none);
  EXPECT_EQ(Persistence::Session().sessionid, 12);
  Persistence::SetSession(std::nullopt);
  EXPECT_EQ(Persistence::Session().sessionid, 0);

  LoginResponse login;
  login.success = true;
  login.token = "t";
  login.qvid = 5;
  Persistence::SetLogin(login);
  EXPECT_TRUE(APIInterface::UserValid());
  login.success = false;
  Persistence::SetLogin(login);
  EXPECT_FALSE(APIInterface::UserValid());
}

TEST_F(PersistenceTest, TheUserPictureIsStoredAsBase64JpegUnderTheUsersKey) {
  Persistence::SetLoginCredentials(Credentials("cy", "pw"));
  Persistence::SetUserImage(Engine::Texture2D(120, 120, Engine::Color::FromBytes(200, 30, 30)));
  const std::string stored = Engine::Prefs::GetString("cy_userimage");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find('\n'), std::string::npos);
  Persistence::ForgetUserImage();
  const std::optional<Engine::Texture2D> read = Persistence::UserImage();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width(), 120);
  EXPECT_NEAR(read->GetPixel(60, 60).r, 200.0f / 255.0f, 0.05f);
  EXPECT_EQ(Persistence::EncodeTextureAsBase64(std::nullopt), "");
  EXPECT_FALSE(Persistence::ConvertBase64ToTexture("not a picture", 120).has_value());
  Persistence::SetUserImage(std::nullopt);
  Persistence::ForgetUserImage();
  EXPECT_FALSE(Persistence::UserImage().has_value());
}

// A 4096 x 4096 picture (65 KB as a PNG) was stored as it came and decoded at every start: seconds and hundreds of
// megabytes. The picture is kept at the size it is shown: scaled down when it is written, and a large one an older
// build stored is scaled down and stored again the first time it is read.
TEST_F(PersistenceTest, TheUserPictureIsKeptAtTheSizeItIsShown) {
  Persistence::SetLoginCredentials(Credentials("cy", "pw"));
  const Engine::Texture2D large(1024, 512, Engine::Color::FromBytes(30, 200, 30));
  for (const bool alreadyStored : {false, true}) {
    SCOPED_TRACE(alreadyStored ? "stored large by an older build" : "written now");
    if (alreadyStored) {
      Engine::Prefs::SetString("cy_userimage", Engine::Base64::Encode(large.EncodePng()));
    } else {
      Persistence::SetUserImage(large);
    }
    Persistence::ForgetUserImage();
    for (int read = 0; read < 2; ++read) {
      const std::optional<Engine::Texture2D> picture = Persistence::UserImage();
      ASSERT_TRUE(picture.has_value());
      EXPECT_EQ(picture->width(), Persistence::kUserImageSize);
      EXPECT_EQ(picture->height(), Persistence::kUserImageSize / 2);
      EXPECT_NEAR(picture->GetPixel(60, 30).g, 200.0f / 255.0f, 0.05f);
      // What the next start decodes: the picture at its shown size.
      const auto bytes = Engine::Base64::Decode(Engine::Prefs::GetString("cy_userimage"));
      ASSERT_TRUE(bytes.has_value());
      const auto header = Engine::Texture2D::ReadHeader(*bytes);
      ASSERT_TRUE(header.has_value());
      EXPECT_EQ(header->width, Persistence::kUserImageSize);
      EXPECT_EQ(header->height, Persistence::kUserImageSize / 2);
    }
  }
  // A picture that fits is kept as it is.
  Persistence::SetUserImage(Engine::Texture2D(48, 48));
  Persistence::ForgetUserImage();
  EXPECT_EQ(Persistence::UserImage()->width(), 48);
}

}  // namespace
