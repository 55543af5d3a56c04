/*
 * Keeps the bet nag in step with the bet. The paytable announcement sets maxTotalBet, and later
 * events compare the total bet with it to show or hide the nag. The other overrides wrap the base
 * screen's actions with a nag rule or with the wait for the all-held clip.
 */
#include "poker/games/superglendor/SuperGlendorPlayScreen.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/SuperGlendorAudioManager.h"

namespace Poker::SuperGlendor {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void SuperGlendorPlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
}

// One body both adds and removes, so Enable and Disable handle the same messages.
void SuperGlendorPlayScreen::ListenWhileShown(bool add) {
  Wire<M::AnnouncePayTable>(add, {this, [this](const float& f) { AnnouncePayTable(f); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
}

void SuperGlendorPlayScreen::Enable() { ListenWhileShown(true); }
void SuperGlendorPlayScreen::Disable() { ListenWhileShown(false); }

void SuperGlendorPlayScreen::ShowNag(bool shown) {
  if (Engine::GameObject* nag = betNag.Get()) nag->SetActive(shown);
}

void SuperGlendorPlayScreen::AnnouncePayTable(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  // The full bet with its bonus coin times the hands: 6 x 3 = 18 gives "Play 18 CREDITS".
  maxTotalBet = bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable();
  if (Engine::Text* text = betNagText.Get()) text->text = NagText(maxTotalBet);
}

// Until a paytable has been announced maxTotalBet is 0, so only a total of 0 hides the nag.
void SuperGlendorPlayScreen::SetTotalBet(int totalBet) { ShowNag(totalBet != maxTotalBet); }

void SuperGlendorPlayScreen::CheckOnBetMaxNag() { ShowNag(Manager::GetTotalBet() != maxTotalBet); }

void SuperGlendorPlayScreen::RollUpFinished(float) { CheckOnBetMaxNag(); }

void SuperGlendorPlayScreen::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void SuperGlendorPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  // A count-up without a win leaves the nag as it was.
  if (info.Win > 0) ShowNag(false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

void SuperGlendorPlayScreen::Jam() {
  // The press is dropped, not kept: Jam has to be called again once the clip is over.
  if (IsAllHeldSoundPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

void SuperGlendorPlayScreen::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  // Only a deal that went through hides it: a refused one leaves the bet (and its nag) as it was.
  if (Manager::GetState() != GameStateType::WaitingForDeal) ShowNag(false);
}

bool SuperGlendorPlayScreen::IsAllHeldSoundPlaying() const {
  const SuperGlendorAudioManager* audio = SuperGlendorAudioManager::Get();
  // Having no such manager counts as not playing, so Jam is not blocked then.
  return audio != nullptr && audio->isPlayingAllHeldDealtWin();
}

}  // namespace Poker::SuperGlendor
