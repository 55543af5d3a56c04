#pragma once
// Cabinet multi-board keno, the bets and the bar: one bet per board (element 0 the main board, element k + 1 slave
// board k), filled one credit at a time so that the boards that play are always the main board and the first
// slave boards; the play bar with its skip and menu buttons; the three-message prompt over the board; the
// family's sounds.
//
// Bet One with three boards and 5 a board: 1-0-0, 1-1-0, 1-1-1, 2-2-2, 3-3-3, 4-4-4, 5-5-5, then 1-0-0 again.
// Bet Max puts every board at its maximum and leaves the bet buttons usable. The floor (initialBet) is 0: a round
// starts when the total is above it and at least two spots are marked.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/display/KenoAudio.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Classic {

class OstrelGlendorKenoBettingSystem : public KenoBettingSystem {
 public:
  static OstrelGlendorKenoBettingSystem* GetInstance();

  // ---- set in the scene
  int totalBoardCount = 3;  // the main board included

  std::vector<int> currentBets;
  int currentBoard = 0;

  void SetInitialBet() override;
  bool IncreaseBet(int amount) override;
  // Every board at maxBet; neither the bet buttons nor the round are touched.
  void MaxBet() override;
  // The main board's bet (what the engine's bet event carries).
  int GetCurrentBet() const override;
  int GetMaximumBet() const override;
  int GetTotalBet() const override;
  bool IsBetMax() const override;
  // The bar's bet label shows the total.
  void DisplayBet() override;
  // 0 past the boards.
  int GetBetAtIndex(int index) const;

 protected:
  void Awake() override;
};

// The engine's bar, with skip buttons (shown while a round runs, until pressed) and a button that opens the menu
// strip. A skipped round also finishes its roll-up at once.
class OstrelGlendorKenoPlayBar : public KenoPlayBar {
 public:
  static OstrelGlendorKenoPlayBar* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> skipButtons;
  Engine::Ref<Engine::Button> menuButton;

  void SetupButtons() override;
  void QuickPickButtonPressed() override;
  void EnablePlayBarButtons() override;
  void DisablePlayBarButtons() override;
  void BetMaxButtonPressed() override;
  void BetOneButtonPressed() override;
  void OnBetChanged(int bet) override;
  void Rollup(int winnings) override;
  void RollupCredits(int totalWinnings) override;
  virtual void SkipButtonPressed();

 protected:
  void ShowSkipButtons(bool shown);
};

// The prompt above the board: three messages in turn, each shown for flashRate seconds between blinks (the
// credits message is left out while the bet is at its maximum).
class OstrelGlendorKenoBetNag : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string nagMessageCredits;  // {0}: the maximum total bet
  std::string nagMessagePick;     // {0}: "MARK", or "CHANGE" once a spot is marked
  std::string nagMessageBet;
  float flashRate = 0;

  bool isFlashing = false;
  std::vector<std::string> betNagTextContent;
  int betNagTextFirstIndex = 0;
  int betNagTextIndex = 0;

  virtual void OnBetChanged(int bet);
  virtual void OnUpdatePicks(int picks);
  virtual void CreateContent();
  virtual Engine::Routine FlashRoutine(float rate);
  virtual void StartFlash();
  virtual void StopFlash();

  Engine::Text* Text() const { return betNagText_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Text> betNagText_;
  Engine::RoutineHandle flashRoutine_;
  Engine::EventHandle betChanged_, picks_;
};

class OstrelGlendorKenoAudio : public KenoAudio {
 public:
  static OstrelGlendorKenoAudio* GetInstance();

  // ---- set in the scene
  Engine::AudioClip betOneClip, betMaxClip, boardWinClip;
  std::vector<Engine::AudioClip> boardWinClips, boardWinAltClips;  // by catch count - 1

  static void PlayBetOne();
  static void PlayBetMax();
  // The playing source, for the sparkle to stop; nullptr without the family's audio.
  static Engine::AudioSource* PlayBoardWin();
  static void PlayBoardWinClip(int index);
  static void PlayBoardWinAltClip(int index);
};

}  // namespace Keno::Ostrel_Classic
