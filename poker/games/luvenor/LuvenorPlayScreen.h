#pragma once
// Luvenor_PlayScreen: the mini-hands game's table screen. When a bonus level is bought, every ace dealt to the
// first hand (every two in games with wild cards) is a trigger card: the active minis get fresh packs and the
// trigger cards are copied into the same places of one mini after another, 0.1 s apart, and held there (the
// copying show). Draw or a card touch during the show completes the copying at once but leaves the show its full
// length. The bet label shows the hands' total and the level's price ("Bet 25 + 10").
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker {
class Hand;
}

namespace Poker::Luvenor {

class Luvenor_PlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- state and scene data, in declaration order
  bool showingAces = false;
  float startTime = 0;
  float waitTime = 0.1f;
  int lastIndex = 0;
  bool extraHandsActive = false;
  Engine::Ref<Engine::GameObject> miniHandsParent;
  std::vector<Engine::Ref<Hand>> miniHands;  // the children of miniHandsParent, in child order
  int bonusIndex = 0;  // the active minis of the running show
  bool jamAces = false;
  Engine::Ref<Engine::GameObject> luvenor_icon;
  Engine::AudioClip LuvenorSound;
  bool acesActive = false;

  static Luvenor_PlayScreen* GetInstance();

  void OnStart() override;
  void Deal() override;
  void Draw() override;
  void ReallyDraw(float ignored) override;
  void Jam() override;
  void SetTotalBet(const std::string& text) override;

  void DealEvaluationsReceived(HandResultType result);
  // One frame of the copying show; the engine's clock is passed in so the show can be driven by a test.
  void ShowStep(float now);
  bool areExtraHandsActive() const { return extraHandsActive; }
  bool getAcesActive() const { return acesActive; }
  void jamTheAces() { jamAces = true; }
  bool isJamming() const { return jamming; }
  // Builds miniHands from miniHandsParent's children.
  void CollectMiniHands();
  // The bet model's word on mini m: its hand index (-1 inactive), its winnings cleared when inactive.
  void SetMiniActive(int mini, bool active, int handIndex);
  // The mini at active position p of the level bought.
  Hand* ActiveMini(int position) const;
  bool IsTriggerCard(int position) const;

 protected:
  void Awake() override;
  void Update() override;
  void Listen(bool add) override;

 private:
  bool jamming = false;
  void NumberMinis(int level);
};

}  // namespace Poker::Luvenor
