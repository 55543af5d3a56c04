#pragma once
// DelvoniPickScreen: the pick screen of the stacked vertical-hands game, a testing tool with a second mode: in
// draw mode the picked cards are forced into the draw down the first column (slot 0 of hands 0, 1, 2 ...), so a
// tester can build given column hands. A held slot is never drawn, so it is never forced.
//
// The deal/draw button is offered to staff accounts (the user record's staff or developer flag) or to everyone
// when the scene sets forceDrawPick; without it only deal mode exists. Like every forcing hook, draw-mode forcing
// acts only where the shell's forcing rule allows it (GaffChecker) and never in a tracked round.
#include "engine/core/Ref.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/CoreButtonState.h"

namespace Poker::Delvoni {

class DelvoniPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<CoreButtonState> dealDrawButton;  // state 0 deal mode, 1 draw mode
  bool forceDrawPick = false;

  // ---- state
  bool isDealMode = true;

  static DelvoniPickScreen* Current();
  void PreDealCard(const DealCardRequest& request) override;
  void Open(float ignored) override;
  void UpdateDealDrawButton();
  void OnDealDrawPressed();
  // Called by the dealing system for every drawn slot: marks the request with its forced card.
  void OnDrawCard(DealCardRequest& request);
  // Whether this account (or the scene) may use draw mode.
  bool DrawPickOffered() const;

 protected:
  void Awake() override;
};

}  // namespace Poker::Delvoni
