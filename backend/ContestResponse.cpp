#include "backend/ContestResponse.h"

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"

namespace Common::Core::API {

namespace {

// One contest of the reply: an object, or nothing (absent, null, or - as older replies sent it - an array around
// the object, which is unwrapped as a reader of the record would see it).
std::optional<ContestData> ReadContest(const nlohmann::json& json, const char* key) {
  const nlohmann::json* value = Engine::Json::Find(json, key);
  while (value != nullptr && value->is_array() && value->size() == 1) value = &(*value)[0];
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (value->is_array() && value->empty()) return std::nullopt;
  return value->get<ContestData>();  // anything else throws, and the whole reply reads as failed
}

}  // namespace

std::string ContestData::GameImageUrl() const {
  std::string root = APIEndpoints::BaseServerUrl();
  if (!root.empty() && root.back() == '/') root.pop_back();
  return root + gameImage;
}

void ContestData::DownloadContestImage() const {
  if (gameImage.empty()) return;
  const Contest type = contestType;
  NetworkRequest::SendGetTextureRequest(GameImageUrl(), [type](std::optional<Engine::Texture2D> image) {
    if (!image) return;
    // The picture belongs to the contest now held, when it is still the same kind of contest.
    ContestResponse& held = Persistence::Contests();
    for (std::optional<ContestData>* slot : {&held.daily, &held.weekly, &held.monthly, &held.kenoweekly}) {
      if (!*slot || (*slot)->contestType != type) continue;
      (*slot)->contestImage = std::move(image);
      APIInterface::InvokeContestImageDownloaded(**slot);
      return;
    }
  });
}

void ContestResponse::SetContestTypes() {
  if (daily) daily->SetContestType(ContestData::Contest::Daily);
  if (weekly) weekly->SetContestType(ContestData::Contest::Weekly);
  if (monthly) monthly->SetContestType(ContestData::Contest::Monthly);
  if (kenoweekly) kenoweekly->SetContestType(ContestData::Contest::Keno);
}

void ContestResponse::DownloadContestImages() const {
  for (const std::optional<ContestData>* slot : {&daily, &weekly, &monthly, &kenoweekly})
    if (*slot) (*slot)->DownloadContestImage();
}

void to_json(nlohmann::json& json, const ContestResponse& r) {
  json = nlohmann::json::object();
  json["success"] = r.success;
  for (auto [key, slot] : {std::pair{"daily", &r.daily}, std::pair{"weekly", &r.weekly},
                           std::pair{"monthly", &r.monthly}, std::pair{"kenoweekly", &r.kenoweekly}})
    if (*slot) json[key] = **slot;
}

void from_json(const nlohmann::json& json, ContestResponse& r) {
  r.success = json.value("success", false);
  r.daily = ReadContest(json, "daily");
  r.weekly = ReadContest(json, "weekly");
  r.monthly = ReadContest(json, "monthly");
  r.kenoweekly = ReadContest(json, "kenoweekly");
}

}  // namespace Common::Core::API
