// Ardemon Poker's table: the draw table with three hands at 5 + 1 on the three-wheel bet panel, and over it the
// bonus background with the wheel carousel (out of view above the table until a wheel is won) and the
// congratulations sign.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/ardemon/ArdemonActivation.h"
#include "poker/games/ardemon/ArdemonAudioManager.h"
#include "poker/games/ardemon/ArdemonBettingSystem.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"
#include "poker/games/ardemon/ArdemonCarousel.h"
#include "poker/games/ardemon/ArdemonGuideLights.h"
#include "poker/games/ardemon/ArdemonScenes.h"
#include "poker/games/ardemon/ArdemonTable.h"
#include "poker/games/ardemon/ArdemonWheel.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TrainerPanel.h"
#include "poker/games/wheels/WheelFace.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Ardemon {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(175, 130, 230);
constexpr Color kBackdrop = Color::FromBytes(40, 16, 70, 235);
// Canvas pixels (y up, origin at the centre). The background covers the table and waits a screen above it.
constexpr float kBackgroundWidth = 1600, kBackgroundHeight = 1000;  // past the canvas at any screen shape
constexpr float kBackgroundHiddenY = 1000, kBackgroundShownY = 0, kBackgroundSpeed = 900;
// The carousel inside the background: shown at 0, gone a screen above; its speeds in pixels per second.
constexpr float kCarouselShownY = 0, kCarouselHiddenY = 720, kCarouselDown = 900, kCarouselUp = 1200;
constexpr float kTurnSpeed = 700, kTurnSpeedBack = 1100;
// Where the wheels rest: Bronze left, Silver right, Gold in front; front and back sizes as scales of one face.
constexpr float kSideX = 330, kWheelsY = -20, kFace = 300;
constexpr float kFrontScale = 1, kBackScale = 0.72f, kScaleSpeed = 1.2f;
constexpr float kWheelRiseY = 760, kWheelRiseSpeed = 900;
// The swipe prompts beside the front wheel (the side wheels have gone by then), and the wheel-won badge over the
// felt left of the hands.
constexpr float kPromptX = 300;
constexpr float kBadgeX = -330, kBadgeY = -218;  // under the frame column's buttons
// The face art: segment k under the pointer at 17 + 32.72 k degrees counter-clockwise, so the painted face (whose
// segment k stands k / 11 of a turn clockwise from the top) sits 17 degrees clockwise on the dial.
constexpr float kFaceOffsetDegrees = -17;
// The sign: digits laid out in sign units (one unit kSignUnit pixels), as its digit places are given.
constexpr float kSignUnit = 60, kSignWidth = 8.6f, kSignHeight = 3.6f;
constexpr int kDigitSize = 64;
// The pay guides stand where the draw table's pays panel would, at its height, so the frame's column and the
// trainer start under them; a won category's row turns red.
constexpr float kTopBar = 56, kGuidesLeft = 16, kGuidesWidth = 440, kGuidesHeight = 294;
constexpr float kGuidesHeading = 44, kGuideRow = 26;
constexpr Color kGuidesBack = Color::FromBytes(30, 12, 56, 240);
constexpr Color kGuideRowColour = Color(1, 1, 1, 0.08f);
constexpr Color kGuideLitColour = Color::FromBytes(175, 30, 55, 245);  // the names and pays stay readable on it

// Bronze pays least, Gold most; each wheel's weights sum to 100, the big prizes rare. The prizes are worth about
// 46, 151 and 324 credits a spin: with the wheels a dealt trips or better wins at Bet Max, the bonus coins come
// back as about 13 of the game's 96 percent (at a third of these it returned 87).
const std::array<WheelTable, 3> kWheelTables = {{
    {"Bronze", {15, 60, 30, 120, 45, 75, 15, 90, 30, 225, 45}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
    {"Silver", {75, 180, 120, 300, 150, 225, 75, 240, 120, 600, 150}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
    {"Gold", {150, 450, 225, 750, 300, 600, 150, 450, 225, 1500, 300}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
}};
// Deuces Wild deals a wheel in one round of 21 (Jacks or Better: one in 35), and its fours win Silver twice as
// often as Jacks or Better's straights and flushes do: at the natural game's prizes the wheels were 21 points of
// the return, 104% in all. Its wheels pay two thirds of those prizes, 14 points (97.2% on 25/16/10).
const std::array<WheelTable, 3> kWildWheelTables = {{
    {"Bronze", {10, 40, 20, 80, 30, 50, 10, 60, 20, 150, 30}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
    {"Silver", {50, 120, 80, 200, 100, 150, 50, 160, 80, 400, 100}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
    {"Gold", {100, 300, 150, 500, 200, 400, 100, 300, 150, 1000, 200}, {12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}},
}};
constexpr Color kWheelColours[3][2] = {
    {Color::FromBytes(150, 90, 40), Color::FromBytes(200, 130, 70)},
    {Color::FromBytes(120, 130, 145), Color::FromBytes(180, 190, 205)},
    {Color::FromBytes(190, 150, 20), Color::FromBytes(240, 200, 60)},
};

// 9/6, 9/5, 8/5 Jacks or Better: one list of categories, so the guides serve all three. The chooser's Deuces Wild
// plays its type's standard tables, which likewise share their categories.
constexpr std::array<GameFamily, 3> kPaytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};

// The family the table was built to play (the variant's, on a Deuces Wild scene): the guides list its categories.
GameFamily PlayedFamily(const Table::TableParts& parts) {
  const GameObject* holder = parts.canvas->Find("Paytables");
  const PaytableInterface* paytables = holder != nullptr ? holder->GetComponent<PaytableInterface>() : nullptr;
  if (paytables == nullptr || paytables->paytables.empty() || !paytables->paytables.front()) return kPaytables.front();
  return paytables->paytables.front()->family;
}

bool IsWild(GameFamily family) {
  const GameType type = PokerFamilies::GetGameType(family);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::Animator* AddPrompt(GameObject* parent, const std::string& name, const std::string& text, float y) {
  Engine::Image* panel = Engine::UI::NewImage(parent, name, "ui_pill", At(kPromptX, y, 240, 44), Color::FromBytes(150, 20, 40));
  panel->raycastTarget = false;
  Engine::UI::NewText(panel->gameObject(), "Text", text, Engine::UI::Fill(4), Bold(20, kGold))->raycastTarget = false;
  return panel->gameObject()->AddComponent<Engine::Animator>();
}

ArdemonWheel* BuildWheel(GameObject* carousel, const WheelTable& table, int index, float x, float z, float scale) {
  GameObject* root = Engine::UI::NewRect(carousel, std::string(table.name) + "Wheel", At(x, kWheelsY, kFace + 20, kFace + 60))->gameObject();
  root->transform.localPosition.z = z;
  root->transform.localScale = {scale, scale, 1};
  auto* wheel = root->AddComponent<ArdemonWheel>();
  wheel->animatorSuffix = table.name;
  wheel->segmentValues = table.values;
  wheel->segmentWeights = table.weights;
  wheel->hiddenPositionY = kWheelRiseY;
  wheel->moveSpeed = kWheelRiseSpeed;
  wheel->spinSound = Engine::AudioClip::Named("ardemon_wheel_spin");
  GameObject* dial = Engine::UI::NewRect(root, "Dial", At(0, -10, kFace, kFace))->gameObject();
  std::vector<Wheels::WheelSegment> segments;
  for (size_t k = 0; k < table.values.size(); ++k) {
    segments.push_back({std::to_string(table.values[k]), kWheelColours[index][k % 2], Color::black()});
  }
  GameObject* face = Wheels::BuildWheelFace(dial, "Face", segments,
                                            {.sprite = std::string("ardemon_face_") + table.name, .diameter = kFace, .labelSize = 20});
  face->transform.localEulerAngles.z = kFaceOffsetDegrees;
  wheel->wheel = dial;
  // The face takes the swipe's press, so nothing under the wheel answers it.
  Engine::UI::NewImage(root, "SwipeArea", "ui_round", At(0, -10, kFace, kFace), Color{1, 1, 1, 0});
  Engine::Image* pointer = Engine::UI::NewImage(root, "Pointer", "ui_round", At(0, kFace / 2 + 6, 26, 34), kGold);
  pointer->raycastTarget = false;
  Engine::UI::NewText(root, "Name", Upper(table.name) + " WHEEL", At(0, -kFace / 2 - 34, kFace, 36), Bold(24, kGold))
      ->raycastTarget = false;
  wheel->handSwipeAnimator = AddPrompt(root, "HandSwipe", "SWIPE THE WHEEL", 40);
  wheel->swipeToWinAnimator = AddPrompt(root, "SwipeToWin", "TO WIN!", -10);
  return wheel;
}

GameObject* BuildSign(GameObject* canvas, ArdemonBonusManager& bonus) {
  GameObject* sign = Engine::UI::NewImage(canvas, "Congratulations", "ui_panel", At(0, 60, kSignWidth, kSignHeight), Color::FromBytes(120, 20, 40))
                         ->gameObject();
  sign->transform.localScale = {kSignUnit, kSignUnit, 1};
  sign->GetComponent<Engine::Image>()->raycastTarget = false;
  GameObject* caption = Engine::UI::NewText(sign, "Caption", "CONGRATULATIONS!", At(0, 1.2f * kSignUnit, 8 * kSignUnit, kSignUnit), Bold(40, kGold))
                            ->gameObject();
  caption->transform.localScale = {1 / kSignUnit, 1 / kSignUnit, 1};
  caption->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 1.1f});
  for (int d = 0; d < 10; ++d) {
    // A digit is one sign unit wide; its text is laid out in pixels inside it and shown at the unit's scale.
    GameObject* digit = Engine::UI::NewRect(sign, "Digit" + std::to_string(d), At(0, 0, 1, 1.6f))->gameObject();
    Engine::Text* text = Engine::UI::NewText(digit, "Text", std::to_string(d), At(0, -0.35f, kSignUnit, 1.6f * kSignUnit),
                                             Bold(kDigitSize, Color::white()));
    text->raycastTarget = false;
    text->gameObject()->transform.localScale = {1 / kSignUnit, 1 / kSignUnit, 1};
    digit->SetActive(false);
    bonus.congratulationsScreenNumbers[static_cast<size_t>(d)] = digit;
  }
  sign->SetActive(false);
  return sign;
}

// Returns the panel's height: a wild game's longer list of categories makes it taller.
float BuildGuides(const Table::TableParts& parts, GameFamily family) {
  const std::vector<PaytableValue>& rows = *PaytableValues::GetPaytable(family);
  const float height = std::max(kGuidesHeight, kGuidesHeading + kGuideRow * static_cast<float>(rows.size()) + 16);
  Engine::Image* back = Engine::UI::NewImage(parts.canvas, "Guides", "ui_panel",
                                             At(Anchor::TopLeft, kGuidesLeft, -kTopBar - 10, kGuidesWidth, height), kGuidesBack);
  back->raycastTarget = false;
  GameObject* panel = back->gameObject();
  Engine::UI::NewText(panel, "Heading", "PAYS FOR YOUR BET", At(Anchor::TopLeft, 24, -8, 300, 30),
                      {.size = 20, .color = kGold, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold, .shadow = true})
      ->raycastTarget = false;
  auto* guides = panel->AddComponent<ArdemonHandGuidesInterfaceBehaviour>();
  // The bet at the right of the heading counts the bonus coin, so the full bet reads 6. Hands of two bets show
  // the higher, whose pays the guides list.
  guides->includeBonusInTopBetNumbers = true;
  const auto betNumber = [panel](const char* name) {
    Engine::Text* text = Engine::UI::NewText(panel, name, "", At(Anchor::TopRight, -20, -8, 110, 30),
                                             {.size = 20, .color = Color::white(), .align = Engine::TextAnchor::MiddleRight,
                                              .style = Engine::FontStyle::Bold, .shadow = true});
    text->raycastTarget = false;
    return text;
  };
  Engine::UI::NewText(panel, "BetCaption", "BET", At(Anchor::TopRight, -44, -8, 80, 30),
                      {.size = 20, .color = kGold, .align = Engine::TextAnchor::MiddleRight, .style = Engine::FontStyle::Bold, .shadow = true})
      ->raycastTarget = false;
  guides->nonSplitText_left = betNumber("Bet");
  guides->splitTextRight_left = betNumber("HigherBet");
  for (size_t i = 0; i < rows.size(); ++i) {
    Engine::Image* row = Engine::UI::NewImage(panel, ToString(rows[i].eval), "ui_pill",
                                              At(Anchor::StretchTop, 0, -kGuidesHeading - kGuideRow * static_cast<float>(i), -32, kGuideRow - 3),
                                              kGuideRowColour);
    row->raycastTarget = false;
    Engine::UI::NewText(row->gameObject(), "Name", std::string(EvalManagerBehaviour::GetHandName(rows[i].eval)), Engine::UI::Fill(12, 0, 120, 0),
                        {.size = 15, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold})
        ->raycastTarget = false;
    Engine::Text* pay = Engine::UI::NewText(row->gameObject(), "Pay", "", Engine::UI::Fill(280, 0, 12, 0),
                                            {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold, .shadow = true});
    pay->raycastTarget = false;
    auto* guide = row->gameObject()->AddComponent<ArdemonHandGuideBehaviour>();
    guide->Hand = rows[i].eval;
    guide->equalLabel = pay;
    guide->equalBG = row->gameObject();
    guides->HandGuides.emplace_back(guide);
  }
  auto* lights = panel->AddComponent<ArdemonGuideLights>();
  lights->guides = guides;
  lights->plainColor = kGuideRowColour;
  lights->litColor = kGuideLitColour;
  return height;
}

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  const GameFamily family = PlayedFamily(parts);
  const float guidesBottom = kTopBar + 10 + BuildGuides(parts, family) + 8;
  // The trainer stands under the guides, as it does under the draw table's pays.
  Table::BuildTrainerPanel(canvas, parts.game, guidesBottom, kGold);
  auto* screen = dynamic_cast<ArdemonPlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  GameObject* bonusObject = parts.game->CreateChild("ArdemonBonus");
  bonusObject->AddComponent<ArdemonActivation>();
  auto* bonus = bonusObject->AddComponent<ArdemonBonusManager>();
  if (auto* bets = dynamic_cast<ArdemonBettingSystem*>(parts.bets)) bets->bonusManager = bonus;

  // The wheels' screen comes down over the whole table and takes its taps while the wheels turn: the bar's
  // buttons under it are out of sight, so they are out of reach too.
  Engine::Image* backdrop = Engine::UI::NewImage(canvas, "WheelsBackground", "ui_panel", At(0, kBackgroundHiddenY, kBackgroundWidth, kBackgroundHeight), kBackdrop);
  GameObject* background = backdrop->gameObject();
  bonus->wheelsBackground = background;
  bonus->wheelsBackgroundLowerY = kBackgroundShownY;
  bonus->wheelsBackgroundMoveSpeed = kBackgroundSpeed;
  bonus->ardemonLogo = Engine::UI::NewText(background, "Logo", "ARDEMON POKER", At(0, 300, 600, 50), Bold(40, kGold))->gameObject();
  bonus->spinForLuvenorLogo = Engine::UI::NewText(background, "SpinLogo", "SPIN FOR A BONUS", At(0, 258, 600, 34), Bold(24))->gameObject();
  GameObject* carouselObject = Engine::UI::NewRect(background, "Carousel", At(0, kCarouselHiddenY, 1280, 720))->gameObject();
  auto* carousel = carouselObject->AddComponent<ArdemonCarousel>();
  carousel->revealPointY = kCarouselShownY;
  carousel->hiddenPointY = kCarouselHiddenY;
  carousel->moveSpeedDown = kCarouselDown;
  carousel->moveSpeedUp = kCarouselUp;
  carousel->carouselSpeed = kTurnSpeed;
  carousel->carouselSpeedBack = kTurnSpeedBack;
  carousel->frontScale = {kFrontScale, kFrontScale, 1};
  carousel->backScale = {kBackScale, kBackScale, 1};
  carousel->scaleSpeed = kScaleSpeed;
  // Drawn back to front: Bronze (back), Silver (middle), Gold (front).
  const float places[3] = {-kSideX, kSideX, 0};
  const float depths[3] = {carousel->backZPos, carousel->midZPos, carousel->frontZPos};
  const float scales[3] = {kBackScale, kBackScale, kFrontScale};
  const std::array<WheelTable, 3>& tables = ArdemonWheelTables(IsWild(family));
  for (int i = 0; i < 3; ++i) {
    const WheelTable& table = tables[static_cast<size_t>(i)];
    ArdemonWheel* wheel = BuildWheel(carouselObject, table, i, places[i], depths[i], scales[i]);
    bonus->wheels[static_cast<size_t>(i)] = wheel;
    carousel->wheels[static_cast<size_t>(i)] = wheel->gameObject();
    Engine::Image* won = Engine::UI::NewImage(canvas, std::string("WheelWon") + table.name, "ui_pill",
                                              At(kBadgeX, kBadgeY, 170, 64), kWheelColours[i][1]);
    won->raycastTarget = false;
    Engine::UI::NewText(won->gameObject(), "Text", Upper(table.name) + "\nWHEEL WON", Engine::UI::Fill(4),
                        Bold(16, Color::black()))
        ->raycastTarget = false;
    bonus->wheelInitiatedAnimators[static_cast<size_t>(i)] = won->gameObject()->AddComponent<Engine::Animator>();
  }
  screen->congratulationsSign = BuildSign(canvas, *bonus);
  bonus->congratulationsGraphic = screen->congratulationsSign;

  if (auto* audio = dynamic_cast<ArdemonAudioManager*>(ArdemonAudioManager::Instance())) {
    const auto source = [&](const char* name) {
      return parts.game->CreateChild(name)->AddComponent<Engine::AudioSource>();
    };
    audio->bonusIntroSource = source("BonusIntroSource");
    audio->bonusCreditsSource = source("BonusCreditsSource");
    audio->wheelSpinSource = source("WheelSpinSource");
  }
}

ArdemonAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<ArdemonAudioManager>();
  using Engine::AudioClip;
  audio->goldWheelWonClip = AudioClip::Named("ardemon_gold_won");
  audio->silverWheelWonClip = AudioClip::Named("ardemon_silver_won");
  audio->bronzeWheelWonClip = AudioClip::Named("ardemon_bronze_won");
  audio->bonusIntroClip = AudioClip::Named("ardemon_bonus_intro");
  audio->bonusIntroLoopClip = AudioClip::Named("ardemon_bonus_loop");
  audio->wheelMovesDownClip = AudioClip::Named("ardemon_wheels_down");
  audio->wheelReturnsClip = AudioClip::Named("ardemon_wheels_up");
  audio->spinPrompt1Clip = AudioClip::Named("ardemon_prompt_1");
  audio->spinPrompt2Clip = AudioClip::Named("ardemon_prompt_2");
  audio->wheelSpinClip = AudioClip::Named("ardemon_wheel_loop");
  audio->wheelStopClip = AudioClip::Named("ardemon_wheel_stop");
  audio->bonusCreditsClip = AudioClip::Named("ardemon_bonus_credits");
  audio->bonusCreditsStopClip = AudioClip::Named("ardemon_bonus_credits_stop");
  audio->wheelSwitchClip = AudioClip::Named("ardemon_wheel_switch");
  audio->loseSound = AudioClip::Named("ardemon_lose");
  for (int i = 0; i < 14; ++i) audio->categorySounds.push_back(AudioClip::Named("ardemon_category_" + std::to_string(i)));
  return audio;
}

void UseArdemonKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ArdemonBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  kinds.panel = Table::Adds<ArdemonBettingSystemInterface>();
  kinds.controller = Table::Adds<ArdemonGameStateController>();
  kinds.dealer = Table::Adds<ArdemonDealingSystem>();
  kinds.screen = Table::Adds<ArdemonPlayScreen>();
  kinds.handView = Table::Adds<ArdemonHandInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

const std::array<WheelTable, 3>& ArdemonWheelTables(bool wildCards) { return wildCards ? kWildWheelTables : kWheelTables; }

Common::Core::UI::GameMenuDesign ArdemonChooser() {
  return {.game = Common::Core::Game::Ardemon,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {GameType::Jacks, GameType::Deuces})};
}

Table::TableDesign ArdemonTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Ardemon;
  design.title = "ARDEMON POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {kPaytables.begin(), kPaytables.end()};
  design.chooserTabs = ArdemonChooser().tabs;
  design.paysPanel = false;  // the guides take its place
  // The hands where the draw table puts them beside its pays panel.
  design.place = [](int hand, int hands) { return Table::DefaultHandPlace(hand, hands); };
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {
      {"THE THREE WHEELS",
       "Bet 6 on every hand (5 and the bonus 1; BET MAX does it at once) and the first hand's deal can win a wheel: "
       "three of a kind the Bronze wheel, a straight or a flush the Silver wheel, a full house or four of a kind "
       "the Gold wheel. Play the round out; then the wheels come down and the one you won turns to the front. "
       "Swipe it to spin: its prize is added to your win."}};
  UseArdemonKinds(design);
  design.finish = Finish;
  return design;
}

void BuildArdemonRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, ArdemonTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kArdemonRoot, BuildArdemonRoot); }

}  // namespace Poker::Ardemon
