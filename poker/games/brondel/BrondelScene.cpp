// Brondel Poker's table. Sections: designer values - the side look (backs, badge, banner, clips) - the design.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/brondel/BrondelGameStateController.h"
#include "poker/games/brondel/BrondelListeningPost.h"
#include "poker/games/brondel/BrondelScenes.h"
#include "poker/games/brondel/BrondelSplitBettingSystem.h"
#include "poker/games/brondel/BrondelWinIndicators.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Brondel {

namespace {

using Engine::Color;
using Engine::GameObject;
using F = GameFamily;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kFelt = Color::FromBytes(150, 200, 235);
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kBadge = Color::FromBytes(200, 30, 50);
// Each offered standard family with the family of its side rows.
struct SidePair {
  // One offered family and its counterpart: standard is matched against each table's family, and
  // side becomes that table's bonusFamily.
  F standard, side;
};
constexpr SidePair kPaytables[] = {{F::F0SF0, F::F170SF0}, {F::F0SF3, F::F170SF3}};  // 9/6 and 8/5
constexpr const char* kSideBack = "card_back_red";
constexpr const char* kSideBanner = "ui_button_gold";
// Clip lengths in seconds, handed to AudioClip::Register. The names registered with them must
// match the names that Finish looks up.
constexpr float kVoiceSeconds = 1.4f, kAllHeldSeconds = 1.0f;

constexpr const char* kSidePage =
    "Bet 5 + 1 on a hand (BET ONE past five, BET ALL HANDS or BET MAX) and it plays the side fours, shown by its red "
    "card backs. A three of a kind of 2s to 10s whose two other cards add up to its rank counts as a four of a "
    "kind: three 7s with a 3 and a 4, three 5s with an ace and a 4, three 6s with a pair of 3s (ace counts 1). "
    "The two cards that complete it are badged. Jacks, queens, kings and aces cannot be completed.";

// ---- the side look ---------------------------------------------------------------------------------------------

// The badge copied onto each completing card: hidden until copied.
GameObject* BadgeTemplate(GameObject* canvas) {
  Engine::Image* badge = Engine::UI::NewImage(canvas, "BrondelBadge", "ui_pill", Engine::UI::At(0, 0, 70, 30), kBadge);
  // Image and label both give up pointer input, so a badge lying on a card does not swallow the
  // click that holds or releases that card.
  badge->raycastTarget = false;
  Engine::UI::NewText(badge->gameObject(), "Label", "4 OF A KIND", Engine::UI::Fill(),
                      {.size = 9, .color = Color::white(), .style = Engine::FontStyle::Bold})->raycastTarget = false;
  // The template stays switched off on the canvas, so only copies placed on cards are meant to be
  // seen.
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

// Gives each offered paytable its side rows. It walks the children of the canvas's "Paytables"
// object and looks each one's family up in kPaytables: a table of family F0SF3 gets F170SF3 as its
// bonus family, and a family without an entry keeps its settings. Without that object nothing
// changes.
void SideFamilies(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    if (paytable == nullptr) continue;
    for (const SidePair& pair : kPaytables) {
      if (pair.standard != paytable->family) continue;
      paytable->useBonusFamily = true;
      paytable->bonusFamily = pair.side;
      // Called after both bonus fields are set, so the values are filled in with the side family
      // already known.
      paytable->SetValues();
    }
  }
}

// Runs as the design's finish step on the objects already built: adds the side rows first, then
// the listening post with its pictures, clips and audio source, and last links the post and the
// state controller to each other.
void Finish(const Table::TableParts& parts) {
  SideFamilies(parts);
  auto* post = parts.game->AddComponent<BrondelListeningPost>();
  post->dealingSystemObject = parts.dealer->gameObject();
  post->BrondelCardBadgePrefab = BadgeTemplate(parts.canvas);
  post->brondelBack = Engine::Sprite::Named(kSideBack);
  post->brondelWinIndicator = Engine::Sprite::Named(kSideBanner);
  // Looked up by name, so BrondelTableDesign has to register both clips before this step runs.
  post->Brondelclip = Engine::AudioClip::Named("brondel_voice");
  post->BrondelAllheldClip = Engine::AudioClip::Named("brondel_all_held");
  post->BrondelAudioSource = parts.game->AddComponent<Engine::AudioSource>();
  auto* controller = parts.game->GetComponent<BrondelGameStateController>();
  // The controller may be absent; the post is then left without one, and the rest of the wiring
  // still stands.
  if (controller != nullptr) {
    controller->BrondelGameManager = parts.game;
    post->controller = controller;
  }
  parts.game->AddComponent<BrondelWinIndicators>();
}

}  // namespace

// Describes the table as data and factories; BuildPokerTable receives the result. A new family
// pair belongs in kPaytables alone, since both the offered list here and the side rows in
// SideFamilies are read from it.
Table::TableDesign BrondelTableDesign() {
  Engine::AudioClip::Register("brondel_voice", kVoiceSeconds);
  Engine::AudioClip::Register("brondel_all_held", kAllHeldSeconds);
  Table::TableDesign design;
  design.game = Common::Core::Game::Brondel;
  design.title = "BRONDEL POKER";
  design.hands = kHands;
  // The maximum leaves out the side coin: five coins here and kSideBet of 1 on the betting system
  // make a full hand bet of 6.
  design.maximumBetPerHand = kMaximumBet;
  for (const SidePair& pair : kPaytables) design.paytables.push_back(pair.standard);
  design.felt = kFelt;
  design.accent = kGold;
  design.paysHeading = "JACKS OR BETTER";
  design.featureHelpPages = {{"THE SIDE FOURS", kSidePage}};
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<BrondelGameStateController>();
  // A lambda instead of Adds, because the side coin's size must be set on the new component before
  // it is handed back.
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<BrondelSplitBettingSystem>();
    bets->BonusBetPerHand = kSideBet;
    return bets;
  };
  kinds.handView = Table::Adds<StandardSplitHandInterfaceBehaviour>();
  design.finish = Finish;
  return design;
}

void BuildBrondelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, BrondelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kBrondelRoot, BuildBrondelRoot); }

}  // namespace Poker::Brondel
