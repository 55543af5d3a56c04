/*
 * Shows a main hand's bet on its chip and dims or restores the hand's cards. Bet changes are
 * passed on in full by message, while the chip text is capped. FadeMainCards runs one of two
 * routines, which read the present opacity through CardAlpha and write every step through
 * ApplyAlpha.
 */
#include "poker/games/erivast/ErivastStandardSplitHandInterfaceBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/views/HandResultInfo.h"

namespace Poker::Erivast {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
constexpr int kMainBetShown = 5;
}  // namespace

void ErivastStandardSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  // Listeners get the whole bet, bonus included; only the chip text is capped, so a bet of 10 is
  // sent as 10 and shown as "5".
  PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  BaseSetCurrentBet(bet);
  if (textGoldBet) textGoldBet->text = std::to_string(std::min(bet, kMainBetShown));
}

// The argument is ignored, so no caller can turn the gold off.
void ErivastStandardSplitHandInterfaceBehaviour::SetGold(bool) { StandardSplitHandInterfaceBehaviour::SetGold(true); }

void ErivastStandardSplitHandInterfaceBehaviour::BaseEnable() {
  StandardSplitHandInterfaceBehaviour::BaseEnable();
  if (Engine::Image* gold = goldBetIndicator.Get()) {
    if (auto* button = gold->gameObject()->GetComponent<Engine::Button>()) button->interactable = true;
  }
}

void ErivastStandardSplitHandInterfaceBehaviour::BaseDisable() {
  StandardSplitHandInterfaceBehaviour::BaseDisable();
  if (Engine::Image* gold = goldBetIndicator.Get()) {
    if (auto* button = gold->gameObject()->GetComponent<Engine::Button>()) button->interactable = false;
  }
}

// The first card stands for the whole hand, because ApplyAlpha gives all parts the same opacity.
// Without a face or button image the hand counts as fully opaque.
float ErivastStandardSplitHandInterfaceBehaviour::CardAlpha() const {
  if (Engine::Image* face = GetCardSprite(0)) return face->color.a;
  if (Engine::GameObject* button = GetCardButton(0)) {
    if (auto* image = button->GetComponent<Engine::Image>()) return image->color.a;
  }
  return 1;
}

void ErivastStandardSplitHandInterfaceBehaviour::FadeMainCards(bool fadeIn) {
  // A running fade is stopped first, or two routines would write opposite values each frame. The
  // new one continues from the opacity reached.
  StopRoutine(fade_);
  fade_ = StartRoutine(fadeIn ? FadeInMainCards() : FadeOutMainCards());
}

void ErivastStandardSplitHandInterfaceBehaviour::ApplyAlpha(float alpha) {
  const Engine::Color white{1, 1, 1, alpha};
  for (int slot = 0; slot < 5; ++slot) {
    if (Engine::GameObject* button = GetCardButton(slot)) {
      if (auto* image = button->GetComponent<Engine::Image>()) image->color = white;
    }
    if (Engine::Image* face = GetCardSprite(slot)) face->color = white;
  }
  // Held marks and the hand indicator keep their colour and change only in opacity, unlike the
  // cards and chip, which are set to white.
  for (const Engine::Ref<Engine::GameObject>& mark : heldIndicators) {
    if (mark) {
      if (auto* image = mark->GetComponent<Engine::Image>()) image->color.a = alpha;
    }
  }
  if (handIndicatorObject && handIndicatorObject->image() != nullptr) handIndicatorObject->image()->color.a = alpha;
  if (goldBetIndicator) goldBetIndicator->color = white;
  if (textGoldBet) textGoldBet->color = Engine::Color{0, 0, 0, alpha};
}

Engine::Routine ErivastStandardSplitHandInterfaceBehaviour::FadeOutMainCards() {
  float alpha = CardAlpha();
  ApplyAlpha(alpha);
  // From 1 down to 0.2 in steps of 0.01 takes about 80 frames, so the duration depends on the
  // frame rate.
  while (alpha > kFadedAlpha) {
    alpha -= kFadeStep;
    ApplyAlpha(alpha);
    co_await Engine::NextFrame();
  }
}

Engine::Routine ErivastStandardSplitHandInterfaceBehaviour::FadeInMainCards() {
  float alpha = CardAlpha();
  ApplyAlpha(alpha);
  while (alpha < 1) {
    // The cap makes the fade end at exactly 1, which also ends the loop.
    alpha = std::min(1.0f, alpha + kFadeStep);
    ApplyAlpha(alpha);
    co_await Engine::NextFrame();
  }
}

}  // namespace Poker::Erivast
