/*
 * Keeps one current page and changes it only in SetMotherPage, which the buttons, the login watch
 * and the page behaviours share. The log-out button is switched beside it by the callers, so a new
 * route between pages has to set both. References from the scene are tested before use and may be
 * left empty.
 */
#include "hub/sales/OrvixMother.h"

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "hub/sales/OrvixMotherGameScroller.h"

namespace Common::Orvix {

namespace {
using Instances = Engine::InstanceSlot<OrvixMother>;
}  // namespace

OrvixMother* OrvixMother::Instance() { return Instances::Get(); }

void OrvixMother::Awake() {
  Instances::Set(this);
  if (statusText) statusText->text.clear();
  SetMotherPage(MotherPage::Games);
  if (logoutBtn) {
    logoutBtn->onClick.AddListener([this] { Logout(); });
    logoutBtn->gameObject()->SetActive(true);
  }
}

void OrvixMother::OnDestroy() { Instances::Release(this); }

void OrvixMother::OnEnable() {
  loginWatch_.Start([this] { LoginChanged(); });
}

void OrvixMother::OnDisable() {
  loginWatch_.Stop();
}

void OrvixMother::SetMotherPage(MotherPage page) {
  page_ = page;
  if (landingPage) landingPage->SetActive(page == MotherPage::Landing);
  if (loginPage) loginPage->SetActive(page == MotherPage::Login);
  if (registrationPage) registrationPage->SetActive(page == MotherPage::Registration);
  if (logoutConfirmationPage) logoutConfirmationPage->SetActive(page == MotherPage::LogoutConfirmation);
  // Also runs when the games page is already current, so asking for it again rewinds the rows.
  if (page == MotherPage::Games) ResetGameScrollRects();
}

void OrvixMother::ResetGameScrollRects() {
  for (const Engine::Ref<OrvixMotherGameScroller>& scroller : gameScrollers)
    if (scroller) scroller->Reset();
}

void OrvixMother::LoginChanged() {
  // The state is read here, not passed in, so one handler serves login and logout alike.
  const bool loggedIn = Common::Core::API::APIInterface::IsUserLoggedIn();
  SetMotherPage(loggedIn ? MotherPage::Games : MotherPage::Landing);
  if (logoutBtn) logoutBtn->gameObject()->SetActive(loggedIn);
}

// Only asks the question; the session is untouched until the confirmation page acts.
void OrvixMother::Logout() {
  SetMotherPage(MotherPage::LogoutConfirmation);
  if (logoutBtn) logoutBtn->gameObject()->SetActive(false);
}

void OrvixMother::LogoutCancelled() {
  SetMotherPage(MotherPage::Games);
  if (logoutBtn) logoutBtn->gameObject()->SetActive(true);
}

// Launches nothing and ignores the game: it only clears an earlier message, such as the one
// DownloadFailed leaves.
void OrvixMother::LoadGame(Common::Core::Game) {
  if (statusText) statusText->text.clear();
}

void OrvixMother::DownloadFailed() {
  if (statusText) statusText->text = kDownloadFailedText;
}

}  // namespace Common::Orvix
