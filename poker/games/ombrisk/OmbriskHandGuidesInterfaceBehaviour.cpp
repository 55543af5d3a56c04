/*
 * Remembers which ordinary categories won and starts or stops their guides together. FlashResult
 * sets a mark in flashStates, StartFlashing later reads the marks and StopFlashing clears them, so
 * results have to be marked before the flashing starts. The marks belong to one paytable:
 * OnPaytableSet drops them all.
 */
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

#include "foundation/Messenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"

namespace Poker::Ombrisk {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

OmbriskHandGuidesInterfaceBehaviour* OmbriskHandGuidesInterfaceBehaviour::GetInstance() {
  return dynamic_cast<OmbriskHandGuidesInterfaceBehaviour*>(HandGuidesInterfaceBehaviour::GetInstance());
}

void OmbriskHandGuidesInterfaceBehaviour::OnPaytableSet(Paytable* p) {
  flashStates.clear();
  paytable = p;
  // The announcement goes out for a null paytable too, after the old marks are dropped and before
  // the new rows are entered.
  MessengerMessage<M::AnnouncePayTable>::Broadcast(0.0f);
  if (p == nullptr) return;
  for (const PaytableValue& row : p->GetValues(Paytable::PaytableType::Standard)) flashStates[row.eval] = false;
}

// A result that no guide shows leaves no mark. The first matching guide is enough, since marks are
// kept by category.
void OmbriskHandGuidesInterfaceBehaviour::FlashResult(HandResultType result) {
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    if (guide && guide->Hand == result) {
      flashStates[result] = true;
      return;
    }
  }
}

// Uses find, so asking about a category without an entry answers false and adds nothing to the
// map.
bool OmbriskHandGuidesInterfaceBehaviour::IsMarked(HandResultType result) const {
  const auto found = flashStates.find(result);
  return found != flashStates.end() && found->second;
}

void OmbriskHandGuidesInterfaceBehaviour::StartFlashing() {
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    // The cast gives null for an empty reference or another guide type, and both are passed over.
    auto* ombrisk = dynamic_cast<OmbriskHandGuideBehaviour*>(guide.Get());
    if (ombrisk != nullptr && IsMarked(ombrisk->Hand)) ombrisk->StartFlashing();
  }
}

void OmbriskHandGuidesInterfaceBehaviour::BeginFlashing() {
  Invoke("StartFlashing", [this] { StartFlashing(); }, kBeginFlashingDelay);
}

void OmbriskHandGuidesInterfaceBehaviour::StopFlashing() {
  if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance()) bonus->ResetBonusWin();
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    auto* ombrisk = dynamic_cast<OmbriskHandGuideBehaviour*>(guide.Get());
    if (ombrisk == nullptr || !IsMarked(ombrisk->Hand)) continue;
    flashStates[ombrisk->Hand] = false;
    ombrisk->StopFlashing();
  }
}

}  // namespace Poker::Ombrisk
