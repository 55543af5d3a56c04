/*
 * Keeps the table screen in step with the bonus and the round. Listen wires bus messages to the
 * handlers here, and the overrides add to the base screen's steps. AnnouncePayTable stores maxBet,
 * which SetTotalBet(int) compares with the total, so it has to run first; until then maxBet is 0
 * and only a zero total hides the reminder. betNagAnimating records whether the repeating
 * animation is scheduled.
 */
#include "poker/games/ombrisk/OmbriskPlayScreenInterface.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

namespace Poker::Ombrisk {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

OmbriskPlayScreenInterface* OmbriskPlayScreenInterface::GetInstance() {
  return dynamic_cast<OmbriskPlayScreenInterface*>(PlayScreenInterfaceBehaviour::GetInstance());
}

bool OmbriskPlayScreenInterface::WinSourcePlaying() {
  const OmbriskAudioManager* audio = OmbriskAudioManager::GetInstance();
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

void OmbriskPlayScreenInterface::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void OmbriskPlayScreenInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
  Wire<M::AnnouncePayTable>(add, {this, [this](const float& f) { AnnouncePayTable(f); }});
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
}

void OmbriskPlayScreenInterface::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  // The screen starts with the bonus off, which also starts the reminder's repeating animation.
  SetBonusActive(false);
}

// ---- the bonus display and the reminder

void OmbriskPlayScreenInterface::SetBonusActive(bool on) {
  Show(inactiveOverlay, !on);
  Show(betMaxNag, !on);
  Show(betMaxActive, on);
  // The flag keeps repeated calls with the bonus off from scheduling a second timer. The first
  // animation plays at once, the next after 4 s.
  if (on) {
    StopAnimatingBetNag();
  } else if (!betNagAnimating) {
    betNagAnimating = true;
    AnimateBetNag();
    InvokeRepeating(kBetNagCall, [this] { AnimateBetNag(); }, kBetNagSeconds, kBetNagSeconds);
  }
}

void OmbriskPlayScreenInterface::AnimateBetNag() {
  if (Engine::Animator* animator = betNagAnimator.Get()) animator->Play(kBetNagState, -1, 0);
}

void OmbriskPlayScreenInterface::StopAnimatingBetNag() {
  CancelInvoke(kBetNagCall);
  betNagAnimating = false;
}

void OmbriskPlayScreenInterface::OnDeal(float) {
  if (Engine::Animator* animator = logoAnimator.Get()) animator->Play(kLogoState, -1, 0);
}

void OmbriskPlayScreenInterface::AnnouncePayTable(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  // The true argument includes the bonus bet: with 5 a hand, 5 bonus a hand and 3 hands, (5 + 5) x
  // 3 = 30, so the message reads "Play 30 CREDITS".
  maxBet = bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable();
  if (Engine::Text* message = betNagMessage.Get()) message->text = "Play " + std::to_string(maxBet) + " CREDITS";
}

void OmbriskPlayScreenInterface::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  ResetPersistentWin();
  AnnouncePayTable(0);
}

// With maxBet 30, a total of 15 shows the reminder and 30 hides it.
void OmbriskPlayScreenInterface::SetTotalBet(int total) { Show(betNag, total != maxBet); }

void OmbriskPlayScreenInterface::CheckOnBetMaxNag() { SetTotalBet(Manager::GetTotalBet()); }

void OmbriskPlayScreenInterface::SetTotalBet(const std::string& text) {
  Engine::Text* label = betLabel.Get();
  if (label == nullptr) return;
  const OmbriskBettingSystem* bets = OmbriskBettingSystem::GetInstance();
  label->text = bets != nullptr && bets->isCurrentlyBetMax ? "BET " + text + " BONUS" : "BET " + text;
}

// ---- the round

void OmbriskPlayScreenInterface::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  Show(betNag, false);
  ResetPersistentWin();
}

void OmbriskPlayScreenInterface::EnableDealButton(float ignored) {
  // The call is dropped, not queued: the base step runs only when this is called again with the
  // win source quiet.
  if (WinSourcePlaying()) return;
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void OmbriskPlayScreenInterface::Jam() {
  if (WinSourcePlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

void OmbriskPlayScreenInterface::RollUpWinnings(const WinningsInfo& info) {
  // A win hides the reminder for the roll-up; RollUpFinished checks the total again and shows it
  // if the bet is not full.
  if (info.Win > 0) Show(betNag, false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

void OmbriskPlayScreenInterface::ShowFinalWin(int win) {
  if (OmbriskBonusHandGuideManager* bonus = OmbriskBonusHandGuideManager::GetInstance()) bonus->StartFlashing();
  // An ordinary guide flashes only if FlashResult has marked its category, so this has to come
  // after the hands are evaluated.
  if (OmbriskHandGuidesInterfaceBehaviour* guides = OmbriskHandGuidesInterfaceBehaviour::GetInstance())
    guides->StartFlashing();
  PlayScreenInterfaceBehaviour::ShowFinalWin(win);
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN " + std::to_string(win);
}

void OmbriskPlayScreenInterface::RollUpFinished(float) { CheckOnBetMaxNag(); }

void OmbriskPlayScreenInterface::ResetPersistentWin() {
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN";
}

}  // namespace Poker::Ombrisk
