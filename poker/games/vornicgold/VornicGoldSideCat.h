#pragma once
// VornicGoldSideCat: a side-category row of the gold game with its ladder display. The row's ladder state is its
// SideCatData record (made with the row, it lives as long as the row); the display shows a coin with the current
// multiplier's number, a top-rung badge and, on a lit ladder at its top, a flame. The right column's ladders are
// mirrored, a ladder shared with a joint category stands on a taller background.
//
// Drawing (SetMultiplierElementsActive) follows the record: a multiplier of 1 or less shows the background alone;
// 2 and up the coin and number, in their lit sprites when the ladder is active, the badge on the top rung. A
// multiplier without a number sprite is logged and drawn without its number.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/side/SideCats.h"

namespace Poker::VornicGold {

class VornicGoldSideCat : public SideCat {
 public:
  static constexpr float kJointRaise = 83;  // the number, coin and flame stand this much higher on a joint ladder

  struct SideCatData {
    HandResultType eval = HandResultType::Nothing;
    int32_t currentProgressionIndex = 0;
    int32_t maximumProgressionIndex = 0;  // ladder length - 1; 0 without a ladder
    int32_t mult = 0;                     // 1 without a ladder, 0 only before the first set-up
    bool active = false;                  // lit: it multiplies pays
    bool isMultMaxed = false;
    std::optional<HandResultType> jointPaycat;
    Engine::Vector3 multiAnimEndPos{};  // the coin's world position, where the animations start and end
  };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> multContainer;
  Engine::Ref<Engine::GameObject> multiplierItems;
  Engine::Ref<Engine::Image> multiplierBackground, multiplierJointBackground, multiplierCoin, multiplierText,
      multiplierMaxed, multiplierMaxedFlame;
  std::vector<Engine::Sprite> multiplierNumbersInactive, multiplierNumbersActive;  // entry n - 1 shows n
  std::array<Engine::Sprite, 2> multiplierBackgroundSprites, multiplierJointBackgroundSprites, coinSprites,
      maxedMultSprites;  // [0] unlit, [1] lit

  // ---- state
  SideCatData sideCatData;
  bool jointPaycat = false;

  void Initialise(HandResultType category) override;
  void InitialiseSideCatData(HandResultType category);

  void SetSideCatData(int32_t mult, bool active, bool isMultMaxed);
  void SetSideCatAnimPosition(Engine::Vector3 world) { sideCatData.multiAnimEndPos = world; }
  void SetSideCatMultiplierIndex(int32_t rung) { sideCatData.currentProgressionIndex = rung; }
  void SetSideCatMaxMultiplierIndex(int32_t rung) { sideCatData.maximumProgressionIndex = rung; }
  void SetJointPaycat(bool joined, HandResultType category);
  SideCatData& GetSideCatData() { return sideCatData; }
  const SideCatData& GetSideCatData() const { return sideCatData; }

  void SetMultiplierElementsActive();
  void SetZeroMultState(bool show);
  void SetMaxedMult(bool maxed);
  void SetMaxedSprite(bool lit);
  void SetMultiplierItemsActive(bool show);
  void SetMultContainerActive(bool show);
  void SetMultiplierBackgroundSide(bool flip);
  void SetMultiplierBackgroundJoint(bool joint);

 private:
  bool styledSide_ = false, styledJoint_ = false;  // a row is styled once: a second call would undo the first
};

}  // namespace Poker::VornicGold
