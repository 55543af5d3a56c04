// What the games keep on the device and what they ship as text, read back through the games' own readers: the
// streak queues, Vornic Gold's ladders, Astravel's row of hand multipliers, MorvaneWheel's prize asset and the
// keno side game's XML pay table. Each reads or refuses any bytes; what it reads is within the game's rules and
// reads back the same once written again.
#include <algorithm>
#include <string>
#include <vector>

#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelSavedRow.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelWeights.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakQueueText.h"
#include "poker/games/vornicgold/VornicGoldStoredLadder.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using Poker::VornicBonusStreak::VornicBonusStreakQueueText;

void StreakQueue(std::string_view text) {
  const VornicBonusStreakQueueText::Queue queue = VornicBonusStreakQueueText::Read(text);
  for (const int value : queue) {
    Fuzz::Check(value == 1 || (value >= VornicBonusStreakQueueText::kFirstValue &&
                               value <= VornicBonusStreakQueueText::kHighest),
                "a stored streak holds only multipliers the game awards");
  }
  // Position 0 is never stored: the rest reads back as it was.
  VornicBonusStreakQueueText::Queue again = VornicBonusStreakQueueText::Read(VornicBonusStreakQueueText::Write(queue));
  again[0] = queue[0];
  Fuzz::Check(again == queue, "a stored streak reads back the same");
}

void GoldLadder(std::string_view text) {
  using Poker::VornicGold::VornicGoldStoredLadder;
  const auto pair = VornicGoldStoredLadder::Read(text);
  if (!pair) return;
  Fuzz::Check(VornicGoldStoredLadder::Read(VornicGoldStoredLadder::Write(pair->first, pair->second)) == pair,
              "a stored ladder reads back the same");
}

void AstravelRow(std::string_view text) {
  using Poker::Astravel::AstravelSavedRow;
  constexpr auto& kValues = Poker::Astravel::AstravelBonusFeature::kValues;
  const std::vector<int> row = AstravelSavedRow::Read(text, kValues);
  for (const int value : row)
    Fuzz::Check(std::find(kValues.begin(), kValues.end(), value) != kValues.end(), "a stored row holds table values");
  if (row.empty()) return;
  Fuzz::Check(AstravelSavedRow::Read(AstravelSavedRow::Write(row), kValues) == row, "a stored row reads back the same");
}

void WheelPrizes(std::string_view text) {
  using Games::Poker::MorvaneWheel::MorvaneWheelWheelWeights;
  const auto weights = MorvaneWheelWheelWeights::FromJson(text);
  if (!weights) return;
  const std::string why = weights->Validate();
  if (why.empty()) Fuzz::Check(weights->TotalWeight() > 0, "a valid prize asset has weight to draw");
  const auto again = MorvaneWheelWheelWeights::FromJson(weights->ToJson());
  Fuzz::Check(again && again->awardedWin == weights->awardedWin && again->winWeight == weights->winWeight,
              "a prize asset reads back the same");
}

void KenoPays(std::string_view text) {
  Poker::GlendorKeno::KenoConfig config;
  if (!config.SetPayTableText(std::string(text))) return;
  for (const int bet : {5, 10}) {
    for (int marks = 0; marks <= 12; ++marks) {
      const auto lines = config.GetPayTable(bet, marks);
      if (!lines) continue;
      for (const auto& line : *lines) {
        Fuzz::Check(line.hits >= 0 && line.hits <= marks && line.pays >= 0 && line.multiply >= 1,
                    "a pay line that is read keeps the table's rules");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  const std::string_view text = Fuzz::Text(data, size);
  StreakQueue(text);
  GoldLadder(text);
  AstravelRow(text);
  WheelPrizes(text);
  KenoPays(text);
  return 0;
}
