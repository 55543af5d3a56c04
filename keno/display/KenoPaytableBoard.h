#pragma once
// KenoPaytableBoard: the pay column beside the keno board. For the spots marked it lists one row per paying catch
// (hideNoWinHits packs the paying rows upwards) with bet x pay x multiplier; while the balls fall it shows the
// hits, and when a round pays it lights the winning catch's row for a second and then flashes it every flashRate
// seconds, until the next bet change or draw. It follows the keno core's static events only; variants subclass it.
//
// Pay texts: (bet x pay) as a float times the multiplier, written as the shortest decimal (45, 7.5).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "keno/core/KenoGameState.h"

namespace Engine {
class Text;
}

namespace Keno {
class KenoPaytable;
}

namespace Keno::Classic {

class KenoPaytableBoard : public Engine::Behaviour {
 public:
  static KenoPaytableBoard* instance();

  // ---- set in the scene
  bool hideNoWinHits = true;
  Engine::Ref<Engine::Text> pickedLabel, hitLabel;
  std::vector<Engine::Ref<Engine::Text>> hitTexts, winTexts;  // top row first, parallel
  float flashRate = 1;
  Engine::Color hitTextFlashColor = Engine::Color::FromBytes(255, 215, 90);

  int Hits() const { return hits_; }
  int WinningTextIndex() const { return winningTextIndex_; }
  // The shortest decimal text of a float pay (no group separators; 7.5 keeps its decimals).
  static std::string PayText(float value);

  virtual void OnGameStateBegins(GameState state);
  virtual void OnUpdatePaytable(const KenoPaytable* table);
  virtual void OnBetChanged(int bet);
  virtual void OnUpdatePicks(int picks);
  virtual void OnMultiplierUpdated(float multi);
  virtual void HideHitLabel();
  virtual void OnHit(int hits);
  // Nothing for a bet of 0 or without a pay table; otherwise clears the column and fills the paying rows.
  virtual void UpdateDisplay(int picks, int bet, float multi);
  virtual void ClearBoard();
  virtual Engine::Routine DisplayWinnings();
  virtual void StopDisplayingWins();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The row of the current catch among the hit texts, -1 when none; the search ends at a text that is not a
  // whole number.
  virtual int FindWinningRow() const;
  // Whether a lit winning row goes on to blink after its first second.
  virtual bool FlashesWins() const { return true; }
  // Starts DisplayWinnings afresh.
  void StartDisplayingWins();
  bool DisplayStarted() const { return flashStarted_; }
  void SetRowColor(int index, Engine::Color color);

  const KenoPaytable* paytable_ = nullptr;
  Engine::Color hitTextNormalColor_ = Engine::Color::white();
  // The winning row's colour before it was lit, which its blinking and its end return to.
  Engine::Color rowRestColor_ = Engine::Color::white();
  int hits_ = 0;
  int winningTextIndex_ = -1;

 private:
  Engine::RoutineHandle flashWins_;
  bool flashStarted_ = false;
  Engine::EventHandle betChanged_, picksChanged_, paytableChanged_, hit_, stateBegins_, multiplierChanged_;
};

}  // namespace Keno::Classic
