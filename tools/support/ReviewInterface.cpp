/*
 * Drives the review pop-up from star choice to sent message. Star buttons feed SetStar, whose
 * starCount decides where option A leads: five stars open the store and set followStoreURL, fewer
 * move on to the feedback page. Both paths end in SubmitReview, the first when the app resumes,
 * the second at once, and its reply closes the pop-up. pageIndex and starCount are the shared
 * state, and SetStar and SetPage refresh the button labels whenever they change one of them.
 */
#include "tools/support/ReviewInterface.h"

#include "backend/FirebaseListener.h"
#include "backend/Persistence.h"
#include "community/club/PlayersClubActionsListener.h"
#include "engine/core/InstanceSlot.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/ui/Utf8.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppRating.h"
#include "tools/support/SupportManager.h"

namespace Common::PlayersClub {

using Common::Core::App;
using Common::Core::API::Persistence;
using Common::Support::SupportManager;

ReviewInterface* ReviewInterface::Instance() { return Engine::InstanceSlot<ReviewInterface>::Get(); }

// A missing key reads as 0, so a player counts as not asked until SetHasReviewed has stored 1.
bool ReviewInterface::HasPromptedForReview() { return Engine::Prefs::GetInt(REVIEW_PROMPT_SAVE_KEY, 0) == 1; }

void ReviewInterface::SetHasReviewed() {
  Engine::Prefs::SetInt(REVIEW_PROMPT_SAVE_KEY, 1);
  // Writes the setting out at once instead of leaving it in memory, since the player may be about
  // to leave for the store.
  Engine::Prefs::Save();
}

void ReviewInterface::ShowReview() {
  // Does nothing unless a review pop-up is currently enabled, because OnDisable gives up the
  // instance.
  if (ReviewInterface* popup = Instance()) popup->Show();
}

std::string ReviewInterface::GetAppName() {
  switch (App::CurrentAppType) {
    case App::AppType::Quendral: return "Quendral";
    case App::AppType::Varnello: return "Varnello";
    default: return "Unknown";
  }
}

// ---- lifecycle

void ReviewInterface::OnEnable() {
  AdditiveBase::OnEnable();
  Engine::InstanceSlot<ReviewInterface>::Set(this);
  // The handler captures this, so the handle is kept for OnDisable to remove; a handler left
  // behind could be called on a destroyed pop-up.
  pause_ = Engine::Application::pauseChanged().Add([this](bool paused) { OnApplicationPause(paused); });
}

void ReviewInterface::OnDisable() {
  Engine::InstanceSlot<ReviewInterface>::Release(this);
  Engine::Application::pauseChanged().Remove(pause_);
}

void ReviewInterface::Start() {
  if (auto* a = optionAButton.Get()) a->SetListener([this] { OnOptionAClicked(); });
  if (auto* b = optionBButton.Get()) {
    b->SetListener([this] { OnOptionBClicked(); });
    // Option A isn't unlocked here because SetStar(-1) below sets its state.
    b->SetInteractable(true);
  }
  if (auto* input = feedbackInputField.Get())
    input->onValueChanged.AddListener([this](const std::string& value) { OnInputValueChanged(value); });
  // Each listener captures its own index by value, so the third button calls SetStar(2), which
  // means three stars.
  for (size_t i = 0; i < starButtons.size(); ++i)
    if (auto* star = starButtons[i].Get()) star->onClick.AddListener([this, i] { SetStar(static_cast<int>(i)); });
  SetStar(-1);
  SetPage(kStarPage);
  SetActive(true, true);
}

// ---- pages, stars and labels

int ReviewInterface::CharacterLimit() const {
  return feedbackInputField ? feedbackInputField->characterLimit : kDefaultCharacterLimit;
}

// Resets the pop-up for another use. SetStar(-1) has to come after SetOptionsInteractable(true),
// which unlocks both options, so that option A is locked again until a star is chosen.
void ReviewInterface::Show() {
  if (auto* name = appTypeText.Get()) name->text = GetAppName();
  SetOptionsInteractable(true);
  if (auto* input = feedbackInputField.Get()) {
    input->interactable = true;
    input->SetTextWithoutNotify("");
  }
  // The field was emptied without a notification, so OnInputValueChanged didn't run and the
  // counter is reset by hand.
  if (auto* counter = charLimitText.Get()) counter->text = "0/" + std::to_string(CharacterLimit());
  SetStar(-1);
  SetPage(kStarPage);
  SetActive(true, true);
}

// Takes a zero-based index, with -1 for no star: 2 lights stars 0, 1 and 2, sets starCount to 3
// and unlocks option A, while -1 turns all off, sets 0 and locks it.
void ReviewInterface::SetStar(int starIndex) {
  for (size_t i = 0; i < starTransforms.size(); ++i)
    if (auto* star = starTransforms[i].Get()) star->SetActive(static_cast<int>(i) <= starIndex);
  if (auto* a = optionAButton.Get()) a->SetInteractable(starIndex >= 0);
  starCount = starIndex + 1;
  SetLabels();
}

// Page numbers are positions in pageTransforms, so SetPage(2) shows entry 2 and hides the others.
// The stars aren't touched, which is why going back keeps the choice.
void ReviewInterface::SetPage(int page) {
  for (size_t i = 0; i < pageTransforms.size(); ++i)
    if (auto* shown = pageTransforms[i].Get()) shown->SetActive(static_cast<int>(i) == page);
  pageIndex = page;
  SetLabels();
}

void ReviewInterface::SetLabels() {
  const bool starPage = pageIndex == kStarPage;
  const char* a = starPage ? (starCount == 5 ? "Submit" : "Next") : "Submit";
  const char* b = starPage ? "Close" : "Back";
  if (auto* label = optionAButtonText.Get()) label->text = a;
  if (auto* label = optionBButtonText.Get()) label->text = b;
}

void ReviewInterface::OnInputValueChanged(const std::string& value) {
  // Counts code points rather than bytes, so an accented letter stored as two bytes in UTF-8 adds
  // one to the counter.
  if (auto* counter = charLimitText.Get())
    counter->text = std::to_string(Engine::Utf8::CodePoints(value)) + "/" + std::to_string(CharacterLimit());
}

void ReviewInterface::SetOptionsInteractable(bool interactable) {
  if (auto* a = optionAButton.Get()) a->SetInteractable(interactable);
  if (auto* b = optionBButton.Get()) b->SetInteractable(interactable);
}

// ---- the two options

void ReviewInterface::OnOptionAClicked() {
  if (pageIndex == kStarPage && starCount < 5) {
    SetPage(kFeedbackPage);
    return;
  }
  if (pageIndex == kStarPage) {
    // Remembered before leaving, so the player counts as asked even if the app is closed while the
    // store is open.
    SetHasReviewed();
    // The routine waits for the end of the frame before opening the store, so the options are
    // locked and followStoreURL is set before the app can be sent to the background.
    StartRoutine(OpenStoreAtEndOfFrame());
    SetOptionsInteractable(false);
    followStoreURL = true;
    return;
  }
  std::string text;
  if (auto* input = feedbackInputField.Get()) {
    text = input->text();
    input->interactable = false;
  }
  SubmitReview(text, true);
  SetOptionsInteractable(false);
}

Engine::Routine ReviewInterface::OpenStoreAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  Common::Init::AppRating::OpenStoreReviewPage();
}

void ReviewInterface::OnOptionBClicked() {
  if (pageIndex == kFeedbackPage)
    SetPage(kStarPage);
  else
    Close();
}

void ReviewInterface::Close() { SetActive(false, true); }

void ReviewInterface::OnApplicationPause(bool paused) {
  // Only a resume that follows the trip to the store goes further; the pause itself and ordinary
  // resumes are ignored. Clearing the flag first means later resumes don't send the review again.
  if (paused || !followStoreURL) return;
  followStoreURL = false;
  SubmitReview("", true);
}

void ReviewInterface::SubmitReview(const std::string& content, bool autoClose) {
  SetHasReviewed();
  const auto user = Persistence::UserDetails();
  // Copied because the reply arrives later, when Show or a star button may already have changed
  // starCount.
  const int stars = starCount;
  SupportManager::SubmitReview(user.formattedName, user.qvid, GetAppName(), stars, content,
                               [self = Engine::Ref<ReviewInterface>(this), autoClose, stars, content](bool, std::string) {
                                 // autoClose covers more than closing: with false the reply also
                                 // skips both listeners. Both calls in this class pass true.
                                 if (!autoClose) return;
                                 Common::Firebase::FirebaseListener::OnUserFeedbackSubmitted(stars);
                                 Common::PlayersClub::Universal::PlayersClubActionsListener::OnUserFeedbackSubmitted(
                                     stars, content);
                                 // The pop-up may be gone by the time the reply arrives, so it is
                                 // reached through a Ref; the listeners above are told either way.
                                 if (ReviewInterface* popup = self.Get()) popup->Close();
                               });
}

}  // namespace Common::PlayersClub
