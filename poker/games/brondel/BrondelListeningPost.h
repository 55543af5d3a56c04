#pragma once
// BrondelListeningPost: the side category's look on the table. It follows each hand's bet (a bet of 6, five coins
// and the side coin, shows that hand's side card backs), hears every evaluation's side-check report, badges the
// two cards that completed a side four on a side-bet hand, gives that hand the side result indicator and plays the
// side-category voice once per result, unless an all-held side four has muted it for the round.
//
// The hands' card backs are their five card buttons, their indicators their result banners. The badges live from
// the result that placed them to the next draw or HideWinnings.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameState.h"
#include "poker/core/side/BrondelInfo.h"
#include "poker/core/views/HandResultInfo.h"

namespace Engine {
class AudioSource;
}

namespace Poker::Brondel {

class BrondelGameStateController;

// A copy of the badge template under the hand, over one card back: two places after it in drawing order (over the
// card's face), at `scale`, `sizeShare` of the back's width and of the badge's own height, a quarter of the back's
// height below its centre. nullptr without a template, a hand or a back.
Engine::GameObject* PlaceBadgeOnCard(Engine::GameObject* prefab, Engine::GameObject* hand, Engine::GameObject* back,
                                     float scale, float sizeShare);

class BrondelListeningPost : public Engine::Behaviour {
 public:
  static constexpr int kSideBet = 6;  // five coins and the side coin

  Engine::Ref<Engine::GameObject> dealingSystemObject;
  std::vector<Engine::Ref<Hand>> Hands;
  int numberOfHands = 0;
  std::vector<bool> BrondelHandStatus;
  std::vector<std::vector<Engine::Ref<Engine::GameObject>>> BrondelCardBacks;  // 5 per hand
  std::vector<Engine::Ref<Engine::GameObject>> BrondelWinIndicators;          // 1 per hand
  std::vector<Engine::Ref<Engine::GameObject>> BrondelCardBadges;
  int BrondelCardBadgeCounter = 0;
  Engine::Ref<Engine::GameObject> BrondelCardBadgePrefab;
  Engine::Sprite brondelBack, oldBack;
  Engine::Sprite brondelWinIndicator, oldWinIndicator;
  Engine::AudioClip Brondelclip, BrondelAllheldClip;
  Engine::Ref<Engine::AudioSource> BrondelAudioSource;
  bool BrondelManSilent = false;
  Engine::Ref<BrondelGameStateController> controller;

  void OnBetSet(const BetInfo& info);
  void showBrondelCardBacks(int hand);
  void hideBrondelCardBacks(int hand);
  void enableBrondelMode(int hand) { showBrondelCardBacks(hand); }
  void GameStateCheck(GameState* state);
  void checkForBrondel(const BrondelInfo& info);
  // c1 and c2 count the cards from 1.
  void placeCardBadge(int hand, int c1, int c2);
  void hideCardBadges(int ignored = 0);
  void HideIndicators(int ignored = 0);
  void SilenceBrondelMan() { BrondelManSilent = true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void SetBacks(int hand, const Engine::Sprite& sprite);
  void SetIndicator(int hand, const Engine::Sprite& sprite);
};

}  // namespace Poker::Brondel
