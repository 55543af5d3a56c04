/*
 * Holds the account, session, reply and game records in one static struct and backs some of them
 * with storage. Login credentials, user details and the vkey go to EncryptedPrefs, the plain
 * records to Prefs, and server replies such as the leaderboard stay in memory. Getters of stored
 * records look in the struct first and then in the store; their setters update both. The player's
 * picture and big hit are stored under keys made from the current login's user name, so the
 * credentials have to be set before either is read or written for that player.
 */
#include "backend/Persistence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Base64.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Guid.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core::API {

std::optional<Engine::Texture2D> Persistence::TempUserImage;
Persistence::AuthMethod Persistence::LastAuthMethod = Persistence::AuthMethod::None;
bool Persistence::reviewPromptEnabled = false;
// ForgetHeld repeats this starting value, so the two have to change together.
int Persistence::reviewPromptFrequency = 50;

namespace {

// Appended to the user name by UserKey. Changing a suffix leaves entries already stored under the
// old one unread.
constexpr std::string_view kUserImageSuffix = "_userimage";
constexpr std::string_view kBigHitSuffix = "_bighit";
constexpr int kJpegQuality = 75;

// An empty optional means not read yet, or forgotten. For the two plain strings, vkey and
// userBigHit, the empty text has that meaning.
struct Held {
  std::optional<LoginRequest> loginCredentials;
  std::optional<UserDetailsResponse> userDetails;
  std::string vkey;
  std::optional<LoginResponse> login;
  std::optional<SessionResponse> session;
  std::optional<LeaderboardResponse> leaderboard;
  std::optional<TopScoresResponse> topScores;
  std::optional<ContestResponse> contests;
  std::optional<HeroesResponse> heroes;
  std::optional<BigHitResponse> bigHit;
  std::optional<BigHitValidationResponse> bigHitValidation;
  std::optional<VersionDetailsResponse> versionDetails;
  std::optional<GeoDataResponse> geoData;
  std::optional<DataSharingSettings> dataConsent;
  std::optional<std::string> clubData;
  std::optional<Persistence::GameHistoryTracking> gameHistory;
  std::optional<Game> lastGame;
  std::optional<Engine::Texture2D> userImage;
  std::string userBigHit;
};

Held held;
// Counts the changes of the held session. Being outside Held, it keeps its count through
// ForgetHeld; the registered function below sets it back to 0.
uint64_t sessionStamp = 0;

const bool registered = Engine::Statics::Register([] {
  Persistence::ForgetHeld();
  sessionStamp = 0;
});

// A plain-store record: held, else the stored JSON (then held), else the default (held, not stored).
template <class T>
T& ReadPlain(std::optional<T>& slot, std::string_view key) {
  if (slot) return *slot;
  if (Engine::Prefs::HasKey(key)) {
    // A stored text that doesn't read counts as nothing stored.
    slot = Engine::Json::FromText<T>(Engine::Prefs::GetString(key)).value_or(T{});
  } else {
    slot = T{};
  }
  // This refers to the slot itself. GameHistory passes the reference on, so a caller's change
  // lands in the held record but reaches the store only through SetGameHistory; GeoData and
  // DataConsent return copies.
  return *slot;
}

template <class T>
void WritePlain(std::optional<T>& slot, std::string_view key, const std::optional<T>& value) {
  // No value empties the slot and deletes the key, so the next ReadPlain starts from a default
  // record.
  slot = value;
  if (value)
    Engine::Prefs::SetString(key, Engine::Json::ToText(*value));
  else
    Engine::Prefs::DeleteKey(key);
}

// The held-reply rule: a reply with the server's success is held, anything else forgets the held one.
template <class T>
void HoldIfSuccessful(std::optional<T>& slot, const std::optional<T>& reply) {
  if (reply && reply->success)
    slot = reply;
  else
    slot.reset();
}

template <class T>
T& HeldOrNew(std::optional<T>& slot) {
  // The new record is held as well, so the returned reference has something lasting to refer to,
  // and fields filled in by one caller are there for the next. The reference must not be kept past
  // a setter or ForgetHeld, which can reset the slot.
  if (!slot) slot = T{};
  return *slot;
}

}  // namespace

// Clears memory only. The stored records stay, and the next getter reads them from the store
// again.
void Persistence::ForgetHeld() {
  held = Held{};
  TempUserImage.reset();
  LastAuthMethod = AuthMethod::None;
  reviewPromptEnabled = false;
  reviewPromptFrequency = 50;
}

std::string Persistence::NameOf(AuthMethod method) {
  switch (method) {
    case AuthMethod::Apple: return "Apple";
    case AuthMethod::Email: return "Email";
    case AuthMethod::Facebook: return "Facebook";
    case AuthMethod::None: return "None";
  }
  return std::to_string(static_cast<int>(method));
}

// ---- keys

std::string Persistence::UserName() { return LoginCredentials().username; }

// For the user name "player1" and the suffix "_bighit" this gives "player1_bighit". The name is
// looked up at each call, so the key follows a change of login.
std::string Persistence::UserKey(std::string_view suffix) { return UserName() + std::string(suffix); }

// Game 12 gives "stoplightstatus_12". There is no user name in it, so all players on the device
// share the status.
std::string Persistence::StoplightKey(int gameId) { return Engine::Str("stoplightstatus_", gameId); }

// ---- enciphered

LoginRequest Persistence::LoginCredentials() {
  // What is read from the store below is returned without being held, so calls keep reading and
  // parsing it until SetLoginCredentials holds a record.
  if (held.loginCredentials) return *held.loginCredentials;
  if (const std::optional<std::string> stored = Engine::EncryptedPrefs::GetString(kLoginCredentialsKey))
    return APIRequest::Build<LoginRequest>(*stored);
  return LoginRequest{};
}

void Persistence::SetLoginCredentials(const std::optional<LoginRequest>& credentials) {
  // Missing and invalid credentials are treated alike: both take the branch that removes the
  // login.
  if (credentials && credentials->IsValid()) {
    held.loginCredentials = credentials;
    Engine::EncryptedPrefs::SetString(kLoginCredentialsKey, APIRequest::SerializeToJSON(*credentials));
  } else {
    held.loginCredentials.reset();
    Engine::EncryptedPrefs::DeleteKey(kLoginCredentialsKey);
    // The stored user details belong to the login, so they are deleted along with it and the next
    // start finds neither.
    Engine::EncryptedPrefs::DeleteKey(kUserDetailsKey);
  }
  Engine::Prefs::Save();
}

UserDetailsResponse Persistence::UserDetails() {
  if (held.userDetails) return *held.userDetails;
  if (const std::optional<std::string> stored = Engine::EncryptedPrefs::GetString(kUserDetailsKey)) {
    // Unlike the credentials, the record is held after the first reading, so later calls skip the
    // store.
    held.userDetails = APIResponse::Build<UserDetailsResponse>(*stored);
    return *held.userDetails;
  }
  return UserDetailsResponse{};
}

void Persistence::SetUserDetails(const std::optional<UserDetailsResponse>& record) {
  // A missing or failed reply forgets only the held record. The stored one is left alone, so the
  // next UserDetails call returns the last successful record from the store.
  if (!record || !record->success) {
    held.userDetails.reset();
    return;
  }
  held.userDetails = record;
  Engine::EncryptedPrefs::SetString(kUserDetailsKey, APIResponse::SerializeToJson(*record));
  Engine::Prefs::Save();
}

std::string Persistence::VKey() {
  if (!held.vkey.empty()) return held.vkey;
  // A stored but empty text counts as no key and leads to a new one.
  if (std::optional<std::string> stored = Engine::EncryptedPrefs::GetString(kVKeyKey); stored && !stored->empty()) {
    held.vkey = std::move(*stored);
    return held.vkey;
  }
  held.vkey = Engine::Guid::NewV4();
  Engine::EncryptedPrefs::SetString(kVKeyKey, held.vkey);
  // Saved before the key is handed out, so that later runs find the same one.
  Engine::Prefs::Save();
  return held.vkey;
}

// Both copies have to go: the held one would still be returned, and the stored one would be read
// back. The next VKey call then makes a new key.
void Persistence::ClearVKey() {
  held.vkey.clear();
  Engine::EncryptedPrefs::DeleteKey(kVKeyKey);
}

// ---- held in memory only

LoginResponse& Persistence::Login() { return HeldOrNew(held.login); }
void Persistence::SetLogin(const std::optional<LoginResponse>& reply) { HoldIfSuccessful(held.login, reply); }

SessionResponse& Persistence::Session() { return HeldOrNew(held.session); }
void Persistence::SetSession(const std::optional<SessionResponse>& session) {
  if (!session) {
    held.session.reset();
    // Clearing counts as a change too, even when no session was held.
    ++sessionStamp;
    return;
  }
  // A session with id 0 is ignored: the held one stays and the stamp does not move.
  if (session->sessionid == 0) return;
  held.session = session;
  ++sessionStamp;
}

// A caller can keep the stamp and compare it later. A session set, cleared and set again moves it
// by 3, so the change shows even if the last session equals the first.
uint64_t Persistence::SessionStamp() { return sessionStamp; }

LeaderboardResponse& Persistence::Leaderboard() { return HeldOrNew(held.leaderboard); }
void Persistence::SetLeaderboard(const std::optional<LeaderboardResponse>& reply) {
  HoldIfSuccessful(held.leaderboard, reply);
}

TopScoresResponse& Persistence::TopScores() { return HeldOrNew(held.topScores); }
void Persistence::SetTopScores(const std::optional<TopScoresResponse>& reply) { HoldIfSuccessful(held.topScores, reply); }

ContestResponse& Persistence::Contests() { return HeldOrNew(held.contests); }
void Persistence::SetContests(const std::optional<ContestResponse>& reply) { HoldIfSuccessful(held.contests, reply); }

// Unlike Leaderboard or Contests, this makes no empty record, so callers have to check for a
// value. BigHit and BigHitValidation work the same way.
const std::optional<HeroesResponse>& Persistence::Heroes() { return held.heroes; }
void Persistence::SetHeroes(const std::optional<HeroesResponse>& reply) { HoldIfSuccessful(held.heroes, reply); }

const std::optional<BigHitResponse>& Persistence::BigHit() { return held.bigHit; }
void Persistence::SetBigHit(const std::optional<BigHitResponse>& reply) { HoldIfSuccessful(held.bigHit, reply); }

const std::optional<BigHitValidationResponse>& Persistence::BigHitValidation() { return held.bigHitValidation; }
void Persistence::SetBigHitValidation(const std::optional<BigHitValidationResponse>& reply) {
  HoldIfSuccessful(held.bigHitValidation, reply);
}

// ---- plain

std::optional<VersionDetailsResponse> Persistence::VersionDetails() {
  // As with the credentials, a record read from the store is returned but not held.
  if (held.versionDetails) return held.versionDetails;
  if (!Engine::Prefs::HasKey(kVersionDetailsKey)) return std::nullopt;
  return APIResponse::Build<VersionDetailsResponse>(Engine::Prefs::GetString(kVersionDetailsKey));
}

void Persistence::SetVersionDetails(const std::optional<VersionDetailsResponse>& details) {
  held.versionDetails = details;
  if (details)
    Engine::Prefs::SetString(kVersionDetailsKey, APIResponse::SerializeToJson(*details));
  else
    Engine::Prefs::DeleteKey(kVersionDetailsKey);
}

GeoDataResponse Persistence::GeoData() { return ReadPlain(held.geoData, kGeoDataKey); }
void Persistence::SetGeoData(const std::optional<GeoDataResponse>& data) { WritePlain(held.geoData, kGeoDataKey, data); }

DataSharingSettings Persistence::DataConsent() { return ReadPlain(held.dataConsent, kDataConsentKey); }
void Persistence::SetDataConsent(const std::optional<DataSharingSettings>& consent) {
  WritePlain(held.dataConsent, kDataConsentKey, consent);
}

std::string Persistence::ClubData() {
  // The result is held even when it is empty, so Prefs is asked once until SetClubData clears the
  // slot.
  if (!held.clubData) held.clubData = Engine::Prefs::GetString(kClubDataKey);
  return *held.clubData;
}

void Persistence::SetClubData(const std::optional<std::string>& json) {
  held.clubData = json;
  if (json)
    Engine::Prefs::SetString(kClubDataKey, *json);
  else
    Engine::Prefs::DeleteKey(kClubDataKey);
}

Persistence::GameHistoryTracking& Persistence::GameHistory() { return ReadPlain(held.gameHistory, kGameHistoryKey); }

void Persistence::SetGameHistory(const GameHistoryTracking& history) {
  // The optional copies the history before WritePlain assigns the slot. PushGame may pass the held
  // record itself, and the copy keeps the source apart from the slot being written.
  WritePlain(held.gameHistory, kGameHistoryKey, std::optional<GameHistoryTracking>(history));
}

void Persistence::GameHistoryTracking::PushGame(Game game) {
  const int id = GameData::GetGameId(game);
  // Erasing before inserting keeps each id once, with the newest first: pushing id 9 onto 5, 9, 3
  // gives 9, 5, 3. The list therefore grows no longer than the number of different games played.
  std::erase(gameIds, id);
  gameIds.insert(gameIds.begin(), id);
  SetGameHistory(*this);
}

// The order is kept, so the game played last comes first.
std::vector<Game> Persistence::GameHistoryTracking::GetHistory() const {
  std::vector<Game> games;
  games.reserve(gameIds.size());
  for (int id : gameIds) games.push_back(GameData::GetGameFromId(id));
  return games;
}

Game Persistence::LastGame() {
  // Stored as the enum's own number, not as the GameData id used by the history. Renumbering Game
  // would make stored values point to other games.
  if (!held.lastGame)
    held.lastGame = static_cast<Game>(Engine::Prefs::GetInt(kLastGameKey, static_cast<int>(kDefaultLastGame)));
  return *held.lastGame;
}

void Persistence::SetLastGame(Game game) {
  held.lastGame = game;
  Engine::Prefs::SetInt(kLastGameKey, static_cast<int>(game));
}

std::optional<Engine::Texture2D> Persistence::UserImage() {
  if (held.userImage) return held.userImage;
  const std::string key = UserKey(kUserImageSuffix);
  const std::string stored = Engine::Prefs::GetString(key);
  // An empty text is what SetUserImage stores for no picture, so a missing entry and a removed
  // picture read alike.
  if (stored.empty()) return std::nullopt;
  std::optional<Engine::Texture2D> picture = ConvertBase64ToTexture(stored, kUserImageSize);
  if (!picture) {
    // Kept by an older build or damaged: refused once, then gone, instead of refused at every start.
    Engine::Log::Warning("Persistence: the stored player picture is no picture; deleted");
    Engine::Prefs::DeleteKey(key);
    return picture;
  }
  if (picture->width() > kUserImageSize || picture->height() > kUserImageSize) {
    // Stored by an older build at any size (a 4096 x 4096 picture took seconds and hundreds of megabytes at every
    // start): decoded this once more, then kept at the size it is shown.
    Engine::Log::Info("Persistence: the stored player picture of ", picture->width(), " x ", picture->height(),
                      " is stored at its shown size from now on");
    *picture = picture->FittedWithin(kUserImageSize);
    // Written back under the key it was read from, so the smaller picture replaces the large one.
    Engine::Prefs::SetString(key, EncodeTextureAsBase64(picture));
  }
  // The picture is not put into held here, so further calls decode the stored text again until
  // SetUserImage holds one.
  return picture;
}

void Persistence::SetUserImage(const std::optional<Engine::Texture2D>& image) {
  // Kept at the size it is shown, whatever size a download or an older upload has: the stored text is decoded at
  // every start.
  std::optional<Engine::Texture2D> shown = image;
  if (shown && (shown->width() > kUserImageSize || shown->height() > kUserImageSize))
    shown = shown->FittedWithin(kUserImageSize);
  // Without an image, held is emptied and an empty text is stored, which UserImage reads as no
  // picture.
  held.userImage = shown;
  Engine::Prefs::SetString(UserKey(kUserImageSuffix), EncodeTextureAsBase64(shown));
}

// The stored picture stays under its user's key. The held one carries no user name, so after a
// change of login UserImage goes on returning it until it is forgotten or replaced.
void Persistence::ForgetUserImage() { held.userImage.reset(); }

std::string Persistence::UserBigHit() {
  // Empty means nothing is held, and the store is asked under the current user's key.
  if (!held.userBigHit.empty()) return held.userBigHit;
  return Engine::Prefs::GetString(UserKey(kBigHitSuffix));
}

void Persistence::SetUserBigHit(std::string_view text) {
  // Empty text is the way to remove the big hit; the key is deleted instead of holding an empty
  // entry.
  if (text.empty()) {
    held.userBigHit.clear();
    Engine::Prefs::DeleteKey(UserKey(kBigHitSuffix));
    return;
  }
  held.userBigHit = std::string(text);
  Engine::Prefs::SetString(UserKey(kBigHitSuffix), text);
}

// The fallback of -1 tells a game without a stored status from one whose status is 0.
int Persistence::GetStoplightStatusForGame(int gameId) { return Engine::Prefs::GetInt(StoplightKey(gameId), -1); }

void Persistence::SetStoplightStatusForGame(int gameId, int status) {
  Engine::Prefs::SetInt(StoplightKey(gameId), status);
}

int Persistence::RetrieveDailyScore(std::string_view key) {
  // An empty key gives 0 without asking the store, the same result as a key with no score.
  if (key.empty()) return 0;
  return Engine::Prefs::GetInt(key, 0);
}

std::string Persistence::EncodeTextureAsBase64(const std::optional<Engine::Texture2D>& image) {
  if (!image) return {};
  // JPEG is lossy and has no transparency, so a picture read back can differ from the one that was
  // set.
  return Engine::Base64::Encode(image->EncodeJpeg(kJpegQuality));
}

std::optional<Engine::Texture2D> Persistence::ConvertBase64ToTexture(std::string_view text, int size) {
  (void)size;  // the decoded picture's own size applies
  const std::optional<Engine::Bytes> bytes = Engine::Base64::Decode(text);
  // Text that is not Base64 ends here; bytes that are no picture are left to Decode. UserImage
  // deletes the stored entry when the result is empty.
  if (!bytes) return std::nullopt;
  return Engine::Texture2D::Decode(*bytes);
}

}  // namespace Common::Core::API
