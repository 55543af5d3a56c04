// Yorrel, reel grid poker, played through its scene: the nine lines' shapes, the line bets' wraps with no credits,
// the reels' deal and draw strips, Stop (each reel completed once, one stop sound), turbo (stored and switched),
// all five held (nothing drawn, every line paid), a dealt royal paid at once ("Game Pays "), the win display's
// two-second phases and a click that ends them, the game-over prompts, and the picked cards on the reels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelCardInfo.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelHighlight.h"
#include "poker/games/yorrel/YorrelLineRenderer.h"
#include "poker/games/yorrel/YorrelLineBettingSystem.h"
#include "poker/games/yorrel/YorrelLineManager.h"
#include "poker/games/yorrel/YorrelPayBox.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "poker/games/yorrel/YorrelScenes.h"
#include "tests/poker/core/PlayTable.h"
#include "tests/poker/games/ReelRounds.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Yorrel;
using PlayTest::Cards;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;

bool Same(const std::optional<Card>& card, const Card& other) { return card && card->Matches(other); }

class YorrelGame : public RoundTest::SceneGame {
 public:
  explicit YorrelGame(int credits = 1000, Engine::SceneBuilder build = BuildYorrelRoot)
      : SceneGame(kYorrelRoot, std::move(build), credits) {
    engine.Step(4);
  }

  YorrelDealingSystem& dealer() { return *YorrelDealingSystem::Instance(); }
  YorrelLineBettingSystem& bets() { return *dynamic_cast<YorrelLineBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  YorrelPlayScreenInterface& screen() { return *YorrelPlayScreenInterface::Instance(); }
  YorrelReelSpindleController& spindle() {
    return *engine.Find("Table/Reels/Grid0")->GetComponent<YorrelReelSpindleController>();
  }
  YorrelReelController& reel(int c) { return *spindle().Reel(c); }
  YorrelHandInterfaceBehaviour& center() { return *engine.Find("Table/Hands/Hand0")->GetComponent<YorrelHandInterfaceBehaviour>(); }
  Poker::Hand& hand(int i) { return *dealer().GetHand(i); }

  void Bet(int lines, int perLine) {
    bets().LinesBet = lines;
    bets().BetPerLine = perLine;
    bets().SetBet();
    Manager::SetTotalBet(bets().GetTotalBet());
  }
  // The next deal's five cards.
  void Force(std::string_view cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards(cards)); }
  void Deal() {
    screen().Deal();
    engine.Step();
  }
  bool DealAndWait() {
    Deal();
    return StepUntil(GameStateType::WaitingForDraw) && engine.StepUntil([this] { return !AnyReelSpinning(); }, 1000);
  }
  bool DrawAndWait() {
    screen().Draw();
    return StepUntil(GameStateType::WaitingForDeal);
  }
  bool AnyReelSpinning() {
    for (int c = 0; c < 5; ++c) {
      if (reel(c).IsSpinning()) return true;
    }
    return false;
  }
  // What the reel shows at the slot.
  std::string Shown(int c, int slot) {
    Engine::GameObject* image = reel(c).ImageAt(slot);
    auto* picture = image != nullptr ? image->GetComponent<Engine::Image>() : nullptr;
    return picture != nullptr ? picture->sprite.name : "";
  }
  static std::string Face(const std::optional<Card>& card) { return YorrelReelSpindleController::FaceSpriteOf(card); }
  void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds / Engine::Time::deltaTime()) + 1); }
};

// ---- the lines and the bets -------------------------------------------------------------------------------------

TEST(YorrelLinesTest, EachLineTakesOneCardAColumnFromTheRowsOfItsShape) {
  YorrelGame game;
  // Rows told apart by suit: the row above clubs, the middle row hearts, the row below spades; columns by rank.
  const char* rows[3] = {"AH 2H 3H 4H 5H", "AC 2C 3C 4C 5C", "AS 2S 3S 4S 5S"};
  for (int r = 0; r < 3; ++r) {
    std::vector<Card> cards = Cards(rows[r]);
    for (int slot = 0; slot < 5; ++slot) game.hand(r).DealSpecific(slot, cards[static_cast<size_t>(slot)], true, true);
  }
  // M middle, A the row above (hand 1), B the row below (hand 2).
  const char* shapes[9] = {"MMMMM", "AAAAA", "BBBBB", "AMBMA", "BMAMB", "AAMBB", "BBMAA", "MAMBM", "MBMAM"};
  auto& line = dynamic_cast<Poker::LineGame&>(game.hand(0));
  for (int l = 0; l < 9; ++l) {
    SCOPED_TRACE(l);
    const Poker::HandSlots cards = line.GetLineEvalCards(l);
    for (int c = 0; c < 5; ++c) {
      const char row = shapes[l][c];
      const Card::Suit suit = row == 'M' ? Card::Suit::Hearts : row == 'A' ? Card::Suit::Clubs : Card::Suit::Spades;
      ASSERT_TRUE(cards[static_cast<size_t>(c)].has_value());
      EXPECT_EQ(cards[static_cast<size_t>(c)]->GetSuit(), suit) << "column " << c;
      EXPECT_EQ(static_cast<int>(cards[static_cast<size_t>(c)]->GetValue()), c);
    }
  }
  // Outside the nine lines: five empty places.
  for (const auto& card : line.GetLineEvalCards(9)) EXPECT_FALSE(card.has_value());
}

TEST(YorrelBetsTest, EachButtonRaisesWhenCoveredAndWrapsToOneEvenWithoutCredits) {
  struct Case {
    const char* what;
    int lines, perLine, credits;
    void (YorrelLineBettingSystem::*press)();
    int expectLines, expectPerLine;
  };
  const Case cases[] = {
      {"lines at nine wrap to one with no credits", 9, 1, 0, &YorrelLineBettingSystem::SelectLinesClicked, 1, 1},
      {"bet per line at five wraps to one with no credits", 1, 5, 0, &YorrelLineBettingSystem::BetPerLineClicked, 1, 1},
      {"a raise the credits do not cover changes nothing", 3, 2, 6, &YorrelLineBettingSystem::SelectLinesClicked, 3, 2},
      {"a covered raise rises by one", 3, 2, 9, &YorrelLineBettingSystem::BetPerLineClicked, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YorrelGame game(c.credits);
    game.Bet(c.lines, c.perLine);
    (game.bets().*c.press)();
    EXPECT_EQ(game.bets().LinesBet, c.expectLines);
    EXPECT_EQ(game.bets().BetPerLine, c.expectPerLine);
  }
  // One grid: SELECT HANDS stays at 1 and still says so.
  YorrelGame game(0);
  std::vector<int> selected;
  Common::Core::PublicMessengerMessage<P::SpinSelectGame>::AddListener({&game, [&](const int& n) { selected.push_back(n); }});
  game.bets().SelectHandsClicked();
  EXPECT_EQ(game.bets().HandsBet, 1);
  EXPECT_EQ(selected, std::vector<int>{1});
}

// ---- the reels ---------------------------------------------------------------------------------------------------

TEST(YorrelReelsTest, TheDealAndDrawStripsComeToRestOnTheCardsDealtAndDrawn) {
  YorrelGame game;
  game.Bet(9, 1);
  game.Force("2C 7D 9H JS KC");
  game.Deal();
  const std::vector<Card> dealt = Cards("2C 7D 9H JS KC");
  std::set<std::string> fillers;
  for (const Card& card : game.spindle().fillerCards) fillers.insert(game.Face(card));
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(game.reel(c).IsSpinning());
    // The first round has no last cards: a back in slot 0.
    EXPECT_EQ(game.Shown(c, 0), "card_back");
    EXPECT_EQ(game.Shown(c, 18), game.Face(dealt[static_cast<size_t>(c)]));
    EXPECT_EQ(game.Shown(c, 19), game.Face(dealt[static_cast<size_t>(c)]));
    std::set<std::string> seen;
    for (int slot = 1; slot <= 17; ++slot) {
      EXPECT_TRUE(fillers.contains(game.Shown(c, slot))) << slot;
      seen.insert(game.Shown(c, slot));
    }
    EXPECT_EQ(seen.size(), 17u);  // each filler once on a reel
  }
  ASSERT_TRUE(game.engine.StepUntil([&] { return !game.AnyReelSpinning(); }, 1000));
  // The reels stop one after another; each one's filler in 17 became its dealt card.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(game.Shown(c, 17), game.Face(dealt[static_cast<size_t>(c)])) << c;
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));

  // Hold columns 0 and 2; the draw's strips stop on what the three rows draw.
  game.hand(0).Click(0);
  game.hand(0).Click(2);
  game.screen().Draw();
  game.engine.Step();
  for (int c : {0, 2}) {
    EXPECT_TRUE(game.reel(c).Held);
    for (int slot : {0, 1, 71}) EXPECT_EQ(game.Shown(c, slot), game.Face(dealt[static_cast<size_t>(c)])) << slot;
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    const bool held = c == 0 || c == 2;
    // Middle row in 18, the row above (hand 1) in 19, the row below (hand 2) in 17; a held reel rests at 0, 1, 71.
    EXPECT_EQ(game.Shown(c, held ? 0 : 18), game.Face(game.hand(0).GetCard(c)));
    EXPECT_EQ(game.Shown(c, held ? 1 : 19), game.Face(game.hand(1).GetCard(c)));
    EXPECT_EQ(game.Shown(c, held ? 71 : 17), game.Face(game.hand(2).GetCard(c)));
    if (held) continue;
    EXPECT_EQ(game.Shown(c, 36), game.Shown(c, 18));
    EXPECT_EQ(game.Shown(c, 54), game.Shown(c, 18));
    EXPECT_EQ(game.Shown(c, 37), game.Shown(c, 19));
    EXPECT_EQ(game.Shown(c, 55), game.Shown(c, 19));
  }
  // A held column keeps its card in all three rows.
  for (int row = 1; row < 3; ++row) EXPECT_TRUE(Same(game.hand(row).GetCard(0), dealt[0]));
}

TEST(YorrelReelsTest, StopEndsADealAtOnceWithTheDealtCardsAndOneStopSound) {
  YorrelGame game;
  game.Bet(1, 1);
  game.Force("3C 8D TH QS AC");
  game.Deal();
  // Let the first reel stop by itself (the others turn on, 0.4 s apart).
  ASSERT_TRUE(game.engine.StepUntil([&] { return !game.reel(0).IsSpinning(); }, 1000));
  ASSERT_TRUE(game.reel(4).IsSpinning());
  Engine::AudioLog::Clear();
  game.screen().SpinStop();
  game.engine.Step();
  EXPECT_FALSE(game.AnyReelSpinning());
  EXPECT_FALSE(game.screen().StopButton->gameObject()->activeSelf());
  const std::vector<Card> dealt = Cards("3C 8D TH QS AC");
  for (int c = 0; c < 5; ++c) EXPECT_EQ(game.Shown(c, 17), game.Face(dealt[static_cast<size_t>(c)])) << c;
  // Every reel completed once: the count is back at 0, not below, and the rest of the deal came at once.
  EXPECT_EQ(YorrelReelSpindleController::reelsSpinning, 0);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 5));
  game.StepSeconds(3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("reel_stop"), 1);
}

TEST(YorrelReelsTest, TurboStoredOrSwitchedOnPutsTheCardsStraightOnTheRowsAtRest) {
  // A stored state other than 0 or 1 is a turbo that is on (the button shows it as on).
  for (int stored : {1, 2}) {
    SCOPED_TRACE(stored);
    // Stored before the scene starts, in the game's own data folder.
    YorrelGame game(1000, [stored](Engine::Scene& scene) {
      Engine::Prefs::SetInt(YorrelPlayScreenInterface::kTurboKey, stored);
      BuildYorrelRoot(scene);
    });
    EXPECT_TRUE(game.screen().bTurbo);
    EXPECT_EQ(game.screen().buttonTurbo->GetState(), 1);
    game.Bet(9, 1);
    game.Force("4C 9D JH KS 2D");
    game.Deal();
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);  // instant
    const std::vector<Card> dealt = Cards("4C 9D JH KS 2D");
    for (int c = 0; c < 5; ++c) {
      EXPECT_FALSE(game.reel(c).IsSpinning());
      for (int slot : {71, 0, 1}) EXPECT_EQ(game.Shown(c, slot), game.Face(dealt[static_cast<size_t>(c)]));
    }
    game.screen().Draw();
    game.engine.Step(2);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(game.Shown(c, 0), game.Face(game.hand(0).GetCard(c)));
      EXPECT_EQ(game.Shown(c, 1), game.Face(game.hand(1).GetCard(c)));
      EXPECT_EQ(game.Shown(c, 71), game.Face(game.hand(2).GetCard(c)));
    }
  }
  // Switched on while the reels turn: they stop at once, and the choice is stored.
  YorrelGame game;
  EXPECT_FALSE(game.screen().bTurbo);
  game.Deal();
  ASSERT_TRUE(game.AnyReelSpinning());
  game.screen().ToggleTurbo();
  game.engine.Step();
  EXPECT_FALSE(game.AnyReelSpinning());
  EXPECT_EQ(Engine::Prefs::GetInt(YorrelPlayScreenInterface::kTurboKey, 0), 1);
}

// ---- rounds ------------------------------------------------------------------------------------------------------

TEST(YorrelRoundTest, AllFiveHeldDrawNothingAndEveryLinePays) {
  YorrelGame game;
  game.Bet(9, 1);
  game.Force("AS AH AD 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  for (int c = 0; c < 5; ++c) game.hand(0).Click(c);
  EXPECT_EQ(Manager::GetTimePerCard(false), 0);
  game.screen().Draw();
  game.engine.Step();
  EXPECT_TRUE(game.spindle().bAllHeld);
  EXPECT_FALSE(game.AnyReelSpinning());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  const std::vector<Card> dealt = Cards("AS AH AD 7C 2S");
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(Same(game.hand(row).GetCard(c), dealt[static_cast<size_t>(c)]));
  }
  auto& line = dynamic_cast<Poker::LineGame&>(game.hand(0));
  for (int l = 0; l < 9; ++l) EXPECT_EQ(line.GetResult(l), HandResultType::ThreeOfAKind) << l;
  EXPECT_EQ(line.GetWinnings(), 9 * 3);
  EXPECT_EQ(Manager::GetCash(), 1000 - 9 + 27);
}

TEST(YorrelRoundTest, ADealtRoyalPaysEveryLineAtOnceWithGamePays) {
  YorrelGame game;
  game.Bet(9, 5);
  game.Force("AS KS QS JS TS");
  game.Deal();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  const int royal = 9 * 4000;
  EXPECT_EQ(Manager::GetCash(), 1000 - 45 + royal);
  EXPECT_FALSE(game.screen().RollingUp);
  EXPECT_TRUE(game.screen().GamePaysLabel->gameObject()->activeSelf());
  EXPECT_EQ(game.screen().GamePaysLabel->text, "Game Pays " + std::to_string(royal));
  // Every bet line is in the win display, which loops over them after the all-lines phase.
  EXPECT_EQ(game.center().FinalEvaluationList.size(), 9u);
}

TEST(YorrelRoundTest, TheWinsShowTogetherForTwoSecondsThenOneLineAtATimeUntilTheNextBetPress) {
  YorrelGame game;
  game.Bet(9, 1);
  game.Force("KS KH KD 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  for (int c = 0; c < 5; ++c) game.hand(0).Click(c);
  ASSERT_TRUE(game.DrawAndWait());
  YorrelHandInterfaceBehaviour& view = game.center();
  YorrelCardHighlightBehaviour& highlight = *view.cardHighlight;
  ASSERT_EQ(view.FinalEvaluationList.size(), 9u);
  const auto boxShown = [&](int l) { return view.PayBoxes[static_cast<size_t>(l)]->IsShown(); };
  // The all-lines phase: every winning line's markers, no pay box, no frames.
  game.StepSeconds(1);
  EXPECT_TRUE(view.bShowWinLines);
  for (int l = 0; l < 9; ++l) {
    EXPECT_TRUE(highlight.Line(l)->showingBetLine) << l;
    EXPECT_FALSE(boxShown(l));
  }
  // Then line by line, two seconds each.
  game.StepSeconds(1.2f);
  EXPECT_FALSE(view.bShowWinLines);
  game.StepSeconds(0.1f);
  EXPECT_TRUE(boxShown(0));
  EXPECT_EQ(highlight.GetCurrent(), 0);
  EXPECT_EQ(view.HandWinMessage->text, "3 of a Kind PAYS 3");
  EXPECT_TRUE(highlight.Line(0)->IsFlashing());
  game.StepSeconds(2);
  EXPECT_FALSE(boxShown(0));
  EXPECT_TRUE(boxShown(1));
  EXPECT_EQ(highlight.GetCurrent(), 1);
  // The first bet press of the next round ends the display (it clears the last round's cards and wins).
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectLines"));
  game.engine.Step();
  EXPECT_FALSE(view.ShowFinalEvaluationFlag);
  EXPECT_FALSE(view.WinMessageShown());
  for (int l = 0; l < 9; ++l) EXPECT_FALSE(boxShown(l));
  game.StepSeconds(2.5f);
  EXPECT_FALSE(boxShown(2));
}

TEST(YorrelRoundTest, EachLinesFramesAndMarkersAreHighlightsThatTakeItsColourAndHideWithIt) {
  YorrelGame game;
  YorrelHandInterfaceBehaviour& view = game.center();
  YorrelCardHighlightBehaviour& highlight = *view.cardHighlight;
  for (int l = 0; l < 9; ++l) {
    SCOPED_TRACE(l);
    YorrelLineManager& line = *highlight.Line(l);
    ASSERT_EQ(line.highlightData.Cards.size(), 5u);
    ASSERT_EQ(line.highlightData.emptyCards.size(), 5u);
    const Engine::Color color = view.LineColors[static_cast<size_t>(l)];
    for (int c = 0; c < 5; ++c) {
      YorrelHighlight& frame = *line.highlightData.Cards[static_cast<size_t>(c)];
      EXPECT_EQ(frame.gameObject(), line.cardHighlights[static_cast<size_t>(c)].Get());
      EXPECT_EQ(frame.highlight->color, color);
      // The frame knows the row it stands on: the shape's letter for the column.
      const char row = Poker::LineGame::LineShape(l)[static_cast<size_t>(c)];
      EXPECT_EQ(frame.gameObject()->GetComponent<YorrelCardInfo>()->cardRow, row == 'A' ? 1 : row == 'B' ? 2 : 0);
      YorrelHighlight& marker = *line.highlightData.emptyCards[static_cast<size_t>(c)];
      ASSERT_EQ(marker.lines.size(), 2u);
      for (const auto& piece : marker.lines) EXPECT_EQ(piece->color, color);
    }
  }
  // A win shows the line's frames; the next deal hides them through the line's highlight data.
  game.Bet(1, 1);
  game.Force("KS KH KD 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  for (int c = 0; c < 5; ++c) game.hand(0).Click(c);
  ASSERT_TRUE(game.DrawAndWait());
  game.StepSeconds(2.3f);
  YorrelLineManager& line0 = *highlight.Line(0);
  ASSERT_TRUE(line0.IsFlashing());
  line0.highlightData.Cards[3]->gameObject()->SetActive(true);
  line0.HideAll(false);
  for (const auto& frame : line0.highlightData.Cards) EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST(YorrelRoundTest, WaitingForTheDealTheGameOverTextTakesTurnsWithTheLinesAndBetPrompts) {
  YorrelGame game;
  game.Bet(1, 1);
  ASSERT_TRUE(game.DealAndWait());
  ASSERT_TRUE(game.DrawAndWait());
  std::vector<std::string> texts;
  for (int frame = 0; frame < 300 && texts.size() < 5; ++frame) {
    game.engine.Step();
    const std::string& text = game.screen().textGameOver->text;
    if (texts.empty() || texts.back() != text) texts.push_back(text);
  }
  // The bet prompt names the most a round can bet: 5 a line, 9 lines, one grid.
  const std::vector<std::string> expected = {"PLAY 9 LINES", "GAME OVER", "BET 45 CREDITS", "GAME OVER", "PLAY 9 LINES"};
  auto first = std::find(texts.begin(), texts.end(), "PLAY 9 LINES");
  ASSERT_NE(first, texts.end());
  EXPECT_EQ(std::vector<std::string>(first, texts.end()), std::vector<std::string>(expected.begin(), expected.begin() + (texts.end() - first)));
}

TEST(YorrelRoundTest, PickedCardsReachTheReelsOnlyWhenTheDealTakesThem) {
  // Test cards the reels were told of, but a deal that does not take them (nothing picked for it, as in the
  // player's own tracked round): the reels show the cards really dealt.
  YorrelGame game;
  game.Bet(1, 1);
  game.spindle().bCardsGaffed = true;
  game.spindle().GaffCards = Cards("AS KS QS JS TS");
  ASSERT_TRUE(game.DealAndWait());
  const std::vector<Card> royal = Cards("AS KS QS JS TS");
  int forced = 0;
  for (int c = 0; c < 5; ++c) {
    forced += Same(game.hand(0).GetCard(c), royal[static_cast<size_t>(c)]) ? 1 : 0;
    EXPECT_EQ(game.Shown(c, 17), game.Face(game.hand(0).GetCard(c))) << c;
    EXPECT_EQ(game.Shown(c, 18), game.Face(game.hand(0).GetCard(c))) << c;
  }
  EXPECT_LT(forced, 5);
  // Picked for the deal, they are dealt and shown.
  ASSERT_TRUE(game.DrawAndWait());
  game.Force("AS KS QS JS TS");
  game.Deal();
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(Same(game.hand(0).GetCard(c), royal[static_cast<size_t>(c)])) << c;
}

TEST(YorrelRoundTest, AWinningRoundPlaysByMouse) {
  YorrelGame game;
  ReelRoundTest::PlayAWinningRoundByMouse(game);
}

}  // namespace
