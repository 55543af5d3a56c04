// Grevasse Poker's shipped card-turn tables: every offered family's table reads without a skipped member, and a
// seeded sample of its entries and of dealt hands, recomputed straight from the expected values, finds the
// written entries and no others.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseOverrideTable.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/trainer/engine/StoplightBinding.h"

namespace {

using namespace Poker::Grevasse;
using Poker::HandResultType;
using Hand5 = std::array<int, 5>;

std::string ShippedText(Poker::GameFamily family) {
  std::ifstream in(Engine::Paths::AssetsFolder() / OverrideAddress(family), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entry a hand must have: among the listed turns (not onto the hand, not to a high pair or nothing) that make
// another category paying at least the dealt hand, the best by expected value (equal values: the lowest index,
// then the turn down); written only when some deal order leads the search (most pay, the later turn on equal
// pays) to a turn worth less, or to the dealt category.
struct Want {
  int index, delta;
};
std::vector<int> RowCodes(const std::vector<Poker::PaytableValue>& rows) {
  std::vector<int> codes;
  for (const auto& row : rows) codes.push_back(Poker::PayCategories::Code(row.eval));
  return codes;
}
std::optional<Want> Recomputed(Poker::GameFamily family, Hand5 hand) {
  const auto& rows = *Poker::PaytableValues::GetPaytable(family);
  static const std::array<int, 1> noWild = {-1};
  static const Poker::HandCategoryTable categories(RowCodes(rows), noWild, false);  // one family a run
  const auto categoryOf = [&](const Hand5& h) {
    const int row = categories.FirstRow(h);
    return row < 0 ? HandResultType::Nothing : rows[static_cast<size_t>(row)].eval;
  };
  const auto payOf = [&](HandResultType c) {
    return c == HandResultType::Nothing ? 0 : Poker::Paytable::PayRule(rows, 5, 5, 1.f, c, false);
  };
  std::ranges::sort(hand);
  const HandResultType dealt = categoryOf(hand);
  if (Poker::IsRoyalFlush(dealt)) return std::nullopt;
  struct Listed {
    int index, difference, pay;
    bool nameable;
    double value;
  };
  std::vector<Listed> listed;
  for (int i = 0; i < 5; ++i) {
    for (int difference : {1, -1}) {
      Hand5 after = hand;
      after[static_cast<size_t>(i)] = GrevasseBonusFeature::Turned(Poker::Card(hand[static_cast<size_t>(i)]), difference).ToEval();
      if (std::ranges::count(after, after[static_cast<size_t>(i)]) > 1) continue;
      const HandResultType made = categoryOf(after);
      if (made == HandResultType::JacksOrBetter || made == HandResultType::Nothing) continue;
      const bool nameable = made != dealt && payOf(made) >= payOf(dealt);
      const double value =
          nameable ? Common::Stoplight::StoplightBinding::GetEV(family, after[0], after[1], after[2], after[3], after[4]) : -1;
      listed.push_back({i, difference, payOf(made), nameable, value});
    }
  }
  const Listed* best = nullptr;
  int bestPay = -1;
  for (const Listed& l : listed) {
    bestPay = std::max(bestPay, l.pay);
    if (l.nameable && (best == nullptr || l.value > best->value + 1e-9)) best = &l;
  }
  if (best == nullptr) return std::nullopt;
  for (int i = 0; i < 5; ++i) {
    // The pick when this card comes last in the deal: its turn up if that pays the most, else its turn down.
    const Listed* pick = nullptr;
    for (const Listed& l : listed) {
      if (l.index == i && l.pay == bestPay) pick = &l;
    }
    if (pick != nullptr && (!pick->nameable || pick->value < best->value - 1e-9)) return Want{best->index, -best->difference};
  }
  return std::nullopt;
}

Hand5 CodesOfId(int id) {
  // Hand IDs rank ascending card indexes lexicographically; the index of a code is the game's card map.
  int n = 0;
  for (int a = 0; a < 48; ++a)
    for (int b = a + 1; b < 49; ++b)
      for (int c = b + 1; c < 50; ++c)
        for (int d = c + 1; d < 51; ++d) {
          if (n + (51 - d) <= id) {
            n += 51 - d;
            continue;
          }
          const std::array<int, 5> indexes = {a, b, c, d, d + 1 + (id - n)};
          Hand5 codes{};
          for (size_t k = 0; k < 5; ++k)
            codes[k] = static_cast<int>(std::ranges::find(GrevasseBonusFeature::SpecialCardMap, indexes[k]) -
                                        GrevasseBonusFeature::SpecialCardMap.begin());
          return codes;
        }
  return {};
}

TEST(GrevasseShippedTableTest, EveryOfferedFamilyReadsAndASampleRecomputedFromTheValuesFindsTheWrittenEntries) {
  const std::vector<Poker::GameFamily> families = GrevasseTableDesign().paytables;
  ASSERT_FALSE(families.empty());
  for (Poker::GameFamily family : families) {
    const auto table = GrevasseOverrideTable::Parse(ShippedText(family));
    ASSERT_TRUE(table) << Poker::ToString(family);
    EXPECT_GT(table->Size(), 0u);
    EXPECT_EQ(table->Skipped(), 0);
  }
  const Poker::GameFamily family = families.front();
  const std::string text = ShippedText(family);
  const auto table = GrevasseOverrideTable::Parse(text);
  ASSERT_TRUE(table);
  std::vector<int> ids;
  for (size_t at = text.find("\n\""); at != std::string::npos; at = text.find("\n\"", at + 1)) ids.push_back(std::stoi(text.substr(at + 2)));
  ASSERT_EQ(ids.size(), table->Size());

  Engine::Random::InitState(93);
  std::vector<Hand5> sample;
  for (int k = 0; k < 6; ++k) sample.push_back(CodesOfId(ids[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))]));
  // A pair of sixes, three, four and five: the turn to trips is worth more than either card's turn to a straight.
  sample.push_back({Poker::Card(Poker::Card::Value::Six, Poker::Card::Suit::Hearts).ToEval(),
                    Poker::Card(Poker::Card::Value::Six, Poker::Card::Suit::Diamonds).ToEval(),
                    Poker::Card(Poker::Card::Value::Three, Poker::Card::Suit::Hearts).ToEval(),
                    Poker::Card(Poker::Card::Value::Four, Poker::Card::Suit::Hearts).ToEval(),
                    Poker::Card(Poker::Card::Value::Five, Poker::Card::Suit::Spades).ToEval()});
  while (sample.size() < 14) {
    Hand5 hand{};
    for (size_t k = 0; k < 5;) {
      hand[k] = Engine::Random::Range(0, 52);
      if (std::find(hand.begin(), hand.begin() + static_cast<long>(k), hand[k]) == hand.begin() + static_cast<long>(k)) ++k;
    }
    sample.push_back(hand);
  }
  int entries = 0;
  for (const Hand5& hand : sample) {
    const int id = GrevasseBonusFeature::HandIdOfCodes(hand);
    SCOPED_TRACE(id);
    const std::optional<Want> want = Recomputed(family, hand);
    const GrevasseOverrideTable::Entry* entry = table->Find(id);
    ASSERT_EQ(entry != nullptr, want.has_value());
    if (!want) continue;
    ++entries;
    EXPECT_TRUE(entry->flipFound);
    EXPECT_EQ(entry->index, want->index);
    EXPECT_EQ(entry->delta, want->delta);
  }
  EXPECT_GE(entries, 7);
}

}  // namespace
