#pragma once
// MotherAPI: the site-wide services the hub asks for: the version check (update prompt and hidden games), the app
// settings, top scores, the latest big hit, the promotion tiles, the contests, the player's country, the privacy
// choice and support messages. Replies live in Persistence; nothing is retried here (the community screens ask
// again on their own triggers).
//
// Differences from the old client, each a fault mended: versions compare component by component as numbers
// (VersionDetailsResponse); the contests reply is read as JSON (a contest wrapped in an array is unwrapped), not
// cleaned by deleting every bracket of the text, which broke any blurb holding one; a support message, which may
// hold the player's personal text, is logged only in debug builds.
#include <functional>
#include <string>
#include <vector>

#include "backend/BigHitResponse.h"
#include "backend/GeoDataResponse.h"
#include "backend/HeroesResponse.h"
#include "backend/TopScoresResponse.h"
#include "engine/core/Event.h"

namespace Common::Core::API {

class MotherAPI {
 public:
  MotherAPI() = delete;

  using BigHitAvailableHandler = Engine::Event<BigHitResponse>;
  using TopScoresAvailableHandler = Engine::Event<std::vector<TopScoreEntry>>;
  using HeroesAvailableHandler = Engine::Event<std::vector<HeroData>>;

  static BigHitAvailableHandler onBigHitDownloaded;
  static TopScoresAvailableHandler onTopScoresResponse;
  static HeroesAvailableHandler onHeroesDownloaded;

  // The update prompt: {0} the installed version, {1} the latest, {2} the server's text.
  static std::string UpdateMessage(bool critical, const std::string& installed, const std::string& latest,
                                   const std::string& upgradeStr);

  static void RequestVersionDetails();
  static void OnVersionDetailsResponse(const std::string& response);
  static void CheckIfCurrentVersionCritical();
  static void RequestSettings();
  static void OnSettingsResponse(const std::string& response);
  static void RequestTopScores();
  static void OnTopScoresResponse(const std::string& response);
  static void RequestBigHit();
  static void OnBigHitResponse(const std::string& response);
  static void RequestHeroes();
  static void OnHeroesResponse(const std::string& response);
  static void RequestContests();
  static void OnContestsResponse(const std::string& response);
  // Without a configured geolocation service the callback gets an empty record at once.
  static void RequestGeoData(std::function<void(const GeoDataResponse&)> callback);
  static void PostPrivacyOptionUpdate(bool allowPersonalised);
  static void OnPrivacyOptionResponse(const std::string& response);
  static void PostSupportRequest(const std::string& category, const std::string& message);
  static void OnSupportResponse(const std::string& response);
};

}  // namespace Common::Core::API
