#pragma once
// Luvenor_DealingSystem: the mini-hands game's dealer. The active minis are numbered after the table hands and
// draw after them, each from its own pack, judged on the bonus paytable (the first paytable among the dealer's
// children) and paid at the first hand's bet; the round's total holds the table hands' and the minis' wins.
//
// A dealt royal waits for the copying show when it triggered one; then the minis are played out at once, judged
// and paid with the table hands, and the credits grow once by the total the win label shows.
#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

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
  void HandIsUnbeatable(bool bDeleteListeners) override;
  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  int DealtRoyalOwnWinnings(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  void HideAllCards() override;

  bool areExtraHandsActive() const;
  Luvenor_PlayScreen* playScreen() const;
  Paytable* GetBonusPaytable() const { return bonusPaytable.Get(); }
  // The mini's cards back into its old pack, then a new shuffled pack of its own, dealt through this dealer.
  void getFreshPack(Hand& mini);
  // A dealt royal waits for the copying show; its end settles it (answers whether one was waiting).
  bool acesComplete();
  void finishDrawingNow() { FinishDrawingInstantly(); }

 private:
  // The mini a draw index stands for (indices from the number of bet hands on), nullptr for a table hand.
  Hand* MiniOf(int drawIndex) const;
  void UseStandardPaytable();
  void UseBonusPaytable();
  // The dealt royal's minis: each active one completed from its pack, judged on the bonus rows and paid at the
  // first hand's bet. Answers their sum.
  int PlayOutMinis();
  int dealtRoyalMinis_ = 0;
};

// The round's results: the bet hands, then the twelve minis when they play.
class Luvenor_BonusManager : public SuperGlendor::BonusManager {
 public:
  void onEvaluationsBegin(bool ignored) override;
  void onFinalEvaluationReceived(HandResultType result) override;
};

// The dealing view: what it hides on the table hands it hides on the twelve minis too.
class Luvenor_DealingSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void HideAllHandIndicators() override;
  void HideAllCards() override;
};

// The draw count: the bet hands, then the active minis.
class Luvenor_GameStateManager : public GameStateManagerBehaviour {
 public:
  int GetHandsToDrawTo() override;
};

}  // namespace Poker::Luvenor
