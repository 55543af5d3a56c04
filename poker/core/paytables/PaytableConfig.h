#pragma once
// PaytableConfig: the paytable choosers of a single-scene game, one per game type the scene offers. At wake it
// switches every chooser off; LoadFamily makes the first chooser of a game type the only active one (activating a
// chooser runs its own set-up, which makes its default or requested paytable the game's active one a frame later).
// The enabled config is _instance.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/PaytableInterface.h"

namespace Poker {

class PaytableConfig : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<PaytableInterface>> paytableInterfaces;

  // The enabled config, or nullptr.
  static PaytableConfig* _instance();
  // The first chooser whose object is active in the scene, or nullptr.
  PaytableInterface* ActiveInterface() const;
  // The first chooser of the game type becomes the only active one; nothing changes without one.
  void LoadFamily(GameType gameType);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetActivePaytableInterface(const PaytableInterface* ptInterface);
};

}  // namespace Poker
