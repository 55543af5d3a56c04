#pragma once
// WatchRewardedAdPromptController: the offer to watch a rewarded video that the advert manager opens in place of
// an interstitial (pop-up type WatchRewardedAdPrompt). Watch asks for the video; either button closes the offer.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::PlayersClub::Universal {

class WatchRewardedAdPromptController : public Common::Core::AdditiveBase {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> watchAdBtn;
  Engine::Ref<Engine::Button> closeBtn;

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::WatchRewardedAdPrompt; }

  void OnWatchClicked();
  void OnCloseClicked();

 protected:
  void Awake() override;
};

}  // namespace Common::PlayersClub::Universal
