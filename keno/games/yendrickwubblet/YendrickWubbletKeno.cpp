/*
 * Lays eggs on unpicked numbers before the draw and raises a card's pay as its eggs are drawn. The
 * intercept stops the game at the Draw state and has the manager start the laying on the cards
 * with a bet. Each of those cards then lays its eggs one at a time on a timer and reports them,
 * and the manager's count lets the draw go on after the last. During the draw a number with an egg
 * raises OnEggDrawn, the card's HatchEgg sets the multiplier, and GetPayout applies it. ClearDrawn
 * takes the eggs off and resets the multiplier.
 */
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/wubblet/WubbletKeno.h"
#include "keno/games/wubblet/WubbletKenoAnimators.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

// Index: a card's number; the card (eggs, hatching, payout); the card manager (laying, views); the intercept.

namespace Keno::YendrickWubblet {

using Wubblet::WubbletKenoAudio;

// ---------------------------------------------------------------- a card's number

void YendrickWubbletKenoCardValue::Draw() {
  // The number's ordinary draw comes first and the event last, so the card hears of the egg once
  // its animation and sound have been started.
  YendrickKenoCardValue::Draw();
  if (!HasEgg()) return;
  Wubblet::Animators::SetPlaying(Engine::Ref<Engine::Animator>(eggObject->GetComponent<Engine::Animator>()), true);
  WubbletKenoAudio::PlayDinoEggHatch();
  OnEggDrawn.Raise();
}

// Clearing the number's draw adds nothing for the egg. The card removes its eggs in ForgetEggs,
// which also drops the listeners.
void YendrickWubbletKenoCardValue::ClearDraw() { YendrickKenoCardValue::ClearDraw(); }

void YendrickWubbletKenoCardValue::CreateEgg() {
  if (HasEgg()) return;
  const YendrickWubbletKenoCardManager* manager = YendrickWubbletKenoCardManager::GetInstance();
  if (manager == nullptr || !manager->eggTemplate.build) return;
  // The label is hidden after the checks above, so a number that cannot get an egg keeps its
  // label. The egg then takes the middle of the cell, in front of its siblings.
  if (Engine::GameObject* label = Label()) label->SetActive(false);
  Engine::GameObject* egg = Engine::Instantiate(manager->eggTemplate, gameObject());
  egg->transform.localPosition = {0, 0, 0};
  egg->SetAsLastSibling();
  eggObject = egg;
}

void YendrickWubbletKenoCardValue::RemoveEgg() {
  if (eggObject) Engine::Destroy(eggObject);
  eggObject = {};
  // The label comes back for an unpicked number and stays hidden for a picked one.
  if (Engine::GameObject* label = Label()) label->SetActive(!Picked);
}

// ---------------------------------------------------------------- the card

bool YendrickWubbletKenoCard::IsEggValue(int number) const {
  return std::any_of(activeEggCardValues.begin(), activeEggCardValues.end(),
                     [number](const auto& value) { return value && value->Value == number; });
}

bool YendrickWubbletKenoCard::IsEggDrawn(int number) const {
  return std::any_of(activeEggCardValues.begin(), activeEggCardValues.end(),
                     [number](const auto& value) { return value && value->Value == number && value->Drawn; });
}

int YendrickWubbletKenoCard::GetEggValue(int index) const {
  // Eggs are indexed in the order they were laid. An index outside the list, or an egg whose
  // number object has gone, gives 0.
  if (index < 0 || index >= GetEggCount()) return 0;
  const auto& value = activeEggCardValues[static_cast<size_t>(index)];
  return value ? value->Value : 0;
}

YendrickWubbletKenoCardValue* YendrickWubbletKenoCard::GetRandomUnpickedValue() {
  const auto free = [](const Engine::Ref<Yendrick::YendrickKenoCardValue>& value) {
    const auto* v = dynamic_cast<const YendrickWubbletKenoCardValue*>(value.Get());
    return v != nullptr && !v->Picked && !v->HasEgg();
  };
  // A card holds at most ten marks and two earlier eggs, so the search always ends; a scene without a free
  // number gets no egg rather than an endless one.
  if (std::none_of(cardValues.begin(), cardValues.end(), free)) return nullptr;
  while (true) {
    const auto& value = cardValues[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(cardValues.size())))];
    // The cast needs no check, because free() has already confirmed the type with a dynamic_cast.
    if (free(value)) return static_cast<YendrickWubbletKenoCardValue*>(value.Get());
  }
}

void YendrickWubbletKenoCard::CreateEgg() {
  // The listener and the number are added together, so both lists keep the same index for the same
  // egg. ForgetEggs depends on that pairing.
  if (YendrickWubbletKenoCardValue* value = GetRandomUnpickedValue()) {
    eggListeners_.push_back(value->OnEggDrawn.Add([this] { HatchEgg(); }));
    value->CreateEgg();
    activeEggCardValues.emplace_back(value);
  }
  // Counted even when no free number was found. Otherwise the timer would not stop and the manager
  // would wait for an egg that never comes.
  ++numEggsDrawn;
  // The cards lay in step, so the first card plays the sound for all of them.
  if (cardIndex == 0) WubbletKenoAudio::PlayDinoEggDraw();
  // The method schedules itself until maxEggs is reached. With three, the manager makes the first
  // call and the timer the next two. The test is for inequality, so the count has to start from 0
  // each round, which CreateEggs sees to.
  if (numEggsDrawn != maxEggs) Invoke("CreateEgg", [this] { CreateEgg(); }, KenoGameStateManager::GetGameSpeed());
  if (YendrickWubbletKenoCardManager* manager = YendrickWubbletKenoCardManager::GetInstance()) manager->OnEggCreated();
}

void YendrickWubbletKenoCard::HatchEgg() {
  // One hatched egg leaves the multiplier at 1. The third replaces the value set by the second and
  // is not multiplied with it.
  numEggsHit = std::min(maxEggs, numEggsHit + 1);
  if (numEggsHit == 2) cardMultiplier = kTwoEggMultiplier;
  if (numEggsHit == 3) cardMultiplier = kThreeEggMultiplier;
}

void YendrickWubbletKenoCard::ForgetEggs() {
  for (size_t i = 0; i < activeEggCardValues.size(); ++i) {
    if (!activeEggCardValues[i]) continue;
    // Without this a number that gets an egg again in a later round would call HatchEgg twice for
    // one draw.
    if (i < eggListeners_.size()) activeEggCardValues[i]->OnEggDrawn.Remove(eggListeners_[i]);
    activeEggCardValues[i]->RemoveEgg();
  }
  activeEggCardValues.clear();
  eggListeners_.clear();
}

// GetPayout multiplies by cardMultiplier whatever the round, so it must return to 1 here or the
// next round would be paid at the old rate.
void YendrickWubbletKenoCard::ClearDrawn() {
  YendrickKenoCard::ClearDrawn();
  numEggsHit = 0;
  cardMultiplier = 1;
  ForgetEggs();
}

int YendrickWubbletKenoCard::GetPayout() const {
  // A card without a catch pays nothing, whatever the paytable holds for zero catches. Otherwise
  // the pay is bet times table pay times multiplier: a bet of 5 on a pay of 12 gives 60 while the
  // multiplier is 1.
  if (Draws == 0) return 0;
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  const KenoPaytable* table = manager != nullptr ? manager->GetPaytable() : nullptr;
  if (table == nullptr || betting == nullptr) return 0;
  return betting->GetBetAtIndex(cardIndex) * table->PayFor(Picks, Draws) * cardMultiplier;
}

void YendrickWubbletKenoCard::ValueDrawn(int number) {
  YendrickKenoCard::ValueDrawn(number);
  // The row is refreshed after the base has handled the number, so an egg hatched by this ball is
  // already counted.
  if (auto* rows = dynamic_cast<YendrickWubbletKenoPaytableBoardManager*>(Yendrick::YendrickKenoPaytableBoardManager::Instance())) {
    rows->RefreshEggs(cardIndex, *this);
  }
}

void YendrickWubbletKenoCard::OnDestroy() {
  // The pending call captures this, so it must not outlive the card.
  CancelInvoke("CreateEgg");
  YendrickKenoCard::OnDestroy();
}

// ---------------------------------------------------------------- the card manager

YendrickWubbletKenoCardManager* YendrickWubbletKenoCardManager::GetInstance() {
  return dynamic_cast<YendrickWubbletKenoCardManager*>(Instance());
}

void YendrickWubbletKenoCardManager::CreateEggs() {
  // Reset before the loop, because each card lays its first egg at once and reports it from inside
  // CreateEgg.
  eggCount = 0;
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  for (int i = 0; i < CardCount(); ++i) {
    auto* card = dynamic_cast<YendrickWubbletKenoCard*>(CardAt(i));
    // Cards without a bet lay nothing, which matches the bet count that OnEggCreated waits for.
    if (card == nullptr || betting == nullptr || betting->GetBetAtIndex(i) <= 0) continue;
    card->numEggsDrawn = 0;
    card->CreateEgg();
  }
}

void YendrickWubbletKenoCardManager::OnEggCreated() {
  // The small boards are redrawn when no single card is active and their view is on show.
  if (ActiveIndex == -1 && boardIndex == 1 && overviewBoard) overviewBoard->RefreshBoard();
  if (Yendrick::YendrickKenoPaytableBoardManager* rows = Yendrick::YendrickKenoPaytableBoardManager::Instance()) {
    rows->RefreshOverview();
  }
  ++eggCount;
  // Three per betting card, whatever a card's maxEggs: the draw goes on after the last.
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  // With two betting cards and three eggs each, the sixth report releases the draw. Testing for
  // equality makes that happen once per laying.
  if (betting != nullptr && eggCount == kEggsPerCard * betting->GetBetCount()) {
    if (KenoGameStateIntercept* intercept = KenoGameStateIntercept::Instance()) intercept->ContinueGameState();
  }
}

void YendrickWubbletKenoCardManager::SwitchBoard(int view) { ShowThemedOverview(view, overviewSpriteSingle, overviewSpriteQuad); }

void YendrickWubbletKenoCardManager::CallSwitchBoard() { SwitchBoard(boardIndex == 1 ? 0 : 1); }

void YendrickWubbletKenoCardManager::Start() { SwitchBoard(0); }

// ---------------------------------------------------------------- the intercept

void YendrickWubbletKenoGameStateIntercept::Intercept(GameState state) {
  YendrickWubbletKenoCardManager* cards = YendrickWubbletKenoCardManager::GetInstance();
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  // A round starts only with a card that has a bet; without one no egg would release the draw.
  if (state != GameState::Draw || cards == nullptr || betting == nullptr || betting->GetBetCount() == 0) {
    ContinueGameState();
    return;
  }
  // ContinueGameState is not called on this path. The draw waits until OnEggCreated has counted
  // the last egg.
  cards->CreateEggs();
}

}  // namespace Keno::YendrickWubblet
