#pragma once
// HalvoryBonusBox: the box beside hand 0's cards where the revealed symbol comes to rest. It shows whether the
// bonus bet is on, the last game's outcome (a multiplier symbol, or the wheel prize picture) from collect winnings
// until the next deal or paytable, and ticks while the bonus is on, so the symbol's glow alternates.
//
// Its look follows the parameters of its animation, by name: "bonusActive" (bool), "lastGamePaid" (bool),
// "wheelWin" (int), "moveX" and "showX" (triggers). They are kept here and handed to the box's Animator when the
// scene gives it one; the box's own objects (the active glow, the last-game caption) follow them directly.
//
// Listens while enabled to the app-wide BonusBetChanges and the in-game OnPaytableSet.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Poker {
class Paytable;
}

namespace Poker::HalvoryWheel {

class HalvoryBonusBox : public Engine::Behaviour {
 public:
  struct WheelWinSpriteMap {
    int32_t Win = 0;
    Engine::Sprite Sprite;
  };

  // ---- set in the scene
  Engine::Ref<Engine::Image> WheelWin;  // shows a wheel prize
  std::vector<WheelWinSpriteMap> SerializedWheelWinSprites;
  Engine::Ref<Engine::GameObject> activeLook;    // shown while the bonus bet is on
  Engine::Ref<Engine::GameObject> lastGameLook;  // shown while the last game's outcome is shown
  float tickSeconds = 0.3f;                      // how long each half of the glow's alternation lasts

  // ---- state
  Engine::Ref<Engine::Animator> _animator;
  std::unordered_map<int32_t, Engine::Sprite> _wheelWinSprites;
  bool TickState = false;
  bool bonusActive = false;
  bool lastGamePaid = false;
  int32_t wheelWin = 0;
  int moveXCount = 0;  // the move-X animations started (the symbol is arriving)

  static HalvoryBonusBox* Instance();

  void SetLastGame(bool paid);
  void SetWheelWin(int32_t prize);
  void MoveX();
  void OnBonusBetChange(bool active);
  void OnPaytableSet(Paytable* paytable);

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void ShowLooks();
  float tickClock_ = 0;
};

}  // namespace Poker::HalvoryWheel
