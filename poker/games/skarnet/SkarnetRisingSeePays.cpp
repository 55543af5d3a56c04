/*
 * Rebuilds the pays window for each paytable it is given and writes the footer's rate sentence
 * from that paytable's joker weights, which RateText sums and FormatRate prints.
 */
#include "poker/games/skarnet/SkarnetRisingSeePays.h"

#include <cmath>
#include <cstdio>

#include "poker/games/skarnet/SkarnetCustomPaytable.h"

namespace Poker::Skarnet {

std::string SkarnetRisingSeePays::FormatRate(double rate) {
  // Two decimals, rounded half away from zero as the invariant culture's custom format does.
  const double hundredths = std::round(rate * 100.0);
  const auto whole = static_cast<long long>(hundredths) / 100;
  const auto cents = static_cast<int>(static_cast<long long>(hundredths) % 100);
  std::string text = std::to_string(whole);
  if (cents == 0) return text;
  char digits[4];
  // Two digits keep the leading zero: 203 hundredths give 2 and "03", so "2.03" and not "2.3".
  std::snprintf(digits, sizeof digits, "%02d", cents);
  std::string decimals = digits;
  // One pop is enough, since "00" has already returned: 1.50 ends as "1.5".
  if (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

std::string SkarnetRisingSeePays::RateText(const std::vector<int32_t>& weights) {
  long long s = 0;
  long long t = 0;
  for (size_t k = 0; k < weights.size(); ++k) {
    s += weights[k];
    if (k >= 1) t += weights[k];
  }
  // Also keeps the division below from a zero divisor. Weights {508, 263, 164, 65} give s = 1000
  // and t = 492, so "1 in 2.03".
  if (t < 1) return {};
  return "When eligible, the Skarnet feature is initiated an average of 1 in " +
         FormatRate(static_cast<double>(s) / static_cast<double>(t)) + " games.";
}

void SkarnetRisingSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  BuildPayCells(window.Get(), [](int pay) { return pay < 1 ? std::string("--") : std::to_string(pay); });
  hasCreatedNames = true;
  // A paytable of another class has no weights here, so its rate is empty and the label is left
  // alone.
  const auto* own = dynamic_cast<const SkarnetCustomPaytable*>(paytable);
  const std::string rate = own != nullptr ? RateText(own->wildWeights) : std::string();
  if (Engine::Text* label = winRateText.Get(); label != nullptr && !rate.empty()) label->text = rate;
}

}  // namespace Poker::Skarnet
