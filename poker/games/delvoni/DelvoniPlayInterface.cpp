/*
 * Runs the table screen's row and column meters, their glows, the logos, the info bubble and the
 * multiplier badge, on top of the base play screen. Nearly everything arrives as bus messages
 * wired in Listen: win messages add to the two running amounts, flash messages pick which glow
 * blinks, and SetMultiplier swaps the badge. Deal resets the amounts and removes the badge before
 * the base class deals, so each round starts from zero.
 */
#include "poker/games/delvoni/DelvoniPlayInterface.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "foundation/pool/ObjectPool.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniAudioManager.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"
#include "poker/games/delvoni/DelvoniMultiplierAnimation.h"

namespace Poker::Delvoni {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Pools = Common::Public::ObjectPool::ObjectPoolManager;

constexpr Engine::Color kGreyMeter{0.5f, 0.5f, 0.5f, 1};
constexpr Engine::Vector2 kBubblePlace{100, 12};

using Engine::Show;
// Also switches the label's object on, so text written to a hidden label becomes visible.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* t = label.Get()) {
    t->text = text;
    t->gameObject()->SetActive(true);
  }
}
}  // namespace

// Null when the active play screen is of another kind, so callers must check it.
DelvoniPlayInterface* DelvoniPlayInterface::Current() { return dynamic_cast<DelvoniPlayInterface*>(GetInstance()); }

void DelvoniPlayInterface::Listen(bool add) {
  // The base class wires its own messages here; leaving out the call would cut off the engine's
  // controls and meters.
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<P::BonusBetChanges>(add, {this, &DelvoniPlayInterface::BonusBetChanges});
  WirePublic<P::DelvoniHorizontalWin>(add, {this, &DelvoniPlayInterface::AddHorizontalWin});
  WirePublic<P::DelvoniVerticalWin>(add, {this, &DelvoniPlayInterface::AddVerticalWin});
  WirePublic<P::DelvoniFlashVerticalWin>(add, {this, &DelvoniPlayInterface::FlashVerticalWin});
  WirePublic<P::DelvoniFlashHorizontalWin>(add, {this, &DelvoniPlayInterface::FlashHorizontalWin});
  Wire<M::NewTotalBet>(add, {this, &DelvoniPlayInterface::TotalBetAudio});
  WirePublic<P::FinalCardDrawn>(add, {this, &DelvoniPlayInterface::FinalCardDrawn});
  WirePublic<P::DelvoniSetMultiplier>(add, {this, &DelvoniPlayInterface::SetMultiplier});
  WirePublic<P::DelvoniVerticalEvaluationFinished>(add, {this, &DelvoniPlayInterface::VerticalEvaluationFinished});
}

void DelvoniPlayInterface::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  // Sets the logos and the column meter to their bet-off look until a BonusBetChanges message says
  // otherwise.
  BonusBetChanges(false);
  if (Engine::Text* label = HorizontalWinLabel.Get()) label->text = "";
  if (Engine::Text* label = VerticalWinLabel.Get()) label->text = "";
  if (Engine::Image* meter = VerticalWin.Get()) meter->color = kGreyMeter;
  Show(HorizontalWinGlow, false);
  Show(VerticalWinGlow, false);
  if (Engine::Button* bubble = bonusInfoButton.Get()) bubble->onClick.AddListener([this] { CloseBonusInfo(); });
  if (Engine::Button* info = touchForInfoButton.Get()) info->onClick.AddListener([this] { OpenBonusInfo(); });
  OpenBonusInfo();
}

// ---- logos and meters ------------------------------------------------------------------------------------------

void DelvoniPlayInterface::BonusBetChanges(bool on) {
  // The two logos share one place in the scene, so exactly one may be on.
  Show(BetMaxToActiveLogo, !on);
  Show(DelvoniActiveLogo, on);
  if (Engine::Image* meter = VerticalWin.Get()) meter->color = on ? Engine::Color::white() : kGreyMeter;
}

void DelvoniPlayInterface::AddHorizontalWin(int win) {
  HorizontalWinAmount += win;
  // Wins add up, and the meter stays untouched while the sum is 0: wins of 0, 5 and 10 leave it
  // blank, then show 5, then 15.
  if (HorizontalWinAmount > 0) Write(HorizontalWinLabel, std::to_string(HorizontalWinAmount));
}

void DelvoniPlayInterface::AddVerticalWin(int win) {
  VerticalWinAmount += win;
  if (VerticalWinAmount > 0) Write(VerticalWinLabel, std::to_string(VerticalWinAmount));
}

void DelvoniPlayInterface::FinalCardDrawn(bool) {
  // Once the last card is drawn, a blank meter would look unfinished, so a round without row wins
  // gets a written 0.
  Write(HorizontalWinLabel, HorizontalWinAmount < 1 ? "0" : std::to_string(HorizontalWinAmount));
}

// Written without a test for 0, so a column evaluation without wins also ends on 0.
void DelvoniPlayInterface::VerticalEvaluationFinished(bool) { Write(VerticalWinLabel, std::to_string(VerticalWinAmount)); }

void DelvoniPlayInterface::ClearVerticalMeter() {
  if (Engine::Text* label = VerticalWinLabel.Get()) label->text = "";
}

void DelvoniPlayInterface::ShowWinnings(int win) {
  Write(HorizontalWinLabel, std::to_string(HorizontalWinAmount));
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Without a dealer the round counts as one with no dealt royal, and the column meter is written.
  if (dealer == nullptr || !dealer->GetRoyalFlushesDealt()) Write(VerticalWinLabel, std::to_string(VerticalWinAmount));
  PlayScreenInterfaceBehaviour::ShowWinnings(win);
}

void DelvoniPlayInterface::HideWinnings(int ignored) {
  PlayScreenInterfaceBehaviour::HideWinnings(ignored);
  // While waiting for a deal the win text keeps its value; in other states it is cleared.
  if (Manager::GetState() != GameStateType::WaitingForDeal) {
    if (Engine::Text* win = textWin.Get()) win->text = "";
  }
  if (Engine::Text* label = textWinLabel.Get()) label->gameObject()->SetActive(false);
  StopGlows();
  // Only the texts are cleared here. The amounts stay, so ShowWinnings can write them again;
  // ClearMeters is what zeroes them.
  if (Engine::Text* label = HorizontalWinLabel.Get()) label->text = "";
  if (Engine::Text* label = VerticalWinLabel.Get()) label->text = "";
}

void DelvoniPlayInterface::StopGlows() {
  // The routines stop before the glows are hidden, so no toggle is left to light one again.
  StopRoutine(horizontalGlow_);
  StopRoutine(verticalGlow_);
  Show(HorizontalWinGlow, false);
  Show(VerticalWinGlow, false);
}

void DelvoniPlayInterface::FlashHorizontalWin(bool) {
  // The other side's glow goes dark and its routine stops, so just one meter blinks at a time.
  // Stopping this side's own routine as well keeps a repeated message from starting a second
  // toggle.
  Show(VerticalWinGlow, false);
  StopRoutine(verticalGlow_);
  StopRoutine(horizontalGlow_);
  horizontalGlow_ = StartRoutine(ToggleHorizontalWin());
}

void DelvoniPlayInterface::FlashVerticalWin(bool) {
  Show(HorizontalWinGlow, false);
  StopRoutine(horizontalGlow_);
  StopRoutine(verticalGlow_);
  verticalGlow_ = StartRoutine(ToggleVerticalWin());
}

Engine::Routine DelvoniPlayInterface::ToggleHorizontalWin() {
  // Has no end of its own: it runs until StopGlows or one of the flash handlers stops it.
  while (true) {
    co_await Engine::Seconds(kGlowToggle);
    if (Engine::GameObject* glow = HorizontalWinGlow.Get()) glow->SetActive(!glow->activeSelf());
  }
}

Engine::Routine DelvoniPlayInterface::ToggleVerticalWin() {
  while (true) {
    co_await Engine::Seconds(kGlowToggle);
    if (Engine::GameObject* glow = VerticalWinGlow.Get()) glow->SetActive(!glow->activeSelf());
  }
}

void DelvoniPlayInterface::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  // Results of the old paytable must not stay beside the new one, so the meters, the glows, the
  // win text and every row's win are taken down.
  HideWinnings(0);
  if (Engine::Text* win = textWin.Get()) win->gameObject()->SetActive(false);
  DelvoniHandInterface::ForEachRow([](DelvoniHandInterface& view) { view.HideHorizontalWin(true); });
}

// ---- the round's controls --------------------------------------------------------------------------------------

void DelvoniPlayInterface::ClearMeters() {
  // AddHorizontalWin and AddVerticalWin only ever add, so without this reset a new round would
  // count on from the last one.
  HorizontalWinAmount = VerticalWinAmount = 0;
  if (Engine::Text* label = HorizontalWinLabel.Get()) label->text = "";
  if (Engine::Text* label = VerticalWinLabel.Get()) label->text = "";
  StopGlows();
}

void DelvoniPlayInterface::Deal() {
  CloseBonusInfo();
  if (Engine::GameObject* badge = multiplierSprite.Get()) Pools::DestroyPooled(badge);
  // The badge now belongs to the pool, which may hand it out again, so the reference is dropped at
  // once.
  multiplierSprite = {};
  // Has to come before the base Deal: a win reported during it would otherwise be wiped from the
  // meters.
  ClearMeters();
  PlayScreenInterfaceBehaviour::Deal();
}

void DelvoniPlayInterface::Draw() {
  CloseBonusInfo();
  PlayScreenInterfaceBehaviour::Draw();
}

// ---- the multiplier badge --------------------------------------------------------------------------------------

void DelvoniPlayInterface::SetMultiplier(int multiplier) {
  // A multiplier of 1 changes no win, so it gets neither badge nor sound, and a badge still on the
  // table goes back to the pool.
  if (multiplier <= 1) {
    if (Engine::GameObject* badge = multiplierSprite.Get()) Pools::DestroyPooled(badge);
    multiplierSprite = {};
    return;
  }
  DelvoniAudioManager::PlayMultiplierSound(multiplier);
  const size_t index = static_cast<size_t>(multiplier);
  // The list is indexed by the multiplier itself. The scene builder fills entries 2 to 10 and
  // leaves 0 and 1 empty, so a value of 11 would play its sound but make no badge.
  if (index >= multiplySprites.size() || !multiplySprites[index].build) return;
  if (Engine::GameObject* old = multiplierSprite.Get()) Pools::DestroyPooled(old);
  Engine::GameObject* badge = Pools::CreatePooled(multiplySprites[index], {spawnPosition.x, spawnPosition.y, 0});
  badge->SetParent(gameObject(), false);
  // A pooled badge can come back with the placement of its last use, so scale and position are set
  // each time, the position after the parent because it is measured against it.
  badge->transform.localScale = {1, 1, 1};
  Engine::RectTransform::On(*badge).SetAnchoredPosition(spawnPosition);
  // The last sibling is drawn on top, so the badge falls in front of the rest of the screen.
  badge->SetAsLastSibling();
  multiplierSprite = badge;
  if (auto* animation = badge->GetComponent<DelvoniMultiplierAnimation>()) {
    // Must be set before Animate, which reads the target once when it creates the tween.
    animation->dropPosition = displayPosition;
    animation->Animate();
  }
}

void DelvoniPlayInterface::TotalBetAudio(int total) { DelvoniAudioManager::PlayBetSound(total); }

// ---- the info bubble -------------------------------------------------------------------------------------------

void DelvoniPlayInterface::OpenBonusInfo() { bubble_ = StartRoutine(ShowDelvoniBonusInfo()); }

void DelvoniPlayInterface::CloseBonusInfo() {
  if (Engine::Button* bubble = bonusInfoButton.Get()) bubble->gameObject()->SetActive(false);
}

bool DelvoniPlayInterface::IsBonusInfoOpen() const {
  const Engine::Button* bubble = bonusInfoButton.Get();
  // Tests the bubble's own active flag, not whether its parents are shown; a missing button counts
  // as closed.
  return bubble != nullptr && bubble->gameObject()->activeSelf();
}

Engine::Routine DelvoniPlayInterface::ShowDelvoniBonusInfo() {
  if (Engine::Button* bubble = bonusInfoButton.Get()) {
    bubble->gameObject()->SetActive(true);
    // The place is relative to the bubble's parent and is set on every opening, replacing the
    // position given by the scene.
    Engine::RectTransform::On(*bubble->gameObject()).SetAnchoredPosition(kBubblePlace);
  }
  co_await Engine::Seconds(kBubbleSeconds);
  CloseBonusInfo();
}

}  // namespace Poker::Delvoni
