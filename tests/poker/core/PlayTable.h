#pragma once
// A real poker table without views for the round engine's tests: the state machine, the base controller, the
// dealing system and its view, the evaluator, a Jacks or Better paytable (9/6 unless the test names another
// family), a bet model and n hands, with the backend and services stand-ins of RoundTable.h. Cards go into the
// hands by value, so each test writes the hand it needs.
#include <memory>
#include <string>
#include <vector>

#include "RoundTable.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"

namespace PlayTest {

using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Poker::Card::Value;
using S = Poker::Card::Suit;

// "AS KS QS JS TS": rank A K Q J T 9..2 and suit C D H S.
inline std::vector<Card> Cards(std::string_view text) {
  std::vector<Card> cards;
  for (size_t i = 0; i + 1 < text.size(); i += 3) {
    const std::string_view ranks = "A23456789TJQK";
    const std::string_view suits = "CDHS";
    cards.emplace_back(static_cast<V>(ranks.find(text[i])), static_cast<S>(suits.find(text[i + 1])));
  }
  return cards;
}

// Records the round's sounds by name.
struct SoundServices : RoundTest::StubServices {
  std::vector<std::string> sounds;
  void PlayWinSound(int index) override { sounds.push_back("Win " + std::to_string(index)); }
  void PlayDealWinSound() override { sounds.push_back("DealWin"); }
  void PlayCreditsRollupSound(float) override { sounds.push_back("Rollup"); }
  void PlayRoyalFlushSound() override { sounds.push_back("Royal"); }
};

template <class Bets>
class PlayTable {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  SoundServices services;
  Poker::DealingSystem* dealer = nullptr;
  Bets* bets = nullptr;
  Poker::Paytable* paytable = nullptr;
  std::vector<Poker::Hand*> hands;

  // The scene with n hands; `extra` adds more components to the game object before it wakes. Without
  // activatePaytable the scene's own paytable choice decides.
  explicit PlayTable(int n, Poker::GameFamily family = Poker::GameFamily::F0SF0,
                     std::function<void(Engine::GameObject&)> extra = {}, bool activatePaytable = true) {
    backend.session = false;  // rounds are not posted
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene("Table", [&](Engine::Scene& s) {
      Engine::GameObject* root = s.CreateRoot("Game");
      root->AddComponent<Manager>();
      root->AddComponent<Poker::GameStateController>();
      root->AddComponent<Poker::EvalManagerBehaviour>();
      bets = root->AddComponent<Bets>();
      root->AddComponent<Poker::DealingSystemInterfaceBehaviour>();
      dealer = root->AddComponent<Poker::DealingSystem>();
      paytable = s.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
      paytable->family = family;
      for (int i = 0; i < n; ++i) {
        Poker::Hand* hand = root->CreateChild("Hand" + std::to_string(i))->AddComponent<Poker::Hand>();
        hand->HandIndex = i;
        hands.push_back(hand);
        dealer->Hands.emplace_back(hand);
      }
      if (extra) extra(*root);
    });
    // As in a game scene, the paytable comes after the start-up, which sizes the bets.
    engine.Step();
    if (activatePaytable) Manager::SetActivePaytable(paytable);
    engine.Step();
    // The player's own credits, so a test can leave them low (offline credits top themselves up).
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(1000);  // the initial bet is made once the paytable is set
  }

  Poker::Hand& hand(int i) { return *hands[static_cast<size_t>(i)]; }

  // Puts the cards into hand i from its own pack, held where `held` says ('H').
  void Give(int i, std::string_view cards, std::string_view held = ".....") {
    std::vector<Card> list = Cards(cards);
    for (int slot = 0; slot < 5; ++slot) {
      hand(i).DealSpecific(slot, list[static_cast<size_t>(slot)], true, true);
      if (static_cast<size_t>(slot) < held.size() && held[static_cast<size_t>(slot)] == 'H')
        hand(i).Cards[static_cast<size_t>(slot)]->Hold();
    }
  }
};

}  // namespace PlayTest
