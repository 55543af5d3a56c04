/*
 * Finds the result's row in the active paytable and plays the clip at the same index, provided the
 * current audio manager is this game's type.
 */
#include "poker/games/vornicwheel/VornicWheelAudioManager.h"

#include <algorithm>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::VornicWheel {

VornicWheelAudioManager* VornicWheelAudioManager::Instance() {
  return dynamic_cast<VornicWheelAudioManager*>(Common::Core::Audio::AudioManagerBehaviour::Instance());
}

void VornicWheelAudioManager::PlayWinSoundFromResult(HandResultType result) {
  VornicWheelAudioManager* audio = Instance();
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (audio == nullptr || paytable == nullptr) return;
  const auto& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  const auto row = std::ranges::find(rows, result, &PaytableValue::eval);
  const size_t i = static_cast<size_t>(row - rows.begin());
  // An unlisted result makes i equal to the row count, index 9 after 9 rows; a shorter clip list
  // or an unset clip plays nothing.
  if (i < audio->evalWinSounds.size() && audio->evalWinSounds[i]) audio->PlayClip(audio->evalWinSounds[i]);
}

}  // namespace Poker::VornicWheel
