/*
 * Writes one guide's pay text and toggles its highlight on a repeating call. UpdatePaytable stops
 * a running flash before it rewrites the pay, StartFlashing schedules ToggleHighlight, and
 * StopFlashing cancels it. isFlashing links the last two, so a repeated start or stop has no
 * effect.
 */
#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"

#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"
#include "poker/games/ombrisk/OmbriskGuideColours.h"

namespace Poker::Ombrisk {

namespace {
void Colour(const Engine::Ref<Engine::Text>& label, Engine::Color colour) {
  if (Engine::Text* text = label.Get()) text->color = colour;
}
}  // namespace

void OmbriskHandGuideBehaviour::DoStart() {
  Colour(equalLabel, kGuideBlue);
  if (Engine::GameObject* highlight = highlightObject.Get()) highlight->SetActive(false);
}

bool OmbriskHandGuideBehaviour::UsesBonusList() const {
  const OmbriskBettingSystem* bets = OmbriskBettingSystem::GetInstance();
  if (bets == nullptr || !bets->isCurrentlyBetMax) return false;
  return Hand == HandResultType::StraightFlush || Hand == HandResultType::FullHouse || Hand == HandResultType::Flush;
}

void OmbriskHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr) return;
  StopFlashing();
  Engine::Text* label = equalLabel.Get();
  if (label == nullptr || bets.empty() || calculateBets.empty()) return;
  // One bet entry takes the first calculated bet, from the bonus list when UsesBonusList says so.
  // With several, a zero first entry takes the second calculated bet from the standard list: bets
  // {0, 5} with calculateBets {0, 5} show the pay for 5. A non-zero first entry leaves the text as
  // it was.
  if (bets.size() == 1) {
    label->text = Pay(paytable, calculateBets[0], UsesBonusList());
  } else if (bets[0] == 0 && calculateBets.size() > 1) {
    label->text = Pay(paytable, calculateBets[1], false);
  }
}

bool OmbriskHandGuideBehaviour::HighlightShown() const {
  const Engine::GameObject* highlight = highlightObject.Get();
  return highlight != nullptr && highlight->activeSelf();
}

void OmbriskHandGuideBehaviour::StartFlashing() {
  if (isFlashing) return;
  isFlashing = true;
  // Toggles at once, so a hidden highlight shows without waiting out the first 0.5 s.
  ToggleHighlight();
  InvokeRepeating(kToggleCall, [this] { ToggleHighlight(); }, kToggleSeconds, kToggleSeconds);
}

void OmbriskHandGuideBehaviour::ToggleHighlight() {
  Engine::GameObject* highlight = highlightObject.Get();
  if (highlight == nullptr) return;
  const bool shown = !highlight->activeSelf();
  highlight->SetActive(shown);
  if (changeLabelColor) Colour(equalLabel, shown ? kGuideYellow : kGuideBlue);
}

void OmbriskHandGuideBehaviour::StopFlashing() {
  if (!isFlashing) return;
  CancelInvoke(kToggleCall);
  isFlashing = false;
  // The flash may stop in either phase, so highlight and colour are both put back to their resting
  // look.
  if (Engine::GameObject* highlight = highlightObject.Get()) highlight->SetActive(false);
  if (changeLabelColor) Colour(equalLabel, kGuideBlue);
}

}  // namespace Poker::Ombrisk
