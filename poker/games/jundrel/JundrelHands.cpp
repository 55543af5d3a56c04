/*
 * Decides which hand answers for a shared hand index and writes the win labels. The dealer's
 * bonus-draw flag is the switch: while it is set a bonus hand evaluates and a base hand returns
 * early, and the reverse holds while it is clear. The views let the standard view run first, then
 * replace its win text with one built from a multiplier and a win. The container supplies the set
 * of views for an award, and a view must be activated before its start-up timer ends or that timer
 * switches it off.
 */
#include "poker/games/jundrel/JundrelHands.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"
#include "poker/games/jundrel/JundrelPlayScreen.h"

namespace Poker::Jundrel {

namespace {

// Answers false when there is no betting system, so the views then show plain wins with a
// multiplier of 1.
bool PerHandMultipliers() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bPermitPerHandMultipliers;
}

}  // namespace

// ---- hands -----------------------------------------------------------------------------------------------------

void JundrelHand::Start() {
  Hand::Start();
  // This game plays no joker: a game without wild cards evaluates without any.
  jokerWildcards = NullWildcards;
  dealingSystem = JundrelDealingSystem::GetInstance();
}

// The reference stored in Start may still be empty, so the current instance is tried as well. With
// no dealer at all the answer is false, which leaves evaluation to the base hands.
bool JundrelHand::DrawingToBonusHands() const {
  const JundrelDealingSystem* dealer = dealingSystem.Get();
  if (dealer == nullptr) dealer = JundrelDealingSystem::GetInstance();
  return dealer != nullptr && dealer->IsCurrentlyDrawingToBonusHands();
}

void JundrelHand::EvaluateMe(int handIndex) {
  if (DrawingToBonusHands()) return;
  Hand::EvaluateMe(handIndex);
}

void JundrelHand::PlayAllHeldWinSound(HandResultType) { JundrelAudioManager::PlayAllHeldWin(); }

void JundrelHand::PlayDealtWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayWinSound(HandIndex, result);
}

// Exact opposite of the base hand's test. Changing one without the other would let both hands at
// an index evaluate, or neither.
void JundrelBonusHand::EvaluateMe(int handIndex) {
  if (!DrawingToBonusHands()) return;
  Hand::EvaluateMe(handIndex);
}

void JundrelBonusHand::Draw(int slot, bool instant) {
  // The dealing system asks only for the slots hand 0 did not hold; this hand's own mark there does not count.
  if (std::optional<Card>& card = Cards[static_cast<size_t>(slot)]) card->Unhold();
  Deal(slot, instant, true);
}

void JundrelBonusHand::SetWinnings(int winnings, bool useMultiplier) {
  // The product is stored in Winnings, so a reader of that field must not multiply again: 50 at a
  // multiplier of 3 is kept as 150.
  Winnings = useMultiplier ? winnings * Multiplier : winnings;
}

void JundrelBonusHand::PlayAllHeldWinSound(HandResultType result) {
  // Passes index 0 rather than this hand's own, since the holds that make it all-held are hand
  // 0's.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayWinSound(0, result);
}

void JundrelBonusHand::PlayDealtWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayDealWinSound(HandIndex, result);
}

// ---- views -----------------------------------------------------------------------------------------------------

std::string MultiplierLabel(int multiplier, int win) {
  // The win passed in must not yet include the multiplier: (3, 50) gives "3 x 50 = 150", while (1,
  // 50) gives "50". A multiplier of 0 or below also reads as the plain win.
  if (multiplier <= 1) return std::to_string(win);
  return std::to_string(multiplier) + " x " + std::to_string(win) + " = " + std::to_string(multiplier * win);
}

void JundrelSplitHandInterface::OnStart() {
  StandardSplitHandInterfaceBehaviour::OnStart();
  dealingSystem = JundrelDealingSystem::GetInstance();
  playScreen = JundrelPlayScreen::GetInstance();
}

void JundrelSplitHandInterface::Click(int slot) {
  JundrelPlayScreen* screen = playScreen.Get();
  if (screen == nullptr) screen = JundrelPlayScreen::GetInstance();
  // Holds cannot be changed from here once the bonus screen is fully down. The flag tested is set
  // at the end of the slide, not at its start.
  if (screen != nullptr && screen->IsBonusScreenRevealed()) return;
  StandardSplitHandInterfaceBehaviour::Click(slot);
}

int JundrelSplitHandInterface::MultiplierOfHand(int multiplier) const { return PerHandMultipliers() ? multiplier : 1; }

int JundrelSplitHandInterface::ShownMultiplier() {
  // The view's own manager goes first; the global dealer is the fallback, and 1 is used when there
  // is neither.
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  return MultiplierOfHand(dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1);
}

void JundrelSplitHandInterface::ShowProspectiveEvaluation(int amount) {
  StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(amount);
  if (winIndicatorLabel) winIndicatorLabel->text = MultiplierLabel(ShownMultiplier(), amount);
}

void JundrelSplitHandInterface::ShowFinalEvaluation(HandResultType result) {
  StandardSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  // Must follow the standard call, which would otherwise overwrite the label. Winnings is taken
  // here as the win before the multiplier, unlike the amount in ShowWinnings.
  if (winIndicatorLabel && Winnings > 0) winIndicatorLabel->text = MultiplierLabel(ShownMultiplier(), Winnings);
}

void JundrelSplitHandInterface::ShowWinnings(HandResultType result, int amount) {
  StandardSplitHandInterfaceBehaviour::ShowWinnings(result, amount);
  const int m = ShownMultiplier();
  // The amount here already includes the multiplier, so it is divided out before the label
  // multiplies it back: 150 with m = 3 becomes 50 and reads "3 x 50 = 150".
  if (winIndicatorLabel && amount > 0) winIndicatorLabel->text = MultiplierLabel(m, m > 1 ? amount / m : amount);
}

void JundrelSplitHandInterface::SetCurrentBet(int bet) {
  StandardSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  // A bonus view keeps the bet text of the standard view; a base view replaces it with the bet
  // less its bonus part.
  if (isBonusHand) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (textGoldBet && bets != nullptr) textGoldBet->text = std::to_string(bets->GetCurrentBetWithoutBonus(GetHandIndex()));
}

JundrelBonusHand* JundrelBonusHandInterface::BonusHand() const { return gameObject()->GetComponent<JundrelBonusHand>(); }

void JundrelBonusHandInterface::StartBase() {
  StandardSplitHandInterfaceBehaviour::StartBase();
  HideMultiplier();
  SetManager(JundrelDealingSystem::GetInstance());
  StartRoutine(DeactivateSoon());
}

Engine::Routine JundrelBonusHandInterface::DeactivateSoon() {
  // The view stays active for this moment after its start, then goes dark unless SetActive has
  // marked it as in use.
  co_await Engine::Seconds(0.2f);
  // An award made meanwhile keeps its views.
  if (!isActive) gameObject()->SetActive(false);
}

// Asks the hand on this same object instead of the dealer, because a lookup by index could mean
// the base hand with that index.
int JundrelBonusHandInterface::ShownMultiplier() {
  JundrelBonusHand* hand = BonusHand();
  return MultiplierOfHand(hand != nullptr ? hand->GetHandMultiplier() : 1);
}

void JundrelBonusHandInterface::ShowWinnings(HandResultType result, int amount) {
  // Calls the standard view directly, skipping the split view's version, which would divide the
  // amount for every result.
  StandardSplitHandInterfaceBehaviour::ShowWinnings(result, amount);
  const int m = ShownMultiplier();
  const bool royal = result == HandResultType::RoyalFlush || result == HandResultType::RoyalFlush_NoWild;
  // Only a royal's amount arrives multiplied. With m = 3 a royal of 3000 is divided to 1000 and
  // reads "3 x 1000 = 3000", while another win of 50 is used as it is and reads "3 x 50 = 150".
  if (winIndicatorLabel && amount > 0) winIndicatorLabel->text = MultiplierLabel(m, royal && m > 1 ? amount / m : amount);
}

void JundrelBonusHandInterface::SetActive(bool active) {
  // DeactivateSoon reads this flag, so hiding or showing the object without it would be undone or
  // missed by the timer.
  isActive = active;
  gameObject()->SetActive(active);
}

void JundrelBonusHandInterface::HideMultiplier() {
  if (Engine::Image* badge = multiplierImage.Get()) badge->gameObject()->SetActive(false);
}

void JundrelBonusHandInterface::VisualiseMultiplier() {
  JundrelBonusHand* hand = BonusHand();
  const int m = hand != nullptr ? hand->GetHandMultiplier() : 1;
  Engine::Image* badge = multiplierImage.Get();
  // A multiplier of 1 leaves the badge as it was, so a badge from an earlier award has to be
  // hidden through HideMultiplier.
  if (badge == nullptr || m <= 1) return;
  if (JundrelBonusListener* listener = JundrelBonusListener::GetInstance()) {
    const auto& sprites = listener->multiplierSprites;
    // The sprite list is indexed by the multiplier itself, so entry 3 is the picture for 3. With
    // no entry the badge keeps its sprite and still gets its number.
    if (static_cast<size_t>(m) < sprites.size() && sprites[static_cast<size_t>(m)] != nullptr) {
      badge->SetSprite(sprites[static_cast<size_t>(m)]);
    }
  }
  if (Engine::Text* number = multiplierText.Get()) number->text = std::to_string(m) + "X";
  badge->gameObject()->SetActive(true);
}

// ---- the container ---------------------------------------------------------------------------------------------

JundrelBonusHandContainer* JundrelBonusHandContainer::GetInstance() {
  return Engine::InstanceSlot<JundrelBonusHandContainer>::Get();
}

void JundrelBonusHandContainer::Awake() { Engine::InstanceSlot<JundrelBonusHandContainer>::Set(this); }

void JundrelBonusHandContainer::OnDestroy() { Engine::InstanceSlot<JundrelBonusHandContainer>::Release(this); }

std::vector<JundrelBonusHandInterface*> JundrelBonusHandContainer::GetBonusHandsList(int count) const {
  // Any count other than 3 or 6 selects the set of nine. Empty references are skipped, so the list
  // can be shorter than the count.
  const auto& set = count == 3 ? handInterfaces_3 : count == 6 ? handInterfaces_6 : handInterfaces_9;
  std::vector<JundrelBonusHandInterface*> list;
  for (const auto& view : set) {
    if (view) list.push_back(view.Get());
  }
  return list;
}

std::vector<JundrelBonusHandInterface*> JundrelBonusHandContainer::GetAllBonusHands() const {
  std::vector<JundrelBonusHandInterface*> all;
  for (int count : {3, 6, 9}) {
    for (JundrelBonusHandInterface* view : GetBonusHandsList(count)) all.push_back(view);
  }
  return all;
}

}  // namespace Poker::Jundrel
