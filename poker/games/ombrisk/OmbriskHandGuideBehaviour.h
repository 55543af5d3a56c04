#pragma once
// OmbriskHandGuideBehaviour: one ordinary pay guide of the colour game. It shows its category's pay for the bet
// placed; while the bet-max state is on, the straight flush, full house and flush guides show the bonus list's
// pays. When its category was won it flashes: the highlight toggles every 0.5 s (the pay text yellow while it
// shows, blue while hidden) until StopFlashing. Also the base of the face-card game's guides.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Ombrisk {

class OmbriskHandGuideBehaviour : public HandGuideBehaviour {
 public:
  static constexpr float kToggleSeconds = 0.5f;
  static constexpr const char* kToggleCall = "ToggleHighlight";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> highlightObject;
  bool changeLabelColor = true;

  // ---- state
  bool isFlashing = false;

  // ---- overrides, in slot order
  void DoStart() override;
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;

  // ---- own virtual operations, in slot order
  virtual void ToggleHighlight();
  virtual void StopFlashing();

  void StartFlashing();
  bool HighlightShown() const;

 protected:
  // Whether this guide's pay comes from the bonus list now.
  bool UsesBonusList() const;
};

}  // namespace Poker::Ombrisk
