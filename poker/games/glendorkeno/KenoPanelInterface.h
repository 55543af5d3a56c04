#pragma once
// KenoPanelInterface: the keno panel beside the poker hands while the keno screen is closed: the small board, the
// 20 balls, the mark and hit counts, the pay column with the line of the hits blinking, the invitation to tap the
// board, the prompt that shows while the poker bet is below its maximum (initialDisplay), and the win box. The
// last round's balls, hits and highlights stay until the board is next cleared (once: a second clear without new
// balls does nothing).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoBallController;
class KenoBoardMini;
class KenoMarkHit;
class KenoPayTable;
class KenoWinIndicator;

class KenoPanelInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<KenoBallController> kenoBallController;
  Engine::Ref<KenoPayTable> kenoPayTable;
  Engine::Ref<KenoBoardMini> kenoBoardMini;
  Engine::Ref<KenoMarkHit> kenoMarkHit;
  Engine::Ref<KenoWinIndicator> kenoWinIndicator;
  Engine::Ref<Engine::Text> kenoPressToShow;
  Engine::Ref<Engine::GameObject> initialDisplay;

  // ---- state
  bool kenoScreenOpen = false;
  bool canOpenKeno = false;
  int pokerWinnings = 0, kenoWinnings = 0;

  void ClearKenoBoard();
  void ShowWinnings();
  int Hits() const { return _hits; }

 protected:
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void ScreenOpened();
  void ScreenClosed();
  void NewTotalBet(int credits);
  void BallHit(int ball);
  void BallDrawn(int ball);
  void HideWinBox();

  bool _boardCleared = true;
  int _hits = 0;
};

}  // namespace Poker::GlendorKeno
