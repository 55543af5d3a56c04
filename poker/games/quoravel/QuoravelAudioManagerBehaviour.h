#pragma once
// QuoravelAudioManagerBehaviour: the streak-box game's sound manager. Box moves, the rising multiplier sounds
// (a request below the last one played is silent until the next round), the line and bet clips, the hand-category
// clips by game type, and at turbo speed one card sound per deal and one drawn-cards clip chosen by the work of the
// draw (hands x held cards on hand 0 above 9: 25; more than 5 hands: 15; else 10).
//
// Every static operation works on the scene's sound manager and does nothing for a missing clip or an index
// outside its array. The once-per-round flags and lastMultiplier start over whenever waiting-for-deal begins.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class GameState;
}

namespace Poker::Quoravel {

struct QuoravelHandWinAudio {
  GameType gameType = GameType::Jacks;
  HandResultType handResult = HandResultType::Nothing;
  Engine::AudioClip clip;
};

class QuoravelAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::AudioClip BoxMove;
  std::vector<Engine::AudioClip> multipliers;  // by multiplier value
  std::vector<Engine::AudioClip> lineClip;     // by hand index
  std::vector<Engine::AudioClip> betClip;      // by bet per hand
  Engine::AudioClip anyWinClip;
  Engine::AudioClip evtTurbo10, evtTurbo15, evtTurbo25;
  std::vector<QuoravelHandWinAudio> handWinAudioList;

  // ---- state, one per game
  static int lastMultiplier;
  static bool dealCardPlayed, drawCardPlayed, winCardPlayed;

  static QuoravelAudioManagerBehaviour* QuoravelInstance();
  static void PlayBoxMove();
  static void PlayAnyWinClip();
  static void PlayMultiplier(int multiplier);
  static void PlayMultiplierMain(int multiplier);
  static void PlayLineClip(int hand);
  static void PlayBetClip(int bet);
  static void PlayHandCategory(HandResultType result, int hand);
  // The turbo draw's clip for n hands and h held cards on hand 0.
  static const Engine::AudioClip& TurboDrawClip(const QuoravelAudioManagerBehaviour& audio, int hands, int held);

  void PlayDealCardSoundOverride(int hand) override;
  void GameStateChanges(GameState* state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Poker::Quoravel
