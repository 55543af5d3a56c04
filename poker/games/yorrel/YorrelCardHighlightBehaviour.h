#pragma once
// YorrelCardHighlightBehaviour: the highlights of one grid: a line manager per pay line and the list of the
// current draw's winning lines (their masks, in line order), which ShowNext and ShowLast walk in a loop.
//
// A winning line whose mask marks no card (a result paid without a card mask) still takes its place in the list,
// showing its plain line markers, so the loop stays in step with the view's list of winning lines.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandMask.h"

namespace Poker::Yorrel {

class YorrelHandInterfaceBehaviour;
class YorrelLineManager;

class YorrelCardHighlightBehaviour : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<YorrelHandInterfaceBehaviour> CenterHand;
  std::vector<Engine::Ref<YorrelLineManager>> lineManagers;  // one per line, in line order

  // ---- state
  bool isShowingHighlights = false;
  int handIndex = 0;  // not read
  std::vector<HandMask> activeLineList;
  int iShowIndex = -1;

  void SetLineColors();
  void ShowBetLine(int line);
  void HideBetLine(int line);
  void Clear();
  void AddHand(const HandMask& mask);
  void Hide(bool flag);
  int GetCurrent() const { return iShowIndex; }
  void ShowNext();
  void ShowLast();
  void ShowLine(const HandMask& mask);
  void HideAll(bool canShowBetLine);
  YorrelLineManager* Line(int line) const;

 protected:
  void Start() override;
};

}  // namespace Poker::Yorrel
