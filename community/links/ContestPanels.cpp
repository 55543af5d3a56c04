/*
 * Fills contest panels from the reply held by APIInterface and keeps them in step with pictures
 * and the connection. The manager hands each panel its contest, at Start from the held reply and
 * later when a picture's download is announced. A panel keeps its own copy of the contest; if it
 * has no picture yet, Update looks into the held reply about once a second until one turns up.
 * Both routes can deliver the same picture, and SetupContest drops the repeat.
 */
#include "community/links/ContestPanels.h"

#include <memory>

#include "backend/APIInterface.h"
#include "backend/MotherAPI.h"
#include "backend/PublicConstants.h"
#include "community/links/OpenURLHandler.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteCatalog.h"
#include "foundation/Messenger.h"

namespace Common::Mother {

using Common::Core::API::APIInterface;
using Common::Core::API::ContestData;
using Common::Core::API::MotherAPI;
using Common::Core::API::PublicConstants;

namespace {
// The sprite name a contest's picture is drawn under: one per contest kind, replaced by each new picture.
std::string PictureName(const ContestData& contest) {
  // Built from the kind's number, so kind 2 gives "contest_picture_2", and a new picture for that
  // kind reuses the name instead of adding another.
  return "contest_picture_" + std::to_string(static_cast<int>(contest.contestType));
}
bool SamePicture(const ContestData& a, const ContestData& b) {
  // Two missing pictures count as the same, while one missing and one present differ; that lets a
  // picture through to a panel that was set up without it.
  if (!a.contestImage && !b.contestImage) return true;
  return a.contestImage && b.contestImage && *a.contestImage == *b.contestImage;
}
}  // namespace

// ---- a panel

void ContestInterface::Awake() {
  if (gameNameText) gameNameText->text.clear();
  if (blurbText) blurbText->text.clear();
  if (gameImage) {
    // Hidden until SetGameImage has a picture to show.
    gameImage->gameObject()->SetActive(false);
    if (auto* button = gameImage->gameObject()->GetComponent<Engine::Button>())
      button->onClick.AddListener([this] { ContestButtonClicked(); });
  }
}

void ContestInterface::ContestButtonClicked() {
  OpenURLHandler::AttemptOpenURL(PublicConstants::GetUrl(PublicConstants::URLType::Contests));
}

void ContestInterface::SetupContest(const ContestData& contest) {
  // Once a panel holds a contest, the picture alone decides whether it is filled again.
  if (data && SamePicture(*data, contest)) return;
  data = contest;
  if (gameNameText) gameNameText->text = Engine::RichText::Escape(contest.gamename);
  if (blurbText) blurbText->text = contest.blurb;
  if (!gameImage || !gameObject()->activeInHierarchy()) return;
  if (data->contestImage) {
    SetGameImage();
  } else {
    // No picture yet: start the countdown that Update runs, with the first look a second from now.
    checking_ = true;
    untilCheck_ = 1;
  }
}

void ContestInterface::SetGameImage() {
  if (!gameImage || !data || !data->contestImage) return;
  const std::string name = PictureName(*data);
  // The catalog gets its own shared copy of the texture, and it must be registered before
  // SetSprite asks for it by name.
  Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(*data->contestImage));
  gameImage->SetSprite(name);
  gameImage->color = Engine::Color::white();
  gameImage->gameObject()->SetActive(true);
}

bool ContestInterface::CheckForContestImageDownload() {
  if (!data) return false;
  // The held reply gets the picture when its download ends.
  const auto held = APIInterface::GetContestResponse();
  // The pointers lead into the local held, so they must not be kept past this call. The match is
  // by contest kind, not by which slot it sits in.
  const std::optional<ContestData>* slots[] = {&held.daily, &held.weekly, &held.monthly, &held.kenoweekly};
  for (const auto* slot : slots)
    if (*slot && (*slot)->contestType == data->contestType && (*slot)->contestImage) data->contestImage = (*slot)->contestImage;
  return data->contestImage.has_value();
}

void ContestInterface::Update() {
  if (!checking_) return;
  untilCheck_ -= Engine::Time::deltaTime();
  if (untilCheck_ > 0) return;
  // Starts a fresh second rather than carrying the overshoot over: with frames of 0.4 s the count
  // goes 0.6, 0.2, -0.2, so the look falls on the third frame.
  untilCheck_ = 1;
  if (CheckForContestImageDownload()) {
    checking_ = false;
    SetGameImage();
  }
}

void ContestInterface::ClearContest() {
  // Dropping data also makes the next SetupContest fill the panel even if the picture is the same
  // as before.
  data.reset();
  checking_ = false;
  if (gameNameText) gameNameText->text.clear();
  if (blurbText) blurbText->text.clear();
  if (gameImage) gameImage->gameObject()->SetActive(false);
}

// ---- the manager

bool ContestInterfaceManager::ContestsSet() { return APIInterface::GetContestResponse().success; }

void ContestInterfaceManager::OnEnable() {
  Common::Core::Messenger<bool>::AddListener(Common::Core::MessengerMessageType::InternetAccessible,
                                             Common::Core::Callback<bool>(this, &ContestInterfaceManager::InternetAccessible));
  // The handle is kept because OnDisable needs it to take this listener off again.
  images_ = APIInterface::onContestImageDownloaded.Add([this](const ContestData& c) { ContestImageDownloaded(c); });
}

void ContestInterfaceManager::OnDisable() {
  // The listener is named by the same object and method as in OnEnable, so the two calls must
  // change together.
  Common::Core::Messenger<bool>::RemoveListener(
      Common::Core::MessengerMessageType::InternetAccessible,
      Common::Core::Callback<bool>(this, &ContestInterfaceManager::InternetAccessible));
  APIInterface::onContestImageDownloaded.Remove(images_);
}

void ContestInterfaceManager::Start() {
  // Taken as the starting point, so a first message that repeats the current state is ignored by
  // InternetAccessible.
  lastConnectionState = APIInterface::IsConnected();
  if (ContestsSet()) RetrievePersistedContestData();
}

void ContestInterfaceManager::RetrievePersistedContestData() {
  const auto held = APIInterface::GetContestResponse();
  SetContestData(dailyContestInterface.Get(), held.daily);
  SetContestData(weeklyContestInterface.Get(), held.weekly);
  SetContestData(monthlyContestInterface.Get(), held.monthly);
  SetContestData(kenoWeeklyContestInterface.Get(), held.kenoweekly);
}

void ContestInterfaceManager::SetContestData(ContestInterface* panel, const std::optional<ContestData>& contest) {
  // A panel not set in the scene, or a contest the reply lacks, is skipped.
  if (panel && contest) panel->SetupContest(*contest);
}

void ContestInterfaceManager::ContestImageDownloaded(const ContestData& contest) {
  // The order must match the numbers of the contest kinds, 0 to 3, since the kind is used as the
  // index below; any other number is ignored.
  ContestInterface* panels[] = {dailyContestInterface.Get(), weeklyContestInterface.Get(), monthlyContestInterface.Get(),
                                kenoWeeklyContestInterface.Get()};
  const int kind = static_cast<int>(contest.contestType);
  if (kind >= 0 && kind < 4 && panels[kind]) panels[kind]->SetupContest(contest);
}

void ContestInterfaceManager::InternetAccessible(bool accessible) {
  if (accessible == lastConnectionState) return;
  lastConnectionState = accessible;
  if (accessible) {
    // Asks the server only when no successful reply is held yet.
    if (!ContestsSet()) MotherAPI::RequestContests();
    if (offlineText) offlineText->SetActive(false);
  } else if (offlineText) {
    ClearContestInterfaces();
    offlineText->SetActive(true);
  }
}

void ContestInterfaceManager::ClearContestInterfaces() {
  for (ContestInterface* panel : {dailyContestInterface.Get(), weeklyContestInterface.Get(), monthlyContestInterface.Get()})
    if (panel) panel->ClearContest();
}

void ContestInterfaceManager::RefreshContests() {
  if (!ContestsSet()) MotherAPI::RequestContests();
}

void ContestInterfaceManager::OpenContestsURL() {
  OpenURLHandler::AttemptOpenURL(PublicConstants::GetUrl(PublicConstants::URLType::Contests));
}

void ContestInterfaceManager::OpenTourneyURL() {
  OpenURLHandler::AttemptOpenURL(PublicConstants::GetUrl(PublicConstants::URLType::TrevessaTourney));
}

}  // namespace Common::Mother
