#pragma once
// TramedoAudioManager: the pick-bonus game's sound manager. Each pay category of the active paytable plays the
// eval-win clip of its row in the standard table (row 0 the top category), rebuilt whenever the paytable changes;
// a category outside the table is silent and logged, Nothing is silent. PlayBonusInit starts the pick bonus.
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::Tramedo {

class TramedoAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> bonusSource;
  Engine::AudioClip bonusInit;

  std::unordered_map<HandResultType, int32_t> evalSoundTable;

  static TramedoAudioManager* Instance();

  void PlayEvalWinSound(HandResultType result) override;
  void SetActualVolume(int level) override;
  void OnPaytableSet(Paytable* paytable);
  void PlayBonusInit();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Tramedo
