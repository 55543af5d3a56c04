#include "engine/io/EncryptedPrefs.h"

#include <array>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"

namespace Engine {

namespace {

constexpr uint8_t kFormat = 1;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
using Key = std::array<uint8_t, 32>;

struct State {
  bool initialised = false;
  Key key{};
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] {
  OPENSSL_cleanse(S().key.data(), S().key.size());
  S() = State{};
});

std::string StoredKey(std::string_view key) { return std::string(EncryptedPrefs::kKeyPrefix) + std::string(key); }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Seal(const Key& key, std::string_view name, std::string_view plain) {
  Bytes out(1 + kNonceSize + plain.size() + kTagSize);
  out[0] = kFormat;
  uint8_t* nonce = out.data() + 1;
  uint8_t* cipher = nonce + kNonceSize;
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return std::nullopt;
  if (EVP_EncryptUpdate(ctx.get(), nullptr, &n, BytesOf(name).data(), static_cast<int>(name.size())) != 1)
    return std::nullopt;
  if (EVP_EncryptUpdate(ctx.get(), cipher, &n, BytesOf(plain).data(), static_cast<int>(plain.size())) != 1)
    return std::nullopt;
  int tail = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), cipher + n, &tail) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) != 1)
    return std::nullopt;
  return out;
}

std::optional<std::string> Open(const Key& key, std::string_view name, const Bytes& sealed) {
  if (sealed.size() < 1 + kNonceSize + kTagSize || sealed[0] != kFormat) return std::nullopt;
  const uint8_t* nonce = sealed.data() + 1;
  const uint8_t* cipher = nonce + kNonceSize;
  const size_t cipherSize = sealed.size() - 1 - kNonceSize - kTagSize;
  Bytes tag(cipher + cipherSize, cipher + cipherSize + kTagSize);
  std::string plain(cipherSize, '\0');
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int n = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) return std::nullopt;
  if (EVP_DecryptUpdate(ctx.get(), nullptr, &n, BytesOf(name).data(), static_cast<int>(name.size())) != 1)
    return std::nullopt;
  if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()), &n, cipher,
                        static_cast<int>(cipherSize)) != 1)
    return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) return std::nullopt;
  int tail = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()) + n, &tail) != 1) return std::nullopt;
  return plain;
}

}  // namespace

bool EncryptedPrefs::Init(std::string_view password, std::string_view salt) {
  State& s = S();
  s.initialised = false;
  if (password.empty() || salt.empty()) {
    Log::Error("EncryptedPrefs: Init needs a password and a salt");
    return false;
  }
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt).data(),
                        static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(s.key.size()),
                        s.key.data()) != 1) {
    Log::Error("EncryptedPrefs: key derivation failed");
    return false;
  }
  s.initialised = true;
  return true;
}

bool EncryptedPrefs::IsInitialised() { return S().initialised; }

bool EncryptedPrefs::HasKey(std::string_view key) { return GetString(key).has_value(); }

std::optional<std::string> EncryptedPrefs::GetString(std::string_view key) {
  const std::string stored = StoredKey(key);
  if (!Prefs::HasKey(stored)) return std::nullopt;
  if (!S().initialised) {
    Log::Error("EncryptedPrefs: read of '", Log::Quote(key), "' before Init");
    return std::nullopt;
  }
  auto sealed = Base64::Decode(Prefs::GetString(stored));
  auto plain = sealed ? Open(S().key, key, *sealed) : std::nullopt;
  if (!plain) Log::Error("EncryptedPrefs: the stored value of '", Log::Quote(key), "' does not decrypt; read as absent");
  return plain;
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = GetString(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

bool EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
  if (!S().initialised) {
    Log::Error("EncryptedPrefs: write of '", Log::Quote(key), "' before Init was refused");
    return false;
  }
  auto sealed = Seal(S().key, key, value);
  if (!sealed) {
    Log::Error("EncryptedPrefs: sealing '", Log::Quote(key), "' failed");
    return false;
  }
  Prefs::SetString(StoredKey(key), Base64::Encode(*sealed));
  return true;
}

void EncryptedPrefs::DeleteKey(std::string_view key) { Prefs::DeleteKey(StoredKey(key)); }

bool EncryptedPrefs::HasStoredValues() { return Prefs::HasKeyWithPrefix(kKeyPrefix); }

}  // namespace Engine
