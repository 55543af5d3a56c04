// The hundred-hand side-four table: the many-hand table with the side game's bet, evaluation, paced draw, badges
// on hand 0, voice and win list.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/brondel100/Brondel100Classes.h"
#include "poker/games/brondel100/Brondel100Scenes.h"
#include "poker/games/morvane/MorvaneTable.h"
#include "poker/games/table/PokerTable.h"

namespace Games::Poker::_MorvaneBrondel {

namespace {

using Engine::Color;
using Engine::GameObject;
using F = ::Poker::GameFamily;
namespace Morvane = Games::Poker::Morvane;

// ---- designer values

struct SidePair {
  // Pairs the family a player can choose with the one whose rows apply at the top bet.
  F standard, side;
};
// Jacks or Better 9/6 (one side four row) and Bonus Poker 8/5 (the side fours of 2s to 4s and of 5s to kings).
constexpr SidePair kPaytables[] = {{F::F0SF0, F::F170SF0}, {F::F1SF0, F::F171SF0}};
// The voice length does double duty: it is the registered clip's length and the dealer's pause
// after a side four, so changing it also changes the pace of the draw.
constexpr float kVoiceSeconds = 1.4f, kAllHeldSeconds = 1.0f;
constexpr Color kBadge = Color::FromBytes(200, 30, 50);

GameObject* BadgeTemplate(GameObject* canvas) {
  Engine::Image* badge = Engine::UI::NewImage(canvas, "BrondelBadge", "ui_pill", Engine::UI::At(0, 0, 70, 30), kBadge);
  // The badge ignores the pointer, as does its label below, so the card underneath can still be
  // clicked.
  badge->raycastTarget = false;
  // The small cards leave room for a short word only.
  Engine::UI::NewText(badge->gameObject(), "Label", "4 KIND", Engine::UI::Fill(),
                      {.size = 10, .color = Color::white(), .style = Engine::FontStyle::Bold})->raycastTarget = false;
  // Only the template is switched off; the listening post uses it as the model for the badges on
  // hand 0.
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

// Attaches the side rows to the paytables already on the canvas, matching them by family. A Bonus
// Poker table of family F1SF0 gets F171SF0, children without a Paytable are skipped, and a missing
// "Paytables" object ends the work.
void SideFamilies(const ::Poker::Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<::Poker::Paytable>();
    if (paytable == nullptr) continue;
    for (const SidePair& pair : kPaytables) {
      if (pair.standard != paytable->family) continue;
      // The evaluator and the win list both test this flag before they use the bonus rows.
      paytable->useBonusFamily = true;
      paytable->bonusFamily = pair.side;
      paytable->SetValues();
    }
  }
}

// Completes the built table in dependent steps: side rows, listening post, the links from the post
// to dealer and controller, and then the win list with its layout.
void Finish(const ::Poker::Table::TableParts& parts) {
  SideFamilies(parts);
  auto* post = parts.game->AddComponent<Brondel100ListeningPost>();
  post->dealingSystemObject = parts.dealer->gameObject();
  post->BrondelCardBadgePrefab = BadgeTemplate(parts.canvas);
  post->Brondelclip = Engine::AudioClip::Named("brondel_voice");
  post->BrondelAllheldClip = Engine::AudioClip::Named("brondel_all_held");
  post->BrondelAudioSource = parts.game->AddComponent<Engine::AudioSource>();
  // The dealer was built before the post was added, so its own lookup of the clip length may have
  // found nothing; the pause is therefore set directly. The cast is needed because the parts hold
  // the dealer under a more general type.
  if (auto* dealer = dynamic_cast<Brondel100DealingSystem*>(parts.dealer)) dealer->BrondelManDelay = kVoiceSeconds;
  if (auto* controller = parts.game->GetComponent<Brondel100GameStateController>()) {
    // This link lets the controller reach the post without searching the scene; its Start reads
    // the clip and audio source from the same post.
    controller->BrondelGameManager = parts.game;
    controller->BrondelAllHeldClip = post->BrondelAllheldClip;
    controller->BrondelAudioSource = post->BrondelAudioSource;
  }

  Morvane::WinListLook look;
  look.x = -122.5f;  // the two columns flank hand 0
  look.y = -30;
  // The factory makes the shared list builder create this game's controller, whose own slot table
  // decides where each result is shown.
  Morvane::Morvane_WinIndicatorController* list = Morvane::BuildWinList(
      parts.canvas, look, [](GameObject& object) -> Morvane::Morvane_WinIndicatorController* {
        return object.AddComponent<Brondel100WinIndicatorController>();
      });
  Morvane::PlacePrompts(parts, 565);
  ::Poker::FramedTableLayout& framed =
      Morvane::FitTheFrame(parts, kHands, {.gridBottom = -40, .gameOver = {475, -86}, .prompt = {582, -86}, .promptScale = 0.7f});
  // Comes last, because it needs both the frame returned by FitTheFrame and the finished list.
  Morvane::FrameTheList(parts, framed, *list, look);
}

}  // namespace

::Poker::Table::TableDesign Brondel100TableDesign() {
  // Registered while the design is made, since Finish later fetches the clips by these names.
  Engine::AudioClip::Register("brondel_voice", kVoiceSeconds);
  Engine::AudioClip::Register("brondel_all_held", kAllHeldSeconds);
  ::Poker::Table::TableDesign design =
      Morvane::ManyHandDesign({.hands = kHands, .columns = 10, .bonusBetPerHand = kSideBet, .banners = false, .nonTurboSpeed = 0.01f});
  design.game = Common::Core::Game::Brondel100;
  design.title = "MORVANE WITH BRONDEL";
  // Drops whatever paytables the shared many-hand design brings, so that only the families with
  // side rows are offered.
  design.paytables.clear();
  for (const SidePair& pair : kPaytables) design.paytables.push_back(pair.standard);
  // Five without the side coin. The listening post compares the bet with a fixed 6, so this value
  // and the side coin must be changed together with it.
  design.maximumBetPerHand = 5;
  design.felt = Color::FromBytes(170, 205, 240);
  // Each speed step halves the one before: 0.02, 0.01 and 0.005 seconds.
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.featureHelpPages = {{"THE SIDE FOURS",
                              "Bet 5 + 1 per hand and every played hand plays the side fours: a three of a kind of 2s "
                              "to 10s whose two other cards add up to its rank (ace counts 1) counts as a four of a "
                              "kind. The completing cards of hand 0 are badged; each side four of 2s to 4s or of 5s "
                              "to kings holds the draw for its call."}};
  ::Poker::Table::TableKinds& kinds = design.kinds;
  kinds.controller = ::Poker::Table::Adds<Brondel100GameStateController>();
  kinds.evaluator = ::Poker::Table::Adds<Brondel100EvalManagerBehaviour>();
  // The side coin has to be set on the new component, because IsBonusBetActive adds it to the
  // maximum to find the top bet; a plain Adds would leave it at its default.
  kinds.bets = [](GameObject& game) -> ::Poker::BettingSystem* {
    auto* bets = game.AddComponent<Brondel100_HandBettingSystem>();
    bets->BonusBetPerHand = kSideBet;
    return bets;
  };
  // Finish casts the dealer to this type to set the pause; with another kind the cast gives null
  // and that step is skipped.
  kinds.dealer = ::Poker::Table::Adds<Brondel100DealingSystem>();
  design.finish = Finish;
  return design;
}

void BuildBrondel100Root(Engine::Scene& scene) { ::Poker::Table::BuildPokerTable(scene, Brondel100TableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kBrondel100Root, BuildBrondel100Root); }

}  // namespace Games::Poker::_MorvaneBrondel
