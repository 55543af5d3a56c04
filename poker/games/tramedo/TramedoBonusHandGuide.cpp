/*
 * Each paytable update first chooses the row's look from the last hand's bet, then writes the pays
 * into either the single or the double panel. Waking finds the panel's image and keeps its
 * starting sprite; both look switches compare the current sprite with that one, so asking again
 * for the look already shown changes nothing.
 */
#include "poker/games/tramedo/TramedoBonusHandGuide.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Shadow.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Tramedo {

namespace {
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}
// A missing entry reads as a stake of 0, so a short list is never read past its end.
int At(const std::vector<int>& values, size_t i) { return i < values.size() ? values[i] : 0; }
// White figures on the red sprite read with a shadow under them; black ones on the cream need none.
void ShadowLabel(Engine::Text& label, bool on) {
  for (Engine::Shadow* shadow : label.gameObject()->GetComponents<Engine::Shadow>()) shadow->SetEnabled(on);
}
}  // namespace

void TramedoBonusHandGuide::Awake() {
  if (Engine::GameObject* bg = equalBG.Get()) equalBGImage = bg->GetComponent<Engine::Image>();
  if (Engine::Image* image = equalBGImage.Get()) originalSprite = image->sprite;
  if (Engine::Image* side = bonusSideGraphic.Get()) side->gameObject()->SetActive(false);
}

void TramedoBonusHandGuide::SetBonusSprite() {
  Engine::Image* image = equalBGImage.Get();
  if (image == nullptr || !(image->sprite == originalSprite)) return;
  image->sprite = bonusSprite;
  if (Engine::Text* label = equalLabel.Get()) {
    label->color = Engine::Color{1, 1, 1, 1};
    ShadowLabel(*label, true);
  }
  if (Engine::Image* side = bonusSideGraphic.Get()) side->gameObject()->SetActive(true);
}

void TramedoBonusHandGuide::SetNormalSprite() {
  Engine::Image* image = equalBGImage.Get();
  if (image == nullptr || image->sprite == originalSprite) return;
  image->sprite = originalSprite;
  if (Engine::Text* label = equalLabel.Get()) {
    label->color = Engine::Color{0, 0, 0, 1};
    ShadowLabel(*label, false);
  }
  if (Engine::Image* side = bonusSideGraphic.Get()) side->gameObject()->SetActive(false);
}

// Prices from the standard table whatever useBonusPaytable says, since UpdatePaytable ignores that
// flag.
std::string TramedoBonusHandGuide::PayAt(Paytable* paytable, int stake) const {
  return std::to_string(paytable->CalculateWinnings(Hand, stake, Paytable::PaytableType::Standard));
}

void TramedoBonusHandGuide::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                           const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr) return;
  if (BettingSystem* system = BettingSystem::GetInstance()) {
    // The last hand stands for all of them. With a maximum of 5 and a bonus coin of 1, its bet
    // must be exactly 6 for the bonus look; with no hands, last is -1 and the row turns plain
    // without asking for a bet.
    const int last = system->GetNumberOfHandsAvailable() - 1;
    const bool full = last >= 0 && system->GetCurrentBetIncludingBonus(last) ==
                                       system->MaximumBetPerHand + system->BonusBetPerHand;
    full ? SetBonusSprite() : SetNormalSprite();
  }
  // The look has already been brought up to date here; the pays keep their old figures.
  if (bets.empty()) return;
  if (bets.size() == 1) {
    HideDoublePanel();
    ShowSinglePanel();
    SetText(equalLabel, PayAt(paytable, PricedStake(At(calculateBets, 0))));
  } else if (bets[0] != 0) {
    HideSinglePanel();
    ShowDoublePanel();
    SetText(highBetLabel, PayAt(paytable, At(calculateBets, 1)));
    if (lowBetLabel) {
      SetText(lowBetLabel, PayAt(paytable, At(calculateBets, 0)));
    } else {
      Engine::Log::Info("Low Bet Label is null!");
    }
  } else {
    // A zero first bet leaves one stake to show, taken from the second entry: calculateBets of {0,
    // 6} shows the pay for 5.
    HideDoublePanel();
    ShowSinglePanel();
    if (equalLabel) {
      SetText(equalLabel, PayAt(paytable, PricedStake(At(calculateBets, 1))));
    } else {
      Engine::Log::Warning("Equal Label is null on ", ToString(Hand));
    }
  }
}

}  // namespace Poker::Tramedo
