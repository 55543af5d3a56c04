#pragma once
// VornicGoldAnimationManager: the gold game's four shows, each built from tween sequences that run on their own
// and from routines that wait between steps; only the upgrade show's ladder redraws touch the game.
//
//   Logo swap (ChangeLogoAnimation): the old logo shrinks to nothing in 0.25 s, the new one grows from nothing in
//     0.25 s.
//   Upgrade show (PlayLogoUpgradeAnimation): the upgrade logo pops to 1.2 in 0.75 s and settles at 1 in 0.25 s;
//     at 2 s, a frame later, one coin per raised ladder jumps to the world origin and flies to that ladder's coin
//     in 0.75 s with a 20-unit hop, the ladder's coin and figure pulse to 1.5 times and back in 1 s and the ladder
//     is redrawn; the logo and its effect go 0.75 s per ladder after the coins began. A draw cancels it: no
//     further coins (one in flight lands), the logo goes at once.
//   Multiplier flight (PlayMultiplierWinAnimation): "multiplier_<m>x", 100 x 64, showing multiplierSprites[m],
//     moves from the ladder to the hand's win indicator in 1 s and stays there until removed.
//   Removal (DestroyAllMultiplierAnimations): every flown multiplier goes.
//
// Record slots and image pairs come in parallel (slot j with pair j). An empty slot (a raised category no row
// shows) is skipped, so a ladder never pulses another ladder's images.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/games/vornicgold/VornicGoldSideCat.h"

namespace Poker::VornicGold {

class VornicGoldAnimationManager : public Engine::Behaviour {
 public:
  using Pair = std::array<Engine::Ref<Engine::Image>, 2>;  // a ladder's coin and figure
  using Record = std::optional<VornicGoldSideCat::SideCatData>;

  static constexpr float kSwapSeconds = 0.25f;
  static constexpr float kUpgradeWaitSeconds = 2;
  static constexpr float kCoinSeconds = 0.75f;
  static constexpr float kCoinHop = 20;
  static constexpr float kFlightSeconds = 1;
  static constexpr Engine::Vector2 kFlightSize{100, 64};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> upgradeLogo, coinUpgradeAnim, movingCoinAnim, movingMultiplierAnimGroup;
  std::vector<Engine::Sprite> multiplierSprites;  // entry m pictures multiplier m

  static VornicGoldAnimationManager* Instance();

  void ChangeLogoAnimation(Engine::GameObject* before, Engine::GameObject* after);
  void PlayLogoUpgradeAnimation(std::vector<Pair> pairs, std::vector<Record> records);
  Engine::Routine LogoUpgradeAnimation(float wait, std::vector<Record> records, std::vector<Pair> pairs, float coin);
  void StartUpgradeAnimation();
  void EndUpgradeAnimation();
  Engine::Routine PlayCoinUpgradeAnimations(std::vector<Record> records, float seconds, std::vector<Pair> pairs);
  void CoinMoveAnimation(Engine::Vector3 target, float seconds);
  void MultiplierItemPulseAnimation(const Pair& pair);
  void CancelLogoUpgradeAnimation();
  Engine::Routine PlayMultiplierWinAnimation(Engine::Vector3 from, Engine::Vector3 to, int multiplier);
  Engine::Routine MultiplierMoveAnimation(Engine::Ref<Engine::GameObject> object, Engine::Vector3 from,
                                          Engine::Vector3 to, int multiplier, float seconds);
  void DestroyAllMultiplierAnimations();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::RoutineHandle upgradeRoutine_, coinRoutine_;
};

}  // namespace Poker::VornicGold
