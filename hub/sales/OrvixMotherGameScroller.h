#pragma once
// OrvixMotherGameScroller: a row of game tiles (children of contentRect) shown three at a time, moved only by its
// own left and right buttons (the scroll view under it is switched off) in steps of 411, with the middle tile,
// child currentIndex + 1, enlarged and a border strip flashed over the row. currentIndex runs 0 .. maxIndex
// (the tile count less 3, less 1); the left button is usable only above 0, the right one only below maxIndex.
//
// SetPositions (scene data says when) records the steps from where the row stands. OnScrollRectMoved follows a
// scroll view's movement when a scene lets one move the row: it steps currentIndex the way the row went, once
// the row is past the next step, and highlights the same tile a button press would.
//
// Lifecycle: wakes -> buttons bound, left one unusable; enabled -> its scroll view switched off; destroyed ->
// the strip's and the row's animations stopped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Common::Orvix {

class OrvixMotherHighlightButton;

class OrvixMotherGameScroller : public Engine::Behaviour {
 public:
  static constexpr float kStep = 411;
  static constexpr int kVisibleTiles = 3;
  static constexpr float kMoveDuration = 0.3f;
  static constexpr float kStripAlpha = 0.3f;
  static constexpr float kStripFade = 0.3f;
  static constexpr float kStripHold = 1;
  static constexpr float kScrollSlack = 300;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> contentRect;
  Engine::Ref<Engine::Button> buttonLeft, buttonRight;
  Engine::Ref<Engine::Image> borderStrip;
  // Whether the row records its steps when it starts (a row whose tiles are all there from the start).
  bool setPositionsOnStart = false;

  std::vector<float> positions;
  int maxIndex = 3;
  int currentIndex = 0;
  int numberOfGames = 0;
  float lastPosX = 0;
  int direction = 1;
  Engine::Ref<OrvixMotherHighlightButton> highlightedGame;
  Engine::Ref<Engine::ScrollRect> scrollRect;

  void Reset();
  void OnButtonLeftPressed();
  void OnButtonRightPressed();
  void SetPositions();
  void OnScrollRectMoved(Engine::Vector2 position);
  void HighlightNextGame(int childIndex);
  void ClearHighlightedGame(bool instant);
  void ShowBorderStrip();
  void HideBorderStrip();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void MoveToCurrent();
  void UpdateButtons();
  float ContentX() const;
  Engine::Routine ResetAtEndOfFrame();
};

}  // namespace Common::Orvix
