#pragma once
// OrvixMother: the sales edition's hub, a page machine. It starts on the games page; a login shows the games
// page with the log-out button, a logout the landing page without it. The landing page leads to the login and
// registration pages; the log-out button to the log-out confirmation, whose confirm logs out (and so lands on
// the landing page) and whose cancel goes back to the games. The games page hides the four other pages and puts
// every game scroller back to its start.
//
// Lifecycle: wakes -> Instance, status emptied, games page, log-out button bound and shown; enabled -> follows
// the login and logout events; disabled -> no longer; destroyed -> Instance cleared.
#include <string>
#include <vector>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"

namespace Common::Orvix {

class OrvixMotherGameScroller;

class OrvixMother : public Engine::Behaviour {
 public:
  enum class MotherPage : int { Landing = 0, Login = 1, Registration = 2, Games = 3, LogoutConfirmation = 4 };
  static constexpr const char* kDownloadFailedText = "Download failed. Check connection and try again.";

  // ---- set in the scene
  Engine::Ref<Engine::Text> statusText;
  Engine::Ref<Engine::GameObject> landingPage, loginPage, registrationPage, logoutConfirmationPage;
  Engine::Ref<Engine::Button> logoutBtn;
  std::vector<Engine::Ref<OrvixMotherGameScroller>> gameScrollers;

  static OrvixMother* Instance();

  MotherPage currentPage() const { return page_; }
  void SetMotherPage(MotherPage page);
  void LoginChanged();
  void Logout();
  void LogoutCancelled();
  void LoadGame(Common::Core::Game game);
  void DownloadFailed();
  void ResetGameScrollRects();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  MotherPage page_ = MotherPage::Games;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Orvix
