#pragma once
// KenoFrame<Base>: what both keno in-game frames (the standard KenoInGameUIManager and the phone
// KenoMobileInGameUIManager) override alike over their poker frame: the keno board is never widescreen, the game
// and the play-mode rule come from the keno state machine, and a wait for a deal is a wait for Pick. Each frame
// derives from KenoFrame<its poker frame>, so these overrides are written once and a later keno frame can still
// override any of them again.
//
// GoOnline is the start both frames share when the connection comes back; each frame decides what follows it.
#include <functional>
#include <utility>

#include "backend/APIInterface.h"
#include "foundation/PublicMessenger.h"
#include "foundation/catalogue/Game.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoFrameSteps.h"

namespace Common::Keno::Core::AppUI {

template <class Base>
class KenoFrame : public Base {
 public:
  using GameSize = typename Base::GameSize;
  using GameMode = typename Base::GameMode;
  using ConnectionMode = typename Base::ConnectionMode;

  GameSize GetGameSize() override { return GameSize::NonWidescreen; }
  Common::Core::Game GetGame() override { return KenoFrameSteps::Game(); }
  bool CanChangeGameMode() override { return KenoFrameSteps::CanChangeGameMode(); }
  void WaitUntilWaitingForDealAndCallback(std::function<void()> callback) override {
    this->StartRoutine(KenoFrameSteps::PollUntilPick(std::move(callback)));
  }

 protected:
  // Marks the frame online (tracked play leaves the offline credits; training keeps them, so practice never
  // spends stored credits) and shows the ads to an anonymous player. True when a registered player came online
  // and the frame goes on to open its session; false when it was online already or the player is anonymous.
  bool GoOnline() {
    if (this->currentConnectionMode == ConnectionMode::Online) return false;
    ::Keno::KenoGameStateManager* manager = ::Keno::KenoGameStateManager::Instance();
    if (this->CurrentGameMode == GameMode::Tracking && manager != nullptr) manager->DeactivateOfflineCredits();
    this->currentConnectionMode = ConnectionMode::Online;
    if (Common::Core::API::APIInterface::GetUser().IsAnon()) {
      Common::Core::PublicMessenger<int>::Broadcast(Common::Core::PublicMessengerMessageType::SollarinShowAds, 0);
      return false;
    }
    return true;
  }
};

}  // namespace Common::Keno::Core::AppUI
