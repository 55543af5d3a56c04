#pragma once
// FirebaseDatabase: a small cloud profile per signed-in player in a realtime JSON database, reached through its
// REST interface (one GET or PUT of a JSON document per request). Per player: an index document from the qvid to a
// random profile key ("Users/Keys/<qvid>.json"), a profile and a theme filed under that key ("Users/Profiles/..",
// "Users/Themes/.."); one shared counter ("Users/Config.json") counts the profiles created.
//
// The store loads (or, for a new player, creates) the profile and theme once per login, adds deal counts to the
// profile and writes the theme the player applies. The base address and a token are settings (BackendConfig
// "cloudProfileUrl", "cloudProfileToken"); the token goes with every request as the database's "auth" query
// pair and is never logged. Without a base address the store reads nothing and writes nothing.
//
// Unlike the old client, a read tells a failure (network, HTTP error, a document that does not read) from a
// missing document ("null" or empty): a failed index read never creates a second profile for a returning
// player, and every end of the load sequence clears taskRunning, so the hub's waiters are always released.
// Requests time out after 10 seconds. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "backend/LoginWatch.h"
#include "engine/io/Json.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Firebase {

// The documents, at namespace scope: the class holds optionals of them, and clang decides whether a record
// nested in a class under definition is default-constructible before its member initializers are read
// (then reading one from JSON does not compile).
namespace FirebaseRecords {

struct Key {
  std::string profileKey;
  // The current time in milliseconds since the Unix epoch as decimal text, then Base64 of its UTF-8 bytes.
  static std::string GenerateKey();
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Key, profileKey)
};
struct Profile {
  std::string formattedName;
  std::string authMethod;  // "Apple", "Email", "Facebook", "None"
  bool migratedFromWeb = false;
  int totalDeals = 0;
  bool operator==(const Profile&) const = default;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Profile, formattedName, authMethod, migratedFromWeb, totalDeals)
};
// Also the theme of the theme manager and the theme chooser. The default: background 0, no preset, red.
struct Theme {
  int backgroundIndex = 0;
  int presetIndex = -1;  // -1: the player's own colour
  int colorR = 255;
  int colorG = 0;
  int colorB = 0;
  bool operator==(const Theme&) const = default;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Theme, backgroundIndex, presetIndex, colorR, colorG, colorB)
};
struct Config {
  int userCount = 0;
  std::string lastAdded;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Config, userCount, lastAdded)
};

}  // namespace FirebaseRecords

class FirebaseDatabase : public Engine::Behaviour {
 public:
  using Key = FirebaseRecords::Key;
  using Profile = FirebaseRecords::Profile;
  using Theme = FirebaseRecords::Theme;
  using Config = FirebaseRecords::Config;

  // What a read found: the document, none (the database answered "null" or nothing), or no answer.
  enum class ReadOutcome { Found, Missing, Failed };
  template <class T>
  struct Read {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::optional<T> value;
  };

  static constexpr const char* REF_PROFILES = "Users/Profiles";
  static constexpr const char* REF_THEMES = "Users/Themes";
  static constexpr const char* REF_KEYS = "Users/Keys";
  static constexpr const char* REF_CONFIG = "Users/Config";
  static constexpr double kRequestTimeoutSeconds = 10;

  using OnFirebaseProfileAvailableDelegate = Engine::Event<std::optional<Profile>, std::optional<Theme>>;
  static OnFirebaseProfileAvailableDelegate OnFirebaseProfileAvailable;

  static FirebaseDatabase* Instance();
  // The database's base address without a final "/"; empty when none is configured.
  static std::string URL_DATABASE();
  // "{base}/{path}/{key}.json" (or "{base}/{path}.json"), with the token's auth pair when one is configured.
  static std::string DocumentUrl(const std::string& path, const std::string& key = {});

  bool userLoggedInCalled = false;
  std::optional<Profile> userProfile;
  std::optional<Theme> userTheme;
  bool taskRunning = false;

  virtual void OnUserLoggedIn();
  virtual void OnUserLoggedOut();
  virtual void RefreshUserProfile();
  virtual void RequestUserProfile();
  virtual void RefreshUserTheme();
  virtual void GetProfile(const std::string& key, std::function<void(Read<Profile>)> callback);
  virtual void SetProfile(const std::string& key, const Profile& profile, std::function<void(bool)> callback);
  virtual void GetTheme(const std::string& key, std::function<void(Read<Theme>)> callback);
  virtual void SetTheme(const std::string& key, const Theme& theme, std::function<void(bool)> callback);
  virtual void GetConfig(std::function<void(Read<Config>)> callback);
  virtual void SetConfig(const Config& config, std::function<void(bool)> callback);
  virtual void GetKey(int qvid, std::function<void(Read<Key>)> callback);
  virtual void SetKey(int qvid, const Key& key, std::function<void(bool)> callback);
  // The body, or nullopt on a network error or an HTTP error status.
  virtual Engine::Routine GETRequest(std::string url, std::function<void(std::optional<std::string>)> callback);
  virtual Engine::Routine PUTRequest(std::string url, std::string data, std::function<void(bool)> callback);
  virtual Engine::Routine WaitForTaskCompletion_Internal(std::function<void()> callback);

  // The store's theme, or none without a store (the theme chooser shows it when it opens).
  static std::optional<Theme> GetTheme();
  // The applied theme: held, then written under the player's key. Nothing without a store.
  static void SetTheme(const Theme& theme);
  // Adds deals to the loaded profile and writes it; nothing without a store or a loaded profile.
  static void SetDeals(int value);
  // Runs the callback once no load is running (at once without a store).
  static void WaitForTaskCompletion(std::function<void()> callback);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class T>
  void ReadDocument(const std::string& url, std::function<void(Read<T>)> callback);
  template <class T>
  void WriteDocument(const std::string& url, const T& record, std::function<void(bool)> callback);
  void CreateProfile(int qvid, Config config);
  void FinishLoad();

  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Firebase
