#pragma once
// JundrelAudioManager: the bonus-hands game's sound manager: a win clip per pay category (deuces games have their
// own column of the same 14 clips), the bonus intro by the dealt result, the electricity loop under a bonus (after
// 2 s it fades to a quarter of the volume and holds there until the bonus animations stop), the transformer
// sounds, a clip per bet step, the losing hand, the all-held win and bet max.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Jundrel {

class JundrelAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kCategorySounds = 14;
  static constexpr float kFadeStart = 2.0f;
  static constexpr float kFadeLevel = 0.25f;
  static constexpr float kFadeStep = 0.01f;

  // ---- set in the scene
  std::vector<Engine::AudioClip> categorySounds;  // kCategorySounds entries
  Engine::AudioClip electricityLoop;
  Engine::Ref<Engine::AudioSource> electricitySource;
  std::vector<Engine::AudioClip> bonusIntros;  // 3 entries
  Engine::Ref<Engine::AudioSource> bonusIntroSource;
  Engine::AudioClip transformerAppear, transformerRetract;
  Engine::Ref<Engine::AudioSource> transformerSource;
  std::vector<Engine::AudioClip> betSounds;
  Engine::AudioClip looseSound;
  Engine::AudioClip allHeldWin;
  Engine::Ref<Engine::AudioSource> allHeldSource;
  Engine::Ref<Engine::AudioSource> winSource, betMaxSource;
  bool loopedSoundsAreFaded = false;

  // ---- state
  bool loopBonusSounds = false;
  float fadeDownVolume = 0;

  static JundrelAudioManager* GetInstance();
  // The categorySounds entry of a result in a game of the type; -1 when the result has none.
  static int CategorySoundIndex(GameType type, HandResultType result);
  // The intro of a result: 1 three of a kind, 0 two pair, -1 jacks or better (none), 2 any other.
  static int BonusIntroIndex(HandResultType result);
  static int GetBonusLevelByResult(HandResultType result);

  static void StartElectricityLoop();
  static void StopBonusLoops();
  static void PlayBonusIntro(HandResultType result);
  static void PlayBetMax();
  static void PlayTransformer(bool appearing);
  static void PlayLooseSound();
  static void PlayWinSoundFromResult(HandResultType result);
  static void PlayAllHeldWin();
  static bool IsAllHeldWinPlaying();
  void BetUp(int index);
  void SetActualVolume(int level) override;

 private:
  Engine::Routine ElectricityLoop();
  void Give(Engine::AudioSource* source, float volume);
};

}  // namespace Poker::Jundrel
