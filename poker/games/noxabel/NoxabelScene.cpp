// Noxabel Poker's table: the draw table with five hands on the face-card game's split bet (5 a hand, then a first
// bonus level of 1 and a second of 5 a hand), the ordinary guides at the left in place of the pays panel with the
// face-card panels under them, the three bonus-level signs, the reminder to play the full bet and the persistent
// win at the right, and the face-card pays beside the pays window.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/noxabel/NoxabelAudioManager.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelDealingSystem.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"
#include "poker/games/noxabel/NoxabelHand.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"
#include "poker/games/noxabel/NoxabelHandInterface.h"
#include "poker/games/noxabel/NoxabelPaytable.h"
#include "poker/games/noxabel/NoxabelPlayScreen.h"
#include "poker/games/noxabel/NoxabelScenes.h"
#include "poker/games/noxabel/NoxabelSeePays.h"
#include "poker/games/ombrisk/GuideTableScene.h"
#include "poker/games/pollandy/CardFeatureScene.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TrainerPanel.h"

namespace Poker::Noxabel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using Ombrisk::Clip;
using Ombrisk::Plain;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 60, 120);  // a royal-blue baize for the court cards
constexpr Color kGuideBack = Color::FromBytes(244, 238, 222, 245);
constexpr Color kGuideName = Color::FromBytes(30, 30, 50);
constexpr Color kGuidePay = Color::FromBytes(20, 50, 150);
constexpr Color kGuideHighlight = Color::FromBytes(255, 200, 60);
constexpr Color kPanelBack = Color::FromBytes(20, 24, 60, 250);
constexpr Color kFaceName = Color::FromBytes(20, 24, 60);
constexpr Color kFaceValue = Color::FromBytes(110, 0, 10);  // deep enough to read on the dimmed tile
constexpr float kTopBar = 56, kGuidesLeft = 16, kGuidesWidth = 440, kPanelHeight = 294;
// 15 points, the least a 1024 x 768 screen reads: nine rows of 18 and the face-card rows of 18 end above the
// frame's column.
constexpr float kHeading = 22, kRow = 18, kBonusHeading = 18, kBonusRow = 18;
constexpr int kGuideFont = 15, kBonusFont = 15;
constexpr float kBlinkSeconds = 0.5f;  // a won face-card panel blinks at the guides' pace
// The signs in a row in the gap between the copies and hand 0 (canvas pixels, y up, origin at the centre).
constexpr float kSignLeft = -40, kSignY = 9, kSignWidth = 220, kSignHeight = 32, kSignGap = 20;

// The face-card rows and their pays at 5 + 1 and 5 + 5 a hand. Four aces with a jack, queen or king pays 6000 at
// the second level, the game's top award, which ends the round on the deal like a royal flush. The face-card pays
// come out of two pair, which pays 1 1/3 a coin at the first level and 1 at the second (2 at 1 to 5 coins): with
// good play both levels return about 97%, as the plain bet does.
struct FaceRow {
  R category;
  const char* name;  // as the panel shows it
  int bet6, bet10;
};
constexpr std::array kFaceFours = {
    FaceRow{R::Noxabel_FourAceswJQK, "4 ACES + J,Q,K", 1200, 6000},
    FaceRow{R::Noxabel_Four234wJQKA, "4 2-4 + J,Q,K,A", 900, 1500},
    FaceRow{R::Noxabel_FourKind5thruK_A, "4 5-K + ACE", 600, 1000},
    FaceRow{R::Noxabel_FourKind5thruK_K, "4 5-K + KING", 450, 750},
    FaceRow{R::Noxabel_FourKind5thruK_Q, "4 5-K + QUEEN", 360, 600},
    FaceRow{R::Noxabel_FourKind5thruK_J, "4 5-K + JACK", 300, 500},
};
constexpr std::array kFaceFullHouses = {
    FaceRow{R::Noxabel_FullHouse_3A, "ACES FULL", 120, 200},
    FaceRow{R::Noxabel_FullHouse_3K, "KINGS FULL", 90, 150},
    FaceRow{R::Noxabel_FullHouse_3Q, "QUEENS FULL", 72, 125},
    FaceRow{R::Noxabel_FullHouse_3J, "JACKS FULL", 60, 100},
};
constexpr int kTwoPairBet6 = 8, kTwoPairBet10 = 10;
constexpr size_t kFaceRows = kFaceFours.size() + kFaceFullHouses.size();

// Win clips by slot (slot 7 unused), the bet ladder's 16 clips and the face-card fanfare.
constexpr std::array<float, Ombrisk::OmbriskAudioManager::kCategorySlots> kWinClipSeconds = {
    2.0f, 1.6f, 1.3f, 1.3f, 1.3f, 1.2f, 1.2f, 0, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0, 0, 0};
constexpr int kBetClips = 16;
constexpr float kBonusWinSeconds = 1.6f, kDealtWinSeconds = 1.0f;

NoxabelPaytableValue Ordinary(const PaytableValue& row) {
  const int five = row.maxBonus > 0 ? row.maxBonus : row.betFactor * 5;
  NoxabelPaytableValue value(row.eval, row.betFactor, row.maxBonus);
  value.bet6WinValue = row.eval == R::TwoPair ? kTwoPairBet6 : five * 6 / 5;
  value.bet10WinValue = row.eval == R::TwoPair ? kTwoPairBet10 : five * 2;
  return value;
}

// ---- the guides and the face-card panels

void FacePanels(GameObject* panel, float top) {
  const float rows = static_cast<float>((kFaceRows + 1) / 2);
  Engine::Image* band = Engine::UI::NewImage(panel, "Bonus", "ui_round",
                                              At(Anchor::StretchTop, 0, -top, -12, kBonusHeading + rows * kBonusRow + 4), kPanelBack);
  band->raycastTarget = false;
  GameObject* bonus = band->gameObject();
  Engine::UI::NewText(bonus, "Heading", "FACE CARD BONUS AT 5+1 / 5+5", At(Anchor::StretchTop, 0, 0, 0, kBonusHeading),
                      Plain(kBonusFont, kGold));
  auto* manager = bonus->AddComponent<NoxabelBonusCatsInterface>();
  const float half = (kGuidesWidth - 16) / 2;
  size_t i = 0;
  const auto add = [&](const FaceRow& face) {
    const float x = (i % 2 == 0) ? 0 : half;
    const float y = -kBonusHeading - kBonusRow * static_cast<float>(i / 2);
    // The cell's own image is its highlight, a frame that blinks round the tile while the category's win is
    // shown; the tile under the texts turns grey with the rest while no bonus is placed.
    Engine::Image* cellImage = Engine::UI::NewImage(bonus, ToString(face.category), "ui_frame",
                                                    At(Anchor::TopLeft, x, y, half - 4, kBonusRow), Color::white());
    cellImage->raycastTarget = false;
    GameObject* cell = cellImage->gameObject();
    // The tile as tall as the cell: the words' line fills it, and none of it stands on the dark band.
    Engine::Image* tile = Engine::UI::NewImage(cell, "Tile", "ui_pill", Engine::UI::Fill(1, 0, 1, 0), Color::white());
    tile->raycastTarget = false;
    // The words keep off the tile's rounded ends, where the dark band shows through.
    Engine::Text* value = Engine::UI::NewText(cell, "Value", NoxabelBonusCat::kBetUp, Engine::UI::Fill(140, 0, 10, 0),
                                              {.size = kBonusFont, .color = kFaceValue, .align = Engine::TextAnchor::MiddleRight,
                                               .style = Engine::FontStyle::Bold});
    value->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;  // "Bet Up" keeps one line
    value->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    Engine::Text* name = Engine::UI::NewText(cell, "Name", face.name, Engine::UI::Fill(12, 0, 62, 0),
                                             {.size = kBonusFont, .color = kFaceName, .align = Engine::TextAnchor::MiddleLeft,
                                              .style = Engine::FontStyle::Bold});
    name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;  // "4 2-4 + J,Q,K,A" fills its room on one line
    name->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    auto* cat = cell->AddComponent<NoxabelBonusCat>();
    cat->eval = face.category;
    cat->evalName = name;
    cat->valueText = value;
    cat->highlight = cellImage;
    cat->blinkSeconds = kBlinkSeconds;
    cellImage->SetEnabled(false);
    manager->bonusCats.emplace_back(cat);
    ++i;
  };
  for (const FaceRow& face : kFaceFours) add(face);
  for (const FaceRow& face : kFaceFullHouses) add(face);
  manager->OnBonusBetChange(false);
}

void Guides(const Table::TableParts& parts) {
  const std::vector<PaytableValue>& rows = *PaytableValues::GetPaytable(F::F0SF0);
  const Ombrisk::GuidesLook look{.place = At(Anchor::TopLeft, kGuidesLeft, -kTopBar - 10, kGuidesWidth, kPanelHeight),
                                 .back = kGuideBack,
                                 .heading = "PAYS FOR YOUR BET",
                                 .headingHeight = kHeading,
                                 .headingFont = kGuideFont,
                                 .headingColour = Color::FromBytes(150, 20, 30),
                                 .row = kRow,
                                 .font = kGuideFont,
                                 .name = kGuideName,
                                 .pay = kGuidePay,
                                 .highlight = kGuideHighlight};
  GameObject* panel = Ombrisk::OrdinaryGuides<NoxabelHandGuideInterface, NoxabelHandGuideBehaviour>(parts.canvas, rows, look);
  FacePanels(panel, kHeading + kRow * static_cast<float>(rows.size()) + 4);
}

// ---- the level signs, the reminder and the persistent win

void Signs(const Table::TableParts& parts, NoxabelPlayScreen& screen) {
  GameObject* canvas = parts.canvas;
  const auto place = [&](int column) {
    return At(kSignLeft + (kSignWidth + kSignGap) * static_cast<float>(column), kSignY, kSignWidth, kSignHeight);
  };
  const std::array<const char*, 3> words = {"BET 5+1 FOR FACE CARDS", "FACE CARDS AT 5+1", "FACE CARDS AT 5+5"};
  const std::array<Color, 3> colours = {Color::FromBytes(20, 20, 40, 230), Color::FromBytes(40, 90, 200, 240),
                                        Color::FromBytes(190, 30, 40, 240)};
  for (size_t k = 0; k < words.size(); ++k) {
    Engine::Image* sign = Engine::UI::NewImage(canvas, "BetUpNag" + std::to_string(k), "ui_round", place(0), colours[k]);
    sign->raycastTarget = false;
    // Condensed, "BET 5+1 FOR FACE CARDS" keeps one line of the sign at 15 points.
    Engine::UI::NewText(sign->gameObject(), "Text", words[k], Engine::UI::Fill(4), Plain(15, k == 0 ? kGold : Color::white()))
        ->font = "DejaVuSansCondensed";
    screen.betUpNag[k] = sign->gameObject();
    sign->gameObject()->SetActive(k == 0);
  }
  Engine::Image* nag = Engine::UI::NewImage(canvas, "HandBetNag", "ui_round", place(1), kGold);
  nag->raycastTarget = false;
  screen.handBetNagText = Engine::UI::NewText(nag->gameObject(), "Text", "", Engine::UI::Fill(4),
                                              {.size = 15, .color = Color::FromBytes(60, 20, 10), .style = Engine::FontStyle::Bold});
  screen.handBetNag = nag->gameObject();
  screen.persistentWinText = Engine::UI::NewText(canvas, "PersistentWin", "WIN", place(2), Plain(18, kGold));
}

// ---- the paytables' bonus lists

void BonusLists(GameObject* canvas) { Pollandy::UseBonusLists<NoxabelCustomPaytable>(canvas, BonusRows); }

// ---- the pays window and the face-card pays beside it

void SeePaysParts(NoxabelSeePays& table) {
  GameObject* window = table.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  constexpr float kShift = -200, kFaceWidth = 380, kFaceHeight = 560;
  // The two pay columns keep inside the panel's rim, which ran through the right column's figures.
  constexpr float kFacePayX = 76, kFaceMaxPayX = 140;
  Pollandy::ShiftPaysWindow(window, kShift);
  Pollandy::CoinHeadings(table, panel, "10");
  table.bonusRedColumn = Pollandy::ColumnFrame(panel, 3, "BonusFrame", Color::FromBytes(60, 140, 255));
  table.bonusMaxBetRedColumn = Pollandy::ColumnFrame(panel, 4, "MaxBonusFrame", Color::FromBytes(255, 60, 60));
  GameObject* face = Pollandy::OwnPaysPanel(window, kShift, kFaceWidth, kFaceHeight, "FaceCardPays", "FaceCardBacking",
                                            Color::FromBytes(19, 24, 60));
  Engine::UI::NewText(face, "Title", "<b>FACE CARD PAYS</b>", At(Anchor::Top, 0, -16, 340, 40), {.size = 26, .color = kGold});
  Engine::UI::NewText(face, "Bet", "Bet per hand", At(-40, 200, 200, 26), {.size = 16, .align = Engine::TextAnchor::MiddleLeft});
  Engine::UI::NewText(face, "Level1", "5+1", At(kFacePayX, 200, 70, 26), {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleRight});
  Engine::UI::NewText(face, "Level2", "5+5", At(kFaceMaxPayX, 200, 70, 26), {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleRight});
  auto* pays = table.gameObject()->AddComponent<NoxabelBonusSeePays>();
  for (size_t i = 0; i < kFaceRows; ++i) {
    const float y = 166 - 38 * static_cast<float>(i);
    const std::string n = std::to_string(i);
    pays->nameColumns.emplace_back(Engine::UI::NewText(face, "Name" + n, "", At(-60, y, 230, 34),
                                                       {.size = 15, .align = Engine::TextAnchor::MiddleLeft}));
    pays->payColumns.emplace_back(Engine::UI::NewText(face, "Pay" + n, "", At(kFacePayX, y, 70, 34),
                                                      {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                                       .style = Engine::FontStyle::Bold}));
    pays->maxBetPayColumns.emplace_back(Engine::UI::NewText(face, "MaxPay" + n, "", At(kFaceMaxPayX, y, 70, 34),
                                                            {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                                             .style = Engine::FontStyle::Bold}));
  }
}

void Finish(const Table::TableParts& parts) {
  BonusLists(parts.canvas);
  Guides(parts);
  if (auto* screen = dynamic_cast<NoxabelPlayScreen*>(parts.screen)) Signs(parts, *screen);
  Table::BuildTrainerPanel(parts.canvas, parts.game, kTopBar + 10 + kPanelHeight + 8, kGold);
  if (auto* table = dynamic_cast<NoxabelSeePays*>(parts.seePays)) SeePaysParts(*table);
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"THE FACE CARD BONUS",
           "Past 5 coins a hand, BET ONE or BET ALL HANDS adds a bonus of 1 coin a hand (5+1) and then of 5 (5+5); "
           "BET MAX plays 5+5 on every hand and deals. With a bonus every hand is also paid for the face-card "
           "hands shown at the left: four of a kind with an ace, king, queen or jack beside it, and full houses of "
           "aces, kings, queens or jacks. Four aces with a jack, queen or king pay 6000 at 5+5 and end the round "
           "on the deal, like a dealt royal flush."}};
}

void UseNoxabelKinds(Table::TableKinds& kinds) {
  kinds.evaluator = Table::Adds<NoxabelEvalManager>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<NoxabelBetSystem>();
    bets->BonusBetPerHand = kFirstBonusBet;
    bets->secondBonusBet = kSecondBonusBet;
    return bets;
  };
  kinds.dealer = Table::Adds<NoxabelDealingSystem>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<NoxabelAudioManager>();
    audio->winSource = game.AddComponent<Engine::AudioSource>();
    audio->dealtWinSource = game.AddComponent<Engine::AudioSource>();
    Ombrisk::WinAndBetClips(*audio, "noxabel", kWinClipSeconds, kBetClips, 0.2f);
    audio->bonusWin = Clip("noxabel_face_card_win", kBonusWinSeconds);
    audio->loseSound = Clip("noxabel_lose", 0.4f);
    if (!audio->DealWinSound) audio->DealWinSound = Clip("noxabel_dealt_win", kDealtWinSeconds);
    return audio;
  };
  kinds.hand = Table::Adds<NoxabelHand>();
  kinds.handView = Table::Adds<NoxabelHandInterface>();
  kinds.paytable = Table::Adds<NoxabelCustomPaytable>();
  kinds.screen = Table::Adds<NoxabelPlayScreen>();
  kinds.seePays = Table::Adds<NoxabelSeePays>();
}

}  // namespace

std::vector<NoxabelPaytableValue> BonusRows(GameFamily family) {
  std::vector<NoxabelPaytableValue> rows;
  const PaytableRows standard = PaytableValues::GetPaytable(family);
  if (!standard) return rows;
  const auto face = [&rows](const FaceRow& row) {
    rows.emplace_back(row.category, row.bet6 / (kMaximumBet + kFirstBonusBet), row.bet6, row.bet10);
  };
  for (const PaytableValue& row : *standard) {
    if (row.eval == R::FourOfAKind) for (const FaceRow& f : kFaceFours) face(f);
    if (row.eval == R::FullHouse) for (const FaceRow& f : kFaceFullHouses) face(f);
    rows.push_back(Ordinary(row));
  }
  return rows;
}

Table::TableDesign NoxabelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Noxabel;
  design.title = "NOXABEL POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {F::F0SF0, F::F0SF1, F::F0SF3};  // 9/6, 9/5 and 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;
  design.scrollingSeePays = true;
  design.featureHelpPages = FeaturePages();
  design.place = [](int hand, int hands) { return Table::DefaultHandPlace(hand, hands); };
  UseNoxabelKinds(design.kinds);
  design.finish = Finish;
  return design;
}

void BuildNoxabelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, NoxabelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kNoxabelRoot, BuildNoxabelRoot); }

}  // namespace Poker::Noxabel
