#pragma once
// KenoBetNag: the flashing prompt line that tells the player the next step (bet, mark spots, mark more, the
// maximum is marked, or a message while the balls fall), taking turns at flashRate with an optional banner. It
// follows the round through the keno core's static events; the texts are designer values. Variants subclass it.
//
// States: a Pick begin prompts PreBet (its after-round text when the prior state was CollectWinnings or
// ServerConnection), a bet press Bet, marking Pick / PickMinSpots / PickMaxSpots (not during a quick pick, nor
// at a bet of 0), the draw Game. A state whose append flag is on carries appendText unless the bet is at maximum.
// The banner has two switches: its object (hidden at maximum bet with disableBannerOnMaxBet, and when flashing
// stops) and its pictures (every graphic under it), which take turns with the text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/core/KenoGameState.h"

namespace Engine {
class Text;
}

namespace Keno::Classic {

class KenoBetNag : public Engine::Behaviour {
 public:
  enum class State : int { PreBet = 0, Bet = 1, Pick = 2, PickMinSpots = 3, PickMaxSpots = 4, Game = 5 };

  // The prompt's text with its "{0}" (the first, if any) replaced by the number.
  static std::string WithNumber(std::string text, int number);

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> alternatingBetNag;
  std::string appendText;
  std::string preBetText;
  bool appendPreBetText = false;
  std::string preBetTextRD;
  bool appendPreBetTextRD = false;
  std::string betText;
  bool appendBetText = false;
  std::string betTextRD;
  bool appendBetTextRD = false;
  std::string pickText;
  bool appendPickText = false;
  std::string pickMinSpotsReachedText;
  bool appendPickMinSpotsReachedText = false;
  std::string pickMaxSpotsReachedText;
  bool appendPickMaxSpotsReachedText = false;
  std::string gameText;
  // Shown when a start is refused for want of credits ({0}: the bet that was refused).
  std::string insufficientCreditsText;
  // When set, shown in place of pickMinSpotsReachedText with {0} the number of spots still to mark.
  std::string pickMoreSpotsText;
  bool disableBannerOnMaxBet = false;
  float flashRate = 0;  // seconds each of text and banner stays up; 0 or less: no flashing

  bool IsFlashing = false;
  State CurrentState() const { return currentState_; }
  State PriorState() const { return priorState_; }
  bool BannerDisabled() const { return bannerDisabled_; }

  virtual void UpdateState(State newState);
  virtual void StopFlash();
  virtual void StartFlash();
  virtual Engine::Routine AltFlash(float rate);
  // One toggle: the text on or off, the banner's pictures the opposite.
  virtual void Flash();
  virtual void OnPick(int numPicks);
  virtual void OnBetChanged(int bet);
  virtual void OnBetMaxPressed();
  virtual void OnQuickpickBegan();
  virtual void OnQuickpickEnded();
  virtual void OnGameStateBegins(GameState state);
  virtual void OnCreditsInsufficient(int cost);
  virtual void UpdateText();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether StartFlash may show the banner's object (not at maximum bet when disableBannerOnMaxBet says so);
  // variants that hide the banner for a while answer false then too.
  virtual bool BannerAllowed() const { return !bannerDisabled_; }
  void SetBannerPicture(bool on);
  void SetTextShown(bool on);
  bool TextShown() const;

  State priorState_ = State::PreBet;
  State currentState_ = State::PreBet;
  Engine::Ref<Engine::Text> text_;
  bool quickPickActive_ = false;
  bool bannerDisabled_ = false;
  // The refusal is up: the next change of state or text replaces it, even to the state it interrupted.
  bool refusalShown_ = false;
  int refusedCost_ = 0;
  std::string moreSpotsText_;

 private:
  Engine::RoutineHandle flashRoutine_;
  Engine::EventHandle stateBegins_, betChanged_, picks_, betMax_, quickBegan_, quickEnded_, creditsRefused_,
      creditsChanged_;
};

}  // namespace Keno::Classic
