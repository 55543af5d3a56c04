#pragma once
// TirwellPlayInterface: the joker game's table screen. Beside the engine's screen: a win text that stays between
// rounds ("WIN", "WIN <amount>" after a roll-up, "WIN 0" after a round without a win), a bet-max hint with the
// full bet in credits ("PLAY <n> CREDITS", shown while Deal waits), Draw held back while covers fly in (the manager
// enables it with the argument 1 once they have landed; the engine's call after the deal passes 0), See Pays only
// while waiting for the deal or the draw, and a Jam that speeds the draw up with a sound sized to the cards left
// and waits for the all-held win sound.
//
// Lifecycle: enabled -> the engine's listeners first, then AnnouncePayTable and GameStateBegins; disabled -> the
// reverse.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Common::Core::UI {
class BetNagFlasher;
}

namespace Poker::Tirwell {

class TirwellPlayInterface : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Common::Core::UI::BetNagFlasher> betMaxNag;
  Engine::Ref<Engine::Text> persistentWinText;

  // ---- state
  int MaxTotalBet = 0;

  // ---- overrides, in slot order
  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void SetTotalBet(const std::string& text) override;
  void EnableMoreGamesButtons(float ignored) override;
  void DisableMoreGamesButtons(float ignored) override;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float source) override;
  void Jam() override;
  void ShowFinalWin(int win) override;
  void HideWinnings(int ignored) override;
  void Deal() override;

  // ---- own operations
  void AnnouncePayTable(float ignored);
  void OnGameStateBegins(GameStateType state);
  void PlayTurboDrawSound();
  // The card positions the draw has still to deal: the rest of the hand being drawn and five for every later one.
  static int CardsToDraw();
  void SetNoWin();
  void RoyalFlushDealt();

 private:
  void ListenOwn(bool add);
  void SetPersistentWin(const std::string& text);
  void ShowHint(bool shown);
};

}  // namespace Poker::Tirwell
