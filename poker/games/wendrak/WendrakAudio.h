#pragma once
// WendrakAudio: the deck-stacking game's sound manager: the extra cards' show (spread, deal, flip, return), the
// bonus-win clip, and the dealt-win clip replayed when the player draws holding all five cards of a dealt win, all
// on their own source so the round's own clips never cut them. Category wins and the lose clip are the colour
// game's sound manager's, on its win source.
//
// WendrakEvalManager: the game's evaluation manager (the plain evaluator with one test of its own).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"

namespace Poker::Wendrak {

class WendrakAudio : public Ombrisk::OmbriskAudioManager {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> bonusSource;
  Engine::AudioClip spreadBonusCards;
  Engine::AudioClip dealBonusCard;
  Engine::AudioClip flipBonusCardBack;
  Engine::AudioClip returnBonusToDeck;
  Engine::AudioClip bonusWin;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static WendrakAudio* Instance();

  void SpreadBonusCards();
  void DealBonusCard();
  void FlipBonusCard();
  void ReturnPackToDeck();
  void PlayBonusWin();
  void PlayDealtWinAllHeld();
  bool IsPlayingDealtWin() const;
  void OnVolumeChanged() override;

 private:
  void PlayOnBonusSource(const Engine::AudioClip& clip);
};

class WendrakEvalManager : public EvalManagerBehaviour {
 public:
  // Whether the hand with its wild cards makes category code 83; the evaluator has no five-card test for it and
  // answers false. Four to a royal is found by WendrakBonusFeature from the cards themselves.
  bool EvaluateBonusHand_FourToRoyalFlush(const EvaluationHand& hand);
};

}  // namespace Poker::Wendrak
