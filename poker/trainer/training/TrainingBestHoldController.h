#pragma once
// TrainingBestHoldController: the training window's five card pictures: the dealt hand, the best hold bright and
// the rest greyed. The back is the picture the first image shows when the component wakes; enabling shows it on
// all five. Faces come from the CardSpriteBinding beside it (the wild-deuce look on deuces paytables).
#include <span>

#include "poker/core/views/CardSpriteBinding.h"
#include "poker/trainer/ui/StoplightHand.h"

namespace Common::Mother::Universal::Game::Training {

class TrainingBestHoldController : public Common::Stoplight::StoplightHand {
 public:
  Poker::CardSpriteBinding* miniCards = nullptr;

  // Another number of cards than images logs the error and changes nothing; else each image shows its card.
  void SetHand(std::span<const Poker::Card> dealtCards);

 protected:
  void Awake() override;
  void Start() override {}
  void OnEnable() override { ResetHand(); }
};

}  // namespace Common::Mother::Universal::Game::Training
