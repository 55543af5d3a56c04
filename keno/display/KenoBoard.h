#pragma once
// KenoBoard: the 80-number keno card. The player marks spots on it (after the round's first bet press opens it),
// a quick pick marks them at random, and during a draw it colours every drawn number and counts the catch. One
// per single-card keno scene (instance()); card and multi-board games subclass it.
//
// Stored board: "<Game>_Board", a JSON object of one boolean per cell in cell order, named "0" to "79" (true:
// marked). Restored silently when the board starts, clamped to KenoGame::maximumPicks (members missing or not
// booleans, or a text that is not JSON, count as unmarked); stored and saved when the board is destroyed, under
// the key it had when it started should the manager have gone first.
//
// Quick-pick count: after a mark or unmark by hand, when numPicked equals numQuickPicks it moves one further in
// that direction, otherwise it becomes numPicked; so a quick pick repeats the count the player last marked.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/display/KenoBoardValue.h"

namespace Keno {

class KenoBoard : public Engine::Behaviour {
 public:
  static constexpr std::string_view kBoardSuffix = "_Board";

  static KenoBoard* instance();

  // Raised with numPicked whenever a cell is marked or unmarked.
  static Engine::Event<int> OnUpdatePicks;
  // Raised with the catch so far when a drawn ball lands on a marked cell.
  static Engine::Event<int> OnHit;

  // ---- set in the scene
  std::vector<Engine::Ref<KenoBoardValue>> values;  // the cells in board order; the stored board follows it
  float quickPickSpeed = 0.1f;  // seconds between quick-pick marks; 0 or less marks all at once, silently

  int numPicked = 0;
  int numQuickPicks = 0;
  bool pickingEnabled = false;
  bool isQuickPicking = false;

  int Hits() const { return hits_; }
  void SetHits(int hits) { hits_ = hits; }

  // Picking is enabled and one more mark stays within KenoGame::maximumPicks.
  bool IsPickValid() const;
  bool IsUnpickValid() const { return pickingEnabled; }
  virtual void OnPicked(KenoBoardValue* cell);
  virtual void OnPickPressed(KenoBoardValue* cell);
  bool IsChosenAHit(int number) const;
  void EnablePicking();
  void DisablePicking();
  virtual void EraseAllPicks();
  virtual void EraseAllHits();
  // A drawn ball: its cell coloured; on a marked cell the hit sound and Hit, else the miss sound.
  virtual void OnChosenDrawn(int number);
  virtual void Hit(int number);
  // Clears the marks and marks numQuickPicks random cells (KenoGame::defaultNumQuickPicks when below the
  // minimum), one per quickPickSpeed seconds with the pick sound; then calls the callback.
  virtual Engine::Routine QuickPick(std::function<void()> onComplete);
  virtual void GetSavedBoard();
  void SaveBoard();
  std::string BoardKey() const;
  // A cell chosen uniformly among the unmarked (marked) ones; nullptr when there is none.
  KenoBoardValue* GetRandomUnpickedValue() const;
  KenoBoardValue* GetRandomPickedValue() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  KenoBoardValue* RandomCell(bool picked) const;

  int hits_ = 0;
  std::string startKey_;  // the board key while the manager was there, for a scene torn down manager first
  Engine::EventHandle chosenDrawn_;
};

}  // namespace Keno
