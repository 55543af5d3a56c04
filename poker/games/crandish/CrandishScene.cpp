// Crandish Poker's table. Sections: designer values - the sounds - the animators - each hand's signs and plates -
// the main position and the swap pads - the sign row (bet nag and pay guides) - the design - registration.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishDealingSystem.h"
#include "poker/games/crandish/CrandishGameStateController.h"
#include "poker/games/crandish/CrandishHand.h"
#include "poker/games/crandish/CrandishHandGuide.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishScenes.h"
#include "poker/games/crandish/CrandishSeePaysTable.h"
#include "poker/games/crandish/CrandishSplitBettingSystem.h"
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"
#include "poker/games/pollandy/CardFeatureScene.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Crandish {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 5;  // 5 + 5 on every hand plays the best of three hands
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(200, 225, 255);
constexpr Color kDealPlate = Color::FromBytes(0, 105, 125);
constexpr Color kDrawPlate = Color::FromBytes(140, 90, 0);
constexpr Color kDealBanner = Color::FromBytes(0, 80, 100, 235);

// The three hands stand one over the other at one size, so a hand that changes places looks the same in either;
// hand 0 at the bottom, the sign row between it and hand 1 (its held marks stand above its cards). Each hand's
// result banner stands under its cards: the rows keep room for it, hand 0's just over the bar.
constexpr float kHandX = 226;
constexpr float kCardHeight = 112;
constexpr float kRowY[kHands] = {-166, 59, 219};
constexpr float kSignRowY = -56;
constexpr float kSignRowHeight = 26;
constexpr int kSignFont = 15;  // the sign row's type: read on a 1024 x 768 screen too
constexpr float kCardStep = kCardHeight * 150.0f / 210.0f * 1.08f;
constexpr float kCardsHalf = 2.5f * kCardStep;
// In each hand's own units: the banner left of the bet chip, the two plates right of the cards.
constexpr float kChip = 44;
constexpr float kBannerWidth = 80, kBannerHeight = 104;
constexpr float kBannerX = -(kCardsHalf + 0.7f * kChip + kChip / 2 + 6 + kBannerWidth / 2);
constexpr float kPlateWidth = 130, kPlateHeight = 46;
constexpr float kPlateX = kCardsHalf + 10 + kPlateWidth / 2;
constexpr float kPlateY = 27;
// An amount rests under its plate's caption and slides out to the plate's right part.
constexpr float kAmountIn = kPlateX - 30, kAmountOut = kPlateX + 24;
constexpr float kSlideSpeed = 180;
// The result's label: centred in its banner in the bonus round, raised over its pay beside it otherwise.
constexpr float kLabelCentreY = 0, kLabelUpperY = 8;
constexpr float kResultBannerHeight = 34;

// The pay guides of the sign row, left to right.
constexpr R kGuides[] = {R::RoyalFlush, R::StraightFlush, R::FullHouse};
constexpr const char* kGuideNames[] = {"ROYAL", "STR FLUSH", "FULL HOUSE"};

Engine::AudioClip Clip(const std::string& name, float length) { return Pollandy::RegisteredClip(name, length); }

// ---- the sounds ------------------------------------------------------------------------------------------------

CrandishAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<CrandishAudioManager>();
  audio->swapClicked = Clip("crandish_swap", 0.3f);
  audio->initialSwap = Clip("crandish_initial_swap", 0.6f);
  audio->looseSound = Clip("crandish_lose", 0.4f);
  for (int i = 0; i < 5; ++i) audio->dealCardSounds.push_back(Clip("crandish_deal_" + std::to_string(i), 0.12f));
  audio->dealtWinAllHeld = Clip("crandish_dealt_win_all_held", 1.2f);
  audio->resultJacks = Clip("crandish_win_jacks", 0.5f);
  audio->resultTwoPair = Clip("crandish_win_two_pair", 0.55f);
  audio->resultThreeKind = Clip("crandish_win_three_kind", 0.6f);
  audio->resultStraight = Clip("crandish_win_straight", 0.7f);
  audio->resultFlush = Clip("crandish_win_flush", 0.7f);
  audio->resultFullHouse = Clip("crandish_win_full_house", 0.8f);
  audio->resultFourKind = Clip("crandish_win_four_kind", 1.0f);
  audio->resultStraightFlush = Clip("crandish_win_straight_flush", 1.2f);
  audio->resultRoyalFlush = Clip("crandish_win_royal", 1.6f);
  audio->dealCredits = Clip("crandish_deal_credits", 0.25f);
  audio->dealCreditsEnd = Clip("crandish_deal_credits_end", 0.3f);
  audio->coinShower = Clip("crandish_coin_shower", 2.5f);
  for (int i = 0; i < 3; ++i) audio->lowBets.push_back(Clip("crandish_bet_low_" + std::to_string(i), 0.2f));
  for (int i = 0; i < 4; ++i) audio->highBets.push_back(Clip("crandish_bet_high_" + std::to_string(i + 2), 0.25f));
  audio->winSource = game.AddComponent<Engine::AudioSource>();
  audio->coinShowerSource = game.AddComponent<Engine::AudioSource>();
  audio->allHeldSource = game.AddComponent<Engine::AudioSource>();
  audio->betMaxSource = game.AddComponent<Engine::AudioSource>();
  return audio;
}

// ---- the animators ---------------------------------------------------------------------------------------------

void SetTextAlpha(GameObject& object, float alpha) {
  for (const auto& child : object.children()) {
    if (auto* text = child->GetComponent<Engine::Text>()) text->color.a = alpha;
  }
}

// The banner: the featured hand's gold sign, the blue swap sign, or nothing. The view fades the banner's picture;
// its words follow the picture's alpha.
std::shared_ptr<const Engine::AnimatorController> BannerController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  const auto show = [](const char* sprite, bool featured, bool blink) {
    return [sprite, featured, blink](GameObject& object, float t) {
      auto* image = object.GetComponent<Engine::Image>();
      if (image == nullptr) return;
      image->SetEnabled(true);
      image->SetSprite(sprite);
      if (GameObject* f = object.Find("Featured")) f->SetActive(featured);
      if (GameObject* s = object.Find("Swap")) s->SetActive(!featured);
      // A blinking sign dims its picture a little, not its words: dimmed, the words no longer read on it.
      const float glow = blink && t > 0.5f ? 0.82f : 1.0f;
      image->color = Color(glow, glow, glow, image->color.a);
      SetTextAlpha(object, image->color.a);
    };
  };
  c->AddState("DefaultBlank", 1, true).sample = [](GameObject& object, float) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->SetEnabled(false);
    for (const auto& child : object.children()) child->SetActive(false);
  };
  c->AddState("CrandishActive", 0.8f, true).sample = show("ui_button_gold", true, true);
  c->AddState("SwapActive", 0.8f, true).sample = show("ui_button_blue", false, true);
  c->AddState("CrandishDefault", 1, true).sample = show("ui_button_gold", true, false);
  return c;
}

// A side plate fades in on its intro, stays out, and fades away on its outro; at rest it is invisible.
std::shared_ptr<const Engine::AnimatorController> PlateController(const char* intro, const char* outro, bool deal) {
  auto c = std::make_shared<Engine::AnimatorController>();
  const auto alphaOf = [](float a) {
    return [a](GameObject& object, float) {
      if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = a;
      SetTextAlpha(object, a);
    };
  };
  c->AddState("DefaultBlank", 1, true).sample = alphaOf(0);
  c->AddState(intro, 0.3f).sample = [](GameObject& object, float t) {
    const float a = std::clamp(t, 0.0f, 1.0f);
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = a;
    SetTextAlpha(object, a);
  };
  c->AddState(outro, 0.3f).sample = [](GameObject& object, float t) {
    const float a = 1 - std::clamp(t, 0.0f, 1.0f);
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = a;
    SetTextAlpha(object, a);
  };
  if (deal) {
    c->AddState("DealEnd", 1, true).sample = alphaOf(1);
    c->AddState("DealInitial", 1, true).sample = alphaOf(0);
  }
  return c;
}

// The bet nag: slides its words in, then pulses.
std::shared_ptr<const Engine::AnimatorController> NagController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("DefaultBlank", 1, true).sample = [](GameObject& object, float) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 0;
    SetTextAlpha(object, 0);
  };
  c->AddState("NagIntro", 0.6f).sample = [](GameObject& object, float t) {
    const float a = std::clamp(t, 0.0f, 1.0f);
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 0.9f * a;
    SetTextAlpha(object, a);
  };
  // The loop blinks the words between gold and white: both read on the red pill (fading them did not).
  c->AddState("NagLoop", 1.2f, true).sample = [](GameObject& object, float t) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 0.9f;
    for (const auto& child : object.children()) {
      if (auto* text = child->GetComponent<Engine::Text>()) text->color = t < 0.5f ? kGold : Color::white();
    }
  };
  return c;
}

// ---- each hand's signs and plates ------------------------------------------------------------------------------

Engine::Text* Label(GameObject* parent, const char* name, Engine::UI::Place place, int size, Color color,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  Engine::Text* text = Engine::UI::NewText(parent, name, "", place,
                                           {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true});
  text->raycastTarget = false;
  text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  return text;
}

GameObject* Plate(GameObject* hand, const char* name, float y, Color color, const char* caption,
                  std::shared_ptr<const Engine::AnimatorController> controller) {
  Engine::Image* plate = Engine::UI::NewImage(hand, name, "ui_round", At(kPlateX, y, kPlateWidth, kPlateHeight), color.WithAlpha(0));
  plate->raycastTarget = false;
  // DEALT / DRAW at the least readable type, condensed, left of where the amount comes to rest.
  Engine::Text* words = Label(plate->gameObject(), "Caption", At(-kPlateWidth / 2 + 27, 0, 50, kPlateHeight), kSignFont, Color::white());
  words->font = "DejaVuSansCondensed";
  words->text = caption;
  auto* animator = plate->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = std::move(controller);
  return plate->gameObject();
}

void HandParts(Hand& hand, CrandishSplitHandInterfaceBehaviour& view, bool main) {
  GameObject* object = hand.gameObject();
  // The banner and its button at the hand's left; the button stays with the hand when the banner is left behind.
  Engine::Image* banner = Engine::UI::NewImage(object, "LeftBanner", "ui_button_gold", At(kBannerX, 0, kBannerWidth, kBannerHeight));
  banner->raycastTarget = false;
  Label(banner->gameObject(), "Featured", Engine::UI::Fill(), 17, Color::FromBytes(60, 30, 0))->text = "BEST\nHAND";
  Label(banner->gameObject(), "Swap", Engine::UI::Fill(), 18, Color::white())->text = "SWAP\nIN";
  auto* animator = banner->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = BannerController();
  view.leftAnimator = animator;
  Engine::Button* button = Engine::UI::NewButton(object, "LeftButton", "ui_white", "", At(kBannerX, 0, kBannerWidth, kBannerHeight));
  button->image()->color = Color(0, 0, 0, 0);
  view.leftButton = button;

  view.dealWinObject = Plate(object, "DealWin", kPlateY, kDealPlate, "DEALT", PlateController("DealWinIntro", "DealWinOutro", true));
  view.drawWinObject = Plate(object, "DrawWin", -kPlateY, kDrawPlate, "DRAW", PlateController("DrawWinIntro", "DrawWinOutro", false));
  view.dealWinText = Label(object, "DealAmount", At(kAmountIn, kPlateY, 70, kPlateHeight), 20, kGold);
  view.drawWinText = Label(object, "DrawAmount", At(kAmountIn, -kPlateY, 70, kPlateHeight), 20, kGold);
  view.winTextLeftPosX = kAmountIn;
  view.winTextRightPosX = kAmountOut;
  view.indicatorLabelSlideSpeed = kSlideSpeed;

  // Every hand shows its result the same way, under its cards: the result's label and its pay are the hand's
  // own, above both backgrounds (the dealt one and the drawn one).
  const float bannerY = -kCardHeight / 2 - kResultBannerHeight / 2 - 2;
  if (GameObject* result = object->Find("Banner")) {
    auto* rect = result->GetComponent<Engine::RectTransform>();
    At(0, bannerY, 5 * kCardStep, kResultBannerHeight).ApplyTo(*rect);
    Engine::Button* deal = Engine::UI::NewButton(object, "DealBanner", "ui_pill", "", At(0, bannerY, 5 * kCardStep, kResultBannerHeight));
    deal->image()->color = kDealBanner;
    deal->image()->raycastTarget = false;
    deal->colors.disabledColor = kDealBanner;
    deal->gameObject()->SetSiblingIndex(result->GetSiblingIndex() + 1);
    view.dealHandIndicatorObject = deal;
    GameObject* texts = Engine::UI::NewRect(object, "Result", At(0, bannerY, 5 * kCardStep, kResultBannerHeight))->gameObject();
    Engine::Text* name = Label(texts, "Name", At(0, kLabelCentreY, 5 * kCardStep - 20, 20), main ? 17 : 16, kGold);
    Engine::Text* amount = Label(texts, "Amount", At(0, -9, 5 * kCardStep - 20, 16), 14, Color::white());
    if (GameObject* oldName = result->Find("Name")) Engine::Destroy(oldName);
    if (GameObject* oldWin = result->Find("Win")) Engine::Destroy(oldWin);
    view.handIndicatorLabel = name;
    view.winIndicatorLabel = amount;
    view.winIndicatorAmountText = amount;
    view.winIndicatorLabelCenterY = kLabelCentreY;
    view.winIndicatorLabelUpperY = kLabelUpperY;
  }
}

// ---- the meters' digit pictures

constexpr float kDigitWidth = 18, kDigitHeight = 40;

// The credits as digit pictures left to right from the meter's left edge (the credits image is a point there), the
// win's right to left inside its meter, which shows and hides with the win.
void DigitMeters(CrandishPlayScreenInterfaceBehaviour& screen, GameObject* bar) {
  Pollandy::DigitPictures(screen, bar, kGold, kDigitWidth, kDigitHeight);
  screen.UseSpritesForNumbers = true;
  if (screen.textCredit) screen.textCredit->gameObject()->SetActive(false);
  if (screen.textWin) screen.textWin->gameObject()->SetActive(false);
  Engine::Image* credits = Engine::UI::NewImage(bar, "CreditDigits", "ui_white", At(Engine::UI::Anchor::Left, 20, -14, 1, 44),
                                                Color(0, 0, 0, 0));
  credits->raycastTarget = false;
  screen.creditsImage = credits;
  // The win's units digit stands inside the meter's right edge (the meter's origin is its left edge).
  screen.winNumberShift = 126 - 1.2f * kDigitWidth * static_cast<float>(PlayScreenInterfaceBehaviour::kWinPlaces);
}

// ---- the main position and the swap pads -----------------------------------------------------------------------

void MainPosition(GameObject* hands, CrandishSplitHandInterfaceBehaviour& view0) {
  const float width = kCardHeight * 150.0f / 210.0f;
  for (int slot = 0; slot < 5; ++slot) {
    Engine::Button* spot = Engine::UI::NewButton(hands, "Main" + std::to_string(slot), "ui_white", "",
                                                 At(kHandX + static_cast<float>(slot - 2) * kCardStep, kRowY[0], width, kCardHeight));
    spot->image()->color = Color(0, 0, 0, 0);
    view0.staticCardButtons.emplace_back(spot);
  }
}

Engine::Button* SwapPad(GameObject* hands, int position) {
  Engine::Button* pad = Engine::UI::NewButton(hands, "SwapTo" + std::to_string(position), "ui_white", "",
                                              At(kHandX, kRowY[position], 5 * kCardStep, kCardHeight));
  pad->image()->color = Color(0, 0, 0, 0);
  return pad;
}

// ---- the sign row: the bet nag and the pay guides --------------------------------------------------------------

void SignRow(const Table::TableParts& parts, CrandishPlayScreenInterfaceBehaviour& screen) {
  GameObject* row = Engine::UI::NewRect(parts.canvas, "Crandish", Engine::UI::Fill())->gameObject();
  if (GameObject* hands = parts.canvas->Find("Hands")) row->SetSiblingIndex(hands->GetSiblingIndex());
  const float left = kHandX + kBannerX - kBannerWidth / 2;
  const float right = kHandX + kPlateX + kPlateWidth / 2;
  // The nag reads on two lines, so the three guides keep a name and a pay of 15 points on one line each.
  constexpr float kNagWidth = 180, kNagHeight = 38;
  Engine::Image* nag = Engine::UI::NewImage(row, "BetNag", "ui_pill", At(left + kNagWidth / 2, kSignRowY, kNagWidth, kNagHeight),
                                            Color::FromBytes(150, 20, 20, 0));
  nag->raycastTarget = false;
  Engine::Text* nagText = Label(nag->gameObject(), "Text", Engine::UI::Fill(8, 0, 8, 0), kSignFont, kGold);
  nagText->text = "BET 5 + 5 FOR THE BEST OF 3 HANDS";
  nagText->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
  auto* animator = nag->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = NagController();
  screen.betNagAnimator = animator;

  GameObject* guides = Engine::UI::NewRect(row, "Guides", At((left + kNagWidth + 10 + right) / 2, kSignRowY, right - left - kNagWidth - 10, kSignRowHeight))->gameObject();
  auto* list = guides->AddComponent<HandGuidesInterfaceBehaviour>();
  const float width = (right - left - kNagWidth - 10) / static_cast<float>(std::size(kGuides));
  for (size_t k = 0; k < std::size(kGuides); ++k) {
    Engine::Image* pill = Engine::UI::NewImage(guides, std::to_string(k), "ui_pill",
                                               At(Engine::UI::Anchor::Left, width * static_cast<float>(k) + 2, 0, width - 4, kSignRowHeight),
                                               Color(0, 0, 0, 0.55f));
    pill->raycastTarget = false;
    Label(pill->gameObject(), "Name", Engine::UI::Fill(8, 0, 40, 0), kSignFont, Color::white(), Engine::TextAnchor::MiddleLeft)->text = kGuideNames[k];
    Engine::Text* pay = Label(pill->gameObject(), "Pay", Engine::UI::Fill(8, 0, 8, 0), kSignFont, kGold, Engine::TextAnchor::MiddleRight);
    auto* guide = pill->gameObject()->AddComponent<CrandishHandGuide>();
    guide->Hand = kGuides[k];
    guide->equalBG = pill->gameObject();
    guide->equalLabel = pay;
    list->HandGuides.emplace_back(guide);
  }
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"BEST OF THREE HANDS",
           "Bet 5 + 5 on every hand (BET MAX, or BET ONE and BET ALL HANDS past five) and each of the three hands is "
           "dealt from its own deck. Dealt wins are paid at once. The hand with the best chance moves to the bottom, "
           "marked BEST HAND; tap SWAP IN, or tap another hand, to play that one instead. Your first hold or DRAW "
           "copies the bottom hand into all three, and every hand draws from its own deck at the 5 + 5 pays."}};
}

void Finish(const Table::TableParts& parts) {
  GameObject* hands = parts.canvas->Find("Hands");
  auto* screen = dynamic_cast<CrandishPlayScreenInterfaceBehaviour*>(parts.screen);
  if (hands == nullptr || screen == nullptr) return;
  auto* manager = parts.game->AddComponent<CrandishBonusManager>();
  manager->gameStateController = parts.game->GetComponent<CrandishGameStateController>();
  if (auto* controller = parts.game->GetComponent<CrandishGameStateController>()) controller->bonusManager = manager;
  CrandishSplitHandInterfaceBehaviour* view0 = nullptr;
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    auto* view = hand ? dynamic_cast<CrandishSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    HandParts(*hand, *view, hand->HandIndex == 0);
    if (hand->HandIndex == 0) view0 = view;
  }
  if (view0 != nullptr) MainPosition(hands, *view0);
  manager->handTwoButton = SwapPad(hands, 1);
  manager->handThreeButton = SwapPad(hands, 2);
  SignRow(parts, *screen);
  if (GameObject* bar = parts.canvas->Find("Bar")) DigitMeters(*screen, bar);
  if (auto* table = dynamic_cast<CrandishSeePaysTable*>(parts.seePays)) {
    if (table->betLabel) table->betLabel->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;  // "Bet 5 + 5"
    if (GameObject* window = table->window.Get()) {
      if (GameObject* bonus = window->Find("Panel/Coin4")) {
        if (auto* text = bonus->GetComponent<Engine::Text>()) text->text = "5 + 5";
      }
    }
  }
}

Table::HandPlace PlaceOf(int hand, int) { return {kHandX, kRowY[std::clamp(hand, 0, kHands - 1)], kCardHeight}; }

}  // namespace

Table::TableDesign CrandishTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Crandish;
  design.title = "CRANDISH POKER";
  design.hands = kHands;
  // At 5 + 5 every hand's deal is paid and all three hands draw on the best of the three deals, so a hand's ten
  // credits bring back its dealt pay plus a best-of-three draw, worth more than a plain hand's: on the full-pay
  // bonus rows (10/6 and 9/7) that is 100.8% and 101.6% at Bet Max. Their 9/6 and 9/5 rows return 99.6% and 99.3%,
  // Jacks or Better 9/6 98.2%.
  design.paytables = {F::F0SF0, F::F4SF1, F::F7SF2};  // Jacks or Better 9/6, Double Double Bonus 9/6, Triple Double Bonus 9/5
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysHeading = "CRANDISH";
  design.place = PlaceOf;
  design.scrollingSeePays = true;
  design.seePaysRows = 13;
  design.paysPanelRows = 13;  // the triple double bonus rows
  design.featureHelpPages = FeaturePages();
  Table::TableKinds& kinds = design.kinds;
  kinds.manager = [](GameObject& game) -> GameStateManagerBehaviour* {
    auto* manager = game.AddComponent<GameStateManagerBehaviour>();
    manager->bWinOnDeal = true;  // a bonus round's dealt wins are paid on the deal
    return manager;
  };
  kinds.controller = Table::Adds<CrandishGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<CrandishSplitBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<CrandishDealingSystem>();
    dealer->bDealToAllHands = true;
    return dealer;
  };
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  kinds.hand = Table::Adds<CrandishHand>();
  kinds.handView = Table::Adds<CrandishSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<CrandishPlayScreenInterfaceBehaviour>();
  kinds.seePays = Table::Adds<CrandishSeePaysTable>();
  design.finish = Finish;
  return design;
}

void BuildCrandishRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, CrandishTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kCrandishRoot, BuildCrandishRoot); }

}  // namespace Poker::Crandish
