/*
 * Keeps a player's cloud profile and theme in memory and in a JSON database. A login starts a
 * chain of callbacks: the index document gives the profile key, the key gives profile and theme,
 * and FinishLoad publishes both; a missing index leads to CreateProfile instead. Later changes go
 * to the held copy first and are then written as whole documents. Every request runs as a routine
 * on this component, and taskRunning spans the load so that waiters can poll it.
 */
#include "backend/FirebaseDatabase.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "backend/BackendConfig.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Base64.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/UrlEncoding.h"

namespace Common::Firebase {

FirebaseDatabase::OnFirebaseProfileAvailableDelegate FirebaseDatabase::OnFirebaseProfileAvailable;

namespace {

using Common::Core::API::Persistence;

const bool registered = Engine::Statics::Register([] { FirebaseDatabase::OnFirebaseProfileAvailable.Clear(); });


// The device's local date and time, as the counter's lastAdded.
std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The format gives 19 characters for a four-digit year, which with the terminator fits the
  // 32-byte buffer.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

std::string FirebaseDatabase::Key::GenerateKey() {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // For example, 1000 milliseconds becomes the text "1000" and then the key "MTAwMA==".
  return Engine::Base64::Encode(std::to_string(static_cast<int64_t>(millis)));
}

FirebaseDatabase* FirebaseDatabase::Instance() { return Engine::InstanceSlot<FirebaseDatabase>::Get(); }

std::string FirebaseDatabase::URL_DATABASE() {
  std::string base = Common::Core::API::BackendConfig::CloudProfileUrl();
  // DocumentUrl adds its own "/", so a final one here would double it. Only one is removed.
  if (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string FirebaseDatabase::DocumentUrl(const std::string& path, const std::string& key) {
  // The key segment is optional: path "Users/Keys" with key "42" ends in "/Users/Keys/42.json",
  // while "Users/Config" without a key ends in "/Users/Config.json".
  std::string url = URL_DATABASE() + "/" + path + (key.empty() ? "" : "/" + key) + ".json";
  const std::string& token = Common::Core::API::BackendConfig::CloudProfileToken();
  // Encoded because characters such as "&" or "+" in a token would change the meaning of the
  // query.
  if (!token.empty()) url += "?auth=" + Engine::UrlEncoding::Encode(token);
  return url;
}

void FirebaseDatabase::Awake() { Engine::InstanceSlot<FirebaseDatabase>::Set(this); }

void FirebaseDatabase::OnDestroy() { Engine::InstanceSlot<FirebaseDatabase>::Release(this); }

void FirebaseDatabase::OnEnable() {
  loginWatch_.Start([this] { OnUserLoggedIn(); }, [this] { OnUserLoggedOut(); });
}

void FirebaseDatabase::OnDisable() {
  loginWatch_.Stop();
}

// ---- requests

Engine::Routine FirebaseDatabase::GETRequest(std::string url, std::function<void(std::optional<std::string>)> callback) {
  // The base is tested, not the url, because DocumentUrl gives a non-empty path even without a
  // base. The callback still runs, so a load that waits on it can end.
  if (URL_DATABASE().empty()) {
    if (callback) callback(std::nullopt);
    co_return;
  }
  // The routine holds the operation across the wait; the response reference taken below points
  // into it.
  const std::shared_ptr<Engine::HttpOperation> operation =
      Engine::Http::Send(Engine::HttpRequest::Get(std::move(url)).SetTimeout(kRequestTimeoutSeconds));
  auto finished = Common::Core::API::NetworkRequest::Finished(operation);
  co_await finished;
  const Engine::HttpResponse& response = operation->response();
  if (callback) callback(response.succeeded() ? std::optional<std::string>(response.text()) : std::nullopt);
}

Engine::Routine FirebaseDatabase::PUTRequest(std::string url, std::string data, std::function<void(bool)> callback) {
  if (URL_DATABASE().empty()) {
    if (callback) callback(false);
    co_return;
  }
  const std::shared_ptr<Engine::HttpOperation> operation = Engine::Http::Send(
      Engine::HttpRequest::Put(std::move(url), Engine::ToBytes(data), "application/json")
          .SetTimeout(kRequestTimeoutSeconds));
  auto finished = Common::Core::API::NetworkRequest::Finished(operation);
  co_await finished;
  if (callback) callback(operation->response().succeeded());
}

template <class T>
void FirebaseDatabase::ReadDocument(const std::string& url, std::function<void(Read<T>)> callback) {
  // The callback is moved into the routine's own callback, which turns the raw body into one of
  // the three outcomes. No body means failure, while an empty or "null" body means a missing
  // document.
  StartRoutine(GETRequest(url, [callback = std::move(callback)](std::optional<std::string> body) {
    Read<T> read;
    if (!body) {
      read.outcome = ReadOutcome::Failed;
    } else if (body->empty() || *body == "null") {
      read.outcome = ReadOutcome::Missing;
    } else {
      // Fields absent from the JSON take the record's defaults, so a partial document still counts
      // as found: a theme of {"colorG":128} reads as colour 255, 128, 0 with presetIndex -1.
      read.value = Engine::Json::FromText<T>(*body);
      // A document that does not read is not taken for a missing one: it might be overwritten.
      read.outcome = read.value ? ReadOutcome::Found : ReadOutcome::Failed;
    }
    if (callback) callback(std::move(read));
  }));
}

template <class T>
void FirebaseDatabase::WriteDocument(const std::string& url, const T& record, std::function<void(bool)> callback) {
  // The record becomes text before the routine starts, so the caller's reference need not outlive
  // this call.
  StartRoutine(PUTRequest(url, Engine::Json::ToText(record), std::move(callback)));
}

void FirebaseDatabase::GetKey(int qvid, std::function<void(Read<Key>)> callback) {
  ReadDocument<Key>(DocumentUrl(REF_KEYS, std::to_string(qvid)), std::move(callback));
}
void FirebaseDatabase::SetKey(int qvid, const Key& key, std::function<void(bool)> callback) {
  WriteDocument(DocumentUrl(REF_KEYS, std::to_string(qvid)), key, std::move(callback));
}
void FirebaseDatabase::GetProfile(const std::string& key, std::function<void(Read<Profile>)> callback) {
  ReadDocument<Profile>(DocumentUrl(REF_PROFILES, key), std::move(callback));
}
void FirebaseDatabase::SetProfile(const std::string& key, const Profile& profile, std::function<void(bool)> callback) {
  WriteDocument(DocumentUrl(REF_PROFILES, key), profile, std::move(callback));
}
void FirebaseDatabase::GetTheme(const std::string& key, std::function<void(Read<Theme>)> callback) {
  ReadDocument<Theme>(DocumentUrl(REF_THEMES, key), std::move(callback));
}
void FirebaseDatabase::SetTheme(const std::string& key, const Theme& theme, std::function<void(bool)> callback) {
  WriteDocument(DocumentUrl(REF_THEMES, key), theme, std::move(callback));
}
void FirebaseDatabase::GetConfig(std::function<void(Read<Config>)> callback) {
  ReadDocument<Config>(DocumentUrl(REF_CONFIG), std::move(callback));
}
void FirebaseDatabase::SetConfig(const Config& config, std::function<void(bool)> callback) {
  WriteDocument(DocumentUrl(REF_CONFIG), config, std::move(callback));
}

// ---- the player

void FirebaseDatabase::OnUserLoggedIn() {
  // Repeated login events are ignored until a logout or a failed index read clears the flag.
  if (userLoggedInCalled) return;
  userLoggedInCalled = true;
  RequestUserProfile();
}

void FirebaseDatabase::OnUserLoggedOut() {
  userLoggedInCalled = false;
  userProfile.reset();
}

void FirebaseDatabase::RequestUserProfile() {
  const Common::Core::API::UserDetailsResponse details = Persistence::UserDetails();
  // Set before the first request, so a caller of WaitForTaskCompletion is held for the whole load.
  taskRunning = true;
  const int qvid = details.qvid;
  GetKey(qvid, [this, qvid](Read<Key> index) {
    if (index.outcome == ReadOutcome::Failed) {
      // No answer is not "no profile": creating one now would orphan the player's profile. The next login event
      // tries again.
      Engine::Log::Warning("FirebaseDatabase: the profile index could not be read; the profile is not loaded");
      // Cleared so that the guard in OnUserLoggedIn lets the next login event through.
      userLoggedInCalled = false;
      taskRunning = false;
      return;
    }
    if (index.outcome == ReadOutcome::Found) {
      const std::string key = index.value->profileKey;
      GetProfile(key, [this, key](Read<Profile> profile) {
        // The outcome is not looked at: a missing or failed profile leaves this empty, and the
        // load still goes on to the theme and FinishLoad. Listeners must therefore accept an empty
        // optional.
        userProfile = profile.value;
        GetTheme(key, [this](Read<Theme> theme) {
          userTheme = theme.value;
          FinishLoad();
        });
      });
      return;
    }
    // Reached only when the index is missing, which marks a new player.
    GetConfig([this, qvid](Read<Config> config) {
      // A missing counter stops the creation just as a failed read does, so the counter document
      // has to exist before a first profile can be made.
      if (config.outcome != ReadOutcome::Found) {
        Engine::Log::Warning("FirebaseDatabase: the profile counter could not be had; no profile is made");
        taskRunning = false;
        return;
      }
      CreateProfile(qvid, *config.value);
    });
  });
}

void FirebaseDatabase::CreateProfile(int qvid, Config config) {
  const Common::Core::API::UserDetailsResponse details = Persistence::UserDetails();
  const std::string key = Key::GenerateKey();
  Profile profile;
  profile.formattedName = details.formattedName;
  profile.authMethod = Persistence::NameOf(Persistence::LastAuthMethod);
  // Needs both conditions: an e-mail login with a playersClubTotal of 120 counts as migrated, a
  // Facebook login with the same total does not.
  profile.migratedFromWeb =
      Persistence::LastAuthMethod == Persistence::AuthMethod::Email && details.playersClubTotal > 0;
  profile.totalDeals = 0;
  userProfile = profile;
  // The writes are chained so that each needs the one before: profile, then index, then counter.
  // The index therefore never names a profile whose write was reported as failed, and the counter
  // rises only for an indexed player.
  SetProfile(key, profile, [this, qvid, key, config](bool written) mutable {
    if (!written) return;
    SetKey(qvid, Key{key}, [this, config](bool indexed) mutable {
      if (!indexed) return;
      config.lastAdded = LocalNow();
      // Raises the count read earlier in RequestUserProfile: 41 is written back as 42.
      ++config.userCount;
      SetConfig(config, {});
    });
  });
  userTheme = Theme{};
  SetTheme(key, *userTheme, {});
  // Does not wait for the writes: listeners get the new profile and theme from memory at once.
  FinishLoad();
}

void FirebaseDatabase::FinishLoad() {
  // Raised before taskRunning is cleared, so code waiting for the load runs after the listeners
  // have been told.
  OnFirebaseProfileAvailable.Raise(userProfile, userTheme);
  taskRunning = false;
}

void FirebaseDatabase::RefreshUserProfile() {
  const int qvid = Persistence::UserDetails().qvid;
  // The profile key is not kept after loading, so each refresh looks it up again from the qvid.
  GetKey(qvid, [this](Read<Key> index) {
    // The profile is tested when the answer arrives, since a logout may have dropped it meanwhile.
    // What is written is the value held then, including changes made after the call.
    if (index.outcome != ReadOutcome::Found || !userProfile) return;
    SetProfile(index.value->profileKey, *userProfile, {});
  });
}

void FirebaseDatabase::RefreshUserTheme() {
  const int qvid = Persistence::UserDetails().qvid;
  GetKey(qvid, [this](Read<Key> index) {
    if (index.outcome != ReadOutcome::Found || !userTheme) return;
    SetTheme(index.value->profileKey, *userTheme, {});
  });
}

std::optional<FirebaseDatabase::Theme> FirebaseDatabase::GetTheme() {
  const FirebaseDatabase* store = Instance();
  return store != nullptr ? store->userTheme : std::nullopt;
}

void FirebaseDatabase::SetTheme(const Theme& theme) {
  FirebaseDatabase* store = Instance();
  if (store == nullptr) return;
  // Held before the write, so GetTheme returns the new theme at once, whatever becomes of the
  // request.
  store->userTheme = theme;
  store->RefreshUserTheme();
}

void FirebaseDatabase::SetDeals(int value) {
  FirebaseDatabase* store = Instance();
  if (store == nullptr || !store->userProfile) return;
  // Adds to the total despite the name: with 10 deals held, SetDeals(3) gives 13, and the whole
  // profile is written.
  store->userProfile->totalDeals += value;
  store->RefreshUserProfile();
}

void FirebaseDatabase::WaitForTaskCompletion(std::function<void()> callback) {
  FirebaseDatabase* store = Instance();
  if (store == nullptr) {
    if (callback) callback();
    return;
  }
  store->StartRoutine(store->WaitForTaskCompletion_Internal(std::move(callback)));
}

Engine::Routine FirebaseDatabase::WaitForTaskCompletion_Internal(std::function<void()> callback) {
  // Polls once per frame. When no load is running the loop is skipped and the callback runs
  // without waiting for a frame.
  while (taskRunning) {
    auto frame = Engine::NextFrame();
    co_await frame;
  }
  if (callback) callback();
}

}  // namespace Common::Firebase
