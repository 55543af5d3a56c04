/*
 * Builds ClubData, tells whether it is complete, and turns it to and from its stored JSON text.
 * Put and Take are the two directions for one optional reply, so each key must be spelled the same
 * in ToJson and FromJson.
 */
#include "community/legacyclub/LegacyClubRecords.h"

#include <utility>

#include "engine/io/Json.h"

namespace Common::Mother::Gamification::ClubRecords {

// Fills all five replies, so only their success flags can then make DataValid false. The
// dev-account and cached flags keep their false defaults.
ClubData::ClubData(UserData user, EarnData earn, RedeemData redeem, AchievementData achievements, UnlockData unlocks,
                   bool available)
    : userData(std::move(user)),
      earnData(std::move(earn)),
      redeemData(std::move(redeem)),
      achievementData(std::move(achievements)),
      unlockData(std::move(unlocks)),
      isAvailable(available) {}

// Each presence test stands before its dereference and must stay there. isAvailable is not
// consulted, so a stored copy marked as cached can still be valid.
bool ClubData::DataValid() const {
  return userData && userData->success && earnData && earnData->success && redeemData && redeemData->success &&
         achievementData && achievementData->success && unlockData && unlockData->success;
}

// ---- JSON: members that are missing are left out, and read back as missing

namespace {

template <class T>
void Put(Engine::JsonValue& json, const char* key, const std::optional<T>& member) {
  if (member) json[key] = *member;
}

// False when the member is there but does not read as its record.
template <class T>
bool Take(const Engine::JsonValue& json, const char* key, std::optional<T>& member) {
  const Engine::JsonValue* value = Engine::Json::Find(json, key);
  // A missing key and an explicit null both mean the reply never arrived, which is no error: the
  // member stays empty and the read goes on.
  if (!value || value->is_null()) return true;
  member = Engine::Json::FromValue<T>(*value);
  return member.has_value();
}

}  // namespace

std::string ClubData::ToJson() const {
  Engine::JsonValue json = Engine::JsonValue::object();
  Put(json, "userData", userData);
  Put(json, "earnData", earnData);
  Put(json, "redeemData", redeemData);
  Put(json, "achievementData", achievementData);
  Put(json, "unlockData", unlockData);
  json["isDevAccount"] = isDevAccount;
  json["isAvailable"] = isAvailable;
  json["isCached"] = isCached;
  return Engine::Json::Write(json);
}

std::optional<ClubData> ClubData::FromJson(std::string_view text) {
  std::optional<Engine::JsonValue> json = Engine::Json::Parse(text);
  if (!json || !json->is_object()) return std::nullopt;
  ClubData data;
  // One malformed reply rejects the whole text, so a caller never gets a record with a damaged
  // part silently dropped.
  if (!Take(*json, "userData", data.userData) || !Take(*json, "earnData", data.earnData) ||
      !Take(*json, "redeemData", data.redeemData) || !Take(*json, "achievementData", data.achievementData) ||
      !Take(*json, "unlockData", data.unlockData))
    return std::nullopt;
  data.isDevAccount = Engine::Json::GetBool(*json, "isDevAccount");
  data.isAvailable = Engine::Json::GetBool(*json, "isAvailable");
  data.isCached = Engine::Json::GetBool(*json, "isCached");
  return data;
}

}  // namespace Common::Mother::Gamification::ClubRecords
