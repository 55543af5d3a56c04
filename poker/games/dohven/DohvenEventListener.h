#pragma once
// DohvenEventListener: the free game's multiplier display with the second, draw multiplier. The deal multiplier
// lands in the dealing state, the draw one in any other; with both the centre message names them and the hands
// take their sum (the deal/draw box shows), with the draw one alone the hands take it and the X flies. The spot
// shows every total from 2 to 20 (17 cannot occur).
#include <array>
#include <string>

#include "poker/games/halvory/HalvoryEventListener.h"

namespace Games::Poker::Dohven {

class DohvenEventListener : public Games::Poker::Halvory::HalvoryEventListener {
 public:
  static constexpr const char* kBetPrompt = "Bet 7 per hand for a chance to up 20x on all pays!";
  // Multiply6, 7, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, beside the free game's 2, 3, 4, 5, 8, 10.
  static constexpr std::array<int, 12> kMoreSpriteValues = {6, 7, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20};

  // ---- set in the scene
  std::array<Engine::Prefab, 12> moreMultiplySprites;  // in the order of kMoreSpriteValues
  Engine::Ref<Engine::GameObject> DealDrawBox;
  Engine::Ref<Engine::Text> DealLabel;
  Engine::Ref<Engine::Text> DrawLabel;

  void OnSetMultiplier(int m) override;
  void OnUpdateBetPreviews(float ignored) override;
  void ResetMultiplier(float ignored) override;
  void OnZeroDealWinnings(int ignored) override;

  void HideDealDrawBox(bool hide);
  void OnDohvenTriggerMultiplier(const Games::Poker::Halvory::HalvoryCardMultiply& data);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  const Engine::Prefab* MultiplySprite(int m) const override;

 private:
  void Listen(bool add);
  void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);
};

}  // namespace Games::Poker::Dohven
