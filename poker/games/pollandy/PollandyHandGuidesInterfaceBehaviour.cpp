/*
 * Keeps a list of results and, on a repeating timer, tells the panel's rows whether to glow.
 * StartFlicker adds a result and starts the timer, Flick runs one step and flips the phase, and
 * StopFlicker clears it all; the messages wired in Listen drive them while the panel is enabled.
 */
#include "poker/games/pollandy/PollandyHandGuidesInterfaceBehaviour.h"

#include <algorithm>

#include "poker/core/round/BusWiring.h"
#include "poker/games/pollandy/PollandyHandGuideBehaviour.h"

namespace Poker::Pollandy {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
constexpr const char* kFlick = "Flick";
}  // namespace

void PollandyHandGuidesInterfaceBehaviour::OnEnable() {
  HandGuidesInterfaceBehaviour::OnEnable();
  Listen(true);
}

void PollandyHandGuidesInterfaceBehaviour::OnDisable() {
  HandGuidesInterfaceBehaviour::OnDisable();
  Listen(false);
}

void PollandyHandGuidesInterfaceBehaviour::Listen(bool add) {
  WirePublic<P::HandGuideFlicker>(add, {this, [this](const HandResultType& r) { StartFlicker(r); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { StopFlicker(i); }});
}

void PollandyHandGuidesInterfaceBehaviour::StartFlicker(HandResultType result) {
  if (std::find(flickingGuides.begin(), flickingGuides.end(), result) == flickingGuides.end()) {
    flickingGuides.push_back(result);
  }
  // A result that arrives while the timer runs just joins the list and is picked up at the next
  // step.
  if (flicking_) return;
  flicking_ = true;
  Flick();
  InvokeRepeating(kFlick, [this] { Flick(); }, kFlickSeconds, kFlickSeconds);
}

void PollandyHandGuidesInterfaceBehaviour::Flick() {
  for (const Engine::Ref<HandGuideBehaviour>& ref : HandGuides) {
    if (auto* guide = dynamic_cast<PollandyHandGuideBehaviour*>(ref.Get())) guide->AnimateHandGuide(flickingGuides, flickering);
  }
  // Flipped after use, so the glows are off at 0 s, on at 0.7 s and off at 1.4 s.
  flickering = !flickering;
}

void PollandyHandGuidesInterfaceBehaviour::StopFlicker(int) {
  CancelInvoke(kFlick);
  flicking_ = false;
  flickingGuides.clear();
  // Back to false so that the next flicker again starts with the glows off.
  flickering = false;
  for (const Engine::Ref<HandGuideBehaviour>& ref : HandGuides) {
    if (auto* guide = dynamic_cast<PollandyHandGuideBehaviour*>(ref.Get())) guide->StopFlicker(0);
  }
}

}  // namespace Poker::Pollandy
