// The pick screen: picking five cards closes it with the picks taken; fewer picks fix the first positions; an
// opening left without picks drops those waiting; the twos are marked wild in deuces games.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Pick = Poker::UpdatedPickScreenInterfaceBehaviour;

// A base class of its own, listed before PlayTable, so that pick is initialised before PlayTable's
// constructor runs the callback that sets it. As a plain member of PickTable it would be reset to
// null afterwards.
struct PickParts {
  Pick* pick = nullptr;
};

// A one-hand F0SF0 table with the pick screen built in the extra callback, so its 52 card buttons
// and five slots are in place before the scene wakes.
class PickTable : public PickParts, public PlayTable<Poker::BasicBetHandBettingSystem> {
 public:
  PickTable()
      : PlayTable(1, Poker::GameFamily::F0SF0, [this](Engine::GameObject& root) {
          Engine::GameObject* screen = root.CreateChild("PickScreen");
          pick = screen->AddComponent<Pick>();
          pick->pickScreenPanel = screen->CreateChild("Panel");
          // The row order has to match the Suit values, because the row number is cast to a suit
          // below: clubs 0, diamonds 1, hearts 2, spades 3.
          auto rows = std::array{&pick->clubs, &pick->diamonds, &pick->hearts, &pick->spades};
          for (size_t r = 0; r < 4; ++r) {
            for (size_t i = 0; i < 13; ++i) {
              Engine::GameObject* card = screen->CreateChild("Card" + std::to_string(r * 13 + i));
              card->AddComponent<Engine::Image>();
              card->AddComponent<Engine::Button>();
              auto* picture = card->AddComponent<Poker::CardInterface>();
              // Value counts the ace as 0 and the two as 1, but a row starts at the two and ends
              // with the ace. Position 9 becomes value 10, the jack.
              picture->rank = i == 12 ? V::Ace : static_cast<V>(i + 1);
              picture->suit = static_cast<S>(r);
              (*rows[r])[i] = card->AddComponent<Poker::NativeCardButtonBehaviour>();
            }
          }
          for (int slot = 0; slot < 5; ++slot) {
            pick->handCards.emplace_back(screen->CreateChild("Slot" + std::to_string(slot))->AddComponent<Engine::Image>());
          }
        }) {}
};

TEST(PickScreenTest, FivePicksCloseTheScreenAndServeTheNextDeal) {
  PickTable table;
  Poker::CardSpriteAtlasBinding::RegisterAtlases();
  std::vector<std::string> order;
  PublicMessengerMessage<P::CardsGaffed>::AddListener({&order, [&order](const bool&) { order.push_back("Gaffed"); }});
  MessengerMessage<M::PickScreenClosed>::AddListener({&order, [&order](const float&) { order.push_back("Closed"); }});
  table.pick->Open(0);
  // Row positions: 12 is the ace, 0 the two.
  for (Poker::NativeCardButtonBehaviour* button :
       {table.pick->spades[12].Get(), table.pick->spades[0].Get(), table.pick->hearts[9].Get(),
        table.pick->clubs[12].Get()}) {
    // The click returns true only when it completes the five picks, so these four return false.
    EXPECT_FALSE(table.pick->CardButtonClicked(button));
  }
  EXPECT_FALSE(table.pick->CardButtonClicked(table.pick->clubs[12].Get()));  // picked already
  // Fifth pick, position 3 being the five. The repeated ace of clubs did not count, or the screen
  // would have closed one click earlier.
  EXPECT_TRUE(table.pick->CardButtonClicked(table.pick->diamonds[3].Get()));
  // Each message comes once, and the gaffed one has to be out before the screen reports itself
  // closed.
  EXPECT_EQ(order, (std::vector<std::string>{"Gaffed", "Closed"}));
  EXPECT_FALSE(table.pick->bOpenState);
  // The same cards in the order they were clicked, not in row order.
  const std::vector<Card> expected = Cards("AS 2S JH AC 5D");
  ASSERT_EQ(table.pick->SpecificCards.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(table.pick->SpecificCards[i].Matches(expected[i]));
}

TEST(PickScreenTest, ReturningWithoutPicksDropsThoseWaiting) {
  PickTable table;
  Poker::CardSpriteAtlasBinding::RegisterAtlases();
  // Two cards are waiting before the screen opens; returning without a click must clear them.
  table.pick->SetPickedCards(Cards("AS KS"));
  table.pick->Open(0);
  table.pick->ReturnToGameButtonClicked();
  EXPECT_FALSE(table.pick->CardsPicked());
  table.pick->Open(0);
  table.pick->CardButtonClicked(table.pick->hearts[8].Get());
  table.pick->ReturnToGameButtonClicked();
  EXPECT_TRUE(table.pick->CardsPicked());
  // Just the new ten of hearts: the two dropped cards must not come back into the count.
  EXPECT_EQ(table.pick->AmountPicked(), 1);
}

TEST(PickScreenTest, TheTwosAreWildInDeucesGames) {
  PickTable table;
  Poker::CardSpriteAtlasBinding::RegisterAtlases();
  bool loaded = false;
  Poker::CardSpriteAtlasBinding::CreateInstance();
  Poker::CardSpriteAtlasBinding::LoadMainCards([&] { loaded = true; });
  // Loading ends in a callback, so the engine is stepped until it has run. The sprite names below
  // depend on the loaded atlas.
  ASSERT_TRUE(table.engine.StepUntil([&] { return loaded; }, 10));
  ASSERT_TRUE(Poker::CardSpriteAtlasBinding::GetMainCardSprite(V::Two, S::Hearts, true));
  auto* deuces = table.engine.Find("Paytable")->AddComponent<Poker::Paytable>();
  // The family is set before the paytable is made active, since the switch is what updates the
  // pictures.
  deuces->family = Poker::GameFamily::F9SF0;
  Manager::SetActivePaytable(deuces);
  // Position 0 is the two. The screen is not opened in this test, so the picture has to follow the
  // paytable change by itself, and go back with it below.
  EXPECT_EQ(table.pick->hearts[0]->GetImage()->sprite.name, "TwoWildHearts");
  Manager::SetActivePaytable(table.paytable);
  EXPECT_EQ(table.pick->hearts[0]->GetImage()->sprite.name, "TwoHearts");
}

}  // namespace
