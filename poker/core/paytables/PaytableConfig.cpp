/*
 * Switches the paytable choosers through the active state of their game objects, which is also the
 * only record here of the current choice: ActiveInterface reads it back from the scene instead of
 * a stored pointer.
 */
#include "poker/core/paytables/PaytableConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"

namespace Poker {

PaytableConfig* PaytableConfig::_instance() { return Engine::InstanceSlot<PaytableConfig>::Get(); }

void PaytableConfig::Awake() {
  for (const auto& chooser : paytableInterfaces)
    if (chooser) chooser->gameObject()->SetActive(false);
}

void PaytableConfig::OnEnable() { Engine::InstanceSlot<PaytableConfig>::Set(this); }

void PaytableConfig::OnDisable() { Engine::InstanceSlot<PaytableConfig>::Release(this); }

PaytableInterface* PaytableConfig::ActiveInterface() const {
  for (const auto& chooser : paytableInterfaces)
    if (chooser && chooser->gameObject()->activeInHierarchy()) return chooser.Get();
  return nullptr;
}

void PaytableConfig::LoadFamily(GameType gameType) {
  for (const auto& chooser : paytableInterfaces) {
    if (chooser && chooser->Family() == gameType) {
      SetActivePaytableInterface(chooser.Get());
      return;
    }
  }
}

void PaytableConfig::SetActivePaytableInterface(const PaytableInterface* ptInterface) {
  // Goes through the list in order, so with B active in {A, B}, choosing A switches A on before B
  // goes off. A null argument would switch off both.
  for (const auto& chooser : paytableInterfaces)
    if (chooser) chooser->gameObject()->SetActive(chooser.Get() == ptInterface);
}

}  // namespace Poker
