#pragma once
// ViltaroNoSplitHandInterface: the view of a split-card hand. A split shows as two smaller cards (two thirds of the
// slot) in the slot of the splitting card, the splitting card up and to the left, the attached card down and to the
// right, over a frame the size of the slot; the attached picture and the frame follow the slot's picture (shown,
// hidden, destroyed together). The result indicator takes the colour of the result's category (IndicatorColor), and
// the bonus category is paid at the bonus stake.
//
// The attached card's offset from the slot's centre, in canvas units (y up):
//   ten hands   hand 0 (+10, -18); hands 1.. slots 0..3 (-8, -13), slot 4 (+10, -18)
//   five hands  hand 0 (+10, -18); hands 1.. slots 0..3 (-7, -21), slot 4 (+15, -26)
//   otherwise   (+10, -18)
// The splitting card sits at (-10, +18), on a five-hand table's copies at (-15, +26).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Viltaro {

class ViltaroNoSplitHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  static constexpr float kSplitScale = 2.0f / 3.0f;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Image>> HandIndicators;
  Engine::Ref<Engine::Image> viltaroFrame;

  // ---- state
  Engine::Ref<Engine::Image> CurrentHandIndicator;
  Engine::Ref<Engine::Image> attachedCardSprite;
  int viltaroIndex = 0;

  // The attached card's and the splitting card's offsets from the slot's centre.
  static Engine::Vector2 AttachedOffset(int hands, int hand, int slot);
  static Engine::Vector2 SplittingOffset(int hands, int hand);

  // ---- overrides, in slot order
  void HideAllCards() override;
  void HideHandIndicator() override;
  void HideCard(int slot) override;
  void ShowCard(int slot) override;
  void ShowHeldIndicators(int slot) override;
  void HideCardSprite(int slot) override;
  void DestroyCardSprite(int slot) override;
  void DestroyCollidersOnHandIndicator() override {}
  void ShowAllHeldIndicators() override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;

  // ---- own operations
  void SetAttachedCardSprite(const Card& card);
  void MatchViltaroPositionAndScale(int slot);
  void ShowAttachedCardSprite();

 protected:
  void Start() override;

 private:
  bool SplitAt(int slot) const { return attachedCardSprite && slot == viltaroIndex; }
  void ShowSplitParts(bool shown);
  void ShowIndicator(HandResultType result);
  int Multiplier();
};

}  // namespace Poker::Viltaro
