#pragma once
// The Jundrel hands and their views. Base hands and bonus hands share hand indices (bonus hand i is addressed as
// hand i), so which of them answers an evaluation depends on the round: base hands while the base hands draw,
// bonus hands while the bonus hands draw; bonus hand i and base hand i never both evaluate.
//
//   JundrelHand                 a base hand; its all-held win plays the game's all-held sound.
//   JundrelBonusHand            a bonus hand: owns its pack, takes hand 0's dealt cards, draws the slots hand 0
//                               did not hold (whatever its own hold says) and is paid at hand 0's bet times its
//                               multiplier.
//   JundrelSplitHandInterface   the split-bet hand view; a win of a hand with a multiplier m above 1 reads
//                               "m x W = mW".
//   JundrelBonusHandInterface   a bonus hand's view, with its multiplier badge.
//   JundrelBonusHandContainer   the three fixed sets of bonus-hand views (3, 6 and 9).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Engine {
class Image;
}

namespace Poker::Jundrel {

class JundrelDealingSystem;
class JundrelPlayScreen;

class JundrelHand : public Hand {
 public:
  Engine::Ref<JundrelDealingSystem> dealingSystem;

  void EvaluateMe(int handIndex) override;
  void PlayAllHeldWinSound(HandResultType result) override;
  void PlayDealtWinSound(HandResultType result) override;

 protected:
  void Start() override;
  bool DrawingToBonusHands() const;
};

class JundrelBonusHand : public JundrelHand {
 public:
  void EvaluateMe(int handIndex) override;
  void Draw(int slot, bool instant) override;
  using Hand::SetWinnings;
  void SetWinnings(int winnings, bool useMultiplier);
  void PlayAllHeldWinSound(HandResultType result) override;
  void PlayDealtWinSound(HandResultType result) override;
};

// "m x W = mW" for a multiplier above 1, else W.
std::string MultiplierLabel(int multiplier, int win);

class JundrelSplitHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  bool isBonusHand = false;  // set in the scene
  Engine::Ref<JundrelDealingSystem> dealingSystem;
  Engine::Ref<JundrelPlayScreen> playScreen;

  void Click(int slot) override;
  void OnStart() override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;

 protected:
  // The multiplier that shows on this view's wins: 1 unless per-hand multipliers are permitted.
  virtual int ShownMultiplier();
  int MultiplierOfHand(int multiplier) const;
};

class JundrelBonusHandInterface : public JundrelSplitHandInterface {
 public:
  Engine::Ref<Engine::Image> multiplierImage;  // set in the scene
  Engine::Ref<Engine::Text> multiplierText;    // the badge's number
  bool isActive = false;

  void StartBase() override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetActive(bool active);
  void HideMultiplier();
  void VisualiseMultiplier();
  JundrelBonusHand* BonusHand() const;

 protected:
  void Start() override { StartBase(); }
  int ShownMultiplier() override;

 private:
  Engine::Routine DeactivateSoon();
};

class JundrelBonusHandContainer : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<JundrelBonusHandInterface>> handInterfaces_3, handInterfaces_6, handInterfaces_9;

  static JundrelBonusHandContainer* GetInstance();
  std::vector<JundrelBonusHandInterface*> GetBonusHandsList(int count) const;
  std::vector<JundrelBonusHandInterface*> GetAllBonusHands() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Jundrel
