#pragma once
// YendrickKenoPaytableBoard: the pay column of the shown card in a several-card keno game: one row per paying
// catch for the card's marks at the card's bet (times the game multiplier), the card's mark count and the number
// of cards with a bet. It is the engine's pay-column instance; it follows the card manager, not the engine board.
//
// The won row: when a card that won is shown after the round (or the round's collect step begins on it), the row
// of its catch count is found (blank rows skipped), its background image (the image on the hit text's parent) is
// switched on with enableWinHighlight, its texts take the flash colour for 1 s and then blink every flashRate
// seconds, until the next bet change, switch or draw.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/display/KenoPaytableBoard.h"

namespace Keno::Yendrick {

class YendrickKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  static YendrickKenoPaytableBoard* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> hitHeader;
  Engine::Ref<Engine::Text> playedLabel;
  bool enableWinHighlight = true;

  void OnGameStateBegins(GameState state) override;
  void OnUpdatePaytable(const KenoPaytable* table) override;
  void OnBetChanged(int bet) override;
  void OnUpdatePicks(int picks) override { (void)picks; }
  void OnMultiplierUpdated(float multi) override;
  void HideHitLabel() override {}
  void OnHit(int hits) override { (void)hits; }
  Engine::Routine DisplayWinnings() override;
  void StopDisplayingWins() override;

  virtual Engine::Routine WaitForEndOfFrame(std::function<void()> action);
  virtual void OnCardSwitched();
  virtual void CallDisplayWinnings(int hits);
  virtual void CallStopDisplayingWins() { StopDisplayingWins(); }
  virtual void CallUpdateDisplay();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // (Re)starts the won row's routine.
  void StartWinDisplay();
  void SetRowHighlight(int index, bool on);
  // Row `index`'s texts at rest.
  void RestRow(int index);
  // The bet the column pays at: the shown card's own bet here, the one level of a game whose cards share it.
  virtual int ShownCardBet() const;
  // Each blink of the won row after its first second (true on the flash colour); a game whose cards and boards
  // blink along with the row hears it here.
  virtual void OnRowFlash(bool flash) { (void)flash; }

  Engine::RoutineHandle winDisplay_;

 private:
  Engine::EventHandle cardSwitched_;
};

}  // namespace Keno::Yendrick
