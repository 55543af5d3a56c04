#pragma once
// WendrakPlayScreen: the deck-stacking game's play screen. A prompt asks for the maximum bet ("Play 21 CREDITS")
// while the round waits for a deal at a smaller total; a win text stays from the count-up until the next deal;
// the pays button opens the in-game help while cards are held and does nothing during the extra cards' show; a
// draw that holds all five cards of a dealt win waits for the dealt-win clip first.
//
// WendrakSeePays: its pay-table window, priced from the bonus values: four scrolling front columns ("-" where a
// stake pays nothing) and the bonus column, the natural royal first in deuces games, and the explanation of the
// extra cards that fits the game type.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Wendrak {

class WendrakPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> handBetNag;
  Engine::Ref<Engine::Text> handBetNagText;
  Engine::Ref<Engine::Text> persistentWinText;
  Engine::Ref<Engine::GameObject> bonusRows;  // the pay rows: the deuces rows show in deuces games, the others elsewhere

  // ---- state
  int maxBet = 0;  // maximum bet with bonus per hand x hands available

  void OnPaytableSet(Paytable* paytable) override;
  void SetTotalBet(const std::string& text) override;
  void SetTotalBet(int total);
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void ShowFinalWin(int win) override;
  void EnableDealButton(float ignored) override;
  void Deal() override;
  void EnableMoreGamesButtons(float ignored) override;
  void DisableMoreGamesButtons(float ignored) override;
  void ReallyDraw(float ignored) override;
  void SeePays() override;

  void RollUpFinished(float ignored);
  void OnDeal(float ignored);
  void ResetPersistentWin();
  void CheckOnBetMaxNag();
  Engine::Routine WaitForDealtWinnerSoundAndDraw();

 protected:
  void Listen(bool add) override;

 private:
  void ShowNag(bool shown);
};

class WendrakSeePays : public ScrollingSeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> defaultBonusInfo, deucesBonusInfo, tdbBonusInfo;

  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;
  void SetBonusInfo(GameType type);
};

}  // namespace Poker::Wendrak
