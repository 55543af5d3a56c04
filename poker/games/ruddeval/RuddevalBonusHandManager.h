#pragma once
// RuddevalBonusHandManager: builds the round's bonus hands in rows above the base hands (a wide look for small
// awards, a compact one for large), numbers them after the base hands, and removes them at the next deal. It
// owns the hands it builds. One per game scene, reached through Instance.
//
// Layout for n hands: wide (n up to maxHandsForWideDisplay) n rows of one; compact 3 rows up to 9 hands, else 4,
// with 2 hands a row below 7, 3 up to 12, else 4; the first row takes the remainder. Scale 1.25 for 1 to 6 hands
// but 1.0 at four, 0.95 for 7 to 12, 0.7 above.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Poker::Ruddeval {

class RuddevalBonusHand;

class RuddevalBonusHandManager : public Engine::Behaviour {
 public:
  // Where a bonus hand stands in its row: its place among the row's hands and the row's count.
  struct Seat {
    int row = 0;
    int column = 0;
    int perRow = 1;
    bool wide = true;
  };
  // The templates: builds a bonus hand under the row object at the seat (scene data).
  using Template = std::function<RuddevalBonusHand*(Engine::GameObject& row, const Seat& seat)>;

  Template bonusHandWide, bonusHandCompact;
  std::vector<Engine::Ref<Engine::GameObject>> bonusRows;
  int maxHandsForWideDisplay = 4;
  std::vector<Engine::Ref<RuddevalBonusHand>> bonusHands;
  int handsAwarded = 0;
  int baseHandCount = 0;  // 0: the dealing system's hand count
  // The highlight clips' count; a shorter list than the award repeats its last clip.
  int highlightClips = 16;

  static RuddevalBonusHandManager* Instance();
  int GetNumberOfRows(int n) const;
  int GetNumberOfHandsPerRow(int n) const;
  static float GetHandScale(int n);
  // The row of each of n hands, in order.
  std::vector<int> RowsOf(int n) const;

  void SetUpBonusHands(int n);
  void SetBonusAwarded(int n);
  void ResetBonusHands();
  // The clip the k-th lit hand plays: the last one for the round's last hand.
  int HighlightClipFor(int k, bool lastHand) const;
  Engine::Routine BonusWonAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Ruddeval
