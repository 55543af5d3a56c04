#pragma once
// The sample table's behaviour: five cards that deal with a flip, holds toggled by clicking a card, a bet and a
// credit meter. It shows the engine at work (buttons, rich text, tweens, sounds); the real games live in poker/.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class AudioSource;
}

class SampleTable : public Engine::Behaviour {
 public:
  static constexpr int kCards = 5;
  static constexpr int kMaxBet = 5;

  std::array<Engine::Ref<Engine::Image>, kCards> cards;
  std::array<Engine::Ref<Engine::GameObject>, kCards> heldBadges;
  std::array<Engine::Ref<Engine::GameObject>, kCards> glows;
  Engine::Ref<Engine::Text> creditsText, betText, resultText;
  Engine::Ref<Engine::AudioSource> audio;
  int credits = 1000;
  int bet = kMaxBet;

  void Deal();
  void ToggleHold(int card);
  void BetOne();
  void BetMax();
  void ShowMeters();

 private:
  std::string DrawCard();
  void Flip(int card, std::string sprite, float delay);
  void Sound(const char* clip);
  std::array<bool, kCards> held_{};
  std::vector<std::string> deck_;
};
