// The views of the table: category names, the bet rule and split marks of the hand views, the dealing view's bet
// previews and face choice, and the hand bet panel's usability table.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandGuideBetInfo.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using H = Poker::HandResultType;
using Table = PlayTable<Poker::BasicBetHandBettingSystem>;

// A table whose hands carry split views with bet texts, and a dealing view with named face templates.
struct ViewParts {
  std::vector<Poker::StandardSplitHandInterfaceBehaviour*> views;
  Poker::DealingSystemInterfaceBehaviour* dealingView = nullptr;
};

class ViewTable : public ViewParts, public Table {
 public:
  explicit ViewTable(int hands)
      : Table(hands, Poker::GameFamily::F0SF0, [this](Engine::GameObject& root) {
          dealingView = root.GetComponent<Poker::DealingSystemInterfaceBehaviour>();
          for (Engine::GameObject* child : {root.Find("Hand0"), root.Find("Hand1"), root.Find("Hand2")}) {
            if (child == nullptr) continue;
            auto* view = child->AddComponent<Poker::StandardSplitHandInterfaceBehaviour>();
            view->textGoldBet = child->CreateChild("Gold")->AddComponent<Engine::Text>();
            views.push_back(view);
          }
          Engine::GameObject* faces = root.CreateChild("Faces");
          for (int i = 0; i < Poker::DealingSystemInterfaceBehaviour::kFaceCount; ++i) {
            const std::string name(Poker::DealingSystemInterfaceBehaviour::FaceNames()[static_cast<size_t>(i)]);
            dealingView->Faces[static_cast<size_t>(i)] = faces->CreateChild(name);
            dealingView->AltFaces[static_cast<size_t>(i)] = faces->CreateChild("Alt_" + name);
          }
        }) {}
};

TEST(HandViewsTest, CategoryNames) {
  Poker::HandInterfaceBehaviour view;
  EXPECT_EQ(view.SetHandIndicatorLabel(H::RoyalFlush), "Royal Flush");
  EXPECT_EQ(view.SetHandIndicatorLabel(H::JacksOrBetter), "Jacks or Better");
  EXPECT_EQ(view.SetHandIndicatorLabel(H::Nothing), "");
  EXPECT_EQ(view.SetHandIndicatorLabel(static_cast<H>(99)), "5 5's thru Ks'");
  EXPECT_EQ(view.SetHandIndicatorLabel(static_cast<H>(100)), "");
}

TEST(HandViewsTest, BetPreviewsAndTheBetRule) {
  ViewTable table(3);
  std::vector<std::string> seen;
  MessengerMessage<M::NewTotalBet>::AddListener({&seen, [&seen](const int& t) { seen.push_back(std::to_string(t)); }});
  MessengerMessage<M::NewTotalDisplayBet>::AddListener({&seen, [&seen](const std::string& t) { seen.push_back(t); }});
  MessengerMessage<M::UpdatePayTable>::AddListener({&seen, [&seen](const std::vector<int>& b) {
                                                      seen.push_back("pays " + std::to_string(b.front()) + ".." +
                                                                     std::to_string(b.back()));
                                                    }});
  table.bets->BetPerHand = 5;
  table.bets->SetBet();
  table.dealingView->UpdateBetPreviews();
  EXPECT_EQ(seen, (std::vector<std::string>{"15", "15", "pays 5..5"}));
  EXPECT_TRUE(table.views[2]->bGold);
  // Two hands bet: the previews span 0..5 and the unbet hand's view is off and silver.
  table.bets->HandsBet = 2;
  table.bets->SetBet();
  seen.clear();
  table.dealingView->UpdateBetPreviews();
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "10", "pays 0..5"}));
  EXPECT_FALSE(table.views[2]->bGold);
  EXPECT_TRUE(table.views[1]->bGold);
  EXPECT_EQ(table.views[2]->Bet, 0);
  EXPECT_EQ(table.views[1]->textGoldBet->text, "5");
  // The bet rule: a lowered non-zero bet neither enables nor disables.
  table.views[1]->SetCurrentBet(3);
  EXPECT_EQ(table.views[1]->Bet, 3);
}

TEST(HandViewsTest, BonusBetsShowSeparately) {
  ViewTable table(3);
  table.bets->BonusBetPerHand = 1;
  table.bets->bDisplayTotalBetSeparately = true;
  table.bets->IgnoreBonusInPayTables = true;  // the current bet leaves the bonus out
  table.dealingView->suffixBonusOnBetLabel = true;
  table.bets->BetMax();  // 5 + bonus 1 on each hand
  std::string label;
  int total = 0;
  MessengerMessage<M::NewTotalDisplayBet>::AddListener({&label, [&label](const std::string& t) { label = t; }});
  MessengerMessage<M::NewTotalBet>::AddListener({&total, [&total](const int& t) { total = t; }});
  table.dealingView->UpdateBetPreviews();
  EXPECT_EQ(total, 18);
  EXPECT_EQ(label, "15 + 3 Bonus");
}

TEST(HandViewsTest, FacesByHandAndWildRule) {
  ViewTable table(3);
  auto faceOf = [&](const char* card, int hand) {
    Engine::GameObject* face = table.dealingView->GetFrontSprite(Cards(card)[0], hand);
    return face != nullptr ? face->name() : std::string("none");
  };
  Poker::Card joker(V::Joker, S::Hearts);
  EXPECT_EQ(table.dealingView->GetFrontSprite(joker, 0)->name(), "Joker(Clone)");
  table.dealingView->bUseDifferentCardsForNonZeroHands = true;
  EXPECT_EQ(table.dealingView->GetFrontSprite(joker, 2)->name(), "Alt_Joker(Clone)");
  EXPECT_EQ(faceOf("2H", 0), "TwoHearts(Clone)");
  table.bets->bUseWildcards = true;
  EXPECT_EQ(faceOf("2H", 0), "WildHearts(Clone)");
  EXPECT_EQ(faceOf("2H", 1), "Alt_WildHearts(Clone)");
  EXPECT_EQ(faceOf("QS", 0), "QueenSpades(Clone)");
}

// A face handed back waits, inactive and out of its hand, for the next card of its template; any other object
// handed back is destroyed, and a template with nothing parked makes a new copy.
TEST(HandViewsTest, HandedBackFacesServeTheSameCardAgain) {
  ViewTable table(3);
  Poker::DealingSystemInterfaceBehaviour& view = *table.dealingView;
  Engine::GameObject* hand = table.hand(1).gameObject();
  const Engine::Ref<Engine::GameObject> queen = view.GetFrontSprite(Cards("QS")[0], 0);
  queen->SetParent(hand, false);
  view.ReturnFrontSprite(queen.Get());
  ASSERT_TRUE(queen);
  EXPECT_FALSE(queen->activeInHierarchy());
  EXPECT_FALSE(queen->IsChildOf(hand));
  const Engine::Ref<Engine::GameObject> king = view.GetFrontSprite(Cards("KS")[0], 0);
  EXPECT_NE(king.Get(), queen.Get());
  EXPECT_EQ(king->name(), "KingSpades(Clone)");
  Engine::GameObject* again = view.GetFrontSprite(Cards("QS")[0], 0);
  EXPECT_EQ(again, queen.Get());
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->parent(), view.Faces[0]->parent());
  EXPECT_NE(view.GetFrontSprite(Cards("QS")[0], 0), queen.Get());  // the one parked face is taken
  const Engine::Ref<Engine::GameObject> stranger = hand->CreateChild("Stranger");
  view.ReturnFrontSprite(stranger.Get());
  table.engine.Step();
  EXPECT_FALSE(stranger);
}

// Parked faces belong to the template they were copied from: a template set anew in its place starts with none
// of its own, and an object made in the slot of a destroyed face is a stranger, not that face.
TEST(HandViewsTest, HandedBackFacesStayWithTheirOwnTemplate) {
  ViewTable table(3);
  Poker::DealingSystemInterfaceBehaviour& view = *table.dealingView;
  const Poker::Card queen = Cards("QS")[0];
  const size_t queenIndex = static_cast<size_t>(Poker::DealingSystemInterfaceBehaviour::FaceIndex(queen, false));
  const Engine::Ref<Engine::GameObject> parked = view.GetFrontSprite(queen, 0);
  view.ReturnFrontSprite(parked.Get());
  const Engine::Ref<Engine::GameObject> oldTemplate = view.Faces[queenIndex];
  view.Faces[queenIndex] = oldTemplate->parent()->CreateChild("OtherQueen");
  EXPECT_EQ(view.GetFrontSprite(queen, 0)->name(), "OtherQueen(Clone)");
  view.Faces[queenIndex] = oldTemplate;
  EXPECT_EQ(view.GetFrontSprite(queen, 0), parked.Get());

  Engine::GameObject* gone = view.GetFrontSprite(queen, 0);
  Engine::Destroy(gone);
  table.engine.Step();
  const Engine::Ref<Engine::GameObject> stranger = table.hand(1).gameObject()->CreateChild("Stranger");
  view.ReturnFrontSprite(stranger.Get());
  table.engine.Step();
  EXPECT_FALSE(stranger);
}

TEST(HandViewsTest, TheHandPanelFollowsTheCredits) {
  struct Case {
    int credits;
    bool selectHands, betPerHand, betMax, deal;
  };
  // Five hands, maximum 5, bonus 5: Bet Max needs 50 credits; the total bet is 5 (every hand at one).
  for (const Case c : {Case{0, false, false, false, false}, Case{4, true, true, false, false},
                       Case{49, true, true, false, true}, Case{50, true, true, true, true}}) {
    SCOPED_TRACE(c.credits);
    Poker::BasicBetHandBettingSystemInterfaceBehaviour* panel = nullptr;
    Table table(5, Poker::GameFamily::F0SF0, [&panel](Engine::GameObject& root) {
      root.GetComponent<Poker::BasicBetHandBettingSystem>()->BonusBetPerHand = 5;
      panel = root.AddComponent<Poker::BasicBetHandBettingSystemInterfaceBehaviour>();
      for (const char* name : {"SelectHands", "BetPerHand", "BetMax"}) {
        Engine::Button* button = root.CreateChild(name)->AddComponent<Engine::Button>();
        if (std::string(name) == "SelectHands") panel->selectHandsButton = button;
        if (std::string(name) == "BetPerHand") panel->betPerHandButton = button;
        if (std::string(name) == "BetMax") panel->betMaxButton = button;
      }
    });
    Manager::SetTotalBet(5);
    bool insufficient = false;
    MessengerMessage<M::CreditsAreInsufficient>::AddListener({&insufficient, [&](const bool& b) { insufficient = b; }});
    Manager::SetCash(c.credits);  // tests the buttons
    EXPECT_EQ(panel->selectHandsButton->interactable, c.selectHands);
    EXPECT_EQ(panel->betPerHandButton->interactable, c.betPerHand);
    EXPECT_EQ(panel->betMaxButton->interactable, c.betMax);
    EXPECT_EQ(insufficient, !c.deal);
    // Paused and resumed, every button comes back as it was.
    Manager::Pause();
    EXPECT_FALSE(panel->betPerHandButton->interactable);
    Manager::Unpause();
    EXPECT_EQ(panel->betMaxButton->interactable, c.betMax);
    EXPECT_EQ(panel->betPerHandButton->interactable, c.betPerHand);
  }
}

}  // namespace
