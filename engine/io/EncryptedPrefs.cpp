#include "engine/io/EncryptedPrefs.h"

#include <array>
#include <future>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Dispatcher.h"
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

// A key being derived on its worker: the future holds nothing when the derivation failed.
struct Derivation {
  std::future<std::optional<Key>> key;
};

struct State {
  bool initialised = false;
  Key key{};
  std::shared_ptr<Derivation> pending;   // set from InitInBackground until the key is in
};

// The library is set up before the state is made, so at exit the state goes first: a worker still deriving is
// joined while the library can still free what it keeps for the worker's thread (after the library's own exit
// cleanup, a thread that ends leaks its error state).
State& S() {
  static State state = [] {
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    return State{};
  }();
  return state;
}

const bool registered = Statics::Register([] {
  if (S().pending) S().pending->key.wait();   // a worker still deriving finishes before its state goes
  OPENSSL_cleanse(S().key.data(), S().key.size());
  S() = State{};
});

bool ValidSecret(std::string_view password, std::string_view salt) {
  if (!password.empty() && !salt.empty()) return true;
  Log::Error("EncryptedPrefs: Init needs a password and a salt");
  return false;
}

std::optional<Key> Derive(std::string_view password, std::string_view salt) {
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt).data(),
                        static_cast<int>(salt.size()), EncryptedPrefs::kIterations, EVP_sha256(),
                        static_cast<int>(key.size()), key.data()) != 1)
    return std::nullopt;
  return key;
}

// Takes in the key a background derivation made, waiting for it when it is not done yet (a value asked for
// before the key is in is read, not lost).
void Settle() {
  State& s = S();
  if (!s.pending) return;
  const std::shared_ptr<Derivation> pending = std::move(s.pending);
  std::optional<Key> key = pending->key.get();
  if (!key) {
    Log::Error("EncryptedPrefs: key derivation failed");
    return;
  }
  s.key = *key;
  OPENSSL_cleanse(key->data(), key->size());
  s.initialised = true;
}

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
  if (s.pending) s.pending->key.wait();
  s.pending.reset();
  s.initialised = false;
  if (!ValidSecret(password, salt)) return false;
  std::optional<Key> key = Derive(password, salt);
  if (!key) {
    Log::Error("EncryptedPrefs: key derivation failed");
    return false;
  }
  s.key = *key;
  OPENSSL_cleanse(key->data(), key->size());
  s.initialised = true;
  return true;
}

bool EncryptedPrefs::InitInBackground(std::string_view password, std::string_view salt) {
  State& s = S();
  if (s.pending) s.pending->key.wait();
  s.pending.reset();
  s.initialised = false;
  if (!ValidSecret(password, salt)) return false;
  auto derivation = std::make_shared<Derivation>();
  // The worker has copies of the secret of its own, wiped when it is done; only the main thread touches the
  // store's state, through the step the worker posts (or the first read or write, whichever comes first).
  derivation->key = std::async(std::launch::async, [password = std::string(password), salt = std::string(salt),
                                                    weak = std::weak_ptr<Derivation>(derivation)]() mutable {
    std::optional<Key> key = Derive(password, salt);
    OPENSSL_cleanse(password.data(), password.size());
    OPENSSL_cleanse(salt.data(), salt.size());
    Dispatcher::Post([weak] {
      if (const auto ours = weak.lock(); ours && S().pending == ours) Settle();
    });
    return key;
  });
  s.pending = std::move(derivation);
  return true;
}

bool EncryptedPrefs::IsInitialised() {
  Settle();
  return S().initialised;
}

bool EncryptedPrefs::HasKey(std::string_view key) { return GetString(key).has_value(); }

std::optional<std::string> EncryptedPrefs::GetString(std::string_view key) {
  const std::string stored = StoredKey(key);
  if (!Prefs::HasKey(stored)) return std::nullopt;
  Settle();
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
  Settle();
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
