// Tirwell Poker's table: the draw table with three hands on the no-split bet panel (Bet One, Bet All Hands, Bet
// Max), and over it the joker signs between hand 0 and the copies, the words over hand 0's joker positions, the
// cover template and the bet-max hint.
#include <algorithm>
#include <string>
#include <vector>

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
#include "poker/core/views/SeePaysTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellBettingSystem.h"
#include "poker/games/tirwell/TirwellBinding.h"
#include "poker/games/tirwell/TirwellCoverCard.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellDealingSystemInterface.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/games/tirwell/TirwellEvalManager.h"
#include "poker/games/tirwell/TirwellGameStateController.h"
#include "poker/games/tirwell/TirwellHelpScreen.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellMagicTable.h"
#include "poker/games/tirwell/TirwellMagicWordBounce.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellNoSplitHandInterface.h"
#include "poker/games/tirwell/TirwellPickScreen.h"
#include "poker/games/tirwell/TirwellPlayInterface.h"
#include "poker/games/tirwell/TirwellScenes.h"
#include "poker/games/tirwell/TirwellSeePays.h"
#include "shell/effects/BetNagFlasher.h"

namespace Poker::Tirwell {

namespace {

// The column right of the copies (the margin right of hand 0 is too narrow for the signs' words at a readable
// size): the signs beside the top copy, the nag beside the copy under it, each as tall as a copy's cards.
constexpr float kSideWidth = 156, kSideRight = 4, kSideBoxHeight = 120;
constexpr int kSignType = 17;
using Table::kLeastType;  // best fit takes a long sign down to the least readable type, no further

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 5;  // the 5 + 5 bet that deals face-down jokers
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 205, 170);
constexpr Color kJokerPurple = Color::FromBytes(110, 40, 150, 240);
// Jacks or Better 9/6, 9/5 and 8/5, the pays the table's heading names; no joker pack, so a natural joker never
// passes for a face-down one.
const std::vector<GameFamily> kPaytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};
// Cumulative weights of 0, 1, 2 and 3 jokers out of the last entry. With good play (the jokers held, the rest held
// for what they make wild) 9/6's full bet returns 49.8% with no joker, 207% with one, 949% with two and 4,831% with
// three (exactly, over every deal); so the bonus deal brings one joker about one round in six, two one in
// sixty-seven and three one in six hundred and sixty-seven: 96.3% in all on 9/6, 95.6% on 9/5. At one in fifty and
// one in five hundred, as first set, two and three jokers made it 106% and 105%.
constexpr const char* kFeatureTitle = "FACE-DOWN JOKERS";
const std::vector<int> kMagicCardChance = {8185, 9835, 9985, 10000};
// 8/5 pays less on every hand a joker makes (48.6%, 203%, 947% and 4,831%), so its bonus deal brings jokers a
// little more often for the same return: 96.1%.
const std::vector<int> kMagicCardChance85 = {8159, 9829, 9984, 10000};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .align = Engine::TextAnchor::MiddleCenter, .style = Engine::FontStyle::Bold};
}

TirwellAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<TirwellAudioManager>();
  using Engine::AudioClip;
  audio->magicCardDeal = AudioClip::Named("tirwell_joker_reveal");
  for (int i = 0; i < 3; ++i) audio->magicCardLand.push_back(AudioClip::Named("tirwell_joker_land_" + std::to_string(i)));
  for (int i = 0; i < 3; ++i) audio->lowBets.push_back(AudioClip::Named("tirwell_bet_low_" + std::to_string(i)));
  for (int i = 0; i < 9; ++i) audio->highBets.push_back(AudioClip::Named("tirwell_bet_high_" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) audio->turboDraws.push_back(AudioClip::Named("tirwell_turbo_" + std::to_string(i)));
  for (int i = 0; i < 14; ++i) audio->categorySounds.push_back(AudioClip::Named("tirwell_win_" + std::to_string(i)));
  audio->loserSound = AudioClip::Named("tirwell_lose");
  audio->allHeldClip = AudioClip::Named("tirwell_all_held");
  audio->winSource = game.CreateChild("WinSource")->AddComponent<Engine::AudioSource>();
  audio->allHeldSource = game.CreateChild("AllHeldSource")->AddComponent<Engine::AudioSource>();
  return audio;
}

void UseTirwellKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<TirwellBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The bar's bet label has room for the total alone ("Bet 30"), not for "15 + 15 Bonus".
    bets->bDisplayTotalBetSeparately = false;
    return bets;
  };
  kinds.controller = Table::Adds<TirwellGameStateController>();
  kinds.evaluator = Table::Adds<TirwellEvalManager>();
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<TirwellDealingSystem>();
    dealer->CustomBetPreview = true;
    return dealer;
  };
  kinds.pickScreen = [](GameObject& game) -> PickScreenInterfaceBehaviour* {
    auto* pick = game.AddComponent<TirwellPickScreen>();
    pick->spriteMagic = {"ui_button_gray", "ui_button_blue", "ui_button_purple", "ui_button_gold"};
    return pick;
  };
  kinds.seePays = Table::Adds<TirwellSeePays>();
  kinds.help = Table::Adds<TirwellHelpScreen>();
  kinds.dealingView = [](GameObject& game) -> DealingSystemInterfaceBehaviour* {
    auto* view = game.AddComponent<TirwellDealingSystemInterface>();
    return view;
  };
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  kinds.screen = Table::Adds<TirwellPlayInterface>();
  kinds.hand = [](GameObject& object, int) -> Hand* { return object.AddComponent<TirwellHand>(); };
  kinds.handView = [](GameObject& object, int) -> HandInterfaceBehaviour* {
    return object.AddComponent<TirwellNoSplitHandInterface>();
  };
  kinds.paytable = [](GameObject& object) -> Paytable* {
    object.AddComponent<TirwellMagicTable>()->magicCardChance = kMagicCardChance;
    return object.AddComponent<Paytable>();
  };
}

Engine::Image* Sign(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                    Color back, Color ink) {
  Engine::Image* sign = Engine::UI::NewImage(parent, name, "ui_pill", place, back);
  sign->raycastTarget = false;
  Engine::UI::TextStyle style = Bold(kSignType, ink);
  style.bestFit = true;  // a long sign takes more, smaller lines
  Engine::Text* words = Engine::UI::NewText(sign->gameObject(), "Text", text, Engine::UI::Fill(8, 0, 8, 0), style);
  words->resizeTextMinSize = kLeastType;
  words->raycastTarget = false;
  return sign;
}

// The card button of hand 0 at that slot, for the words over it.
GameObject* Hand0Card(const Table::TableParts& parts, int slot) {
  Hand* hand0 = parts.dealer != nullptr ? parts.dealer->GetHand(0) : nullptr;
  return hand0 != nullptr ? hand0->gameObject()->Find("Card" + std::to_string(slot)) : nullptr;
}

// Each paytable's joker weights, once its family is known.
void SetJokerWeights(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    auto* jokers = child->GetComponent<TirwellMagicTable>();
    if (paytable != nullptr && jokers != nullptr && paytable->family == GameFamily::F0SF3) jokers->magicCardChance = kMagicCardChance85;
  }
}

void Finish(const Table::TableParts& parts) {
  SetJokerWeights(parts);
  GameObject* canvas = parts.canvas;
  GameObject* feature = Engine::UI::NewRect(canvas, "Tirwell", Engine::UI::Fill())->gameObject();
  feature->AddComponent<TirwellBinding>();
  if (GameObject* hands = canvas->Find("Hands")) feature->SetSiblingIndex(hands->GetSiblingIndex() + 1);
  auto* manager = parts.game->AddComponent<TirwellManager>();

  // The signs right of the top copy, over the nag: the band between hand 0 and the copies holds the HELD marks
  // while a sign shows.
  const Table::HandPlace main = Table::DefaultHandPlace(0, kHands);
  const float stripY = main.y + main.cardHeight / 2 + 34;
  const float signY = Table::DefaultHandPlace(kHands - 1, kHands).y, nagY = Table::DefaultHandPlace(1, kHands).y;
  const Engine::UI::Place strip = At(Anchor::Right, -kSideRight, signY, kSideWidth, kSideBoxHeight);
  manager->betMaxToActivate =
      Sign(feature, "BetMaxToActivate", "BET 5 + 5 PER HAND FOR FACE-DOWN JOKERS", strip, Color(0, 0, 0, 0.55f), Color::white())->gameObject();
  manager->featureEnabled = Sign(feature, "FeatureEnabled", "FACE-DOWN JOKERS ON", strip, kJokerPurple, kGold)->gameObject();
  const char* dealt[3] = {"1 FACE-DOWN JOKER DEALT", "2 FACE-DOWN JOKERS DEALT", "3 FACE-DOWN JOKERS DEALT"};
  for (int n = 1; n <= 3; ++n) {
    manager->magicCardDealt.emplace_back(
        Sign(feature, "JokersDealt" + std::to_string(n), dealt[n - 1], strip, kJokerPurple, kGold)->gameObject());
  }

  // The cover: a blank card in the joker colour with its word, the face-down joker itself laid on its slot.
  Engine::Image* cover = Engine::UI::NewImage(feature, "CoverTemplate", "card_blank", At(0, 0, 150, 210), Color::FromBytes(96, 36, 140));
  cover->raycastTarget = false;
  Engine::UI::NewImage(cover->gameObject(), "Frame", "ui_frame", Engine::UI::Fill(3), kGold)->raycastTarget = false;
  Engine::Text* coverWord = Engine::UI::NewText(cover->gameObject(), "Text", "JOKER", Engine::UI::Fill(4), {.size = 22, .color = kGold, .style = Engine::FontStyle::Bold, .bestFit = true});
  coverWord->raycastTarget = false;
  cover->gameObject()->AddComponent<TirwellCoverCard>();
  cover->gameObject()->SetActive(false);
  manager->animatedCardCover = cover->gameObject();

  // The words at hand 0's joker positions, entry k at position 4 - k: under the cards, where the strip of signs
  // above them leaves no room.
  for (int k = 0; k < 3; ++k) {
    GameObject* button = Hand0Card(parts, 4 - k);
    if (button == nullptr) continue;
    const Engine::RectTransform& rect = Engine::RectTransform::On(*button);
    Engine::Image* word = Sign(button->parent(), "Word" + std::to_string(k), "JOKER",
                               At(rect.anchoredPosition().x, rect.anchoredPosition().y - rect.sizeDelta.y / 2 - 16, rect.sizeDelta.x * 0.9f, 24),
                               kJokerPurple, kGold);
    word->gameObject()->AddComponent<TirwellMagicWordBounce>();
    word->gameObject()->SetActive(false);
    manager->magicWords.emplace_back(word->gameObject());
  }

  // The joker-count button in the pick board's forcing band.
  auto* pick = parts.game->GetComponent<TirwellPickScreen>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  if (GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr) {
    pick->magicButton = Engine::UI::NewButton(band, "MagicButton", pick->spriteMagic.front(), "JOKERS 0",
                                              At(Anchor::Left, 120, 0, 200, 56), {}, Bold(20));
    pick->magicLabel = Engine::UI::LabelOf(*pick->magicButton);
  }
  // The help's joker chance on the feature page, and its draw page.
  GameObject* helpRoot = canvas->Find("Help");
  if (auto* help = helpRoot != nullptr ? helpRoot->GetComponent<TirwellHelpScreen>() : nullptr) {
    help->drawHelpScreen = help->inGameHelpPage;
    help->stringPercentage = "Chance of a bonus round without a face-down joker: {0}";
    for (const auto& page : help->helpPages) {
      GameObject* title = page ? page->Find("Title") : nullptr;
      if (title == nullptr || title->GetComponent<Engine::Text>()->text != kFeatureTitle) continue;
      Engine::Text* chance = Engine::UI::NewText(page.Get(), "Chance", "", At(0, -120, 880, 34), Bold(22, kGold));
      chance->raycastTarget = false;
      help->textPercentage = chance;
    }
  }

  // The pays window's full-bet label is long: it shrinks to fit between Bet - and Help, in the place of Bet +,
  // which that bet hides (a plain bet keeps its own place, left of Bet +); the bonus column is the 5 + 5 bet.
  if (parts.seePays != nullptr) {
    if (Engine::Text* label = parts.seePays->betLabel.Get()) {
      label->resizeTextForBestFit = true;
      const Engine::RectTransform& rect = Engine::RectTransform::On(*label->gameObject());
      parts.seePays->wideBetPlace = true;
      parts.seePays->wideBetSize = {std::max(rect.sizeDelta.x, 240.0f), rect.sizeDelta.y};
      parts.seePays->wideBetPosition = {-80, rect.anchoredPosition().y};
    }
    GameObject* window = parts.seePays->window.Get();
    if (GameObject* bonus = window != nullptr ? window->Find("Panel/Coin4") : nullptr) bonus->GetComponent<Engine::Text>()->text = "5+5";
  }

  auto* screen = dynamic_cast<TirwellPlayInterface*>(parts.screen);
  if (screen == nullptr) return;
  // The hint right of the lower copy (under hand 0 its result banner shows the win, which the hint must not cover),
  // and the win text that stays between rounds, beside the copies.
  Engine::Image* nagImage = Engine::UI::NewImage(feature, "BetMaxNag", "ui_round",
                                                 At(Anchor::Right, -kSideRight, nagY, kSideWidth, kSideBoxHeight), kJokerPurple);
  nagImage->raycastTarget = false;
  Engine::UI::TextStyle nagStyle = Bold(kSignType, kGold);
  nagStyle.bestFit = true;
  Engine::Text* nagText = Engine::UI::NewText(nagImage->gameObject(), "Text", "", Engine::UI::Fill(8, 4, 8, 4), nagStyle);
  nagText->resizeTextMinSize = kLeastType;
  nagText->raycastTarget = false;
  auto* nag = nagImage->gameObject()->AddComponent<Common::Core::UI::BetNagFlasher>();
  nag->image = nagImage;
  nag->text = nagText;
  screen->betMaxNag = nag;
  Engine::Text* win = Engine::UI::NewText(feature, "PersistentWin", "WIN", At(Anchor::Right, -16, stripY, 180, 30),
                                          {.size = 20, .color = kGold, .align = Engine::TextAnchor::MiddleRight, .style = Engine::FontStyle::Bold});
  win->raycastTarget = false;
  screen->persistentWinText = win;
}

}  // namespace

Table::TableDesign TirwellTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Tirwell;
  design.title = "TIRWELL POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = kPaytables;
  design.felt = kFelt;
  design.scrollingSeePays = true;
  design.accent = kGold;
  design.featureHelpPages = {
      {kFeatureTitle,
       "Bet 5 + 5 on every hand (BET MAX does it at once) and up to three face-down jokers may be dealt into the "
       "last places of every hand. Hold and draw as usual: on the draw every joker turns into the card that makes "
       "the best hand with the cards you draw, and its cover flips to show it. A royal flush the jokers make on "
       "the deal is paid on every hand at once."}};
  UseTirwellKinds(design);
  design.finish = Finish;
  return design;
}

void BuildTirwellRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, TirwellTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kTirwellRoot, BuildTirwellRoot); }

}  // namespace Poker::Tirwell
