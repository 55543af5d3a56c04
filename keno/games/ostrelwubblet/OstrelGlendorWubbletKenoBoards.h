#pragma once
// Cabinet egg keno, the boards: spots that carry an egg ("PickBonus", hatched by its spot's own draw) and a badge
// that is the mark (shown exactly while marked, in place of the number); boards whose pay is multiplied by their
// hatched eggs and whose round-complete banner shows the x4 or x8 picture; the theme's border, sparkle and line-slot
// tables; and the ten-board boards and win table (a row of a board that won with a multiplier carries the
// hatchling).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"

namespace Keno::Ostrel_Wubblet {

// An egg of a spot, alike for the main board's spots and the slave boards'.
struct Egg {
  Engine::Ref<Engine::GameObject> pickBonus;  // the egg object: "PickBonus" unless the scene set one
  bool eggHatched = false;

  bool Active() const { return pickBonus && pickBonus->activeSelf(); }
  Engine::Animator* Animation() const { return pickBonus ? pickBonus->GetComponent<Engine::Animator>() : nullptr; }
  // Found under the spot, its animation switched on.
  void Find(Engine::GameObject& spot);
  // Shown or taken away; the number text shown exactly while it is not.
  void Activate(bool activate, Engine::Text* number);
  // A drawn spot hatches its egg.
  void Hatch();
};

class OstrelGlendorWubbletKenoBoardValue : public Ostrel_Classic::OstrelGlendorKenoBoardValue {
 public:
  Egg egg;

  bool eggHatched() const { return egg.eggHatched; }
  bool eggActive() const { return egg.Active(); }

  void Pick(bool doPick, bool silent) override;
  void SetHit(bool hit) override;
  virtual void ActivateEgg(bool activate);

 protected:
  void Awake() override;
};

class OstrelGlendorWubbletKenoSlaveBoardValue : public Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue {
 public:
  Egg egg;

  bool eggHatched() const { return egg.eggHatched; }
  bool eggActive() const { return egg.Active(); }

  void Pick(bool isPick) override;
  void SetHit(bool hit) override;
  virtual void ActivateEgg(bool activate);

 protected:
  void Awake() override;
};

class OstrelGlendorWubbletKenoBoard : public Ostrel_Classic::OstrelGlendorKenoBoard {
 public:
  static OstrelGlendorWubbletKenoBoard* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> roundCompleteOverlay;  // with an image
  std::string roundIndicatorFour, roundIndicatorEight;    // the slave boards use these too

  Engine::RoutineHandle roundCompleteRoutine;
  int roundCompleteRunCount = 0;

  // A ball on an unmarked spot with an egg re-shows the win: the multiplier may have changed.
  void OnChosenDrawn(int number) override;
  // The pay rule with the board's egg multiplier in place of the game's.
  int myWinnings() const override;
  const Ostrel_Classic::BoardTable& BorderOverlayTable() const override;
  const Ostrel_Classic::BoardTable& SparkleStateTable() const override;
  void OnClearLastGame() override;
  // 4 for two hatched eggs, 8 for three, else 1.
  virtual int GetAlternateMultiplier() const;
  virtual Engine::Routine RoundCompleteRoutine();
  virtual void ShowRoundComplete(bool animate);
};

class OstrelGlendorWubbletKenoSlaveBoard : public Ostrel_Classic::OstrelGlendorKenoSlaveBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> roundCompleteOverlay;

  Engine::RoutineHandle roundCompleteRoutine;
  int roundCompleteRunCount = 0;

  int myWinnings() const override;
  void DrawValue(int number, bool drawSilent) override;
  void OnClearLastGame() override;
  virtual int GetAlternateMultiplier() const;
  virtual Engine::Routine RoundCompleteRoutine();
  virtual void ShowRoundComplete(bool animate);
};

class OstrelGlendorWubbletKenoPaytableBoard : public Ostrel_Classic::OstrelGlendorKenoPaytableBoard {
 public:
  std::vector<int> GetTextGroupsTableLayout(int picks) const override;
};

class OstrelDravikWubbletKenoBoard : public Ostrel_Classic::TenBoardFlash<OstrelGlendorWubbletKenoBoard> {};
class OstrelDravikWubbletKenoSlaveBoard : public Ostrel_Classic::TenBoardFlash<OstrelGlendorWubbletKenoSlaveBoard> {};

// A row of a board that won with a multiplier carries the hatchling, its hits text moved aside and its inset in the
// hatched colour.
class OstrelDravikWubbletKenoWintableBoard : public Ostrel_Classic::OstrelDravikKenoWintableBoard {
 public:
  // ---- set in the scene
  float defaultHitsOffset = 8, hatchedHitsOffset = 30;
  Engine::Color defaultInsetColor = Engine::Color::white(), hatchedInsetColor = Engine::Color::white();

  void OnDrawComplete() override;
  virtual void SetRowData(Engine::GameObject* row, bool activate, int picks, int hits, int winnings, bool showHatchling);
  using OstrelDravikKenoWintableBoard::SetRowData;

 protected:
  void FillRow(Engine::GameObject* row, int picks, int hits, int winnings) override;
};

}  // namespace Keno::Ostrel_Wubblet
