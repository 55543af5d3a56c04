/*
 * Treats the pay guides as one row addressed by index, with flashing for won categories and a
 * highlight that walks from one category to another. ScrollHandGuideHighlights turns the
 * categories into indexes and starts the walk as a routine, which ends by clearing the feature's
 * flipping flag. A draw pressed during the walk waits for that last step.
 */
#include "poker/games/grevasse/GrevasseHandGuideInterface.h"

#include "engine/core/Statics.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/grevasse/GrevasseAudio.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseHandGuide.h"

namespace Poker::Grevasse {

namespace {
using P = Common::Core::PublicMessengerMessageType;

struct State {
  GrevasseHandGuideInterface* instance = nullptr;
};
State& S() {
  static State state;
  static const bool registered = (Engine::Statics::Register([] { state = {}; }), true);
  (void)registered;
  return state;
}
}  // namespace

GrevasseHandGuideInterface* GrevasseHandGuideInterface::Instance() { return S().instance; }

void GrevasseHandGuideInterface::Awake() {
  HandGuidesInterfaceBehaviour::Awake();
  S().instance = this;
  ResetHandGuides(true);
}

void GrevasseHandGuideInterface::OnDestroy() {
  // Another guide interface may have taken the place since; its entry must survive.
  if (S().instance == this) S().instance = nullptr;
  HandGuidesInterfaceBehaviour::OnDestroy();
}

void GrevasseHandGuideInterface::OnEnable() {
  HandGuidesInterfaceBehaviour::OnEnable();
  ListenBonus(true);
}

void GrevasseHandGuideInterface::OnDisable() {
  HandGuidesInterfaceBehaviour::OnDisable();
  ListenBonus(false);
}

void GrevasseHandGuideInterface::ListenBonus(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool&) { ResetHandGuides(true); }});
}

GrevasseHandGuide* GrevasseHandGuideInterface::GuideAt(int index) const {
  if (index < 0 || index >= GuideCount()) return nullptr;
  return dynamic_cast<GrevasseHandGuide*>(HandGuides[static_cast<size_t>(index)].Get());
}

void GrevasseHandGuideInterface::ResetHandGuides(bool) {
  for (int i = 0; i < GuideCount(); ++i) {
    if (GrevasseHandGuide* guide = GuideAt(i)) guide->SetWin(false);
  }
}

void GrevasseHandGuideInterface::ResetHighlights() {
  for (int i = 0; i < GuideCount(); ++i) {
    if (GrevasseHandGuide* guide = GuideAt(i)) guide->Highlight(false);
  }
}

void GrevasseHandGuideInterface::SetEvalWin(HandResultType category) {
  for (int i = 0; i < GuideCount(); ++i) {
    GrevasseHandGuide* guide = GuideAt(i);
    if (guide != nullptr && guide->Hand == category) guide->SetWin(true);
  }
}

void GrevasseHandGuideInterface::ScrollHandGuideHighlights(HandResultType start, HandResultType target) {
  // A category that no guide carries leaves its index at 0, so a walk to it ends at the first
  // guide.
  int from = 0, to = 0;
  for (int i = 0; i < GuideCount(); ++i) {
    const GrevasseHandGuide* guide = GuideAt(i);
    if (guide == nullptr) continue;
    if (guide->Hand == target) to = i;
    if (guide->Hand == start && guide->Hand != target) from = i;
  }
  // A walk stopped here has not cleared the flipping flag; the new walk does so at its own end.
  StopRoutine(run_);
  run_ = StartRoutine(ScrollHighlights(from, to, target == HandResultType::Nothing));
}

Engine::Routine GrevasseHandGuideInterface::ScrollHighlights(int start, int end, bool nothing) {
  int current = start;
  // From 5 to 2, guides 5, 4 and 3 light in turn and 2 stays lit. With start equal to end the loop
  // is skipped and that guide lights at once.
  const int step = start < end ? 1 : -1;
  while (current != end) {
    if (GrevasseHandGuide* guide = GuideAt(current)) {
      // A guide already lit, such as the one the last walk ended on, goes dark without sound or
      // wait, and the walk moves straight on.
      if (guide->Highlighted()) {
        guide->Highlight(false);
      } else {
        guide->Highlight(true);
        PlayHighlightSound(current);
        co_await Engine::Seconds(current == start ? kFirstStepSeconds : kStepSeconds);
        // Looked up again, since the guide may have gone during the wait.
        if (GrevasseHandGuide* still = GuideAt(current)) still->Highlight(false);
      }
    }
    current += step;
  }
  if (GrevasseHandGuide* guide = GuideAt(end)) guide->Highlight(true);
  // For Nothing there is no pay to leave marked, so the last guide goes dark after one step, and
  // the flipping flag is cleared only after that.
  if (nothing) {
    co_await Engine::Seconds(kStepSeconds);
    if (GrevasseHandGuide* guide = GuideAt(end)) guide->Highlight(false);
  }
  if (GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance()) feature->SetFlipping(false);
}

void GrevasseHandGuideInterface::PlayHighlightSound(int index) {
  if (GrevasseAudio* audio = GrevasseAudio::Instance()) audio->PlaySideCatHighlighted(index);
}

}  // namespace Poker::Grevasse
