// The joker game's bet model on a real three-hand table without views: the Bet One ladder from nothing to the
// bonus and back, the bonus refused without the credits, Bet All Hands after one hand, Bet Max short of credits,
// the deuces flag by game type and BonusBetChanges on the way back from the full bet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "foundation/PublicMessenger.h"
#include "tests/poker/core/PlayTable.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellBettingSystem.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Poker::Tirwell::TirwellAudioManager;
using Poker::Tirwell::TirwellBettingSystem;

enum Press { One, All, Max };

// Each hand's bet, "5+5" with its bonus.
std::string Describe(const TirwellBettingSystem& bets) {
  std::string text;
  for (size_t i = 0; i < bets.Bets.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(bets.Bets[i]);
    if (bets.BonusBets[i] > 0) text += "+" + std::to_string(bets.BonusBets[i]);
  }
  return text;
}

struct Table : PlayTable<TirwellBettingSystem> {
  explicit Table(Poker::GameFamily family = Poker::GameFamily::F0SF0)
      : PlayTable<TirwellBettingSystem>(3, family, [](Engine::GameObject& root) {
          auto* bets = root.GetComponent<TirwellBettingSystem>();
          bets->MaximumBetPerHand = 5;
          bets->BonusBetPerHand = 5;
          auto* audio = root.AddComponent<TirwellAudioManager>();
          audio->Source = root.AddComponent<Engine::AudioSource>();
          audio->BetMaxSound = Engine::AudioClip{"tirwell_bet_max"};
          for (int i = 0; i < 3; ++i) audio->lowBets.push_back(Engine::AudioClip{"tirwell_low_" + std::to_string(i)});
          for (int i = 0; i < 4; ++i) audio->highBets.push_back(Engine::AudioClip{"tirwell_high_" + std::to_string(i)});
        }) {}

  // Presses in a new round and the bets after each.
  std::vector<std::string> PressAll(const std::vector<Press>& presses) {
    std::vector<std::string> seen;
    for (Press press : presses) {
      Manager::SetTotalBet(bets->GetTotalBet());  // the dealing views announce it in a game scene
      switch (press) {
        case One: bets->BetOneClicked(); break;
        case All: bets->BetAllHandsClicked(); break;
        case Max: bets->BetMaxClicked(); break;
      }
      seen.push_back(Describe(*bets));
    }
    return seen;
  }
};

TEST(TirwellBetting, BetOneLaddersFromNothingToTheBonusAndBack) {
  Table table;
  table.bets->ResetAnyBetButtonPressed(0);  // a new round
  std::vector<bool> bonusChanges;
  PublicMessengerMessage<P::BonusBetChanges>::AddListener({&bonusChanges, [&](const bool& on) { bonusChanges.push_back(on); }});
  const std::vector<std::string> ladder = table.PressAll({One, One, One, One, One, One, One});
  EXPECT_EQ(ladder, (std::vector<std::string>{"1,0,0", "1,1,0", "1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5"}));
  Engine::AudioLog::Clear();
  bonusChanges.clear();
  EXPECT_EQ(table.PressAll({One}), std::vector<std::string>{"5+5,5+5,5+5"});
  EXPECT_TRUE(table.bets->IsBonusBetActive());
  EXPECT_EQ(Engine::AudioLog::PlayCount("tirwell_bet_max"), 1);
  EXPECT_EQ(bonusChanges, (std::vector<bool>{true, true, true}));  // once for each hand
  // Back to one hand: the bonus is announced off, not on.
  bonusChanges.clear();
  EXPECT_EQ(table.PressAll({One}), std::vector<std::string>{"1,0,0"});
  EXPECT_FALSE(table.bets->IsBonusBetActive());
  EXPECT_EQ(bonusChanges, std::vector<bool>{false});
}

TEST(TirwellBetting, RaisesTheCreditsCannotCoverAreRefused) {
  struct Case {
    const char* what;
    int credits;
    std::vector<Press> presses;
    std::vector<std::string> bets;
  };
  const Case cases[] = {
      // 15 credits cover every hand at the maximum, not the bonus on top.
      {"the bonus", 15, {One, One, One, One, One, One, One, One}, {"1,0,0", "1,1,0", "1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "5,5,5"}},
      {"bet all hands after one hand", 1000, {One, All, All}, {"1,0,0", "1,1,1", "2,2,2"}},
      {"bet all hands up to the bonus and back", 1000, {All, All, All, All, All, All, All},
       {"1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "5+5,5+5,5+5", "1,1,1"}},
      // Bet Max short of the full bet clears the bet on the round's first press and does nothing later.
      {"bet max short, first press", 29, {Max}, {"0,0,0"}},
      {"bet max short, later press", 29, {One, Max}, {"1,0,0", "1,0,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table table;
    Manager::SetCash(c.credits);
    table.bets->ResetAnyBetButtonPressed(0);
    EXPECT_EQ(table.PressAll(c.presses), c.bets);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
}

TEST(TirwellBetting, BetMaxBetsTheFullBetAndDeals) {
  Table table;
  table.bets->ResetAnyBetButtonPressed(0);
  int deals = 0;
  MessengerMessage<M::Deal>::AddListener({&deals, [&deals](const float&) { ++deals; }});
  EXPECT_EQ(table.PressAll({Max}), std::vector<std::string>{"5+5,5+5,5+5"});
  EXPECT_TRUE(table.bets->IsBonusBetActive());
  EXPECT_EQ(deals, 1);
  EXPECT_EQ(table.bets->GetCurrentBetIncludingBonus(2), 10);
  EXPECT_EQ(table.bets->GetCurrentBetWithoutBonus(2), 5);
}

TEST(TirwellBetting, TheBetSoundFollowsTheBets) {
  Table table;
  table.bets->ResetAnyBetButtonPressed(0);
  Engine::AudioLog::Clear();
  table.PressAll({One, One});  // (1, 1, 0)
  EXPECT_EQ(Engine::AudioLog::PlayCount("tirwell_low_1"), 1);
  table.PressAll({One, One, One});  // every hand at 3
  EXPECT_EQ(Engine::AudioLog::PlayCount("tirwell_high_1"), 1);
}

TEST(TirwellBetting, WildDeucesFollowTheGameType) {
  for (auto [family, deuces] : {std::pair{Poker::GameFamily::F9SF0, true}, std::pair{Poker::GameFamily::F10SF0, true},
                                std::pair{Poker::GameFamily::F7SF0, false}}) {
    Table table(family);
    EXPECT_EQ(table.bets->doesUseWildcards(), deuces) << static_cast<int>(family);
  }
}

}  // namespace
