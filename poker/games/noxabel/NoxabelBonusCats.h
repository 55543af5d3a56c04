#pragma once
// The face-card game's bonus category panels: one panel per face-card category showing its pay at the bonus
// level placed ("Bet Up" while none is), and their manager, which greys the panels while no bonus is placed and
// keeps which categories were won this round. A won panel's FlashState is set when the roll-up ends (or a top
// award is paid); while it is set the panel blinks its highlight every blinkSeconds.
//
// NoxabelBonusCat is also the base of the extra-card game's bonus row, which overrides its bet and value steps.
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::Noxabel {

class NoxabelBonusCat : public Engine::Behaviour {
 public:
  static constexpr const char* kBetUp = "Bet Up";

  // ---- set in the scene
  Engine::Ref<Engine::Text> evalName;  // the caption
  HandResultType eval = HandResultType::Nothing;
  Engine::Ref<Engine::Image> highlight;  // found on the panel's own object when not set
  Engine::Ref<Engine::Text> valueText;   // found as the first text among the children when not set
  float blinkSeconds = 0.5f;

  // ---- state
  bool FlashState = false;
  bool bonusActive = false;

  // ---- virtual operations, in slot order
  // 10 at the second level, 6 at the first, else 1.
  virtual int CurrentBet() const;
  virtual void SetValue();

  void SetBonusActive(bool on);
  void OnPaytableSet(Paytable* paytable);
  void StopFlashing();
  void FlashHighlight();
  void ToggleHighlight();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void Update() override;
  virtual void Listen(bool add);
  Engine::Text* Value() const { return valueText.Get(); }

 private:
  float blinkClock_ = 0;
};

class NoxabelBonusCatsInterface : public Engine::Behaviour {
 public:
  // Light enough that the tiles' dark words still read on it while no bonus is bet.
  static constexpr Engine::Color kDimmed{175.0f / 255, 175.0f / 255, 175.0f / 255, 1};

  // ---- set in the scene
  std::vector<Engine::Ref<NoxabelBonusCat>> bonusCats;
  bool dimGraphicsOnNoMaxBet = true;

  // ---- state
  std::unordered_map<HandResultType, bool> bonusFlashStates;

  static NoxabelBonusCatsInterface* Instance();

  void OnBonusBetChange(bool on);
  void OnPaytableSet(Paytable* paytable);
  void ShowBonusWin(HandResultType result);
  void StartFlashing();
  void ResetBonusWin();
  bool IsMarked(HandResultType result) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Noxabel
