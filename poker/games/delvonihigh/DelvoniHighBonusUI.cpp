/*
 * Switches a set of information boxes as the round moves from deal to draw to rollup. Each step
 * method turns on or off only the boxes it names, so the rest carry over from the step before.
 * Bonus bet and paytable changes arrive as messages while the component is enabled. Numbers are
 * written when the bonus hands become known, and some of them are shown only at rollup.
 */
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/delvonihigh/DelvoniHighAttention.h"
#include "poker/games/delvonihigh/DelvoniHighBonusInfo.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"

namespace Poker::DelvoniHigh {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Box = Engine::Ref<DelvoniHighBonusInfo>;

// These helpers skip an unset reference, so a scene may leave a box out.
void On(const Box& box) {
  if (DelvoniHighBonusInfo* b = box.Get()) b->Activate();
}
void Off(const Box& box) {
  if (DelvoniHighBonusInfo* b = box.Get()) b->Deactivate();
}
void Turn(const Box& box, bool on) { on ? On(box) : Off(box); }
void Value(const Box& box, int value) {
  if (DelvoniHighBonusInfo* b = box.Get()) b->SetValue(value);
}
}  // namespace

DelvoniHighBonusUI* DelvoniHighBonusUI::Instance() { return Engine::InstanceSlot<DelvoniHighBonusUI>::Get(); }

void DelvoniHighBonusUI::Awake() { Engine::InstanceSlot<DelvoniHighBonusUI>::Set(this); }
void DelvoniHighBonusUI::OnDestroy() { Engine::InstanceSlot<DelvoniHighBonusUI>::Release(this); }

void DelvoniHighBonusUI::Listen(bool add) {
  // The add flag selects between adding and removing, so both handlers follow the component's
  // enabled state.
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { BonusBetChanges(on); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void DelvoniHighBonusUI::Start() {
  HideAttentionBox();
  // The idle panel agrees with BonusBetChanges(false): feature box and small logos off,
  // maximum-bet prompt and large logo on.
  for (const Box* box : {&handsAwardedInfo, &holdTriggerInfo, &handsPlayedInfo, &featureActive, &smallLogos}) Off(*box);
  for (const Box* box : {&betTriggerInfo, &playHandsInfo, &betMaxToActivateFeature, &largeLogo}) On(*box);
}

float DelvoniHighBonusUI::GetYPosition() const {
  Engine::GameObject* top = topUIContainer.Get();
  return top != nullptr ? Engine::RectTransform::On(*top).anchoredPosition().y : 0;
}

void DelvoniHighBonusUI::SetYPosition(float y) {
  Engine::GameObject* top = topUIContainer.Get();
  if (top == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*top);
  // A height of 500 becomes 602 and 700 stays 700; x is kept.
  rect.SetAnchoredPosition({rect.anchoredPosition().x, std::max(y, MIN_Y)});
}

void DelvoniHighBonusUI::BonusBetChanges(bool isBonus) {
  Turn(featureActive, isBonus);
  Turn(betMaxToActivateFeature, !isBonus);
  Turn(largeLogo, !isBonus);
  Turn(smallLogos, isBonus);
}

void DelvoniHighBonusUI::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  const bool deuces = PokerFamilies::IsDeucesGame(paytable->family);
  // SetDeuces and SetAces change only the look, so a hidden box stays hidden.
  for (const Box* box : {&betTriggerInfo, &largeLogo, &betMaxToActivateFeature}) {
    if (DelvoniHighBonusInfo* b = box->Get()) deuces ? b->SetDeuces() : b->SetAces();
  }
  if (DelvoniHighBonusInfo* b = playHandsInfo.Get()) {
    const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
    // Activate with a number also shows the box; without a dealer it reads 0.
    b->Activate(dealer != nullptr ? dealer->MaxHands() : 0);
  }
  Off(handsPlayedInfo);
}

void DelvoniHighBonusUI::DealBegins() {
  On(betTriggerInfo);
  Off(handsAwardedInfo);
  On(playHandsInfo);
  Off(holdTriggerInfo);
  Off(handsPlayedInfo);
  // The bet is read again because BonusHandsAvailable turns off both the active-feature box and
  // the maximum-bet prompt, whatever the bet, and no bet message need arrive between rounds.
  BettingSystem* bets = BettingSystem::GetInstance();
  BonusBetChanges(bets != nullptr && bets->IsBonusBetActive());
}

void DelvoniHighBonusUI::DrawBegins() {
  HideAttentionBox();
  Off(holdTriggerInfo);
  // Brings back the box that BonusHandsAvailable turned off.
  On(playHandsInfo);
}

void DelvoniHighBonusUI::HideAttentionBox() {
  if (DelvoniHighAttention* box = attentionInfo.Get()) box->Deactivate();
}

void DelvoniHighBonusUI::ShowAttentionBox() {
  if (DelvoniHighAttention* box = attentionInfo.Get()) box->Activate();
}

// With five main hands and bonusHands at 20, the hold and played boxes get 20 and the awarded box
// 15. Only the hold box is shown here; the other two numbers wait in their boxes until
// RollupBegins.
void DelvoniHighBonusUI::BonusHandsAvailable(int bonusHands) {
  if (DelvoniHighBonusInfo* b = holdTriggerInfo.Get()) b->Activate(bonusHands);
  Value(handsPlayedInfo, bonusHands);
  const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  Value(handsAwardedInfo, bonusHands - (dealer != nullptr ? dealer->HandCount() : 0));
  for (const Box* box : {&playHandsInfo, &handsPlayedInfo, &featureActive, &betMaxToActivateFeature}) Off(*box);
  // The label is switched off as well as the box, so the next ShowAttentionBox starts without it.
  if (DelvoniHighAttention* box = attentionInfo.Get()) box->EnableAttentionLabel(false);
  HideAttentionBox();
}

void DelvoniHighBonusUI::RollupBegins() {
  // Activate without a number leaves the text alone, so the values set by BonusHandsAvailable
  // appear.
  On(handsAwardedInfo);
  On(handsPlayedInfo);
  Off(betTriggerInfo);
  Off(playHandsInfo);
  Off(holdTriggerInfo);
}

}  // namespace Poker::DelvoniHigh
