/*
 * Gets the password and salt in one of two ways: an existing file is read, parsed and checked,
 * while for a missing one both values are drawn at random and written. Either way ends in a Cipher
 * or in nullopt with a logged error. The writing path turns into the reading one when the file has
 * appeared in the meantime. Both share the key names and lengths, so what Create writes passes the
 * check in Read.
 */
#include "foundation/startup/AppSettingsFile.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Files.h"
#include "engine/io/Guid.h"
#include "engine/io/Hash.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace Common::Core {

namespace {

// Both key names are part of the stored format: after a rename, files written earlier would fail
// the check in Read and their secret would go unused.
constexpr std::string_view kPasswordKey = "settingsPassword";
constexpr std::string_view kSaltKey = "settingsSalt";
// 26 + 26 + 10 = 62 characters, each of which IsLettersAndDigits accepts. Another size would also
// need another rejection limit in RandomLettersAndDigits.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Bytes of secure randomness: the digest of fresh GUIDs, which come from the system's secure generator.
std::string RandomHex() { return Engine::Hash::Sha256Hex(Engine::Guid::NewV4() + Engine::Guid::NewV4()); }

std::optional<AppSettingsFile::Cipher> Read(const std::filesystem::path& path, const std::string& text) {
  const std::optional<Engine::JsonValue> json = Engine::Json::Parse(text);
  if (!json || !json->is_object()) {
    Engine::Log::Error("The settings file ", path.string(),
                       " is not a JSON object; the enciphered settings stay closed");
    return std::nullopt;
  }
  AppSettingsFile::Cipher cipher{Engine::Json::GetString(*json, kPasswordKey),
                                 Engine::Json::GetString(*json, kSaltKey)};
  // The lengths are exact: a password of 11 or 13 characters is refused just like an empty one,
  // and one bad value rejects the pair.
  if (!AppSettingsFile::IsLettersAndDigits(cipher.password, AppSettingsFile::kPasswordLength) ||
      !AppSettingsFile::IsLettersAndDigits(cipher.salt, AppSettingsFile::kSaltLength)) {
    // The message names the keys and the expected lengths but not the values found, which keeps
    // the secret out of the log.
    Engine::Log::Error("The settings file ", path.string(), " needs ", kPasswordKey, " of ",
                       AppSettingsFile::kPasswordLength, " and ", kSaltKey, " of ", AppSettingsFile::kSaltLength,
                       " letters and digits; the enciphered settings stay closed");
    return std::nullopt;
  }
  return cipher;
}

std::optional<AppSettingsFile::Cipher> ReadFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = Engine::Files::ReadText(path);
  if (!text) {
    Engine::Log::Error("The settings file ", path.string(), " can't be read; the enciphered settings stay closed");
    return std::nullopt;
  }
  return Read(path, *text);
}

// The file is only ever made, never replaced: of two first runs at once one writes it and the other reads it.
std::optional<AppSettingsFile::Cipher> Create(const std::filesystem::path& path) {
  AppSettingsFile::Cipher cipher{AppSettingsFile::RandomLettersAndDigits(AppSettingsFile::kPasswordLength),
                                 AppSettingsFile::RandomLettersAndDigits(AppSettingsFile::kSaltLength)};
  Engine::JsonValue json = Engine::JsonValue::object();
  json[std::string(kPasswordKey)] = cipher.password;
  json[std::string(kSaltKey)] = cipher.salt;
  // Exists means that the file appeared after the check in LoadOrCreate. The pair drawn above is
  // then dropped for the stored one, so both runs use the same secret.
  switch (Engine::Files::WriteNew(path, Engine::Json::Write(json), Engine::Files::Access::OwnerOnly)) {
    case Engine::Files::NewFile::Exists: return ReadFile(path);
    case Engine::Files::NewFile::Failed:
      Engine::Log::Error("The settings file ", path.string(), " can't be written; the enciphered settings stay closed");
      return std::nullopt;
    case Engine::Files::NewFile::Written: break;
  }
  // Reached only once the new file is written. This only reports the loss: the new pair is still
  // returned and used.
  if (Engine::EncryptedPrefs::HasStoredValues())
    Engine::Log::Error("The settings file ", path.string(),
                       " was missing while enciphered settings are stored: a new secret replaces the lost one, and "
                       "the values stored under it can no longer be read");
  return cipher;
}

}  // namespace

std::filesystem::path AppSettingsFile::Path() { return Engine::Paths::DataFolder() / kFileName; }

std::optional<AppSettingsFile::Cipher> AppSettingsFile::LoadOrCreate() {
  const std::filesystem::path path = Path();
  // This check only picks the likely path. WriteNew settles whether the file is new, so a file
  // made between the two steps is not overwritten.
  if (!Engine::Files::Exists(path)) return Create(path);
  return ReadFile(path);
}

bool AppSettingsFile::IsLettersAndDigits(std::string_view text, size_t length) {
  // The size is compared first, so text of the wrong length is not scanned. The cast to unsigned
  // char is needed because isalnum is undefined for negative char values, such as bytes of
  // non-ASCII text.
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

std::string AppSettingsFile::RandomLettersAndDigits(size_t length) {
  // 248 is the largest multiple of the alphabet's 62 letters below 256: bytes above it are dropped so that every
  // letter is equally likely.
  constexpr unsigned kUnbiasedLimit = 248;
  std::string out;
  // One SHA-256 digest is 64 hex digits, thus 32 bytes and at most 32 characters. Dropped bytes
  // can leave the text short, and then another digest is drawn.
  while (out.size() < length) {
    const std::string hex = RandomHex();
    for (size_t i = 0; i + 1 < hex.size() && out.size() < length; i += 2) {
      const unsigned byte = static_cast<unsigned>(std::stoul(hex.substr(i, 2), nullptr, 16));
      // For example "3f" is 63, and 63 % 62 = 1 gives 'B', while "f8" is 248 and is dropped.
      if (byte < kUnbiasedLimit) out.push_back(kAlphabet[byte % kAlphabet.size()]);
    }
  }
  return out;
}

}  // namespace Common::Core
