#pragma once
// Morkesh_DealingSystem: the extra-draw game's dealing system. A first hand bet at 5 + 1 and dealt a natural three
// of a kind (no full house, no four of a kind) starts the bonus round: a 3 s pause under the "initiated" sign, a
// 3 s screen announcing the hand count (drawn per paytable family and table size), then a set of bonus hands laid
// over the table, each with its own pack and the trip cards held where the first hand shows them. One Draw draws
// the first hand and every bonus hand (table hand h mirrors bonus hand h - 1 without sound); the first hand and
// the bonus hands are paid as one win, a 3 s pause and a 3 s congratulations screen follow, the table comes back
// and the held return to waiting for the deal is released.
//
// The bonus-hand sets are scene templates indexed by the round's total hand count; a total without a template is
// a scene fault, logged at start, and the largest template below it serves.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker {
class GameStateController;
class PlayScreenInterfaceBehaviour;
}  // namespace Poker

namespace Poker::Morkesh {

class Morkesh_bonusHand;
class Morkesh_BlinkyInfoScreen;

class Morkesh_DealingSystem : public DealingSystem {
 public:
  enum morkeshState : int {
    irrelevent = 0,
    delayAfter3K = 1,
    showNumHands = 2,
    showingHands = 3,
    delayAfterDraw = 4,
    showCongratsScreen = 5,
    reEnableGui = 6,
  };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> morkeshInitiatedSign;
  Engine::Ref<PlayScreenInterfaceBehaviour> playScreen;
  morkeshState state = irrelevent;
  float startTime = 0;
  float delayAfter3k = 3;
  float showNumHandsTime = 3;  // also the pause after the bonus round's roll-up
  float congratsShowTime = 3;
  Engine::Ref<Engine::GameObject> numHandsScreenBG;
  Engine::Ref<Engine::Text> numHandsScreen_number;
  Engine::Ref<Engine::GameObject> congratsScreenBG;
  Engine::Ref<Engine::Text> congratsScreen_number;
  int numMorkeshHands = 0;
  Engine::Ref<Morkesh_bonusHand> instantiatedBonusHands;
  Engine::Ref<GameStateController> gsController;
  Engine::Ref<Morkesh_BlinkyInfoScreen> blinkyInfoScreen;
  // Index = the bonus round's total hand count; an entry holds total - 1 bonus hands. Empty entries are allowed
  // for totals the table cannot give.
  std::vector<Engine::Prefab> extraHands;
  bool useTestHandValue = false;
  int numTestHands = 6;
  bool musicPlaying = false;
  Engine::Ref<Engine::GameObject> persistentPlayScreenTransform;
  Engine::Ref<Engine::GameObject> handsParent;

  static Morkesh_DealingSystem* Instance();

  // ---- the hand-count table
  // The draw's range N for the family at the table size (r runs 0 .. N - 1); 0 when the table has no row.
  static int DrawRange(GameFamily family, int tableHands);
  // The extra hands the draw r gives; 0 outside the table.
  static int ExtraHandsFor(GameFamily family, int tableHands, int r);
  // Every total the table can give at the table size (the table size itself included).
  static std::vector<int> PossibleTotals(int tableHands);
  // The trip rank's positions in five cards: found as the running count over positions 0, 1, 2 reaches 2; empty
  // when it never does.
  static std::vector<int> TripPositions(const HandSlots& cards);

  // ---- overrides
  bool ShouldDraw(int hand, int slot) override;
  void FinishDrawing() override;
  void OnStart() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnPaytableSet(Paytable* paytable) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  virtual void ExternalStateNotify(morkeshState next) { (void)next; }

  // ---- own operations
  void timeToCheckForExtraDraws(bool ignored);
  void setState(morkeshState next);
  int determineNumberOfHands();
  int GetNumberOfHands();
  int GetMorkeshHandsToDrawTo() const { return numMorkeshHands; }
  morkeshState getMorkeshState() const { return state; }
  void RollUpFinished(float ignored);
  // The bonus hand of hand index h (h >= 1), or nullptr.
  Hand* BonusHand(int handIndex) const;
  int BonusHandCount() const;

 protected:
  void Update() override;

 private:
  void Listen(bool add);
  int TableHands() const;
  // The template for a total: its own, or the largest one below it.
  const Engine::Prefab* TemplateFor(int total) const;
  void LayOutBonusHands();
  void DealBonusHands();
  void RemoveBonusHands();
  void RestoreTable();
  bool listening_ = false;
};

}  // namespace Poker::Morkesh
