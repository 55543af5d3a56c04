#pragma once
// ContestResponse: the running contests (daily, weekly, monthly, keno weekly), each with a picture that the app
// downloads and announces through APIInterface::onContestImageDownloaded.
#include <optional>
#include <string>

#include "backend/SuccessValidationResponse.h"
#include "engine/io/Texture2D.h"

namespace Common::Core::API {

class ContestData {
 public:
  enum class Contest : int { Daily = 0, Weekly = 1, Monthly = 2, Keno = 3 };

  Contest contestType = Contest::Daily;  // set by the app, not read
  std::string blurb;
  std::string gameImage;
  std::string gamename;
  std::string url;
  std::optional<Engine::Texture2D> contestImage;  // filled once downloaded

  virtual ~ContestData() = default;
  ContestData() = default;
  ContestData(const ContestData&) = default;
  ContestData& operator=(const ContestData&) = default;

  // The website root without its final "/", then gameImage.
  std::string GameImageUrl() const;
  void SetContestType(Contest type) { contestType = type; }
  // Asks the transport for the picture when there is one; its arrival fills contestImage (of the held contests
  // reply) and raises the facade's contest-image event.
  void DownloadContestImage() const;
  virtual std::string ToString() const {
    return "Blurb " + blurb + " GameImage " + GameImageUrl() + " GameName " + gamename + " Url " + url;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ContestData, blurb, gameImage, gamename, url)
};

class ContestResponse : public SuccessValidationResponse {
 public:
  std::optional<ContestData> daily;
  std::optional<ContestData> weekly;
  std::optional<ContestData> monthly;
  std::optional<ContestData> kenoweekly;

  void SetContestTypes();
  void DownloadContestImages() const;

  friend void to_json(nlohmann::json& json, const ContestResponse& r);
  friend void from_json(const nlohmann::json& json, ContestResponse& r);
};

}  // namespace Common::Core::API
