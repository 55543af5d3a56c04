#pragma once
// ErivastHand: one of the six bonus hands (indices 3 to 8, round one then round two). It lives beside the
// engine's hand list: the dealing system fills it at the trigger, draws it silently, has it evaluated through the
// engine's EvaluateDealtHands like a main hand, and reveals it card by card. Its pay is the bonus pay at stake 6,
// counted by its view. A losing hand greys its cards except the chosen suit's royal cards.
#include <array>

#include "poker/core/dealing/Hand.h"

namespace Poker::Erivast {

class ErivastHand : public Hand {
 public:
  static constexpr float kFadedGrey = 114.0f / 255.0f;

  // ---- set in the scene
  int bonusRound = 1;

  // ---- state
  std::array<bool, 5> fadedCards{};

  void ReceiveEvaluation(HandResultType result) override;
  void SilentDraw(int slot, bool instant);
  void RevealCard(int slot);
  void RevealEvaluation();
  void FadeUnusedCards(int round);
  void ResetFadedCards(bool ignored);
  void RemoveAllCards();
  // The engine's return-and-reshuffle of every hand does not reach the bonus hands: their packs are made anew at
  // each trigger.
  void ReplaceAllCardsAndShuffle() override {}
  void playDealCardSound(int slot, bool instant, bool draw) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  bool silent_ = false;
};

}  // namespace Poker::Erivast
