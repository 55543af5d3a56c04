#pragma once
// Luvenor_DealingSystem: the mini-hands game's dealer. The active minis are numbered after the table hands and
// draw after them, each from its own pack, judged on the bonus paytable (the first paytable among the dealer's
// children) and paid at the first hand's bet; the round's total holds the table hands' and the minis' wins.
#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker {
class Paytable;
}

namespace Poker::Luvenor {

class Luvenor_PlayScreen;

class Luvenor_DealingSystem : public DealingSystem {
 public:
  Engine::Ref<Paytable> bonusPaytable;   // found at start
  Engine::Ref<Paytable> currentPaytable;  // the last paytable set that is not the bonus one

  static Luvenor_DealingSystem* GetInstance();

  bool ShouldDraw(int hand, int slot) override;
  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  void HideAllCards() override;

  bool areExtraHandsActive() const;
  Luvenor_PlayScreen* playScreen() const;
  Paytable* GetBonusPaytable() const { return bonusPaytable.Get(); }
  // A dealt royal waits for the copying show; its end settles it (answers whether one was waiting).
  bool acesComplete();
  void finishDrawingNow() { FinishDrawingInstantly(); }

 private:
  // The mini a draw index stands for (indices from the number of bet hands on), nullptr for a table hand.
  Hand* MiniOf(int drawIndex) const;
  void UseStandardPaytable();
};

// The draw count: the bet hands, then the active minis.
class Luvenor_GameStateManager : public GameStateManagerBehaviour {
 public:
  int GetHandsToDrawTo() override;
};

}  // namespace Poker::Luvenor
