#pragma once
// Morvane_DoubleWinIndicator: one line of the many-hand win list: how many hands reached a pay category, its name
// and the pay of one such hand. Show makes the line visible (and, for a real category, writes its texts); Hide
// makes it invisible; AddInstance counts one more hand.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Games::Poker::Morvane {

// Counts what the list's lines and hand-0 boxes are made to show (Show, AddInstance): every hand view of a
// hundred-hand table asks for the whole list to be hidden each round, and a list unchanged since it was last
// hidden is left as it is.
inline uint64_t& WinListShows() {
  static uint64_t shows = 0;
  return shows;
}

class Morvane_DoubleWinIndicator : public Engine::Behaviour {
 public:
  // ---- set in the scene (children of the line)
  Engine::Ref<Engine::Text> ResultLabel, NumInstancesLabel, WinLabel;

  Engine::Ref<Engine::Image> _sprite;  // the background on the line's own object, found when it wakes
  int32_t NumInstances = 0;
  ::Poker::HandResultType ResultShown = ::Poker::HandResultType::Nothing;

  virtual void Show(::Poker::HandResultType result, int winnings);
  void Hide();
  bool IsShown() const { return _sprite && _sprite->enabled(); }
  void ZeroInstances() { NumInstances = 0; }
  void AddInstance(bool startHidden);
  // The background's size.
  void SetScale(float x, float y);
  void SetInstancesLabelX(float x) { SetLabelX(NumInstancesLabel, x); }
  void SetResultLabelX(float x) { SetLabelX(ResultLabel, x); }
  void SetWinLabelX(float x) { SetLabelX(WinLabel, x); }

 protected:
  void Awake() override;

 private:
  void SetChildrenShown(bool shown);
  static void SetLabelX(const Engine::Ref<Engine::Text>& label, float x);
};

}  // namespace Games::Poker::Morvane
