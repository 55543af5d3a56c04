// Glendor Keno Draw Poker's table: three hands of Jacks or Better on the split bet, with the keno side game's
// round beside them (its manager, pay table and the two keno bet toggles).
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/glendorkeno/KenoAudioManager.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoDealingSystem.h"
#include "poker/games/glendorkeno/KenoGameStateController.h"
#include "poker/games/glendorkeno/KenoHand.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPayTableSource.h"
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"
#include "poker/games/glendorkeno/KenoSplitBettingSystemInterface.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::GlendorKeno {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 90, 120);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr int kKenoMaxBet = 10;

Engine::UI::TextStyle Style(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Poker::CoreButtonState* KenoToggle(GameObject* parent, const char* name, const char* label, float x, float y) {
  Engine::Button* button = Engine::UI::NewButton(parent, name, "ui_button_gray", label, At(Anchor::BottomLeft, x, y, 96, 48),
                                                 {}, Style(20));
  auto* toggle = button->gameObject()->AddComponent<Poker::CoreButtonState>();
  toggle->stateSprites = {"ui_button_gray", "ui_button_orange"};
  return toggle;
}

// The keno bet toggles and their labels, above the bar at its left.
void BuildKenoBets(const Table::TableParts& parts) {
  auto* panel = dynamic_cast<KenoSplitBettingSystemInterface*>(parts.panel);
  if (panel == nullptr) return;
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "KenoBets", Engine::UI::Fill())->gameObject();
  panel->textKeno = Engine::UI::NewText(holder, "Keno", "KENO BET", At(Anchor::BottomLeft, 16, 112, 130, 48), Style(20, kGold));
  panel->buttonKenoBet5 = KenoToggle(holder, "Bet5", "5", 150, 112);
  panel->textOr = Engine::UI::NewText(holder, "Or", "OR", At(Anchor::BottomLeft, 250, 112, 50, 48), Style(18, kCream));
  panel->buttonKenoBet10 = KenoToggle(holder, "Bet10", "10", 304, 112);
  panel->textBetZero = Engine::UI::NewText(holder, "BetZero", "BET MAX POKER TO PLAY KENO",
                                           At(Anchor::BottomLeft, 16, 112, 420, 48), Style(18, kCream));
}

void BuildKeno(const Table::TableParts& parts) {
  GameObject* keno = parts.canvas->CreateChild("Keno");
  auto* config = keno->AddComponent<KenoConfig>();
  config->xmlPayTable = KenoPayTableSource::kAddress;
  auto* manager = keno->AddComponent<KenoManager>();
  manager->kenoConfig = config;
  if (GameObject* game = parts.game) {
    if (auto* controller = game->GetComponent<KenoGameStateController>()) {
      controller->kenoManager = manager;
      manager->gameStateController = controller;
    }
  }
  BuildKenoBets(parts);
}

void UseKenoKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<KenoGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<KenoSplitBetBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->KenoMaxBet = kKenoMaxBet;
    // A full bet starts again at one credit: there is no bonus bet to go on to.
    bets->BonusBetCanBeAppliedSeparately = false;
    // The hands show their pay with the keno multiplier.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.panel = Table::Adds<KenoSplitBettingSystemInterface>();
  kinds.dealer = Table::Adds<KenoDealingSystem>();
  kinds.hand = Table::Adds<KenoHand>();
  kinds.audio = Table::Adds<KenoAudioManager>();
}

}  // namespace

Table::TableDesign GlendorKenoTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::GlendorKeno;
  design.title = "GLENDOR KENO POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  UseKenoKinds(design);
  design.finish = BuildKeno;
  return design;
}

void BuildGlendorKenoRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, GlendorKenoTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kGlendorKenoRoot, BuildGlendorKenoRoot); }

}  // namespace Poker::GlendorKeno
