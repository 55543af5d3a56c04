#pragma once
// StopLightScenario: one hold decision of hand 0 as the hold-advice light grades it: the five evaluation codes,
// the five held flags, the light's settings and the callbacks that receive the grade (1 a best hold, green; 2 the
// second-best value, yellow; 3 anything else, red) and the best hold. The hand makes a new one, with new arrays,
// for every request, so two scenarios never share their arrays.
#include <array>
#include <functional>

#include "foundation/MessageArgument.h"

namespace Common::Stoplight {

class StopLightScenario {
 public:
  using StopLightReturnDelegate = std::function<void(int result)>;
  using StopLightHoldsDelegate = std::function<void(const std::array<bool, 5>& best)>;
  using StopLightShowHoldsDelegate = std::function<void(const std::array<bool, 5>& best)>;

  StopLightScenario() = default;
  StopLightScenario(std::array<int, 5> cards, std::array<bool, 5> held) : Cards(cards), CardsHeld(held) {}

  const std::array<int, 5>& GetCards() const { return Cards; }
  const std::array<bool, 5>& GetCardsHeld() const { return CardsHeld; }
  void SetStopLightOn(bool on) { bStopLightOn = on; }
  void SetUseBonus(bool useBonus) { bUseBonus = useBonus; }
  bool GetUseBonus() const { return bUseBonus; }
  void SetUseBonusFamily(bool useBonusFamily) { bUseBonusFamily = useBonusFamily; }
  bool GetUseBonusFamily() const { return bUseBonusFamily; }
  void SetReturnCallback(StopLightReturnDelegate callback) { ReturnCallback = std::move(callback); }
  void SetHoldsCallback(StopLightHoldsDelegate callback) { HoldsCallback = std::move(callback); }
  void SetShowHoldsCallback(StopLightShowHoldsDelegate callback) { ShowHoldsCallback = std::move(callback); }
  // Each calls its callback when one is set.
  void Return(int result) const {
    if (ReturnCallback) ReturnCallback(result);
  }
  void SetHolds(const std::array<bool, 5>& best) const {
    if (HoldsCallback) HoldsCallback(best);
  }
  void ShowHolds(const std::array<bool, 5>& best) const {
    if (ShowHoldsCallback) ShowHoldsCallback(best);
  }

  std::array<int, 5> Cards{};
  std::array<bool, 5> CardsHeld{};
  bool bStopLightOn = false;
  bool bUseBonus = false;
  bool bUseBonusFamily = false;
  StopLightReturnDelegate ReturnCallback;
  StopLightHoldsDelegate HoldsCallback;
  StopLightShowHoldsDelegate ShowHoldsCallback;
};

}  // namespace Common::Stoplight

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::StopLightScenario> {
  using type = Common::Stoplight::StopLightScenario;
};
}  // namespace Common::Core
