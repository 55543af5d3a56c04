#pragma once
// YendrickKenoCard: one card of a several-card keno game: 80 numbers (cardValues, element i carries i + 1), its
// marks, its catches in the current draw and its payout at its own bet. Every card listens to the draw itself
// (KenoDrawAnimation::OnChosenDrawn), so all cards see the same balls in the same order and a number marked on
// two cards is a catch on both. Its object has a child "Content" with a fade group: showing the card makes it
// opaque and hit-testable. The text after the first underscore of the object's name is the card's label (Card_2:
// "2"), in its stored key and in the play bar's bet label.
//
// Stored marks: "<Game>_Card_<label>", a JSON object of the keys "0".."79" (the value index) with boolean values,
// restored silently when the card starts and written when it is destroyed. SaveCard writes into the stored settings'
// memory only: the card manager saves all cards in one write (YendrickKenoCardManager::SaveCards), so the stored
// cards are always of one draw. An entry that cannot be read, that has
// a key outside "0".."79" or a value that is not a boolean, or that marks more than KenoGame::maximumPicks
// numbers is ignored and deleted (a mark beyond the maximum would read past a pay row).
//
// Payout: bet x pay in integers, times the game's multiplier in single precision, rounded half to even.
// Quick pick: QuickPicks distinct numbers (KenoGame::defaultNumQuickPicks when below the minimum), drawn from the
// shared generator, marked silently after a silent clear; OnCardValuePicked once at the end.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Keno::Yendrick {

class YendrickKenoCardValue;

class YendrickKenoCard : public Engine::Behaviour {
 public:
  static constexpr int kNumbers = 80;
  static constexpr int kEmptyQuickPicks = 6;

  // ---- set in the scene
  int cardIndex = 0;
  std::vector<Engine::Ref<YendrickKenoCardValue>> cardValues;

  bool pickingEnabled = false;
  int Picks = 0;
  int QuickPicks = kEmptyQuickPicks;
  int Draws = 0;
  bool isQuickPicking = false;

  virtual void Display(bool display);
  virtual void QuickPick(std::function<void()> callback);
  virtual void OnPicked(bool picked);
  virtual void ClearPicks();
  virtual void ClearDrawn();
  virtual int GetPayout() const;
  // The payout at a given game multiplier (GetPayout reads the keno game's).
  int PayoutAt(float multiplier) const;
  virtual void ValueDrawn(int number);

  void LoadCard();
  void SaveCard() const;
  // The text after the first underscore of the object's name (the whole name without one).
  std::string Label() const;
  // "<Game>_Card_<label>"; empty without a state manager.
  std::string StorageKey() const;
  // The marked numbers in number order.
  std::vector<int> MarkedNumbers() const;
  bool IsShown() const { return shown_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The value carrying the number, nullptr for a number off the card.
  YendrickKenoCardValue* ValueOf(int number) const;
  // "Content" opaque and hit-testable, or transparent and let through.
  void ShowContent(bool display);
  // A card with a bet and too few marks: the player finishes it first.
  bool NeedsMarks() const;

 private:
  bool shown_ = false;  // the scene lays the cards out hidden
  std::string startKey_;
  Engine::EventHandle drawn_;
};

}  // namespace Keno::Yendrick
