#pragma once
// HalvoryStacksBonusBox (the multiplier box) and HalvoryStacksBonusHandsBox (the bonus-hands box): the two boxes
// above the hands that the bonus cards fly into. Each drives its animator by five parameters: "bonusActive" (the
// bonus bet is played), "lastGamePaid" (the box shows the last game's award), "wheelWin" (an override picture's
// key), the triggers "moveX" (a card arrives) and "showX" (the box leaves the last-game state). The multiplier
// box also keeps the tick the flashing multiplier's glow alternates with.
//
// Both listen to OnPaytableSet (the last-game state off, the multiplier card hidden, the bonus look off) and to
// BonusBetChanges while enabled.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Poker {
class Paytable;
}

namespace Poker::HalvoryPrennick {

struct HalvoryStacksWheelWinSprite {
  int Win = 0;
  Engine::Sprite Sprite;
};

// What the two boxes share; each box is its own class with its own instance.
class HalvoryStacksBox : public Engine::Behaviour {
 public:
  static constexpr std::string_view kBonusActive = "bonusActive";
  static constexpr std::string_view kLastGamePaid = "lastGamePaid";
  static constexpr std::string_view kWheelWin = "wheelWin";
  static constexpr std::string_view kMoveX = "moveX";
  static constexpr std::string_view kShowX = "showX";

  // ---- set in the scene
  Engine::Ref<Engine::Image> wheelWin;
  std::vector<HalvoryStacksWheelWinSprite> serializedWheelWinSprites;

  // ---- state
  Engine::Ref<Engine::Animator> animator;
  bool tickState = false;

  void OnPaytableSet(Paytable* paytable);
  void OnBonusBetChange(bool active);
  void SetLastGame(bool isLastGame);
  void MoveX();
  void SetWheelWin(int win);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  std::unordered_map<int, Engine::Sprite> winSprites_;

 private:
  void Listen(bool add);
};

class HalvoryStacksBonusBox : public HalvoryStacksBox {
 public:
  static HalvoryStacksBonusBox* Instance();
  const std::unordered_map<int, Engine::Sprite>& _wheelWinSprites() const { return winSprites_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class HalvoryStacksBonusHandsBox : public HalvoryStacksBox {
 public:
  static HalvoryStacksBonusHandsBox* Instance();
  const std::unordered_map<int, Engine::Sprite>& WheelWinSprites() const { return winSprites_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::HalvoryPrennick
