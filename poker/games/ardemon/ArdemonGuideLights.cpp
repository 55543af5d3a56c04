/*
 * Colours pay guide rows from round messages: a final evaluation tints the rows whose Hand equals
 * its result, and the start of a deal's evaluations or a bet button press returns the rows to the
 * plain colour. Listen adds or removes the same three handlers as the behaviour is enabled or
 * disabled. IsLit answers from lit_, which holds a lit category once, and not from the colours on
 * screen.
 */
#include "poker/games/ardemon/ArdemonGuideLights.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Ardemon {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void ArdemonGuideLights::Listen(bool add) {
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& result) { Light(result); }});
  WirePublic<P::DealEvaluationsBegin>(add, {this, [this](const bool&) { Clear(); }});
  WirePublic<P::AnyBetButtonPressed>(add, {this, [this](const bool&) { Clear(); }});
}

void ArdemonGuideLights::Tint(HandGuideBehaviour& guide, bool lit) {
  Engine::GameObject* background = guide.equalBG.Get();
  if (Engine::Image* image = background != nullptr ? background->GetComponent<Engine::Image>() : nullptr) {
    image->color = lit ? litColor : plainColor;
  }
}

void ArdemonGuideLights::Light(HandResultType result) {
  HandGuidesInterfaceBehaviour* list = guides.Get();
  if (list == nullptr) return;
  for (const Engine::Ref<HandGuideBehaviour>& ref : list->HandGuides) {
    HandGuideBehaviour* guide = ref.Get();
    if (guide == nullptr || guide->Hand != result) continue;
    Tint(*guide, true);
    // Several hands can end on one category, so a repeat tints again but adds no second entry.
    if (!IsLit(result)) lit_.push_back(result);
  }
}

void ArdemonGuideLights::Clear() {
  lit_.clear();
  HandGuidesInterfaceBehaviour* list = guides.Get();
  if (list == nullptr) return;
  for (const Engine::Ref<HandGuideBehaviour>& ref : list->HandGuides) {
    if (HandGuideBehaviour* guide = ref.Get()) Tint(*guide, false);
  }
}

bool ArdemonGuideLights::IsLit(HandResultType result) const {
  return std::find(lit_.begin(), lit_.end(), result) != lit_.end();
}

}  // namespace Poker::Ardemon
