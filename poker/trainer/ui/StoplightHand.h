#pragma once
// StoplightHand: a hand of card images that shows which cards a hold keeps: held cards white, the others greyed.
// The card back is the picture the first image shows when the component starts.
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"

namespace Common::Stoplight {

class StoplightHand : public Engine::Behaviour {
 public:
  // Set in the scene: one image per dealt card.
  std::vector<Engine::Ref<Engine::Image>> cards;
  Engine::Sprite cardBack;

  // Checks the hand against the images: another number of cards logs the error "Supplied dealt cards are
  // incorrect length: <count>". The pictures stay as they are either way.
  void SetHand(std::span<const Poker::Card> dealtCards);
  // Tints each image by its flag: white when held, grey when not. Another number of flags logs the error
  // "Supplied hold array is incorrect length: <count>" and changes nothing.
  void SetHoldPattern(std::span<const bool> holds);
  // Every image shows the card back, white.
  void ResetHand();

 protected:
  void Start() override;
};

}  // namespace Common::Stoplight
