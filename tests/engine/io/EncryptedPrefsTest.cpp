#include "engine/io/EncryptedPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

constexpr std::string_view kPassword = "Qv7kR2mX9pLs";
constexpr std::string_view kSalt = "h3Jd8KqZ2vN5xT7wP";

class EncryptedPrefsTest : public ::testing::Test {
 protected:
  // The plain setting behind an enciphered key, as a reader of the store file sees it.
  static std::string StoredKey(std::string_view key) {
    return std::string(EncryptedPrefs::kKeyPrefix) + std::string(key);
  }
  static std::string Stored(std::string_view key) { return Prefs::GetString(StoredKey(key)); }
  static void Store(std::string_view key, std::string_view text) { Prefs::SetString(StoredKey(key), text); }

  Testing::Harness engine;
  ScopedDataFolder folder;
};

TEST_F(EncryptedPrefsTest, ValuesRoundTripAcrossARestartAndAreNotStoredInTheClear) {
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  ASSERT_TRUE(EncryptedPrefs::SetString("logincredentials", "{\"password\":\"hunter2\"}"));
  ASSERT_TRUE(EncryptedPrefs::SetString("vkey", ""));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(Stored("logincredentials").find("hunter2"), std::string::npos);

  Statics::ResetAll();
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  EXPECT_EQ(EncryptedPrefs::GetString("logincredentials"), "{\"password\":\"hunter2\"}");
  EXPECT_TRUE(EncryptedPrefs::HasKey("vkey"));
  EXPECT_EQ(EncryptedPrefs::GetString("vkey", "x"), "");
  EXPECT_FALSE(EncryptedPrefs::HasKey("userdetails"));
  EncryptedPrefs::DeleteKey("logincredentials");
  EXPECT_FALSE(EncryptedPrefs::HasKey("logincredentials"));
}

TEST_F(EncryptedPrefsTest, AWrongPasswordReadsAsAbsentAndIsLogged) {
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  ASSERT_TRUE(EncryptedPrefs::SetString("userdetails", "{\"qvid\":7}"));
  ASSERT_TRUE(EncryptedPrefs::Init("WrongPassw0rd", kSalt));
  EXPECT_FALSE(EncryptedPrefs::HasKey("userdetails"));
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails"), std::nullopt);
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails", "none"), "none");
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "does not decrypt"));
  // The value stays stored: the right password still opens it.
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails"), "{\"qvid\":7}");
}

TEST_F(EncryptedPrefsTest, DamagedOrMovedValuesReadAsAbsent) {
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  ASSERT_TRUE(EncryptedPrefs::SetString("a", "secret a"));
  const std::string sealed = Stored("a");

  // One flipped byte of the ciphertext.
  auto bytes = *Base64::Decode(sealed);
  bytes[bytes.size() / 2] ^= 1;
  Store("flipped", Base64::Encode(bytes));
  // A sealed value copied under another key.
  Store("moved", sealed);
  // Text that is not Base64 at all, and a cut-off value.
  Store("junk", "not base64 !!");
  Store("short", "AQID");

  for (const char* key : {"flipped", "moved", "junk", "short"}) EXPECT_FALSE(EncryptedPrefs::HasKey(key)) << key;
  EXPECT_EQ(EncryptedPrefs::GetString("a"), "secret a");
}

TEST_F(EncryptedPrefsTest, WithoutInitNothingIsReadOrWritten) {
  EXPECT_FALSE(EncryptedPrefs::SetString("k", "v"));
  EXPECT_FALSE(Prefs::HasKey(StoredKey("k")));
  EXPECT_FALSE(EncryptedPrefs::Init("", kSalt));
  EXPECT_FALSE(EncryptedPrefs::IsInitialised());
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "before Init"));
}

// Start-up derives the key on a worker: whatever is asked before the key is in waits for it rather than being
// refused, the key opens what the same secret sealed, and a wrong or empty secret behaves as with Init.
TEST_F(EncryptedPrefsTest, AKeyDerivedInTheBackgroundServesTheFirstReadsAndWrites) {
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  ASSERT_TRUE(EncryptedPrefs::SetString("userdetails", "{\"qvid\":7}"));

  ASSERT_TRUE(EncryptedPrefs::InitInBackground(kPassword, kSalt));
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails"), "{\"qvid\":7}");   // at once, before any frame
  ASSERT_TRUE(EncryptedPrefs::InitInBackground(kPassword, kSalt));
  EXPECT_TRUE(EncryptedPrefs::SetString("vkey", "abc"));
  engine.Step(2);   // the worker's step comes in on the main thread
  EXPECT_TRUE(EncryptedPrefs::IsInitialised());
  EXPECT_EQ(EncryptedPrefs::GetString("vkey"), "abc");

  ASSERT_TRUE(EncryptedPrefs::InitInBackground("WrongPassw0rd", kSalt));
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails"), std::nullopt);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "does not decrypt"));

  EXPECT_FALSE(EncryptedPrefs::InitInBackground("", kSalt));
  EXPECT_FALSE(EncryptedPrefs::IsInitialised());
  EXPECT_FALSE(EncryptedPrefs::SetString("k", "v"));

  // A reset while a key is being derived waits for its worker; the store then opens as before.
  ASSERT_TRUE(Prefs::Save());
  ASSERT_TRUE(EncryptedPrefs::InitInBackground(kPassword, kSalt));
  Statics::ResetAll();
  EXPECT_FALSE(EncryptedPrefs::IsInitialised());
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  EXPECT_EQ(EncryptedPrefs::GetString("userdetails"), "{\"qvid\":7}");
}

TEST_F(EncryptedPrefsTest, EachWriteUsesAFreshNonce) {
  ASSERT_TRUE(EncryptedPrefs::Init(kPassword, kSalt));
  ASSERT_TRUE(EncryptedPrefs::SetString("k", "same"));
  const std::string first = Stored("k");
  ASSERT_TRUE(EncryptedPrefs::SetString("k", "same"));
  EXPECT_NE(Stored("k"), first);
}

}  // namespace
}  // namespace Engine
