#pragma once
// FennochPlayScreenInterfaceBehaviour: the animal-bank game's table screen. Its win label object stays hidden until
// there is a win (a win of 0 shows nothing and starts no roll-up); the sprite win amount has six places, the most
// significant digit leftmost (a seven-digit win loses its last digit). Jam is usable only while cards are dealt or
// drawn: from Deal until the Draw button is enabled and from Draw until the Deal button is enabled again. Deal first
// clears the small multipliers from the hands, even when the credits then fall short of the bet.
#include <array>

#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Fennoch {

class FennochBonusManager;

class FennochPlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kPlaces = 6;

  // ---- set in the scene
  Engine::Ref<FennochBonusManager> bonusManager;
  Engine::Ref<Engine::GameObject> winLabelObject;
  Engine::Ref<Engine::GameObject> creditsLabelObject;  // not used
  // ---- state
  std::array<std::array<Engine::Ref<Engine::GameObject>, 10>, kPlaces> winMoneySprites;

  void SetupButtons() override;
  void CreateWinMoneySprites() override;
  void HideWinMoneyLabel() override;
  void ShowWinMoneyLabel(int iCash) override;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void ShowWinnings(int Win) override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

 private:
  void HideJam();
  void ShowWinLabelObject();
};

}  // namespace Poker::Fennoch
