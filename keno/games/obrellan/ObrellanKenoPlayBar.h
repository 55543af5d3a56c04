#pragma once
// ObrellanKenoPlayBar: the play bar of many-card keno. Quick pick and erase come twice: for the shown card
// (cardQuickPickButton, cardEraseButton) and for all cards (mainQuickPickButton, mainEraseButton, shown card by
// card behind the click blocker); the bar's own quick pick is the overview's quick pick all or the card's quick
// pick, with the look of the view (quickPickMain*, quickPickCard*). The engine bar's erase slot holds BET ALL,
// which raises every card by one (from a shown card it returns to the overview first); bet max always sets every
// card. The bet label shows the bet alone.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

namespace Keno::Obrellan {

class ObrellanKenoPlayBar : public Yendrick::YendrickKenoPlayBar {
 public:
  static ObrellanKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> cardQuickPickButton, cardEraseButton, mainQuickPickButton, mainEraseButton;
  std::string quickPickCardNormal, quickPickCardDisabled, quickPickMainNormal, quickPickMainDisabled;

  void SetupButtons() override;
  void StartButtonPressed() override;
  void EraseButtonPressed() override;
  void QuickPickButtonPressed() override;
  void EnableStartButton() override;
  void SetBetLabel(int bet) override;
  void OnBetChanged(int bet) override;
  void EnableBetButtons() override;
  void DisableBetButtons() override;
  void ShowPickButtons(bool quickPick, bool erase) override;
  virtual void OnCardSwitched();
  virtual void BetAllButtonPressed();
  virtual void ShowMainPickButtons(bool quickPick, bool erase);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Every pick and bet button and start off while quick pick all or erase all runs.
  void LockForAllCards();
  // After quick pick all (erase false) or erase all.
  void AllCardsDone(bool erase);
  bool TotalAtMaximum() const;

  Engine::EventHandle cardSwitched_;
};

}  // namespace Keno::Obrellan
