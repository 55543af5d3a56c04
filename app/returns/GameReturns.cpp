#include "app/returns/GameReturns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "app/SceneRegistry.h"
#include "app/returns/FeatureHolds.h"
#include "app/returns/GameFigures.h"
#include "app/returns/WildJokerHolds.h"
#include "backend/APIInterface.h"
#include "backend/UntrackedPlayerBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "foundation/Messenger.h"
#include "keno/games/returns/KenoGameReturns.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/PokerGames.h"
#include "poker/trainer/engine/StoplightBinding.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace GameReturns {

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

// A large fixed step: the shows run out in few frames while the round's own timers still order its steps.
constexpr double kFrameSeconds = 0.1;
constexpr int kCredits = 5'000'000;
constexpr int kRefillBelow = 1'000'000;
// A round with every show and a bonus feature played out takes a few hundred frames of this step; one that takes
// this many is waiting for something the tool does not give it.
constexpr int kRoundFrames = 6000;
// A feature that waits on the player (a wheel to spin, a pick) is played after this many frames of standing still:
// long enough for any show to run out first, short against the features' own time-outs.
constexpr int kFeatureWait = 40;


// No frame, no alerts, no sounds: the round engine's answers for a bare game scene.
struct QuietServices : Poker::RoundServices {
  void ShowLowCreditsAlert() override {}
  void SetAudioVolume(int) override {}
};

struct RegisteredHook {
  std::string scenePrefix;
  HoldHook hook;
  std::function<bool()> settled;
};

std::vector<RegisteredHook>& HoldHooks() {
  static std::vector<RegisteredHook> hooks;
  return hooks;
}

const RegisteredHook* HookFor(const std::string& scene) {
  for (const RegisteredHook& registered : HoldHooks())
    if (scene.starts_with(registered.scenePrefix)) return &registered;
  return nullptr;
}

// The names the poker families register, in a world of their own.
std::set<std::string> PokerNames() {
  Engine::Testing::Harness world(kFrameSeconds);
  Poker::Games::RegisterAllScenes();
  Poker::Games::RegisterAllVariantScenes();
  const auto names = Engine::SceneManager::RegisteredNames();
  return {names.begin(), names.end()};
}

std::vector<std::string> AppNames() {
  Engine::Testing::Harness world(kFrameSeconds);
  SceneRegistry::RegisterAll();
  return Engine::SceneManager::RegisteredNames();
}

// The best hold of a dealt hand for a family, cached by the hand's cards in code order: the strategy depends on
// the cards, not on the order they were dealt in.
class BestHolds {
 public:
  struct Hold {
    int pattern = 0;
    bool byValues = false;  // held by the family's exact values where the strategy tables refuse the hand
  };
  Hold For(Poker::GameFamily family, const std::array<int, 5>& dealt) {
    std::array<int, 5> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    const std::uint64_t key = Key(family, sorted);
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.emplace(key, HeldCodes(family, sorted)).first;
    // Back from held codes to the dealt order's pattern; repeated codes (jokers) take their places in turn.
    Hold hold{0, found->second.byValues};
    std::array<bool, 5> taken{};
    for (int i = 0; i < 5; ++i)
      for (int at = 0; at < 5; ++at) {
        if (taken[static_cast<size_t>(at)] || sorted[static_cast<size_t>(at)] != dealt[static_cast<size_t>(i)]) continue;
        taken[static_cast<size_t>(at)] = true;
        if ((found->second.pattern >> at) & 1) hold.pattern |= 16 >> i;
        break;
      }
    return hold;
  }

 private:
  static std::uint64_t Key(Poker::GameFamily family, const std::array<int, 5>& sorted) {
    std::uint64_t key = static_cast<std::uint64_t>(family);
    for (int code : sorted) key = key * 64 + static_cast<std::uint64_t>(code);
    return key;
  }
  // A bit per sorted position.
  Hold HeldCodes(Poker::GameFamily family, const std::array<int, 5>& sorted) {
    using Common::Stoplight::StoplightBinding;
    const auto grade = [&](Poker::GameFamily f) {
      return StoplightBinding::CheckHand(f, sorted[0], sorted[1], sorted[2], sorted[3], sorted[4]);
    };
    const auto graded = [](std::span<const int> g) {
      return g.size() == 32 && std::find(g.begin(), g.end(), 1) != g.end();
    };
    const auto* values = FamilyValues(family);
    // A family without a strategy table of its own (BlackJack's) holds the best hold of its own rows, valued
    // exactly; a strategy table would only tell the same.
    if (!HasStrategyTable(family) && values != nullptr && sorted.back() < values->packSize() &&
        std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
      return {HeldBits(BestOf(values->Holds(sorted))), false};
    // Jokers the family's pack has no place for (a feature's wild cards, a second joker): no strategy table
    // classifies the hand, so the family's exact values hold it, the jokers wild.
    if (values != nullptr) {
      if (!wild_ || &wild_->values() != values) wild_.emplace(*values);
      if (const auto ev = wild_->Holds(sorted)) return {HeldBits(BestOf(*ev)), true};
    }
    std::span<const int> grades = grade(family);
    // A joker the base family's pack does not know, on a family that can't be valued, plays Joker Poker's
    // strategy; a family that can't be valued either plays the plainest game's.
    const bool joker = sorted.back() == Poker::Card::JokerCode;
    if (!graded(grades)) grades = grade(joker ? Poker::GameFamily::F8SF0 : Poker::GameFamily::F0SF0);
    int best = 0;
    for (int p = 0; p < static_cast<int>(grades.size()); ++p)
      if (grades[static_cast<size_t>(p)] == 1) best = p;
    return {HeldBits(best), false};
  }
  // Asked once a family: the question makes the family's strategy object, which the other family a hand with a
  // foreign joker asks for would replace.
  static bool HasStrategyTable(Poker::GameFamily family) {
    static std::map<Poker::GameFamily, bool> known;
    auto found = known.find(family);
    if (found == known.end())
      found = known.emplace(family, Common::Stoplight::StoplightBinding::HasStoplightFile(family)).first;
    return found->second;
  }
  // A hold pattern (bit 2^(4 - i) holds card i) as a bit per sorted position.
  static int HeldBits(int best) {
    int held = 0;
    for (int i = 0; i < 5; ++i)
      if (best & (16 >> i)) held |= 1 << i;
    return held;
  }
  std::unordered_map<std::uint64_t, Hold> cache_;
  std::optional<WildJokerHolds> wild_;
};

// What the tool holds on hand 0: the game's hook where it has one that answers, else the family's best hold.
BestHolds::Hold PlayedHold(const RegisteredHook* hook, BestHolds& holds, Poker::GameFamily family, Poker::Hand& hand0,
                           const std::array<int, 5>& dealt) {
  if (hook != nullptr)
    if (const std::optional<int> pattern = hook->hook(hand0)) return {*pattern, false};
  return holds.For(family, dealt);
}

Bet MakeBet(std::string label, std::string button, int total, int paytable = -1) {
  Bet bet;
  bet.label = std::move(label);
  bet.button = std::move(button);
  bet.totalBet = total;
  bet.paytable = paytable;
  return bet;
}

// One game's table, loaded from the app's registry and played by its buttons.
class Table {
 public:
  Table(const std::string& scene, int seed) : engine_(kFrameSeconds, seed), scene_(scene), seed_(seed) {
    SceneRegistry::RegisterAll();
    Common::Core::API::APIInterface::SetBackend(&backend_);
    Poker::RoundServices::Install(&services_);
    engine_.SettleBackgroundWorkEachFrame();
    engine_.LoadScene(std::string_view(scene));
    engine_.Step(6);
    // Played as a game opened from the hub, where the table's stand-alone start removes itself: kept, it makes a
    // demonstration of the game that no player sees (Heliorn's feature comes every other round).
    if (auto* standalone = Common::Core::UI::StandaloneGameCreator::GetInstance()) Engine::Destroy(standalone);
    engine_.Step(1);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(kCredits);
    Fast();
    AddFeatureHolds();
    hook_ = HookFor(scene);
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::SetCash>::AddListener({this, &Table::OnCash});
  }
  ~Table() {
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::SetCash>::RemoveListener({this, &Table::OnCash});
    Poker::RoundServices::Install(nullptr);
    Common::Core::API::APIInterface::SetBackend(nullptr);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  bool IsPokerTable() const { return Manager::GetInstance() != nullptr && Poker::BettingSystem::GetInstance(); }

  std::string Bar(const char* control) const {
    return std::string(engine_.Find("Cabinet/Bar") != nullptr ? "Cabinet/Bar/" : "Table/Bar/") + control;
  }
  bool Ready() const {
    return Manager::GetState() == GameStateType::WaitingForDeal &&
           !Common::Core::API::APIInterface::AwaitingScoreResponse() && engine_.IsInteractable(Bar("BetMax"));
  }
  // The reel tables light a Deal of their own over the bar's while a bet waits to be dealt.
  bool PressDeal() { return engine_.Click(Bar("Deal")) || engine_.Click(Bar("DealLit")); }
  bool FreeDeal() const {
    return Manager::GetState() == GameStateType::WaitingForDeal &&
           !Common::Core::API::APIInterface::AwaitingScoreResponse() && !engine_.IsInteractable(Bar("BetMax")) &&
           engine_.IsInteractable(Bar("Deal")) && TotalBet() == 0;
  }
  bool WaitReady(int frames) {
    return engine_.StepUntil([this] { return Ready(); }, frames);
  }

  // The bet from nothing, as after a round: the next press starts it again.
  void FreshBet() {
    if (auto* bets = Poker::BettingSystem::GetInstance()) bets->SetAnyBetButtonPressed(false);
  }

  // The button that raises the bet a step: Bet One, or Bet Per Hand on the tables that choose hands and a bet per
  // hand instead, or Bet Per Line on the reel tables.
  std::string Raise() const {
    for (const char* button : {"BetOne", "BetPerHand", "BetPerLine"})
      if (engine_.Find(Bar(button)) != nullptr && engine_.IsInteractable(Bar(button))) return button;
    return "BetOne";
  }

  // The paytables the game offers, in the order the scene made them.
  static std::vector<Poker::Paytable*> Paytables() { return Engine::GameObject::FindObjectsOfType<Poker::Paytable>(); }

  // Makes the scene's paytable of that index the active one, as the game's chooser does.
  bool Choose(int paytable) {
    if (paytable < 0) return true;
    const auto all = Paytables();
    if (paytable >= static_cast<int>(all.size())) return false;
    all[static_cast<size_t>(paytable)]->SetAsActivePaytable();
    engine_.Step(3);
    return Manager::GetActivePaytable() == all[static_cast<size_t>(paytable)];
  }

  std::vector<Bet> Bets(bool everyPaytable) {
    std::vector<Bet> found;
    if (!IsPokerTable()) return Lost("no poker table"), found;
    if (!WaitReady(kRoundFrames)) return Lost("waiting for the first deal"), found;
    // The paytables as the table opens, before a bet changes what a feature pays by.
    opening_.clear();
    for (Poker::Paytable* paytable : Paytables()) {
      Bet seen;
      Describe(seen, paytable);
      opening_.emplace_back(paytable, seen);
    }
    auto* bets = Poker::BettingSystem::GetInstance();
    const std::string raise = Raise();
    const int hands = std::max(1, bets->GetNumberOfHandsAvailable());
    const int base = bets->GetMaximumBetPerHand(false) * hands;
    FreshBet();
    std::vector<int> climb;  // every total Bet One reaches, in order
    if (TotalBet() > 0) climb.push_back(TotalBet());
    for (int press = 1; press <= 600; ++press) {
      if (!engine_.Click(Bar(raise.c_str()))) {
        if (press == 1) Lost("at the first raise of the bet");
        break;
      }
      const int total = TotalBet();
      const bool dealt = Manager::GetState() != GameStateType::WaitingForDeal;
      if (!climb.empty() && total < climb.back()) break;  // wrapped back to the start
      if (climb.empty() || total != climb.back()) climb.push_back(total);
      if (dealt) break;  // the top level deals by itself
    }
    if (climb.empty()) return found;
    found.push_back(MakeBet("min", raise, climb.front()));
    // The levels past the base bet: bonus, staged and level coins.
    for (int total : climb)
      if (total > base && total != found.back().totalBet) found.push_back(MakeBet("bet " + std::to_string(total), raise, total));
    const int max = std::max(climb.back(), bets->GetMaximumBetPerHand(true) * hands);
    if (found.back().totalBet == max && found.size() > 1) found.pop_back();
    found.push_back(MakeBet("max", "BetMax", max));
    const auto all = Paytables();
    const Poker::Paytable* opened = Manager::GetActivePaytable();
    for (Bet& bet : found) Describe(bet, opened);
    if (everyPaytable) {
      // Every Bet Max row names its paytable, the one the game opens with first.
      if (opened != nullptr) found.back().label += "@" + Poker::ToString(opened->family);
      const auto offered = OfferedPaytables();
      for (size_t p = 0; p < all.size(); ++p) {
        if (all[p] == opened || std::find(offered.begin(), offered.end(), all[p]) == offered.end()) continue;
        found.push_back(MakeBet("max@" + Poker::ToString(all[p]->family), "BetMax", max, static_cast<int>(p)));
        Describe(found.back(), all[p]);
      }
    }
    for (Bet& bet : found) bet.hands = hands;
    return found;
  }

  // The paytable a bet plays, as its row in the stated-figure table knows it: as the table opened where it was
  // seen then.
  void Describe(Bet& bet, const Poker::Paytable* paytable) const {
    if (paytable == nullptr) return;
    for (const auto& [seen, described] : opening_)
      if (seen == paytable) {
        bet.family = described.family;
        bet.stated = described.stated;
        bet.fingerprint = described.fingerprint;
        bet.played = described.played;
        bet.values = described.values;
        bet.legacyRows = described.legacyRows;
        return;
      }
    using Figure = Common::Stoplight::PaytableReturns::Figure;
    bet.family = Poker::ToString(paytable->family);
    bet.stated = paytable->percentage;
    bet.fingerprint = RowFingerprint(GameOfScene(scene_), *paytable, Figure::Exact).value_or(0);
    bet.played = RowFingerprint(GameOfScene(scene_), *paytable, Figure::Measured).value_or(0);
    bet.values = PaidValuesFingerprint(GameOfScene(scene_), *paytable);
    bet.legacyRows = LegacyRows(*paytable);
  }

  // For each pay row of the active paytable (standard, then bonus and deal where it pays by them) that five cards
  // of the pack make, the first five by colex rank that the scene's own evaluator reads as that row, in the order
  // of those ranks: hands that deal each pay the paytable has, however seldom play would reach it.
  std::vector<std::array<int, 5>> PayRowHands() const {
    std::vector<std::array<int, 5>> hands;
    Poker::Paytable* paytable = Manager::GetActivePaytable();
    const auto evaluators = Engine::GameObject::FindObjectsOfType<Poker::EvalManagerBehaviour>();
    if (paytable == nullptr || evaluators.empty()) return hands;
    const auto* bets = Poker::BettingSystem::GetInstance();
    static constexpr std::array<int, 4> kDeuces = {0, 13, 26, 39};
    const std::span<const int> wilds =
        bets != nullptr && bets->doesUseWildcards() ? std::span<const int>(kDeuces) : std::span<const int>(Poker::CompositeCodes::NullWildcards);
    using Type = Poker::Paytable::PaytableType;
    std::vector<Type> types = {Type::Standard};
    if (paytable->useBonusFamily) types.push_back(Type::Bonus);
    if (paytable->useDealFamily) types.push_back(Type::Deal);
    for (const Type type : types) {
      const std::vector<Poker::PaytableValue>& rows = paytable->GetValues(type);
      const Poker::HandCategoryTable table = evaluators.front()->CreateCategoryTable(rows, wilds, false);
      std::vector<bool> found(rows.size(), false);
      size_t left = rows.size();
      for (std::uint32_t rank = 0; rank < table.HandCount() && left > 0; ++rank) {
        const int row = table.FirstRowOfRank(rank);
        if (row == Poker::HandCategoryTable::NoRow || found[static_cast<size_t>(row)]) continue;
        found[static_cast<size_t>(row)] = true;
        --left;
        const std::array<int, 5> hand = Poker::HandCategoryTable::CardsOfRank(rank);
        if (std::find(hands.begin(), hands.end(), hand) == hands.end()) hands.push_back(hand);
      }
    }
    return hands;
  }

  // One round, hand 0 dealt `forced` where given; false when it never came back to the deal.
  bool Round(const Bet& bet, Tally& tally, const std::array<int, 5>* forced = nullptr) {
    if (Manager::GetCash() < kRefillBelow) Manager::SetCash(kCredits);
    Fast();
    const int before = Manager::GetCash();
    lowest_ = before;
    heldByValues_ = false;
    if (forced != nullptr) {
      Poker::PickScreenInterfaceBehaviour* picks = Poker::PickScreenInterfaceBehaviour::GetInstance();
      if (picks == nullptr) return Lost("forcing a deal");
      std::vector<Poker::Card> cards;
      for (const int code : *forced) cards.emplace_back(code);
      picks->SetPickedCards(cards);
    }
    if (!Place(bet)) return Lost("placing the bet");
    // Dealt: wait for the draw, or for the deal's own end (a dealt royal settles at once).
    if (!StepPlaying([] { return Manager::GetState() == GameStateType::WaitingForDraw ||
                                 Manager::GetState() == GameStateType::WaitingForDeal; }))
      return Lost("after the deal");
    // The bet is taken as the deal starts; a dealt royal at full speed is paid back within the same press, so the
    // credits after the deal may stand above those before a staked round.
    const int stake = lowest_ < before ? TotalBet() : 0;
    // A draw, and each further draw a feature asks for (bonus hands, mini hands), until the deal comes back.
    for (int draws = 0; !Ready(); ++draws) {
      if (draws > 40) return Lost("after many draws");
      // Free deals a feature won (Bet Max dark, Deal lit) belong to the round that won them.
      if (FreeDeal() && !PressDeal()) return Lost("at a free deal");
      if (Manager::GetState() == GameStateType::WaitingForDraw && engine_.IsInteractable(Bar("Draw"))) {
        Hold();
        if (!engine_.Click(Bar("Draw"))) return Lost("at Draw");
        engine_.Step(2);
        // The advice light refuses a hold that is not its own once; the second press draws.
        if (Manager::GetState() == GameStateType::WaitingForDraw && engine_.IsInteractable(Bar("Draw")) &&
            !engine_.Click(Bar("Draw")))
          return Lost("at Draw");
      }
      if (!StepPlaying([this] { return Ready() || FreeDeal() || (Manager::GetState() == GameStateType::WaitingForDraw &&
                                                                 engine_.IsInteractable(Bar("Draw"))); }))
        return Lost("after the draw");
    }
    tally.Add(stake, Manager::GetCash() - before + stake);
    if (heldByValues_) ++tally.heldByValues;
    return true;
  }

 private:
  void Fast() { Manager::SetGameSpeed(1, 0.0f); }
  void OnCash(const int& credits) { lowest_ = std::min(lowest_, credits); }

  // Dealt, or dealt and settled already (a dealt royal): the credits moved.
  bool DealtWithin(int frames, int cashBefore) {
    return engine_.StepUntil([cashBefore] {
      return Manager::GetState() != GameStateType::WaitingForDeal || Manager::GetCash() != cashBefore;
    }, frames);
  }
  // Drawn, and enabled where it is a control: a feature's pickable thing (a card back) has no enabled state.
  bool Pressable(const std::string& path) const {
    const Engine::GameObject* object = engine_.Find(path);
    if (object == nullptr || !engine_.IsDrawn(path)) return false;
    return object->GetComponent<Engine::Selectable>() == nullptr || engine_.IsInteractable(path);
  }

  // Steps until `done`, playing any feature that waits on the player each time the table stands still a while.
  template <class Done>
  bool StepPlaying(Done done) {
    for (int frames = 0; frames < kRoundFrames; frames += kFeatureWait) {
      if (engine_.StepUntil(done, kFeatureWait)) return true;
      PlayTheFeature();
    }
    return done();
  }

  // The objects under `root` a tap lands on: buttons, and the features' own pickable things (a card back).
  static std::vector<Engine::GameObject*> Tappable(Engine::GameObject& root) {
    std::vector<Engine::GameObject*> objects;
    root.Walk([&objects](Engine::GameObject& object) {
      for (const auto& component : object.components())
        if (dynamic_cast<Engine::IPointerClickHandler*>(component.get()) != nullptr) {
          objects.push_back(&object);
          break;
        }
    }, false);
    return objects;
  }

  // What a player does when a feature waits on them, taking its default choice: a tap on each of the table's own
  // buttons and pickable things outside its bars, hands and pick board (a wheel's spin, a pick, a card back, a keno
  // board's spots), then a swipe
  // across the middle of the table (a wheel spun by hand).
  void PlayTheFeature() {
    const std::string canvas = engine_.Find("Cabinet/Bar") != nullptr ? "Cabinet/" : "Table/";
    const auto within = [](const std::string& path, const std::string& part) {
      return path.find("/" + part) != std::string::npos;
    };
    std::vector<std::string> paths;
    for (Engine::Scene* scene : Engine::SceneManager::LiveScenes())
      for (Engine::GameObject* root : scene->GetRootGameObjects())
        for (Engine::GameObject* object : Tappable(*root)) {
          std::string path = object->name();
          for (const Engine::GameObject* up = object->parent(); up != nullptr; up = up->parent())
            path = up->name() + "/" + path;
          if (!within(path, canvas) || within(path, canvas + "Top/") || within(path, canvas + "Bar/") ||
              within(path, canvas + "Hands/") || within(path, canvas + "PickBoard/"))
            continue;
          if (Pressable(path)) paths.push_back(std::move(path));
        }
    for (const std::string& path : paths)
      if (Pressable(path)) engine_.Click(path);
    if (engine_.Find(canvas + "Hands") == nullptr) return;
    const Engine::Vector2 middle = engine_.ScreenCenterOf(canvas + "Hands");
    engine_.PointerDown(middle);
    engine_.Step();
    engine_.PointerMove(middle + Engine::Vector2{0, -120});
    engine_.Step();
    engine_.PointerUp(middle + Engine::Vector2{0, -120});
    engine_.Step();
  }
  static int TotalBet() {
    auto* bets = Poker::BettingSystem::GetInstance();
    return bets != nullptr ? bets->GetTotalBet() : Manager::GetTotalBet();
  }
  // Why a round did not come back, for the one who reads the tool's errors.
  bool Lost(const char* where) {
    if (std::getenv("QUENDRAL_RETURNS_TRACE") == nullptr) return false;
    // Hand 0 as it stands ("*" after a held card), so that the deal can be set up again on the pick screen.
    std::string hand;
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    for (int i = 0; dealer != nullptr && dealer->GetHand(0) != nullptr && i < 5; ++i) {
      const auto& card = dealer->GetHand(0)->GetCard(i);
      hand += card ? card->ToString() + (card->IsHeld() ? "* " : " ") : "- ";
    }
    std::fprintf(stderr, "%s: lost %s in state %d (cash %d, bet %d, seed %d, Draw %s) hand 0: %s\n", scene_.c_str(),
                 where, static_cast<int>(Manager::GetState()), Manager::GetCash(), TotalBet(), seed_,
                 engine_.IsInteractable(Bar("Draw")) ? "on" : "off", hand.c_str());
    if (dealer != nullptr && dealer->GetHand(0) != nullptr)
      std::fprintf(stderr, "  hand 0 %s; dealer: hand %d card %d, skip end %d, instant %d, royal %d, paused %d\n",
                   std::string(Poker::ToString(dealer->GetHand(0)->GetResult())).c_str(), dealer->NextHandToDealTo(),
                   dealer->NextCardToDealTo(), dealer->bSkipEnd, dealer->bFinishingInstantly, dealer->GetRoyalFlushesDealt(),
                   Manager::IsPaused());
    const auto& entries = engine_.log().Entries();
    for (size_t i = entries.size() > 40 ? entries.size() - 40 : 0; i < entries.size(); ++i)
      std::fprintf(stderr, "  | %s\n", entries[i].message.c_str());
    return false;
  }

  bool Place(const Bet& bet) {
    if (!WaitReady(kRoundFrames)) return false;
    if (bet.button == "BetMax") {
      const int cashBefore = Manager::GetCash();
      if (!engine_.Click(Bar("BetMax"))) return false;
      // Most tables deal on Bet Max; the others want Deal after it.
      engine_.Step(1);
      if (Manager::GetState() != GameStateType::WaitingForDeal || Manager::GetCash() != cashBefore) return true;
      if (!PressDeal()) return false;
      // A deal that wants the table's own choices first (Glendor Keno's spots) takes them, then Deal again.
      for (int tries = 0; tries < 5 && !DealtWithin(kFeatureWait, cashBefore); ++tries) {
        PlayTheFeature();
        if (Pressable(Bar("Deal"))) PressDeal();
      }
      return Manager::GetState() != GameStateType::WaitingForDeal || Manager::GetCash() != cashBefore;
    }
    // The bet of the round before stands; Deal plays it again.
    if (TotalBet() != bet.totalBet) {
      FreshBet();
      for (int press = 0; press < 600 && TotalBet() != bet.totalBet; ++press) {
        if (!engine_.Click(Bar(bet.button.c_str()))) return false;
        if (Manager::GetState() != GameStateType::WaitingForDeal) return TotalBet() == bet.totalBet;
      }
      if (TotalBet() != bet.totalBet) return false;
    }
    return PressDeal();
  }

  void Hold() {
    if (hook_ != nullptr && hook_->settled) engine_.StepUntil(hook_->settled, kFeatureWait);
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    Poker::Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
    const Poker::Paytable* paytable = Manager::GetActivePaytable();
    if (hand == nullptr || paytable == nullptr) return;
    std::array<int, 5> dealt{};
    for (int i = 0; i < 5; ++i) {
      const auto& card = hand->GetCard(i);
      if (!card) return;
      dealt[static_cast<size_t>(i)] = card->ToEval();
    }
    const BestHolds::Hold hold = PlayedHold(hook_, holds_, paytable->family, *hand, dealt);
    heldByValues_ = heldByValues_ || hold.byValues;
    for (int i = 0; i < 5; ++i) {
      const bool want = (hold.pattern & (16 >> i)) != 0;
      const auto& card = hand->GetCard(i);
      if (card && card->IsHeld() != want) hand->Click(i);
    }
  }

  Engine::Testing::Harness engine_;
  Engine::ScopedDataFolder folder_;
  Common::Core::API::UntrackedPlayerBackend backend_;
  QuietServices services_;
  std::string scene_;
  int seed_ = 0;
  const RegisteredHook* hook_ = nullptr;
  BestHolds holds_;
  int lowest_ = 0;  // the least the credits read since the round began
  bool heldByValues_ = false;  // this round's hand 0 was held by the exact values (BestHolds::Hold)
  std::vector<std::pair<const Poker::Paytable*, Bet>> opening_;  // each paytable described as the table opened
};

// FNV-1a over a number's eight bytes.
std::uint64_t Folded(std::uint64_t hash, std::int64_t value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

void Tally::Add(double stake, double win) {
  played = Folded(Folded(played, std::llround(stake)), std::llround(win));
  ++rounds;
  staked += stake;
  won += win;
  sumWon2 += win * win;
  sumStaked2 += stake * stake;
  sumWonStaked += win * stake;
}

void Tally::Merge(const Tally& other) {
  rounds += other.rounds;
  staked += other.staked;
  won += other.won;
  sumWon2 += other.sumWon2;
  sumStaked2 += other.sumStaked2;
  sumWonStaked += other.sumWonStaked;
  stuck += other.stuck;
  heldByValues += other.heldByValues;
  played = Folded(played, static_cast<std::int64_t>(other.played));
}

double Tally::Percent() const { return staked > 0 ? 100.0 * won / staked : 0.0; }

double Tally::HalfWidth() const {
  if (rounds < 2 || staked <= 0) return 0.0;
  // The ratio's delta-method variance: the spread of won - R * staked over the rounds.
  const double n = static_cast<double>(rounds);
  const double r = won / staked;
  const double meanStake = staked / n;
  const double sumSq = sumWon2 - 2 * r * sumWonStaked + r * r * sumStaked2;
  const double variance = std::max(0.0, sumSq / (n - 1));
  return 100.0 * 1.96 * std::sqrt(variance / n) / meanStake;
}

std::vector<std::string> PokerScenes(const std::vector<std::string>& only) {
  const std::set<std::string> poker = PokerNames();
  std::vector<std::string> scenes;
  for (const std::string& name : AppNames())
    if (poker.contains(name)) scenes.push_back(name);
  if (only.empty()) return scenes;
  for (const std::string& name : only)
    if (std::find(scenes.begin(), scenes.end(), name) == scenes.end())
      throw std::invalid_argument("no poker or keno game scene is named " + name);
  return only;
}

std::vector<std::string> KenoScenes(const std::vector<std::string>& only) {
  const std::set<std::string> poker = PokerNames();
  std::vector<std::string> scenes;
  for (const std::string& name : AppNames()) {
    const bool named = only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    if (named && !poker.contains(name) && name.find("Keno") != std::string::npos) scenes.push_back(name);
  }
  return scenes;
}

std::string KenoLines(const std::string& scene) {
  Engine::Testing::Harness world(kFrameSeconds);
  Engine::ScopedDataFolder folder;
  SceneRegistry::RegisterAll();
  std::ostringstream out;
  Keno::PrintReturns(out, scene, Keno::GameReturns(scene, 0, 1));
  return out.str();
}

std::vector<Bet> BetsOf(const std::string& scene, bool everyPaytable) {
  std::vector<Bet> found;
  {
    Table table(scene, 1);
    found = table.Bets(everyPaytable);
  }
  // Each bet's label is what its round takes from the credits: the bar's total counts a line or a hand's coins on
  // some tables (a reel game's 5 for the 45 its nine lines take). Levels that take the same are one bet. A round
  // of each on a table of its own: the climb may have left one dealt.
  std::vector<Bet> taken;
  for (Bet& bet : found) {
    if (bet.paytable >= 0) {  // Bet Max on another paytable takes what it takes on the opened one
      bet.credits = taken.empty() ? bet.totalBet : taken.back().credits;
      taken.push_back(bet);
      continue;
    }
    Table table(scene, 1);
    Tally once;
    if (!table.Round(bet, once)) return {};
    bet.credits = once.staked > 0 ? static_cast<int>(once.staked) : bet.totalBet;
    if (bet.label.starts_with("bet ")) bet.label = "bet " + std::to_string(bet.credits);
    if (!taken.empty() && taken.back().credits == bet.credits) {
      if (bet.label.starts_with("max")) taken.back() = bet;
      continue;
    }
    taken.push_back(bet);
  }
  return taken;
}

namespace {
// Plays `rounds` rounds at the bet on a table that has chosen its paytable, each dealt `forced` where one is given;
// false, with the round counted stuck, where one would not end.
bool PlayRounds(Table& table, const Bet& bet, std::int64_t rounds, const std::array<int, 5>* forced, Tally& tally,
                const std::function<void()>& afterRound) {
  for (std::int64_t round = 0; round < rounds; ++round) {
    if (!table.Round(bet, tally, forced)) {
      ++tally.stuck;
      return false;
    }
    if (afterRound) afterRound();
  }
  return true;
}
}  // namespace

Tally Play(const std::string& scene, const Bet& bet, std::int64_t rounds, int seed,
           const std::function<void()>& afterRound) {
  Table table(scene, seed);
  Tally tally;
  if (!table.Choose(bet.paytable)) tally.stuck = 1;
  else PlayRounds(table, bet, rounds, nullptr, tally, afterRound);
  return tally;
}

Tally PlayRarePrizes(const std::string& scene, const Bet& bet, int perRow, int seed,
                     const std::function<void()>& afterRound) {
  Table table(scene, seed);
  Tally tally;
  if (!table.Choose(bet.paytable)) {
    tally.stuck = 1;
    return tally;
  }
  for (const std::array<int, 5>& hand : table.PayRowHands())
    if (!PlayRounds(table, bet, perRow, &hand, tally, afterRound)) break;
  return tally;
}

int HoldOf(const std::string& scene, Poker::Hand& hand0) {
  AddFeatureHolds();
  const Poker::Paytable* paytable = Manager::GetActivePaytable();
  std::array<int, 5> dealt{};
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand0.GetCard(i);
    if (!card || paytable == nullptr) return 0;
    dealt[static_cast<size_t>(i)] = card->ToEval();
  }
  static BestHolds holds;
  return PlayedHold(HookFor(scene), holds, paytable->family, hand0, dealt).pattern;
}

void AddHoldHook(std::string scenePrefix, HoldHook hook, std::function<bool()> settled) {
  HoldHooks().push_back({std::move(scenePrefix), std::move(hook), std::move(settled)});
}

std::string FormatRow(const Row& row) {
  const double percent = row.tally.Percent(), half = row.tally.HalfWidth();
  char* end = nullptr;
  const double stated = std::strtod(row.stated.c_str(), &end);
  const bool outside = row.bet.starts_with("max") && !row.stated.empty() && end != row.stated.c_str() &&
                       std::abs(stated - percent) > half;
  char line[320];
  std::snprintf(line, sizeof line, "%s\t%s\t%d\t%.2f%%\t+-%.2f%%\t%lld\t%lld\t%s%s%s", row.scene.c_str(),
                row.bet.c_str(), row.totalBet, percent, half, static_cast<long long>(row.tally.rounds),
                static_cast<long long>(row.tally.heldByValues), row.stated.empty() ? "-" : row.stated.c_str(),
                outside ? "\toutside" : "", row.tally.stuck > 0 ? "\tstuck" : "");
  return line;
}

}  // namespace GameReturns
