#pragma once
// The egg games' animation controllers, single-card and several-card alike: a decoration or the pterodactyl is an
// animator with the bool "doPlay" on an object that carries an animation-complete listener, shown while it plays.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/AnimationEvents.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno::Wubblet::Animators {

inline void SetPlaying(const Engine::Ref<Engine::Animator>& animator, bool playing) {
  if (animator) animator->SetBool("doPlay", playing);
}

inline void Show(const Engine::Ref<Engine::Animator>& animator, bool shown) {
  if (animator) animator->gameObject()->SetActive(shown);
}

// In Pick with no change under way (a change to Draw stays in Pick while the eggs are laid).
inline bool WaitingInPick() {
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr && KenoGameStateManager::GetState() == GameState::Pick && manager->QueuedState() == GameState::Pick;
}

inline Engine::EventHandle ListenForCompletion(const Engine::Ref<Engine::Animator>& animator,
                                               std::function<void(Engine::GameObject*)> handler) {
  auto* listener = animator ? animator->gameObject()->GetComponent<Common::Core::Animation::OnAnimationCompleteListener>()
                            : nullptr;
  return listener != nullptr ? listener->OnAnimationComplete.Add(std::move(handler)) : Engine::EventHandle{};
}

inline void StopListening(const Engine::Ref<Engine::Animator>& animator, Engine::EventHandle handle) {
  auto* listener = animator ? animator->gameObject()->GetComponent<Common::Core::Animation::OnAnimationCompleteListener>()
                            : nullptr;
  if (listener != nullptr) listener->OnAnimationComplete.Remove(handle);
}

}  // namespace Keno::Wubblet::Animators
