#pragma once
// OmbriskBonusHandGuide: one colour category's guide. With the bonus bet on it shows the category's flat bonus pay
// (hand 0's pay at a bet of 5, which takes the bonus list while hand 0 carries the bonus), else "Bet Up". When its
// category was won it flashes: the highlight toggles every 0.5 s, the text in the guide's highlight colour while
// it shows and yellow while hidden.
//
// Hears BonusBetChanges (app-wide) and OnPaytableSet while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::Ombrisk {

class OmbriskBonusHandGuide : public Engine::Behaviour {
 public:
  static constexpr const char* kBetUp = "Bet Up";
  static constexpr int kValueStake = 5;
  static constexpr float kToggleSeconds = 0.5f;
  static constexpr const char* kToggleCall = "ToggleHighlight";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> highlight;
  HandResultType result = HandResultType::Ombrisk_RedFlush;
  Engine::Ref<Engine::Text> valueText;  // found on the same object at start-up when not set

  // ---- state
  Engine::Color highlightOnTextColor;
  bool isFlashing = false;
  bool isActive = false;

  void BonusActive(bool active);
  void SetValue();
  void OnPaytableSet(Paytable* paytable);
  void FlashHighlight();
  void ToggleHighlight();
  void StopFlashing();

 protected:
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Ombrisk
