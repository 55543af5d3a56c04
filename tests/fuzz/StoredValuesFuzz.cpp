// What the app keeps on the device and reads back at the next start (plain stores another program or a damaged
// disk may have changed): every stored record is read or refused, a record read and written reads back the
// same, and the stored player picture decodes or is refused.
#include <string>

#include "backend/DataSharingSettings.h"
#include "backend/FirebaseConfig.h"
#include "backend/GeoDataResponse.h"
#include "backend/LoginRequest.h"
#include "backend/NotificationRecords.h"
#include "backend/Persistence.h"
#include "backend/UserDetailsResponse.h"
#include "backend/VersionDetailsResponse.h"
#include "engine/io/Json.h"
#include "foundation/theme/Theme.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

template <class Record>
std::optional<Record> Read(std::string_view text) {
  return Engine::Json::FromText<Record>(text);
}

// Written and read again, a record read from the store is the same record.
template <class Record>
void ReadsBackTheSame(std::string_view text) {
  const std::optional<Record> read = Read<Record>(text);
  if (!read) return;
  const std::optional<Record> again = Read<Record>(Engine::Json::ToText(*read));
  Fuzz::Check(again && *again == *read, "a stored record survives being written again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  using namespace Common::Core::API;
  const std::string_view text = Fuzz::Text(data, size);
  if (const auto user = Read<UserDetailsResponse>(text)) (void)user->AvatarURL();
  (void)Read<LoginRequest>(text);
  if (const auto version = Read<VersionDetailsResponse>(text)) (void)version->HiddenGameIds();
  (void)Read<GeoDataResponse>(text);
  (void)Read<DataSharingSettings>(text);
  if (const auto history = Read<Persistence::GameHistoryTracking>(text)) (void)history->GetHistory();
  if (const auto schedule = Read<Common::Core::Notifications::ScheduleData>(text))
    (void)schedule->notificationIDs.size();
  if (const auto payload = Read<Common::Core::Notifications::PayloadData>(text)) (void)payload->GetRewardType();
  ReadsBackTheSame<Common::Theme::Theme>(text);
  if (const auto theme = Read<Common::Theme::Theme>(text)) (void)theme->PaintColour();
  ReadsBackTheSame<Common::Firebase::FirebaseConfig::AdConfig>(text);
  (void)Read<Common::Firebase::FirebaseConfig::ReviewConfig>(text);
  (void)Persistence::ConvertBase64ToTexture(text, Persistence::kUserImageSize);
  return 0;
}
