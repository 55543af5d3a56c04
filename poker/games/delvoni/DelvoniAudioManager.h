#pragma once
// DelvoniAudioManager: the sounds of the stacked vertical-hands game, reached through the base's instance: bet
// sounds by total bet, category win sounds from a table per game type (AnyWinSound for a category without an
// entry), the three extended column results, the no-win sound and the two multiplier sounds.
//
// Sources: Source plays bet, win and no-win sounds; Source2 plays the multiplier sounds. Every play operation is
// static and does nothing without a manager of this class in the scene.
//
// Turbo: rows drawn at once race for the one source, so while turbo is on a category sound never replaces a
// better category's (a lower HandResultType), and an extended column sound never replaces a category's.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker {
class GameState;
class Paytable;
}  // namespace Poker

namespace Poker::Delvoni {

struct DelvoniAudioMap {
  HandResultType Hand = HandResultType::Nothing;
  Engine::AudioClip winSound;
};

class DelvoniAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kBetSoundTotals[10] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 50};

  // ---- set in the scene
  Engine::AudioClip noWinSound, AnyWinSound;
  std::vector<Engine::AudioClip> BetSounds;  // one per total of kBetSoundTotals, in that order
  std::vector<DelvoniAudioMap> AudioMapJacksOrBetter, AudioMapBonusPokerDeluxe, AudioMapBonusPoker, AudioMapDoubleBonus,
      AudioMapDoubleDoubleBonus, AudioMapTripleDoubleBonus, AudioMapDeuces, AudioMapDeucesWildBonus;
  Engine::AudioClip SixesOrBetterWinSound, FiveDeucesWinSound, FourDeucesWinSound;
  Engine::AudioClip MultiplierSound, MultiplierFiveSound;

  // ---- state
  // Which table activeAudioMap is: the game type of the last paytable set that has one (kept as the type, so a
  // copied manager reads its own tables).
  GameType activeMapType = GameType::Jacks;
  bool initBetSound = true;
  HandResultType playingResult = HandResultType::Nothing;

  const std::vector<DelvoniAudioMap>& activeAudioMap() const;

  static DelvoniAudioManager* Current();
  static void PlayBetSound(int totalBet);
  static void PlayWinCategory(HandResultType category);
  static void PlayWinCategory(DelvoniExtendedVerticalHandTypes type);
  static void PlayNoWinSound();
  static void PlayMultiplierSound(int multiplier);

  void SetActualVolume(int level) override;
  void OnPaytableSet(Paytable* paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void OnGameStateBegins(GameState* state);
  void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip);
};

}  // namespace Poker::Delvoni
