#pragma once
// GastrelBetNag: the image that urges the full bet. Following the bonus switch only, it shows exactly while the
// bonus bet is on; otherwise it shows whenever the announced total bet differs from the full bet ((maximum +
// bonus per hand) x hands), checked again at every state change. It listens only while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/round/GameState.h"

namespace Poker::Gastrel {

class GastrelBetNag : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool listenToBonusBetChangeOnly = false;

  // ---- state
  Engine::Ref<Engine::Image> thisImage;
  int maxTotalBet = 0;
  int totalBet = 0;

  void ShowNag();
  // The full bet of the scene's bet model, 0 without one.
  static int FullBet();

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void Show(bool shown);
};

}  // namespace Poker::Gastrel
