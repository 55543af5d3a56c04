/*
 * Blinks the guides of won ordinary categories and keeps their pay text in step with the stake.
 * Each toggle flips the highlight, isFlashing tells whether the repeating call is running, and
 * StopFlashing cancels it. The manager's StopFlashing clears the bonus panels first and then each
 * marked guide.
 */
#include "poker/games/noxabel/NoxabelHandGuides.h"

#include "engine/ui/Text.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"

namespace Poker::Noxabel {

void NoxabelHandGuideBehaviour::DoStart() {
  if (Engine::GameObject* light = highlightObject.Get()) light->SetActive(false);
}

void NoxabelHandGuideBehaviour::UpdatePaytable(const std::vector<int>&, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr) return;
  StopFlashing();
  Engine::Text* label = equalLabel.Get();
  if (label == nullptr || calculateBets.empty()) return;
  // Stakes {3, 5} show the pay at 5; a list of one, or of three or more, shows its first stake.
  label->text = Pay(paytable, calculateBets.size() == 2 ? calculateBets[1] : calculateBets[0], false);
}

void NoxabelHandGuideBehaviour::ToggleHighlight() {
  if (Engine::GameObject* light = highlightObject.Get()) light->SetActive(!light->activeSelf());
}

void NoxabelHandGuideBehaviour::StopFlashing() {
  if (!isFlashing) return;
  CancelInvoke(kToggleCall);
  isFlashing = false;
  // The blink may be stopped in its lit half, so the light is switched off explicitly.
  if (Engine::GameObject* light = highlightObject.Get()) light->SetActive(false);
}

NoxabelHandGuideInterface* NoxabelHandGuideInterface::GetInstance() {
  return dynamic_cast<NoxabelHandGuideInterface*>(HandGuidesInterfaceBehaviour::GetInstance());
}

void NoxabelHandGuideInterface::StopFlashing() {
  if (NoxabelBonusCatsInterface* cats = NoxabelBonusCatsInterface::Instance()) cats->ResetBonusWin();
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    auto* ours = dynamic_cast<Ombrisk::OmbriskHandGuideBehaviour*>(guide.Get());
    // Guides of another kind and hands without a mark are passed over.
    if (ours == nullptr || !IsMarked(ours->Hand)) continue;
    flashStates[ours->Hand] = false;
    ours->StopFlashing();
  }
}

}  // namespace Poker::Noxabel
