/*
 * Adds two sounds of this game to the shared audio manager: a win sound chosen by the hand's row
 * in the paytable, and the bonus opening on a source of its own. OnPaytableSet builds the map from
 * hand to row, and PlayEvalWinSound reads it, so no win sound plays before a paytable has arrived.
 */
#include "poker/games/tramedo/TramedoAudioManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Tramedo {

namespace {
using M = Common::Core::MessengerMessageType;
}

TramedoAudioManager* TramedoAudioManager::Instance() { return Engine::InstanceSlot<TramedoAudioManager>::Get(); }

void TramedoAudioManager::Awake() {
  AudioManagerBehaviour::Awake();
  Engine::InstanceSlot<TramedoAudioManager>::Set(this);
}

void TramedoAudioManager::OnDestroy() {
  Engine::InstanceSlot<TramedoAudioManager>::Release(this);
  AudioManagerBehaviour::OnDestroy();
}

void TramedoAudioManager::OnEnable() {
  AudioManagerBehaviour::OnEnable();
  Listen(true);
}

void TramedoAudioManager::OnDisable() {
  AudioManagerBehaviour::OnDisable();
  Listen(false);
}

void TramedoAudioManager::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void TramedoAudioManager::OnPaytableSet(Paytable* paytable) {
  // Cleared before the null test, so a null paytable also removes the old rows.
  evalSoundTable.clear();
  if (paytable == nullptr) return;
  const auto table = EvalManagerBehaviour::GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Standard));
  int32_t row = 0;
  // emplace keeps the first row of a repeated hand type, but row still advances: entries A, A, B
  // give A row 0 and B row 2.
  for (const EvaluationTableEntry& entry : table) evalSoundTable.emplace(entry.GetHandType(), row++);
}

void TramedoAudioManager::PlayEvalWinSound(HandResultType result) {
  if (result == HandResultType::Nothing) return;
  const auto found = evalSoundTable.find(result);
  if (found == evalSoundTable.end()) {
    Engine::Log::Info("No sound found in table: ", ToString(result));
    return;
  }
  const size_t row = static_cast<size_t>(found->second);
  // A row beyond the list of sounds stays silent.
  if (Engine::AudioSource* source = evalWinSource.Get(); source != nullptr && row < evalWinSounds.size()) {
    source->PlayOneShot(evalWinSounds[row]);
  }
}

void TramedoAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  // Read after the base call, so the bonus source follows the level just set.
  if (Engine::AudioSource* source = bonusSource.Get()) source->SetVolume(currentVolume);
}

void TramedoAudioManager::PlayBonusInit() {
  if (Engine::AudioSource* source = bonusSource.Get()) {
    source->clip = bonusInit;
    source->Play();
  }
}

}  // namespace Poker::Tramedo
