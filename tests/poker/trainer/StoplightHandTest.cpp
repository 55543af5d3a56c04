// The hold view: the card back it keeps, the tints of a hold, and the lengths it refuses.
#include <gtest/gtest.h>

#include <array>

#include "engine/testing/Harness.h"
#include "poker/trainer/ui/StoplightHand.h"

using Common::Stoplight::StoplightHand;

namespace {

TEST(StoplightHandTest, TintsTheHeldCardsAndRefusesOtherLengths) {
  Engine::Testing::Harness engine;
  StoplightHand* hand = nullptr;
  // The images get their sprite before the first step, because the view is expected to have taken
  // its card back from them once that step has run.
  engine.LoadScene("Training", [&](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("Hand");
    hand = root->AddComponent<StoplightHand>();
    for (int i = 0; i < 5; ++i) {
      auto* image = root->CreateChild("Card" + std::to_string(i))->AddComponent<Engine::Image>();
      image->SetSprite("card_back_red");
      hand->cards.push_back(image);
    }
  });
  engine.Step();
  EXPECT_EQ(hand->cardBack.name, "card_back_red");

  // Held cards are tinted white and the others half grey, so a mix of both shows that each flag
  // reaches its own card.
  const std::array<bool, 5> holds = {true, false, true, false, false};
  hand->SetHoldPattern(holds);
  for (size_t i = 0; i < 5; ++i) {
    const Engine::Color expected = holds[i] ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(hand->cards[i]->color, expected) << i;
  }

  // Card 1 is grey from the hold before, and this array would turn it white. That it stays grey
  // shows a wrong length is refused whole, not applied as far as it goes.
  const std::array<bool, 4> tooFew = {true, true, true, true};
  hand->SetHoldPattern(tooFew);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Supplied hold array is incorrect length: 4"));
  EXPECT_EQ(hand->cards[1]->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));

  const std::array<Poker::Card, 3> dealt = {Poker::Card(1), Poker::Card(2), Poker::Card(3)};
  // A face that is not the back, so that a partly applied hand or an unwanted reset would show on
  // this card.
  hand->cards[0]->SetSprite("card_AS");
  hand->SetHand(dealt);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Supplied dealt cards are incorrect length: 3"));
  EXPECT_EQ(hand->cards[0]->sprite.name, "card_AS");

  // Cards 1, 3 and 4 are still grey and card 0 shows a face, so both tint and sprite have
  // something to restore.
  hand->ResetHand();
  for (const auto& card : hand->cards) {
    EXPECT_EQ(card->sprite.name, "card_back_red");
    EXPECT_EQ(card->color, Engine::Color(1, 1, 1, 1));
  }
}

}  // namespace
