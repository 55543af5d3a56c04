#pragma once
// The enciphered settings store: text values kept in Prefs, each sealed with AES-256-GCM under a key derived
// from the password and salt (PBKDF2-HMAC-SHA256). The password and salt come from the app's configuration,
// never from code.
//
// - A sealed value is stored under "encrypted/" + key as Base64 of: format byte 1, 12-byte random nonce,
//   ciphertext, 16-byte tag. The key name is bound into the seal (additional data), so a value copied under
//   another key does not open.
// - A value that does not open (wrong password, damaged or foreign text) reads as absent, is logged as an error
//   and stays stored untouched: it is not a crash and not a silent loss.
// - Before Init, or after a failed Init, nothing is readable and writes are refused with an error.
// - InitInBackground derives the key on a worker thread (a hundred thousand rounds take a good part of a frame),
//   so that start-up goes on meanwhile; the key is taken in on the main thread when the worker posts it, or at
//   the first read or write, which then waits for it: nothing asked for before is refused or lost.
// - Saving is Prefs::Save. Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class EncryptedPrefs {
 public:
  // False (and the store stays closed) when the password or salt is empty.
  static bool Init(std::string_view password, std::string_view salt);
  // The same, the key derived in the background (see above); false at once for an empty password or salt.
  static bool InitInBackground(std::string_view password, std::string_view salt);
  static bool IsInitialised();

  static bool HasKey(std::string_view key);
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  // Whether the store holds any sealed value, readable or not (no Init needed).
  static bool HasStoredValues();

  static constexpr std::string_view kKeyPrefix = "encrypted/";
  static constexpr int kIterations = 100000;
};

}  // namespace Engine
