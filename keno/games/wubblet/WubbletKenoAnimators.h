#pragma once
// The egg games' animation controllers, single-card and several-card alike: a decoration or the pterodactyl is an
// animator with the bool "doPlay" on an object that carries an animation-complete listener, shown while it plays.
#include <functional>
#include <vector>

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

// The draw's decorations take turns; each hides itself again when its animation completes.
using Decorations = std::vector<Engine::Ref<Engine::Animator>>;

inline void ListenForDecorations(const Decorations& decorations, std::vector<Engine::EventHandle>& handles,
                                 const std::function<void(Engine::GameObject*)>& handler) {
  handles.clear();
  for (const auto& animator : decorations) {
    handles.push_back(ListenForCompletion(animator, handler));
    Show(animator, false);
  }
}

inline void StopListeningForDecorations(const Decorations& decorations, std::vector<Engine::EventHandle>& handles) {
  for (size_t i = 0; i < decorations.size() && i < handles.size(); ++i) StopListening(decorations[i], handles[i]);
  handles.clear();
}

// Moves current on to the next decoration and plays it; false where there is none.
inline bool PlayNextDecoration(const Decorations& decorations, int& current) {
  if (decorations.empty()) return false;
  current = (current + 1) % static_cast<int>(decorations.size());
  const auto& animator = decorations[static_cast<size_t>(current)];
  Show(animator, true);
  SetPlaying(animator, true);
  return true;
}

inline void EndDecoration(const Decorations& decorations, int current, Engine::GameObject* animated) {
  if (current >= 0 && current < static_cast<int>(decorations.size())) SetPlaying(decorations[static_cast<size_t>(current)], false);
  if (animated != nullptr) animated->SetActive(false);
}

}  // namespace Keno::Wubblet::Animators
