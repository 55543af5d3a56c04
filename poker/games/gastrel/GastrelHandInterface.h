#pragma once
// GastrelHandInterface: the hand view of both peek games: the split-bet view with a peek indicator (and its
// background) over each card slot, shown on the slot that took the peek card. Over a wild deuce the indicator
// fades out after a second, so the deuce reads as an ordinary wild card. The indicators go whenever the engine
// hides the hand indicators (every deal and draw); a fade still running keeps lowering the hidden images' alpha,
// and the next ShowPeekIndicator makes them opaque again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Gastrel {

class GastrelHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kFadeDelaySeconds = 1.0f;
  static constexpr float kFadeStep = 0.05f;  // alpha lost per frame: about 20 frames to vanish

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Image>> peekIndicator;
  std::vector<Engine::Ref<Engine::Image>> peekIndicatorBgs;

  void ShowPeekIndicator(int slot);
  void HidePeekIndicator();
  Engine::Routine FadeIntoWild(int slot);
  void HideHandIndicator() override;
  void HideAllCards() override { StandardSplitHandInterfaceBehaviour::HideAllCards(); }

 private:
  void SetLook(int slot, bool shown, float alpha);
  static void SetAlpha(Engine::Image& image, float alpha);
};

}  // namespace Poker::Gastrel
