#pragma once
// OmbriskHandInterface: the view of one hand of the colour game. A colour result shows as its own picture on the
// result indicator (one sprite per colour category; the category label stays empty) and marks its colour guide;
// any other result shows its name on the normal indicator and marks its ordinary guide. A later ordinary result
// on the same view puts the normal sprite back.
//
// The pictures are scene data; colourPictureLabel, when the scene gives one, carries the words the picture shows
// (the category's name) and is shown only with a colour picture.
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Ombrisk {

class OmbriskHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Sprite redRoyalFlushIndicatorSprite, redStraightFlushIndicatorSprite, redFlushIndicatorSprite;
  Engine::Sprite blackRoyalFlushIndicatorSprite, blackStraightFlushIndicatorSprite, blackFlushIndicatorSprite;
  Engine::Ref<Engine::Text> colourPictureLabel;
  Engine::Color colourPictureTint = Engine::Color::white();

  // ---- found when the view wakes
  Engine::Ref<Engine::Image> handIndicatorImage;
  Engine::Sprite normalHandIndicatorSprite;
  Engine::Color normalHandIndicatorTint = Engine::Color::white();

  static bool ResultIsOmbrisk(HandResultType result);

  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void BaseShowWinnings(HandResultType result, int amount) override;

  void SetHandIndicatorSprite(HandResultType result);
  // The picture of a colour result; none for any other.
  const Engine::Sprite* ColourSprite(HandResultType result) const;

 protected:
  void Awake() override;

 private:
  // The label for a result: its name, empty for a colour result; the guide of its kind marked.
  void MarkAndLabel(HandResultType result);
};

}  // namespace Poker::Ombrisk
