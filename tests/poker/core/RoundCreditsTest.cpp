// The round engine's credits (tracked and offline, clipping, top-ups, start-up), speed and time per card, pause,
// the active paytable and the pay lookups.
#include <gtest/gtest.h>

#include <limits>

#include "RoundTable.h"
#include "backend/UserAPI.h"
#include "engine/io/Prefs.h"
#include "foundation/alerts/UserAlert.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace RoundTest {
namespace {

using Common::Core::MessengerMessage;
using T = MessengerMessageType;
using H = Poker::HandResultType;

// ---------------------------------------------------------------- credits

TEST(RoundCreditsTest, StartUpChoosesTheBalance) {
  {
    SCOPED_TRACE("registered and connected: tracked credits, a fresh game starting at 10,000");
    Table table;
    table.Open();
    EXPECT_FALSE(Manager::IsUsingOfflineCredits());
    EXPECT_EQ(Manager::GetCash(), 10000);
  }
  for (bool anonymous : {true, false}) {
    SCOPED_TRACE(anonymous ? "anonymous" : "no connection");
    Table table;
    if (anonymous) table.backend.user = {};
    else table.backend.connected = false;
    table.Open();
    EXPECT_TRUE(Manager::IsUsingOfflineCredits());
    EXPECT_EQ(Manager::GetCash(), 10000);
    EXPECT_EQ(table.log.front(), "SetCash 10000");
  }
}

int Stored(const char* key) { return Engine::Prefs::GetInt(key, -7); }

TEST(RoundCreditsTest, TrackedCreditsAreStoredPerGame) {
  {
    SCOPED_TRACE("a fresh game shows 10,000 and stores nothing until the first bet");
    Table table;
    table.Open();
    EXPECT_EQ(table.log[1], "SetCash 10000");
    EXPECT_FALSE(Engine::Prefs::HasKey("42_credits"));
    Manager::CollectBet(5);
    EXPECT_EQ(Stored("42_credits"), 9995);
  }
  {
    SCOPED_TRACE("stored credits are read at start-up; a scene without a game menu uses the key of -1");
    Table table;
    Engine::Prefs::SetInt("42_credits", 2500);
    Engine::Prefs::SetInt("-1_credits", 800);
    table.services.gameId = -1;
    table.Open();
    EXPECT_EQ(Manager::GetCash(), 800);
    EXPECT_EQ((Log(table.log.begin(), table.log.begin() + 3)),
              (Log{"TestBetButtons", "CreditsAreZero", "SetCash 800"}));
    Manager::SetTrackedCash(1200);
    Manager::ClearCash();
    EXPECT_EQ(Stored("-1_credits"), 0);
    EXPECT_EQ(Stored("42_credits"), 2500);
  }
  {
    SCOPED_TRACE("stored credits below 1 start the game at 10,000");
    Table table;
    Engine::Prefs::SetInt("42_credits", 0);
    table.Open();
    EXPECT_EQ(Manager::GetCash(), 10000);
  }
}

TEST(RoundCreditsTest, EveryCreditChangeIsAnnounced) {
  struct Step {
    const char* name;
    void (*change)();
    Log sent;
  };
  // One game, step after step from a fresh tracked balance of 10,000.
  const Step steps[] = {
      {"AddCash", [] { Manager::AddCash(5); }, {"SetCash 10005"}},
      {"SetCash", [] { Manager::SetCash(800); }, {"SetCash 800", "TestBetButtons"}},
      {"SetTrackedCash", [] { Manager::SetTrackedCash(900); }, {"SetCash 900", "TestBetButtons"}},
      {"CollectBet", [] { Manager::CollectBet(25); }, {"SetCash 875"}},
      {"ClearCash", [] { Manager::ClearCash(); }, {"SetCash 0"}},
      {"ActivateOfflineCredits", [] { Manager::ActivateOfflineCredits(); }, {"SetCash 10000"}},
      {"SetTrackedCash while offline", [] { Manager::SetTrackedCash(300); }, {}},
      {"DeactivateOfflineCredits", [] { Manager::DeactivateOfflineCredits(); }, {"SetCash 300"}},
  };
  Table table;
  table.Open();
  table.Take();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(table.Take(), step.sent);
  }
}

TEST(RoundCreditsTest, CreditsAreClippedToTheLimit) {
  Table table;
  table.Open();
  Manager::SetTrackedCash(9'999'800);
  Manager::AddCash(500);
  EXPECT_EQ(Manager::GetCash(), 9'999'999);
  EXPECT_EQ(Stored("42_credits"), 9'999'999);
  Manager::SetCash(12'000'000);
  EXPECT_EQ(Manager::GetCash(), 9'999'999);
  Manager::AddCash(2'000'000'000);  // no overflow on the way to the limit
  EXPECT_EQ(Manager::GetCash(), 9'999'999);

  // The server's count is taken as it is, past the meter's limit too; a win does not cut it down to the limit (it
  // once left a player with 12,000,000 on the server at 9,999,999), a bet lowers it.
  Manager::SetTrackedCash(12'000'000);
  EXPECT_EQ(Manager::GetCash(), 12'000'000);
  EXPECT_EQ(Stored("42_credits"), 12'000'000);
  Manager::AddCash(500);
  EXPECT_EQ(Manager::GetCash(), 12'000'000);
  Manager::SetCash(12'000'500);
  EXPECT_EQ(Manager::GetCash(), 12'000'000);
  Manager::CollectBet(25);
  EXPECT_EQ(Manager::GetCash(), 11'999'975);
  EXPECT_EQ(Stored("42_credits"), 11'999'975);
  Manager::SetTrackedCash(9'999'999);

  Manager::ActivateOfflineCredits();
  Manager::AddCash(9'999'000);
  EXPECT_EQ(Manager::GetCash(), 9'999'999);
  EXPECT_EQ(Stored("42_credits"), 9'999'999);  // the offline balance is never stored
}

// A negative server figure is refused (a bankroll of -300 once showed, was stored and locked the table), and
// arithmetic at the balance's own ends saturates instead of wrapping (2,147,483,644 + 25 once became
// -2,147,483,627 and was stored).
TEST(RoundCreditsTest, BalancesAtTheIntLimitsSaturateInsteadOfWrapping) {
  Table table;
  table.Open();
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  Manager::SetTrackedCash(500);
  for (const int refused : {kLeast + 3, -300, -1}) {
    Manager::SetTrackedCash(refused);
    EXPECT_EQ(Manager::GetCash(), 500) << refused;
    EXPECT_EQ(Stored("42_credits"), 500) << refused;
  }
  Manager::AddCash(kLeast);
  Manager::AddCash(kLeast);
  EXPECT_EQ(Manager::GetCash(), kLeast) << "a sum below the int range stops at its end";
  Manager::SetTrackedCash(kMost);
  Manager::AddCash(kMost);
  EXPECT_EQ(Manager::GetCash(), kMost) << "the server's count at the int's end, kept";
  Manager::SetTrackedCash(Manager::kCreditLimit);
  Manager::AddCash(kMost);
  EXPECT_EQ(Manager::GetCash(), 9'999'999);
  Manager::CollectBet(Manager::kCreditLimit);
  EXPECT_EQ(Manager::GetCash(), 0);
}

TEST(RoundCreditsTest, OfflineCreditsAreToppedUpWhenLow) {
  Table table;
  table.backend.connected = false;
  table.Open();
  Manager::SetTotalBet(5);
  table.Take();

  Manager::SetCash(700);
  EXPECT_EQ(Manager::GetCash(), 700);
  EXPECT_EQ(table.services.lowCreditAlerts, 0);

  Manager::SetCash(650);
  EXPECT_EQ(Manager::GetCash(), 10'650);
  EXPECT_EQ(table.services.lowCreditAlerts, 1);
  EXPECT_TRUE(table.engine.log().Contains("Resetting offline credits"));

  // A bet that leaves the balance at the threshold tops it up too, so losing rounds never strand the player.
  Manager::SetCash(704);
  table.Take();
  Manager::CollectBet(5);
  EXPECT_EQ(Manager::GetCash(), 10'699);
  EXPECT_EQ(table.log, (Log{"SetCash 10699"}));
  EXPECT_EQ(table.services.lowCreditAlerts, 2);

  // A total bet above the threshold: a balance that cannot cover it is topped up as well.
  Manager::SetTotalBet(1000);
  Manager::SetCash(1800);
  Manager::CollectBet(1000);
  EXPECT_EQ(Manager::GetCash(), 10'800);
  EXPECT_GE(Manager::GetCash(), Manager::GetTotalBet());

  // Without a shell installed the app-wide alert tells the player.
  Poker::RoundServices::Install(nullptr);
  Manager::SetCash(100);
  EXPECT_EQ(Manager::GetCash(), 10'100);
  using Common::Core::AppUI::Universal::UserAlert;
  ASSERT_TRUE(UserAlert::IsOpen());
  EXPECT_EQ(UserAlert::Current()->message,
            UserAlert::GetAlertDataForType(UserAlert::AlertType::GameLowCredits)->message);
}

TEST(RoundCreditsTest, OfflineBetsLeaveTheTrackedCreditsAlone) {
  Table table;
  table.Open();
  Manager::SetTrackedCash(2500);
  EXPECT_EQ(Stored("42_credits"), 2500);
  Manager::ActivateOfflineCredits();
  Manager::CollectBet(25);
  EXPECT_EQ(Manager::GetCash(), 9975);
  EXPECT_EQ(Stored("42_credits"), 2500);
  Manager::SetTrackedCash(3000);  // a server figure while offline changes only the tracked balance
  EXPECT_EQ(Manager::GetCash(), 9975);
  EXPECT_EQ(Stored("42_credits"), 2500);
  Manager::DeactivateOfflineCredits();
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), 3000);
  Manager::CollectBet(-5);  // refused
  EXPECT_EQ(Manager::GetCash(), 3000);
  Manager::ClearCash();
  EXPECT_EQ(Manager::GetCash(), 0);
}

TEST(RoundCreditsTest, CreditModeFollowsTheUserAndTheConnection) {
  Table table;
  table.backend.user = {};
  table.Open();
  ASSERT_TRUE(Manager::IsUsingOfflineCredits());
  Manager::CollectBet(100);

  Manager::DeactivateOfflineCredits();  // still anonymous: offline again, from 10,000
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(Manager::GetCash(), 10000);

  Common::Core::API::UserAPI::onLogin.Raise();  // an anonymous device login changes nothing
  EXPECT_TRUE(Manager::IsUsingOfflineCredits());

  table.backend.user = RoundTest::MakeUser(9, "g");
  table.Take();
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_FALSE(Manager::IsUsingOfflineCredits());
  EXPECT_EQ(table.log, (Log{"SetCash 10000"}));
}

// ---------------------------------------------------------------- speed and timing

TEST(RoundCreditsTest, SpeedTable) {
  struct Case {
    const char* name;
    void (*set)();
    float timePerCard;
    float overridden;  // GetTimePerCard(true)
  };
  const Case cases[] = {
      {"default speed 1", [] {}, 0.1f, 0.1f},
      {"speed 2", [] { Manager::SetGameSpeed(2); }, 0.05f, 0.05f},
      {"speed 3 wraps to 0", [] { Manager::SetGameSpeed(3); }, 0.3f, 0.3f},
      {"speed 7 wraps to 1", [] { Manager::SetGameSpeed(7); }, 0.1f, 0.1f},
      {"turbo on", [] { Manager::SetGameSpeed(1, 0.5f); }, 0.0f, 0.1f},
      {"turbo off at 0.5 s on speed 2",
       [] {
         Manager::SetGameSpeed(2);
         Manager::SetGameSpeed(0, 0.5f);
       },
       0.5f, 0.05f},
      {"a speed after turbo turns turbo timing off",
       [] {
         Manager::SetGameSpeed(1, 0.5f);
         Manager::SetGameSpeed(0);
       },
       0.3f, 0.3f},
      {"a negative speed is refused",
       [] {
         Manager::SetGameSpeed(2);
         Manager::SetGameSpeed(-1);
       },
       0.05f, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    table.Open();
    c.set();
    EXPECT_FLOAT_EQ(Manager::GetTimePerCard(false), c.timePerCard);
    EXPECT_FLOAT_EQ(Manager::GetTimePerCard(true), c.overridden);
    EXPECT_FLOAT_EQ(Manager::GetDealTimePerHand(), 5 * c.timePerCard);
  }
}

TEST(RoundCreditsTest, AllHeldDrawsAndZeroSpeedsTakeNoTime) {
  Table table;
  table.Open();
  table.hand0->Cards = {Poker::Card(0), Poker::Card(1), Poker::Card(2), Poker::Card(3), Poker::Card(4)};
  for (auto& card : table.hand0->Cards) card->Hold();
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(false), 0.0f);
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(true), 0.1f);
  table.hand0->Cards[4]->Unhold();
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(false), 0.1f);
  table.hand0->Cards[4].reset();  // an empty slot is not held
  table.hand0->Cards[3]->Unhold();
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(false), 0.1f);

  // A scene whose speed has no time per card runs that speed as turbo.
  table.manager->TimePerCardSettings = {0.3f, 0.1f, 0.0f};
  Manager::SetGameSpeed(2);
  EXPECT_TRUE(Manager::IsTurboSpeed());
  EXPECT_TRUE(Manager::IsFastestSpeed());
  EXPECT_FLOAT_EQ(Manager::GetGameSpeedInSeconds(), 0.0f);
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(false), 0.0f);
  Manager::SetGameSpeed(1);
  EXPECT_FALSE(Manager::IsTurboSpeed());
}

// ---------------------------------------------------------------- pause, sound, paytable and pays

TEST(RoundCreditsTest, PauseAndVolume) {
  Table table;
  table.Open();
  Log sent;
  Recorder pauses(sent);
  pauses.Follow<T::PauseMainScreen>();
  pauses.Follow<T::UnpauseMainScreen>();
  Manager::Unpause();  // not paused: nothing
  Manager::Pause();
  EXPECT_TRUE(Manager::IsPaused());
  Manager::Unpause();
  EXPECT_FALSE(Manager::IsPaused());
  EXPECT_EQ(sent, (Log{"PauseMainScreen", "UnpauseMainScreen"}));
  Manager::SetAudioVolume(3);
  EXPECT_EQ(Manager::GetAudioVolume(), 3);
  EXPECT_EQ(table.services.volume, 3);
}

// A table with one paytable of standard, bonus and deal families, made active.
struct PayTable : Table {
  Poker::Paytable* paytable = nullptr;
  Log paytableEvents;

  explicit PayTable(bool families) {
    Open();
    Engine::GameObject* object = Engine::GameObject::Create("Paytable");
    paytable = object->AddComponent<Poker::Paytable>();
    paytable->family = Poker::GameFamily::F0SF1;
    if (families) {
      paytable->bonusFamily = Poker::GameFamily::F3SF0;
      paytable->useBonusFamily = true;
      paytable->dealFamily = Poker::GameFamily::F3SF0;
      paytable->useDealFamily = true;
    }
    paytable->SetValues();
    Manager::OnPaytableWillChange.Add(
        [this](Poker::Paytable* p) { paytableEvents.push_back(p ? "will " + p->name() : "will none"); });
    Manager::OnPaytableChange.Add([this](Poker::Paytable* p) { paytableEvents.push_back("change " + p->name()); });
    Common::Core::MessengerMessage<T::OnPaytableSet>::AddListener(
        {this, [this](Poker::Paytable* const& p) { paytableEvents.push_back("OnPaytableSet " + p->name()); }});
    Manager::SetActivePaytable(paytable);
  }
  int Pays(H result, int stake, Poker::Paytable::PaytableType type) {
    return paytable->CalculateWinnings(result, stake, type, true);
  }
};

TEST(RoundCreditsTest, ActivePaytableIsAnnouncedAroundTheChange) {
  PayTable table(true);
  EXPECT_EQ(Manager::GetActivePaytable(), table.paytable);
  EXPECT_EQ(table.paytableEvents, (Log{"will none", "change Paytable", "OnPaytableSet Paytable"}));

  // The evaluator reads the round engine's paytable, win-on-deal flag and bonus bets.
  EXPECT_EQ(Poker::EvalManagerBehaviour::ActivePaytable(), table.paytable);
  table.manager->bWinOnDeal = true;
  EXPECT_TRUE(Poker::EvalManagerBehaviour::GetWinOnDeal());
  table.bets->bets = {5};
  EXPECT_TRUE(Poker::EvalManagerBehaviour::IsBonusBetActive(0));
  EXPECT_FALSE(Poker::EvalManagerBehaviour::IsBonusBetActive(1));
}

TEST(RoundCreditsTest, PaysGoThroughTheActivePaytable) {
  using Type = Poker::Paytable::PaytableType;
  PayTable table(true);
  table.bets->bets = {10};  // hand 0 at the maximum with a bonus bet of 5
  table.bets->BonusBetPerHand = 5;
  ASSERT_TRUE(table.bets->IsBonusBetActive(0));
  const int bonusAt5 = table.Pays(H::FullHouse, 5, Type::Bonus);
  ASSERT_NE(bonusAt5, table.Pays(H::FullHouse, 10, Type::Standard));

  EXPECT_EQ(Manager::CollectWinnings(H::FullHouse, 10, 0, /*pretend=*/true, /*overrideBetOnBonus=*/false),
            table.Pays(H::FullHouse, 10, Type::Bonus));
  EXPECT_EQ(Manager::GetCash(), 10000);  // pretend: nothing added
  EXPECT_EQ(Manager::CollectWinnings(H::FullHouse, 10, 0), bonusAt5);
  EXPECT_EQ(Manager::GetCash(), 10000 + bonusAt5);

  table.bets->bets = {3};  // no bonus bet on the hand: standard values at the given bet
  EXPECT_EQ(Manager::CollectWinnings(H::FullHouse, 3, 0, true, true), table.Pays(H::FullHouse, 3, Type::Standard));

  EXPECT_EQ(Manager::CalculateWinnings(H::Flush, 10, true), table.Pays(H::Flush, 5, Type::Bonus));
  EXPECT_EQ(Manager::CalculateWinnings(H::Flush, 5, true), table.Pays(H::Flush, 5, Type::Standard));

  const int before = Manager::GetCash();
  EXPECT_EQ(Manager::CollectDealWinnings(H::FullHouse, 4), table.Pays(H::FullHouse, 4, Type::Deal));
  EXPECT_EQ(Manager::GetCash(), before);  // a deal pay is only returned
}

TEST(RoundCreditsTest, PaysWithoutFamiliesOrPaytable) {
  using Type = Poker::Paytable::PaytableType;
  {
    PayTable table(false);
    table.bets->bets = {10};
    table.bets->BonusBetPerHand = 5;
    EXPECT_EQ(Manager::CollectWinnings(H::FullHouse, 10, 0, true, true), table.Pays(H::FullHouse, 10, Type::Standard));
    EXPECT_EQ(Manager::CollectDealWinnings(H::FullHouse, 4, true), table.Pays(H::FullHouse, 4, Type::Standard));
    EXPECT_TRUE(table.engine.log().Contains("You have not setup a deal paytable on the active paytable Paytable"));
  }
  Table table;
  table.Open();
  EXPECT_EQ(Manager::CollectWinnings(H::FullHouse, 5, 0), 0);
  EXPECT_EQ(Manager::GetCash(), 10000);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, "no active paytable"));
}

TEST(RoundCreditsTest, BetsHandsAndDealHands) {
  Table table;
  table.Open();
  MessengerMessage<T::NewTotalBet>::Broadcast(25);
  EXPECT_EQ(Manager::GetTotalBet(), 25);
  table.bets->SetHands({5, 5, 5});
  table.bets->dealHands = 3;
  EXPECT_EQ(Manager::GetHandsToDealTo(), 1);  // only hand 0 is dealt its own cards
  table.dealer->bDealToAllHands = true;
  EXPECT_EQ(Manager::GetHandsToDealTo(), 3);
  table.bets->dealHands = 0;
  EXPECT_EQ(Manager::GetHandsToDealTo(), 1);  // the betting system's deal hands, at least 1
  table.bets->handsBet = 3;
  EXPECT_EQ(table.manager->GetHandsToDrawTo(), 3);
  EXPECT_FALSE(Manager::GetWinOnDeal());
  table.manager->bWinOnDeal = true;
  EXPECT_TRUE(Manager::GetWinOnDeal());
  Manager::SetGameSpecificWinnings(40);
  Manager::SetState(GameStateType::Dealing);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);  // every deal clears a variant's own winnings
}

}  // namespace
}  // namespace RoundTest
