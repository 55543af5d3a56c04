/*
 * Adds to the base play screen a bet reminder, a switch from the Draw button to the Deal button
 * and a credit meter that can be built from pictures. The reminder shows only while the round
 * waits for a deal and the bonus bet is off; OnStart sets it once, and two broadcasts heard
 * between Enable and Disable keep it current through the shared isBonusBet. A win goes either
 * straight to its label or through a count-up routine, and HideWinnings clears it.
 */
#include "poker/games/viltaro/ViltaroPlayScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Viltaro {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

std::string ViltaroPlayScreen::BetNagText(int credits) { return "PLAY " + std::to_string(credits) + " CREDITS"; }

void ViltaroPlayScreen::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  const BettingSystem* bets = BettingSystem::GetInstance();
  // The full bet is the maximum per hand times the hands: 5 credits on 10 hands reads PLAY 50
  // CREDITS. Without a betting system it is 0.
  const int full = bets != nullptr ? bets->GetMaximumBetPerHand(true) * Manager::GetHandsAvailable() : 0;
  if (betNagText) betNagText->text = BetNagText(full);
  // The state is asked for here because the one in force may have begun before this screen
  // listened.
  ShowBetNag(Manager::GetState() == GameStateType::WaitingForDeal && !isBonusBet);
}

// ---- the bet nag -----------------------------------------------------------------------------------------------

void ViltaroPlayScreen::Enable() {
  PlayScreenInterfaceBehaviour::Enable();
  ListenRound(true);
}

void ViltaroPlayScreen::Disable() {
  PlayScreenInterfaceBehaviour::Disable();
  ListenRound(false);
}

// One method both adds and removes, so a message added here is also taken off on Disable and the
// two lists cannot drift apart.
void ViltaroPlayScreen::ListenRound(bool add) {
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& s) {
                                         if (s != nullptr) OnGameStateBegins(s->GetState());
                                       }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChanges(on); }});
}

void ViltaroPlayScreen::ShowBetNag(bool shown) {
  if (betNag) betNag->SetActive(shown);
}

void ViltaroPlayScreen::OnGameStateBegins(GameStateType state) {
  ShowBetNag(state == GameStateType::WaitingForDeal && !isBonusBet);
}

void ViltaroPlayScreen::OnBonusBetChanges(bool on) {
  // Stored as well as used, because OnGameStateBegins reads it when a later round starts waiting.
  isBonusBet = on;
  ShowBetNag(!on && Manager::GetState() == GameStateType::WaitingForDeal);
}

// ---- the round's buttons ---------------------------------------------------------------------------------------

void ViltaroPlayScreen::Deal() {
  Engine::Log::Info("Deal clicked");
  PlayScreenInterfaceBehaviour::Deal();
}

void ViltaroPlayScreen::ReallyDraw(float ignored) { PlayScreenInterfaceBehaviour::ReallyDraw(ignored); }

void ViltaroPlayScreen::EnableDealButton(float) {
  // During the draw the button stays as it is and a routine retries later; other states enable it
  // at once.
  if (Manager::GetState() == GameStateType::Drawing) {
    StartRoutine(WaitToEnableDealButton());
    return;
  }
  if (!buttonDeal) return;
  Engine::Log::Info("Enable Deal Button");
  buttonDeal->interactable = true;
  buttonDeal->gameObject()->SetActive(true);
  // Draw is switched off in the same step, so the two buttons are not offered together.
  if (buttonDraw) {
    buttonDraw->interactable = false;
    buttonDraw->gameObject()->SetActive(false);
  }
}

// Polls until the round waits for a deal. The state is then not Drawing, so the final call enables
// the button and starts no second routine.
Engine::Routine ViltaroPlayScreen::WaitToEnableDealButton() {
  while (Manager::GetState() != GameStateType::WaitingForDeal) co_await Engine::Seconds(kDealRecheckSeconds);
  EnableDealButton(0);
}

void ViltaroPlayScreen::MoreGames() {
  Engine::Log::Info("More Games!");
  PlayScreenInterfaceBehaviour::MoreGames();
}

void ViltaroPlayScreen::SeePays() { PlayScreenInterfaceBehaviour::SeePays(); }

void ViltaroPlayScreen::PickButtonClicked() { PlayScreenInterfaceBehaviour::PickButtonClicked(); }

// ---- the win and the roll-up -----------------------------------------------------------------------------------

void ViltaroPlayScreen::HideWinMoneyLabel() { PlayScreenInterfaceBehaviour::HideWinMoneyLabel(); }

void ViltaroPlayScreen::ShowWinnings(int win) {
  if (win <= 0) return;
  if (winLabelObject) winLabelObject->SetActive(true);
  ShowWinMoneyLabel(win);
}

void ViltaroPlayScreen::HideWinnings(int) {
  Engine::Log::Info("Hide Winnings");
  if (winLabelObject) winLabelObject->SetActive(false);
  if (textGameOver) textGameOver->gameObject()->SetActive(false);
  HideWinMoneyLabel();
}

void ViltaroPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  Engine::Log::Warning("RollupWinnings ", info.Win);
  if (info.Win <= 0) return;
  if (winLabelObject) winLabelObject->SetActive(true);
  // The second argument picks the coroutine overload; without it this method would call itself.
  StartRoutine(RollUpWinnings(info, false));
}

// info is taken by value because the routine outlives the call that started it, and a reference
// could dangle across co_await.
Engine::Routine ViltaroPlayScreen::RollUpWinnings(WinningsInfo info, bool ignored) {
  // The dealing system leaves the count-up sound to the screen.
  RoundServices::Get().PlayCreditsRollupSound(info.Duration);
  co_await PlayScreenInterfaceBehaviour::RollUpWinnings(info, ignored);
}

void ViltaroPlayScreen::ShowFinalWin(int win) {
  PlayScreenInterfaceBehaviour::ShowFinalWin(win);
  Engine::Log::Info("Rollup finished");
}

void ViltaroPlayScreen::Jam() {
  Engine::Log::Info("Jam");
  PlayScreenInterfaceBehaviour::Jam();
}

// ---- the credit meter ------------------------------------------------------------------------------------------

void ViltaroPlayScreen::SetCash(int credits) {
  if (!UseSpritesForNumbers) {
    if (textCredit) textCredit->text = std::to_string(credits);
    return;
  }
  for (const Engine::Ref<Engine::GameObject>& digit : CreditsSprites) {
    if (digit) {
      digit->SetActive(false);  // gone from this frame's picture too, not only at its end
      Engine::Destroy(digit.Get());
    }
  }
  // Cleared before the check below, so a missing image leaves an empty meter and no references to
  // destroyed digits.
  CreditsSprites.clear();
  if (!creditsImage || !numberImages[0]) return;
  // The digits ride on the credits image, so they stay beside the caption when the bar's width changes (a
  // resized window, the frame's arrival): set in the bar's own space they kept the width of their making.
  Engine::GameObject* parent = creditsImage->gameObject();
  const float imageWidth = creditsImage->rectTransform()->size().x;
  const float zeroWidth = numberImages[0]->rectTransform()->size().x;
  const std::string digits = std::to_string(credits);
  // Digits run from the left, and at most kCreditDigits places are filled.
  for (int k = 0; k < static_cast<int>(digits.size()) && k <= kCreditDigits - 1; ++k) {
    const int value = digits[static_cast<size_t>(k)] - '0';
    // A minus sign gives '-' - '0' = -3 and is skipped, yet its place stays empty because k moves
    // on.
    if (value < 0 || value > 9) continue;
    const Engine::Image* source = numberImages[static_cast<size_t>(value)].Get();
    const Engine::Image* step = numberImages[static_cast<size_t>(k)].Get();
    if (source == nullptr || step == nullptr) continue;
    Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), parent);
    // Set on the copy, so a source picture kept hidden or scaled still yields a plain visible
    // digit.
    digit->SetActive(true);
    digit->transform.localScale = {1, 1, 1};
    // Measured from the credits image's own origin. With an image 100 wide and numerals 20 wide,
    // places 0, 1 and 2 land at 70, 94 and 118.
    const float x = 0.5f * imageWidth + zeroWidth + 1.2f * static_cast<float>(k) * step->rectTransform()->size().x;
    digit->transform.localPosition = {x, 0, 0};
    CreditsSprites.emplace_back(digit);
  }
}

}  // namespace Poker::Viltaro
