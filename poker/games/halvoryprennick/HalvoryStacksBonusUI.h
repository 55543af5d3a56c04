#pragma once
// HalvoryStacksBonusUI: the stacks feature's banners and won messages: the multiplier banner and the extra-hands
// banner (default text with the most they can award, or the won text with the award), the banners naming the
// hand count, the hands-won message (its maximum form for the most bonus hands), the maximum-multiplier message
// and the animation that plays when the view first reaches the top screen.
//
// A number sprite missing for a count or a multiplier leaves that banner's number as it was.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shell/effects/FrameAnimator.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksBonusUI : public Engine::Behaviour {
 public:
  static constexpr float kMessageRise = 800;

  // ---- set in the scene
  Engine::Ref<Common::Core::UI::FrameAnimator> topScreenAnimation;
  Engine::Ref<Engine::Image> bonusMultiplierWonText;
  Engine::Ref<Engine::Image> bonusHandsWonText, bonusHandsWonNumber;
  std::vector<Engine::Sprite> handsTypeText;       // [0] the most bonus hands, [1] other counts
  std::vector<Engine::Sprite> handsWonSprites;     // by count
  std::vector<Engine::Sprite> multiplierWonSprites;  // by multiplier
  std::vector<Engine::Sprite> multiplierTextBannerSprites, extraHandsTextBannerSprites;  // [0] default, [1] won
  Engine::Ref<Engine::Image> multiplierText, multiplierNumber;
  Engine::Ref<Engine::Image> extraHandsText, extraHandsNumber;
  std::vector<Engine::Ref<Engine::Image>> handTypeBanners;
  std::vector<Engine::Sprite> handType;  // [0] three hands (and any other count), [1] five, [2] ten

  static HalvoryStacksBonusUI* Instance();

  void SetHandTypeBanners(int hands);
  void SetDefaultMultiplierText();
  void SetDefaultExtraHandsText();
  void SetDefaultMidScreenTextMessages();
  void SetWonMultiplierText(int mult);
  void SetWonExtraHandsText(int hands);
  void SetWonMidScreenMessages(int mult, int hands);
  void PlayTopScreenAnimation();
  void ResetTopScreenAnimation();
  void PlayHandsWonAnimation(int hands, bool isMaxed, std::function<void()> callback);
  void PlayMaxHandsWonAnimation(std::function<void()> callback);
  void PlayMaxMultiplierWonAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::HalvoryPrennick
