#pragma once
// YorrelLineManager: one pay line of a grid: the frame of each column's card on the line (cardHighlights) and the
// plain line marker through each column (cardEmptyLines). Before the deal it shows the line's markers when the
// line is bet (unless the grid is showing highlights); after a win its current highlights (the frames of the
// cards that made the win, the markers of the others) flash 0.3 s on, 0.3 s off.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandMask.h"
#include "poker/games/yorrel/YorrelHighlight.h"

namespace Poker::Yorrel {

class YorrelCardHighlightBehaviour;

class YorrelLineManager : public Engine::Behaviour {
 public:
  static constexpr float kFlashSeconds = 0.3f;

  // ---- set in the scene
  std::array<Engine::Ref<Engine::GameObject>, 5> cardHighlights;
  std::array<Engine::Ref<Engine::GameObject>, 5> cardEmptyLines;
  // The highlight objects on those: Cards the frames, emptyCards the markers. Colouring and hiding go through
  // them, so a frame's drawn lines follow its image.
  YorrelLineHighlightData highlightData;

  // ---- state
  std::vector<Engine::Ref<Engine::GameObject>> currentHighlights;
  float flashTime = 0;  // not read
  bool showingBetLine = false;
  Engine::Ref<YorrelCardHighlightBehaviour> cardHighlightBehaviour;

  void SetCardHighlightManager(YorrelCardHighlightBehaviour* manager) { cardHighlightBehaviour = manager; }
  void SetColorAndLayer(Engine::Color color);
  void ShowBetLine();
  void HideBetLine();
  void HideAll(bool canShowBetLine);
  void ClearWinLine() { currentHighlights.clear(); }
  void SetupWinLine(const HandMask& mask);
  void ShowWinLine(bool doShow);
  bool IsFlashing() const { return running_; }

 private:
  Engine::Routine Flash();
  void StopFlash();
  void ShowCurrent(bool shown);
  Engine::RoutineHandle flash_{};
  bool running_ = false;
};

}  // namespace Poker::Yorrel
