#pragma once
// The eights wheel game's table for its tests: the root scene against the stand-in backend, in untracked play, so
// forced deals and wheel awards are taken; with the ways into the round the tests share.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/ossiric/OssiricAnimationController.h"
#include "poker/games/ossiric/OssiricAudio.h"
#include "poker/games/ossiric/OssiricBetSystem.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricPlayScreen.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "poker/games/ossiric/OssiricWheel.h"
#include "tests/poker/games/SceneGame.h"

namespace OssiricTest {

using namespace Poker::Ossiric;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;

// The game's table, loaded as the app loads it, for an untracked round (forced deals and wheel awards are taken).
class Table : public RoundTest::SceneGame {
 public:
  explicit Table(int credits = 10000) : SceneGame(kOssiricRoot, BuildOssiricRoot, credits, 40000) {}

  static OssiricBonusManager& Bonus() { return *OssiricBonusManager::Instance(); }
  static OssiricBetSystem& Bets() { return *OssiricBetSystem::Instance(); }
  static OssiricWheel& Wheel() { return *dynamic_cast<OssiricWheel*>(Bonus().bonusWheel.Get()); }
  static Poker::Hand& Hand(int i) { return *Poker::DealingSystem::GetInstance()->Hands[static_cast<size_t>(i)]; }
  static OssiricAudio& Audio() { return *OssiricAudio::Instance(); }
  using SceneGame::StepUntil;
  bool StepUntil(const std::function<bool()>& pred, int frames = 40000) { return engine.StepUntil(pred, frames); }
  static void Force(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  bool PromptShown() const { return engine.IsDrawn("Table/SpinPrompt") && engine.IsInteractable("Table/SpinPrompt"); }
  // Bet Max deals the forced cards; every card is held, so the round ends on the dealt hand.
  void DealAndStand(const std::vector<Card>& cards) {
    Force(cards);
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  }
  bool UntilPrompt() { return StepUntil([this] { return PromptShown(); }); }
  bool UntilRespinOffered() {
    return StepUntil([this] { return engine.IsDrawn("Table/BonusScreen/RespinIcon") && !Bonus().awaitingRespin && respinShown(); });
  }
  bool UntilReleased() { return StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }); }

 private:
  static bool respinShown() {
    const OssiricAnimationController* animation = OssiricAnimationController::Instance();
    const Engine::RectTransform* icon = animation != nullptr ? animation->respinIcon.Get() : nullptr;
    return icon != nullptr && icon->gameObject()->transform.localScale.x > 0.5f;
  }
};

inline std::vector<Card> ThreeKings() {
  using V = Card::Value;
  using S = Card::Suit;
  return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Four, S::Clubs}, {V::Nine, S::Hearts}};
}

}  // namespace OssiricTest
