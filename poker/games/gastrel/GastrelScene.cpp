// Gastrel Poker's table: the split-bet table of three hands with the copies moved left for a lane at the right
// (the peek window with its peel film, the bet-max prompt and the nag), a flight layer over the hands for the
// cards that fly into hand 0, and the peek marks on every hand.
#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/gastrel/GastrelAudioManager.h"
#include "poker/games/gastrel/GastrelBetNag.h"
#include "poker/games/gastrel/GastrelBettingSystem.h"
#include "poker/games/gastrel/GastrelCard.h"
#include "poker/games/gastrel/GastrelCardAnimate.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"
#include "poker/games/gastrel/GastrelDealingSystemInterface.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/GastrelHand.h"
#include "poker/games/gastrel/GastrelHandInterface.h"
#include "poker/games/gastrel/GastrelNagFlash.h"
#include "poker/games/gastrel/GastrelPathRender.h"
#include "poker/games/gastrel/GastrelPlayInterface.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "poker/games/gastrel/SuperGastrelScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Gastrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kPeekBonus = 2;  // a hand's peek bet on top of its 5: the look at the next card is worth about 1.7 coins
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 200, 255);
constexpr Color kTeal = Color::FromBytes(90, 230, 220);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
// The copies left of the lane, a little smaller than the table's own.
constexpr float kCopyCardHeight = 116;
constexpr float kCopyShift = -110;
// A copy's PEEK tab, in the gap between the rows above its card: the least type and a hair round it.
constexpr float kCopyTab = 20;
// The lane at the right: the peek window over the nag.
constexpr float kLaneX = PeekLane::x, kLaneWidth = PeekLane::width;
constexpr float kWindowY = PeekLane::windowY, kWindowHeight = PeekLane::windowHeight, kWindowWidth = PeekLane::windowWidth;
constexpr float kNagY = PeekLane::nagY, kNagHeight = PeekLane::nagHeight;
// The peel film: frames over its 4 seconds, the first a plain back.
constexpr int kPeelFrames = 20;
constexpr float kPeelSeconds = 4.0f;
// The flights into hand 0: seconds per slot (the far slots a little longer), where the back drops, and the turn
// each card makes on its way.
constexpr float kFlightSeconds[5] = {0.55f, 0.5f, 0.45f, 0.4f, 0.35f};
constexpr float kRevealAt = 0.55f;
constexpr float kFlightTurn = -30;
// A bet sound per credit of hand 0's bet.
constexpr int kBetSounds = 5;
// The least type a 1024 x 768 screen reads (the canvas drawn at 0.8): the nag's second line, the copies' PEEK tabs.
using Table::kLeastType;

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::Image* Picture(GameObject* parent, const std::string& name, std::string_view sprite, const Engine::UI::Place& place,
                       Color color = Color::white()) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place, color);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                    int size, Color color = Color::white()) {
  Engine::Text* label = Engine::UI::NewText(parent, name, text, place, Bold(size, color));
  label->raycastTarget = false;
  return label;
}

std::string FaceSprite(const Card& card) {
  const auto name = Engine::CardSpriteName::Face(static_cast<int>(card.GetValue()) + 1, static_cast<Engine::CardSuit>(card.MySuit));
  return name ? name->Name() : "card_blank";
}

// ---- the peek window and its film ------------------------------------------------------------------------------

void BuildFaceTemplates(GameObject* lane, PeelAnimation& peel) {
  GameObject* faces = Engine::UI::NewRect(lane, "PeelFaces", At(0, 0, kWindowWidth, kWindowHeight))->gameObject();
  faces->SetActive(false);
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 0; value < 13; ++value) {
      const Card card(static_cast<Card::Value>(value), static_cast<Card::Suit>(suit));
      Engine::Image* face = Picture(faces, PeelAnimation::TemplateName(card), FaceSprite(card), At(0, 0, kWindowWidth, kWindowHeight));
      peel.faceTemplates[static_cast<size_t>(PeelAnimation::TemplateIndex(card))] = face->gameObject();
    }
  }
}

// Frame k shows the face under a back peeled down to (1 - k / last) of the card, its curled edge a pale strip.
void BuildFilm(GameObject* window, PeelAnimation& peel) {
  for (int k = 0; k < kPeelFrames; ++k) {
    GameObject* frame = Engine::UI::NewRect(window, "Frame" + std::to_string(k), Engine::UI::Fill())->gameObject();
    auto* film = frame->AddComponent<GastrelCard>();
    const float covered = 1 - static_cast<float>(k) / static_cast<float>(kPeelFrames - 1);
    if (k > 0) film->numberPosition = Engine::UI::NewRect(frame, "Face", Engine::UI::Fill())->gameObject();
    if (covered > 0) {
      const float height = kWindowHeight * covered;
      // Only the back's part below the peel line shows; above it the face comes out.
      Engine::Image* back = Picture(frame, "Back", "card_back", Engine::UI::Fill());
      back->type = Engine::Image::Type::Filled;
      back->fillMethod = Engine::Image::FillMethod::Vertical;
      back->fillOrigin = 0;
      back->fillAmount = covered;
      if (k > 0) Picture(frame, "Curl", "card_blank", At(Anchor::Bottom, 0, height - 5, kWindowWidth, 10), Color(0.85f, 0.85f, 0.9f));
    }
    film->wildRed = Picture(frame, "WildRed", "ui_pill", At(Anchor::Bottom, 0, 8, kWindowWidth * 0.8f, 24), Color::FromBytes(210, 30, 40));
    Label(film->wildRed->gameObject(), "Label", "WILD", Engine::UI::Fill(), 16);
    film->wildBlack = Picture(frame, "WildBlack", "ui_pill", At(Anchor::Bottom, 0, 8, kWindowWidth * 0.8f, 24), Color::FromBytes(25, 25, 30));
    Label(film->wildBlack->gameObject(), "Label", "WILD", Engine::UI::Fill(), 16);
    film->wildRed->gameObject()->SetActive(false);
    film->wildBlack->gameObject()->SetActive(false);
    frame->SetActive(k == 0);
    peel.peelCards.emplace_back(film);
  }
}

GameObject* BuildLane(GameObject* canvas, GastrelPlayInterface* screen, int siblingIndex) {
  GameObject* lane = Engine::UI::NewRect(canvas, "Peek", Engine::UI::Fill())->gameObject();
  lane->SetSiblingIndex(siblingIndex);
  Picture(lane, "Backdrop", "ui_panel", At(kLaneX, kWindowY + 8, kLaneWidth, kWindowHeight + 70), Color::FromBytes(20, 40, 80, 230));
  Label(lane, "Title", "PEEK CARD", At(kLaneX, kWindowY + kWindowHeight / 2 + 20, kLaneWidth - 12, 28), 20, kTeal);
  GameObject* window = Engine::UI::NewRect(lane, "Window", At(kLaneX, kWindowY, kWindowWidth, kWindowHeight))->gameObject();
  auto* peel = window->AddComponent<PeelAnimation>();
  peel->animationDuration = kPeelSeconds;
  BuildFilm(window, *peel);
  BuildFaceTemplates(lane, *peel);

  // In the window's place while the bet is short of the full bet, the film hidden under it (no card will be
  // peeled); the bet nag follows the same rule.
  Engine::Image* toPeek = Picture(lane, "ToPeek", "ui_round", At(kLaneX, kWindowY, kWindowWidth, kWindowHeight), Color(0.05f, 0.08f, 0.16f, 0.9f));
  Label(toPeek->gameObject(), "Text", "BET MAX\nTO PEEK", Engine::UI::Fill(4), 18, kGold);
  toPeek->gameObject()->AddComponent<GastrelBetNag>();

  Engine::Image* nag = Picture(lane, "Nag", "ui_pill", At(kLaneX, kNagY, kLaneWidth, kNagHeight), Color::FromBytes(255, 235, 200));
  Engine::Image* flash = Picture(nag->gameObject(), "Flash", "ui_round", Engine::UI::Fill(-4), kGold);
  flash->gameObject()->SetSiblingIndex(0);
  Engine::Text* message = Label(nag->gameObject(), "Message", "", At(0, 10, kLaneWidth - 16, 26), 20, Color::FromBytes(150, 20, 40));
  Engine::Text* why = Label(nag->gameObject(), "Why", "TO SEE THE NEXT CARD", At(0, -15, kLaneWidth - 16, 20), kLeastType, Color::FromBytes(90, 30, 20));
  why->font = "DejaVuSansCondensed";  // one line across the lane at the least type
  auto* blink = flash->gameObject()->AddComponent<GastrelNagFlash>();
  blink->textNag = why;
  if (screen != nullptr) {
    screen->betMaxToPeek = toPeek;
    screen->peekFilm = window->AddComponent<Engine::CanvasGroup>();
    screen->betMaxNag = nag->gameObject();
    screen->betMaxMessage = message;
  }
  return window;
}

// ---- the flights -----------------------------------------------------------------------------------------------

void BuildFlights(GameObject* canvas, GastrelGameStateController& controller, int hands) {
  GameObject* layer = Engine::UI::NewRect(canvas, "Flights", Engine::UI::Fill())->gameObject();
  const Table::HandPlace main = Table::DefaultHandPlace(0, hands);
  const float height = main.cardHeight;
  const float width = height * 150 / 210;
  const float step = width * 1.08f;

  Engine::RectTransform* card = Engine::UI::NewRect(layer, "Card", At(0, 0, width, height));
  GameObject* flying = card->gameObject();
  auto* animate = flying->AddComponent<GastrelCardAnimate>();
  animate->CardFront = Picture(flying, "Front", "card_blank", Engine::UI::Fill())->gameObject();
  animate->CardBack = Picture(flying, "Back", "card_back", Engine::UI::Fill());
  flying->transform.localEulerAngles = {0, 0, kFlightTurn};
  flying->SetActive(false);
  controller.animatedCard = flying;

  // From the peek window down and across, bowing above the straight line.
  const Engine::Vector2 from{kLaneX, kWindowY};
  for (int slot = 0; slot < 5; ++slot) {
    const Engine::Vector2 to{main.x + (static_cast<float>(slot) - 2) * step, main.y};
    GameObject* path = Engine::UI::NewRect(layer, "Path" + std::to_string(slot), At(0, 0, 1, 1))->gameObject();
    const Engine::Vector2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2 + 90};
    int point = 0;
    for (const Engine::Vector2& at : {from, middle, to}) Engine::UI::NewRect(path, "Point" + std::to_string(point++), At(at.x, at.y, 1, 1));
    auto* route = path->AddComponent<GastrelPathRender>();
    route->CollectPoints();
    controller.animationPath[static_cast<size_t>(slot)] = route;
    controller.animationSpeed[static_cast<size_t>(slot)] = kFlightSeconds[slot];
    controller.animationRevealCard[static_cast<size_t>(slot)] = kRevealAt;
  }
}

// ---- the peek marks --------------------------------------------------------------------------------------------

// Each hand's slots: a glow behind the card and a PEEK tab where a HELD mark would stand (the peek card always
// takes an unheld slot).
void BuildPeekMarks(DealingSystem& dealer) {
  for (const Engine::Ref<Hand>& hand : dealer.Hands) {
    auto* view = hand ? hand->gameObject()->GetComponent<GastrelHandInterface>() : nullptr;
    if (view == nullptr) continue;
    GameObject* object = view->gameObject();
    const bool main = hand->HandIndex == 0;
    for (int slot = 0; slot < 5; ++slot) {
      GameObject* button = object->Find("Card" + std::to_string(slot));
      if (button == nullptr) continue;
      const Engine::RectTransform& rect = Engine::RectTransform::On(*button);
      const Engine::Vector2 at = rect.anchoredPosition();
      const Engine::Vector2 size = rect.sizeDelta;
      Engine::Image* glow = Picture(object, "PeekGlow" + std::to_string(slot), "card_glow",
                                    At(at.x, at.y, size.x * 1.18f, size.y * 1.14f));
      glow->gameObject()->SetSiblingIndex(0);
      // Hand 0's tab stands above its card; a copy's in the gap above its card, where its corner index stays
      // in view (over the card's top it hid the index), as tall as the least type needs.
      const float tab = main ? 30.0f : kCopyTab;
      const float y = main ? size.y / 2 + 18 : size.y / 2 + tab / 2 + 2;
      Engine::Image* mark = Picture(object, "Peek" + std::to_string(slot), "ui_button_teal",
                                    At(at.x, y, std::min(size.x * 0.9f, main ? 100.0f : 64.0f), tab));
      // Near-black ink without a shadow reads on the teal tab; a copy's word keeps the least type.
      Engine::UI::NewText(mark->gameObject(), "Label", "PEEK", Engine::UI::Fill(),
                          {.size = main ? 17 : kLeastType, .color = Engine::kDarkInk, .style = Engine::FontStyle::Bold})
          ->raycastTarget = false;
      glow->gameObject()->SetActive(false);
      mark->gameObject()->SetActive(false);
      view->peekIndicator.emplace_back(mark);
      view->peekIndicatorBgs.emplace_back(glow);
    }
  }
}

void UseGastrelKinds(Table::TableKinds& kinds) {
  kinds.controller = Table::Adds<GastrelGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<GastrelBettingSystem>();
    bets->BonusBetPerHand = kPeekBonus;
    // The peek bet buys the look at the next card; the hands are paid on their 5.
    bets->IgnoreBonusInPayTables = true;
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<GastrelDealingSystem>();
    dealer->CustomBetPreview = true;
    return dealer;
  };
  kinds.dealingView = Table::Adds<GastrelDealingSystemInterface>();
  kinds.hand = Table::Adds<GastrelHand>();
  kinds.handView = Table::Adds<GastrelHandInterface>();
  kinds.screen = Table::Adds<GastrelPlayInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<GastrelAudioManager>();
    audio->DealPeekActiveClip = Engine::AudioClip::Named("gastrel_peek_deal");
    audio->looseClip = Engine::AudioClip::Named("gastrel_lose");
    for (int clip = 0; clip < GastrelAudioManager::kWinClips; ++clip) {
      audio->winClips[static_cast<size_t>(clip)] = Engine::AudioClip::Named("gastrel_win_" + std::to_string(clip + 1));
    }
    for (int bet = 1; bet <= kBetSounds; ++bet) audio->betSounds.push_back(Engine::AudioClip::Named("gastrel_bet_" + std::to_string(bet)));
    return audio;
  };
}

}  // namespace

void BuildPeekParts(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  auto* controller = parts.game->GetComponent<GastrelGameStateController>();
  if (controller == nullptr) return;
  GameObject* handsObject = canvas->Find("Hands");
  const int afterHands = handsObject != nullptr ? handsObject->GetSiblingIndex() + 1 : 0;
  GameObject* window = BuildLane(canvas, dynamic_cast<GastrelPlayInterface*>(parts.screen), afterHands);
  controller->peelAnimation = window->GetComponent<PeelAnimation>();
  BuildFlights(canvas, *controller, static_cast<int>(parts.dealer->Hands.size()));
  // Over the hands and the lane, under the bars.
  if (GameObject* flights = canvas->Find("Flights")) flights->SetSiblingIndex(afterHands + 1);
  BuildPeekMarks(*parts.dealer);
}

Common::Core::UI::GameMenuDesign GastrelChooser() {
  // Jacks or Better, and Deuces Wild, where a peeked deuce shows its wild mark.
  return {.game = Common::Core::Game::Gastrel,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {GameType::Jacks, GameType::Deuces})};
}

Table::TableDesign GastrelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Gastrel;
  design.title = "GASTREL POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  design.chooserTabs = GastrelChooser().tabs;
  design.featureHelpPages = {
      {"THE PEEK CARD",
       "Bet 5 on every hand and one more press (or BET MAX) adds the peek bet of " + std::to_string(kPeekBonus) +
           " a hand. With it, the next card is peeled up in the PEEK CARD window before you draw: it is the first "
           "card your bottom hand draws, and every hand takes the same card into its first card you did not hold. "
           "Hold knowing what comes."}};
  UseGastrelKinds(design.kinds);
  design.finish = BuildPeekParts;
  return design;
}

void BuildGastrelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, GastrelTableDesign()); }

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kGastrelRoot, BuildGastrelRoot);
  Engine::Addressables::RegisterScene(SuperGastrel::kSuperGastrelRoot, SuperGastrel::BuildSuperGastrelRoot);
}

}  // namespace Poker::Gastrel
