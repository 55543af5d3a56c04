#pragma once
// Persistence: the backend client's memory. It holds the replies other parts read later, a few values of the run,
// and the values that outlast the run: the login credentials, the user record and the device key in the
// enciphered store (EncryptedPrefs), everything else in the plain store (Prefs).
//
// Each property reads its value from memory when held, else from the store; setters write through to the store
// where the value is stored at all. Keys of one user's values begin with that user's name (the username of the
// stored credentials, empty when none are stored), formed at each access: signing in as another user switches
// every per-user value at once, and earlier users' values stay under their names.
//
// Stored keys (E enciphered, P plain):
//   E "logincredentials"   LoginRequest JSON           E "userdetails"  UserDetailsResponse JSON
//   E "vkey"               the device key (a GUID)     P "versiondetails", "geodata", "dataconsent",
//   P "PlayersClub_Data"   the players club's JSON       "game_history" (JSON), "last_game" (int)
//   P "stoplightstatus_<game id>" (int)               P "<user>DailyScore<game id>" (int)
//   P "<user>_userimage" (Base64 JPEG)                 P "<user>_bighit" (five fields joined by "|")
//   P "<user>PlayerPointsSinceLastPost", "<user>DealsSinceLastPlayerPointsPost", "<user>playerPointsMax",
//     "<user>serverPlayersClubPoints", "<user>playersClubTotal" (ints, PlayerPointsAPI's)
//   P "QV_Notifications" (the come-back notification schedule's JSON)
//
// A stored text that doesn't read as its record counts as nothing stored: the credentials, the country, the
// consent, the players-club data and the game history then read as their defaults; the user record and the
// version details read as a failed request (so the user counts as not logged in).
//
// Secrets: the password of the stored credentials lives only in the enciphered store; nothing here logs a value.
// Main thread only; a statics reset forgets every held value (the stores stay as they are).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/BigHitResponse.h"
#include "backend/BigHitValidationResponse.h"
#include "backend/ContestResponse.h"
#include "backend/DataSharingSettings.h"
#include "backend/GeoDataResponse.h"
#include "backend/HeroesResponse.h"
#include "backend/LeaderboardResponse.h"
#include "backend/LoginRequest.h"
#include "backend/LoginResponse.h"
#include "backend/SessionResponse.h"
#include "backend/TopScoresResponse.h"
#include "backend/UserDetailsResponse.h"
#include "backend/VersionDetailsResponse.h"
#include "engine/io/Texture2D.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::API {

class Persistence {
 public:
  Persistence() = delete;

  enum class AuthMethod : int { Apple = 0, Email = 1, Facebook = 2, None = 3 };
  // "Apple", "Email", "Facebook", "None".
  static std::string NameOf(AuthMethod method);

  // The games played, most recent first, each once (catalogue game ids), without a length limit.
  class GameHistoryTracking {
   public:
    std::vector<int> gameIds;
    // The game goes to the front (moved there when present) and the list is stored.
    void PushGame(Game game);
    std::vector<Game> GetHistory() const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameHistoryTracking, gameIds)
  };

  // ---- keys
  static constexpr std::string_view kLoginCredentialsKey = "logincredentials";
  static constexpr std::string_view kUserDetailsKey = "userdetails";
  static constexpr std::string_view kVKeyKey = "vkey";
  static constexpr std::string_view kVersionDetailsKey = "versiondetails";
  static constexpr std::string_view kGeoDataKey = "geodata";
  static constexpr std::string_view kDataConsentKey = "dataconsent";
  static constexpr std::string_view kClubDataKey = "PlayersClub_Data";
  static constexpr std::string_view kLastGameKey = "last_game";
  static constexpr std::string_view kGameHistoryKey = "game_history";
  static constexpr std::string_view kNotificationsKey = "QV_Notifications";
  static constexpr Game kDefaultLastGame = Game::Halvory3510;
  static constexpr int kUserImageSize = 120;

  // The stored credentials' user name; empty when none are stored.
  static std::string UserName();
  // The user name followed by the suffix: the key of one of the current user's values.
  static std::string UserKey(std::string_view suffix);
  static std::string StoplightKey(int gameId);

  // ---- enciphered
  // Read: held, else stored (read each time, not held), else a new empty request. Write: a valid request is held
  // and stored; none or an invalid one forgets the held one and deletes the stored credentials and user record.
  static LoginRequest LoginCredentials();
  static void SetLoginCredentials(const std::optional<LoginRequest>& credentials);
  // Read: held, else stored (then held), else an empty record (not held). Write: a record with success is held
  // and stored; anything else only forgets the held one, so the stored record is read again next time.
  static UserDetailsResponse UserDetails();
  static void SetUserDetails(const std::optional<UserDetailsResponse>& record);
  // The device key: held, else stored (then held), else a new GUID, held and stored. ClearVKey deletes it, so the
  // next read makes a new one.
  static std::string VKey();
  static void ClearVKey();

  // ---- held in memory only
  // Read gives the held reply, else a new empty one that is then held. Login, Leaderboard, TopScores, Contests:
  // a reply with success is held, anything else forgets it. Session: none forgets it, a record with sessionid 0 is
  // ignored, any other is held.
  static LoginResponse& Login();
  static void SetLogin(const std::optional<LoginResponse>& reply);
  static SessionResponse& Session();
  static void SetSession(const std::optional<SessionResponse>& session);
  // Grows at every change of the held session (one held, or none), and never goes back within a run, ForgetHeld
  // included: what was dealt under one stamp belongs to that session alone.
  static uint64_t SessionStamp();
  static LeaderboardResponse& Leaderboard();
  static void SetLeaderboard(const std::optional<LeaderboardResponse>& reply);
  static TopScoresResponse& TopScores();
  static void SetTopScores(const std::optional<TopScoresResponse>& reply);
  static ContestResponse& Contests();
  static void SetContests(const std::optional<ContestResponse>& reply);
  // The same rule, but nothing held reads as none.
  static const std::optional<HeroesResponse>& Heroes();
  static void SetHeroes(const std::optional<HeroesResponse>& reply);
  static const std::optional<BigHitResponse>& BigHit();
  static void SetBigHit(const std::optional<BigHitResponse>& reply);
  static const std::optional<BigHitValidationResponse>& BigHitValidation();
  static void SetBigHitValidation(const std::optional<BigHitValidationResponse>& reply);

  static std::optional<Engine::Texture2D> TempUserImage;
  static AuthMethod LastAuthMethod;
  static bool reviewPromptEnabled;
  static int reviewPromptFrequency;

  // ---- plain
  // Read: held, else stored (read each time), else none. Write: held and stored; none forgets it and deletes it.
  static std::optional<VersionDetailsResponse> VersionDetails();
  static void SetVersionDetails(const std::optional<VersionDetailsResponse>& details);
  // Read: held, else stored (then held), else the default (held, not stored). Write: held and stored; none
  // forgets it and deletes the key.
  static GeoDataResponse GeoData();
  static void SetGeoData(const std::optional<GeoDataResponse>& data);
  static DataSharingSettings DataConsent();
  static void SetDataConsent(const std::optional<DataSharingSettings>& consent);
  // The players club's own JSON of its data set (its records live above the backend); empty text when none.
  static std::string ClubData();
  static void SetClubData(const std::optional<std::string>& json);
  static GameHistoryTracking& GameHistory();
  static void SetGameHistory(const GameHistoryTracking& history);
  static Game LastGame();
  static void SetLastGame(Game game);

  // The current user's picture: held, else decoded from the stored text (each time, not held), else none.
  // Write: held, and stored as Base64 of its JPEG (empty text for none). The picture is kept at the size it is
  // shown: one larger than kUserImageSize either way is scaled down (aspect kept) when it is written, and a larger
  // one stored by an older build is scaled down and stored again the first time it is read.
  static std::optional<Engine::Texture2D> UserImage();
  static void SetUserImage(const std::optional<Engine::Texture2D>& image);
  // Forgets the held picture only (logout): the stored one stays under its user's name.
  static void ForgetUserImage();
  // The current user's stored big hit: held, else stored (not held), else empty. Empty forgets and deletes it.
  static std::string UserBigHit();
  static void SetUserBigHit(std::string_view text);

  // The server's hold-advice setting of a game; -1 when it never sent one.
  static int GetStoplightStatusForGame(int gameId);
  static void SetStoplightStatusForGame(int gameId, int status);
  // The integer under key; 0 for an empty key or none stored.
  static int RetrieveDailyScore(std::string_view key);

  // Test seam: forgets every held value, as a new run of the app starts (the stores stay as they are).
  static void ForgetHeld();

  // JPEG at quality 75 in Base64 without line breaks; empty for none.
  static std::string EncodeTextureAsBase64(const std::optional<Engine::Texture2D>& image);
  // The picture of Base64 JPEG (or PNG) text, at its own decoded size; none when the text is not a picture.
  static std::optional<Engine::Texture2D> ConvertBase64ToTexture(std::string_view text, int size);
};

}  // namespace Common::Core::API
