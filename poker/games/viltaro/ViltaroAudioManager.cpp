/*
 * Maps results to win clips by group number and keeps a typed pointer to the scene's sound manager
 * for the split-card game.
 */
#include "poker/games/viltaro/ViltaroAudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Poker::Viltaro {

ViltaroAudioManager* ViltaroAudioManager::SplitAMInstance = nullptr;

namespace {
// Lets the engine's reset of statics clear the pointer too.
const bool kReset = Engine::Statics::Register([] { ViltaroAudioManager::SplitAMInstance = nullptr; });
}  // namespace

void ViltaroAudioManager::Awake() {
  WinClipAudioManager::Awake();
  // Null when the registered manager is of another type, which ViltaroDealingSystem::OnStart
  // reports.
  SplitAMInstance = dynamic_cast<ViltaroAudioManager*>(Instance());
}

void ViltaroAudioManager::OnDestroy() {
  // Destroying a manager that is not the current one leaves the pointer alone.
  if (SplitAMInstance == this) SplitAMInstance = nullptr;
  WinClipAudioManager::OnDestroy();
}

int ViltaroAudioManager::GroupOf(HandResultType result) {
  if (result == HandResultType::FourOfAKind_234) return 5;
  const int group = FiveCardGroup(result);
  return group < 0 ? 10 : group;
}

Engine::AudioClip ViltaroAudioManager::WinClipFor(HandResultType result) const { return CategoryClip(GroupOf(result)); }

float ViltaroAudioManager::PlayDealtWinnerSound() {
  if (!dealtWinnerSound) return 0;
  Engine::Log::Warning("Dealt Winner Played");
  return WinClipAudioManager::PlayDealtWinnerSound();
}

}  // namespace Poker::Viltaro
