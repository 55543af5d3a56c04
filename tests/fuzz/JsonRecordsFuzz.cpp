// Backend replies as a hostile server may write them, read into every kind of reply record: a reply is read or
// refused (requestFailed), never a crash or a wrapped number, and a key counts as present exactly when its
// field was read. What is shown of a reply (names, addresses, messages) is computed too.
#include <string>

#include "backend/BigHitResponse.h"
#include "backend/BigHitValidationResponse.h"
#include "backend/ContestResponse.h"
#include "backend/HeroesResponse.h"
#include "backend/HubRecords.h"
#include "backend/LeaderboardResponse.h"
#include "backend/LoginResponse.h"
#include "backend/PlayerPointsUpdateResponse.h"
#include "backend/ScoreUpdateResponse.h"
#include "backend/SessionResponse.h"
#include "backend/TopScoresResponse.h"
#include "backend/UserDetailsResponse.h"
#include "backend/VersionDetailsResponse.h"
#include "engine/io/Json.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace Common::Core::API;

template <class Record>
Record Read(std::string_view text) {
  return APIResponse::Build<Record>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  const std::string_view text = Fuzz::Text(data, size);
  if (const auto value = Engine::Json::Parse(text)) (void)Engine::Json::Write(*value);

  const auto score = Read<ScoreUpdateResponse>(text);
  (void)score.Message();
  Fuzz::Check(score.HasPermittedField() || score.permitted == 0, "an absent permitted reads as its initial value");
  Fuzz::Check(score.HasBankRoll() || score.bankroll == 0, "an absent bankroll reads as its initial value");
  Fuzz::Check(!score.requestFailed || !score.HasSuccessField(), "a refused reply has no keys");
  (void)Read<SessionResponse>(text).HasDayScore();
  for (const auto& leader : Read<LeaderboardResponse>(text).leaders) {
    (void)leader.Username();
    (void)leader.Score();
    (void)leader.ProfilePictureUrl();
  }
  for (const auto& entry : Read<TopScoresResponse>(text).topscores) {
    (void)entry.Username();
    (void)entry.Score();
  }
  auto hit = Read<BigHitResponse>(text);
  (void)hit.Username();
  (void)hit.TimeString();
  (void)Read<BigHitValidationResponse>(text);
  const auto version = Read<VersionDetailsResponse>(text);
  (void)version.HiddenGameIds();
  (void)version.latestAppVersion();
  (void)version.IsUpToDate();
  (void)Read<UserDetailsResponse>(text).AvatarURL();
  (void)Read<LoginResponse>(text);
  (void)Read<ContestResponse>(text);
  (void)Read<HeroesResponse>(text);
  (void)Read<PlayerPointsUpdateResponse>(text);
  (void)Read<SettingsResponse>(text);
  (void)Read<GameInfoResponse>(text);
  (void)Read<StoplightResponse>(text);
  return 0;
}
