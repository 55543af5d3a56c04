// Ruddeval Poker's table: three base hands (hand 0 large at the bottom, the two copies side by side above it), the
// bonus box and its info box over them, and one screen above the hands' area the stage of up to four rows where a
// trigger's bonus hands are built; the scroll brings the stage down over the hands. Split bet with the bonus bet.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/side/SideCats.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalBettingSystem.h"
#include "poker/games/ruddeval/RuddevalBonusBoxController.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalGameStateController.h"
#include "poker/games/ruddeval/RuddevalHand.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalHelpScreen.h"
#include "poker/games/ruddeval/RuddevalPlayScreen.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"
#include "poker/games/ruddeval/RuddevalSeePays.h"
#include "poker/games/ruddeval/RuddevalSideCatController.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/table/TrainerPanel.h"

namespace Poker::Ruddeval {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
using Table::kLeastType;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(40, 70, 130);
constexpr Color kStageFelt = Color::FromBytes(22, 34, 78);
constexpr Color kHighlight = Color::FromBytes(90, 230, 255);
constexpr Color kWarningBack = Color::FromBytes(150, 20, 20, 235);
constexpr Color kFlame = Color::FromBytes(255, 120, 30, 170);
constexpr Color kLightning = Color::FromBytes(200, 235, 255, 200);
constexpr float kMainCardHeight = 120, kMainY = -140;
// The copies stand between the info box and hand 0's held marks, their banners under their cards.
constexpr float kCopyCardHeight = 64, kCopyY = 20, kCopyOffsetX = 200;
// The bonus stage sits one screen above the hands' area; the scroll brings it down over the hands.
constexpr float kStageOffset = 800, kTopScreenPosition = -800;
constexpr int kRows = 4;
constexpr float kBonusCardHeight = 60;  // a bonus hand's cards at scale 1: four hands at 0.7 fill a row
constexpr float kButtonStrip = 60;     // at the stage's right, kept clear of hands for the scroll buttons
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
constexpr float kBonusHandGap = 24;  // between two bonus hands of a row, at scale 1
constexpr float kStageMargin = 20;   // above the first and below the last row
// The bonus box and the info box stand in the room over the copies; the sticky warning in the band between the
// info box and the copies, the one band over no cards and no HELD marks.
constexpr float kBonusBoxY = 236, kInfoBoxY = 122;
// The words on the lit gold plate (the logo's gold read 1.2:1 there, the info line's white 1.7:1).
constexpr Color kLitInk = Color::FromBytes(110, 20, 0);
constexpr float kWarningY = 50, kWarningHeight = 32;
constexpr int kHighlightClips = 16;  // one per bonus hand of the largest award
constexpr float kSeePaysBonusWidth = 300;
constexpr float kSideWidth = 440, kSideHeight = 294, kSideTop = 66;  // where a table's pays panel stands
constexpr Engine::Vector2 kSideRow{206, 50};
constexpr GameFamily kPaytables[] = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better

constexpr const char* kStickyPage =
    "Bet 10 a hand (BET ONE past 5 on every hand, or BET MAX) for the bonus. A dealt three of a kind wins the major "
    "bonus, a pair of jacks or better the minor one: a stack of bonus hands that copy the first hand's cards and "
    "holds and draw after your hands, each paying as a maximum-bet hand. Hold qualifying cards to trigger the Sticky "
    "Feature: a card of a held rank drawn into a bonus hand sticks, held, in every bonus hand after it.";

// The feature's pictures: state pictures drawn by the procedural painter, text pictures with their lettering.
struct Picture {
  const char* name;
  const char* drawn;
  const char* caption;
};
constexpr Picture kPictures[] = {
    {"ruddeval_bb_text_0", "ui_white", "BET MAX FOR THE BONUS"},
    {"ruddeval_bb_text_1", "ui_white", "BONUS ACTIVE"},
    {"ruddeval_bb_text_2", "ui_white", "BONUS HANDS AWARDED!"},
    {"ruddeval_bib_bg_0", "ui_panel", ""},
    {"ruddeval_bib_bg_1", "ui_button_gold", ""},
    {"ruddeval_bib_bg_2", "ui_button_red", ""},
    {"ruddeval_bib_header_0", "ui_button_blue", "RUDDEVAL BONUS"},
    {"ruddeval_bib_header_1", "ui_button_green", "BONUS WON!"},
    {"ruddeval_bib_header_2", "ui_button_orange", "STICKY WARNING"},
    {"ruddeval_bib_text_0", "ui_white", "DEALT JACKS OR BETTER OR THREE OF A KIND WINS BONUS HANDS"},
    {"ruddeval_bib_text_1", "ui_white", "JACKS OR BETTER DEALT: MINOR BONUS"},
    {"ruddeval_bib_text_2", "ui_white", "THREE OF A KIND DEALT: MAJOR BONUS"},
    {"ruddeval_bib_deuces_0", "ui_white", "DEALT THREE OR FOUR OF A KIND WINS BONUS HANDS"},
    {"ruddeval_bib_deuces_1", "ui_white", "THREE OF A KIND DEALT: MINOR BONUS"},
    {"ruddeval_bib_deuces_2", "ui_white", "FOUR OF A KIND DEALT: MAJOR BONUS"},
    {"ruddeval_bib_deuces_3", "ui_white", "ONE DEUCE DEALT"},
    {"ruddeval_bib_deuces_4", "ui_white", "TWO DEUCES DEALT"},
    {"ruddeval_bib_deuces_5", "ui_white", "THREE DEUCES DEALT: MAJOR BONUS"},
};

std::vector<std::string> Names(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

float AreaCentre() { return Table::HandsArea(true).center().x; }

// The rows spread over the stage for the rows an award uses, row 0 at the top.
float RowY(int row, int rows) {
  const float height = Table::HandsArea(true).height - 2 * kStageMargin;
  const float step = height / static_cast<float>(std::max(rows, 1));
  return height / 2 - step * (static_cast<float>(row) + 0.5f);
}

// One highlight per card slot of a hand, a frame behind its card.
void AddHighlights(Hand& hand, float cardHeight) {
  auto* view = dynamic_cast<RuddevalHandInterfaceBehaviour*>(hand.GetInterface());
  if (view == nullptr) return;
  GameObject* object = hand.gameObject();
  const float width = cardHeight * kCardAspect, step = width * kCardGap;
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * step;
    Engine::Image* mark = Engine::UI::NewImage(object, "Sticky" + std::to_string(slot), "ui_round",
                                               At(x, 0, width + 8, cardHeight + 8), kHighlight);
    mark->raycastTarget = false;
    mark->gameObject()->SetAsFirstSibling();
    mark->gameObject()->SetActive(false);
    view->highlights.emplace_back(mark->gameObject());
  }
  // The result colour sits behind the win amount, at the banner's right end. The banner is the hand's one
  // indicator, so it goes out between rounds rather than lie empty over the cards.
  if (Engine::Button* banner = view->handIndicatorObject.Get()) {
    view->handIndicatorButtons.emplace_back(banner);
    Engine::Image* back = Engine::UI::NewImage(banner->gameObject(), "WinBack", "ui_pill",
                                               Engine::UI::Fill(5 * step * 0.62f, 3, 4, 3), RuddevalSideCatController::kDefaultColour);
    back->raycastTarget = false;
    back->gameObject()->SetAsFirstSibling();
    view->winIndicatorBG = back;
  }
}

Table::HandPlace PlaceOf(int hand, int hands) {
  (void)hands;
  const float centre = AreaCentre();
  if (hand == 0) return {centre, kMainY, kMainCardHeight};
  return {centre + (hand == 1 ? -kCopyOffsetX : kCopyOffsetX), kCopyY, kCopyCardHeight};
}

// The template of a bonus hand: a copy's hand of this game at its seat in the row.
RuddevalBonusHand* MakeBonusHand(GameObject& row, const RuddevalBonusHandManager::Seat& seat, int n, int rows) {
  Table::TableDesign design = RuddevalTableDesign();
  design.copyBannerBelow = false;  // the bonus hands' rows stand close: their banners keep over the cards
  design.kinds.hand = Table::Adds<RuddevalBonusHand>();
  auto& rowRect = Engine::RectTransform::On(row);
  rowRect.SetAnchoredPosition({rowRect.anchoredPosition().x, RowY(seat.row, rows)});
  const float scale = RuddevalBonusHandManager::GetHandScale(n);
  const float width = 5 * kBonusCardHeight * kCardAspect * kCardGap;
  const float step = (width + kBonusHandGap) * scale;
  const float x = (static_cast<float>(seat.column) - static_cast<float>(seat.perRow - 1) / 2) * step;
  Hand* hand = Table::BuildExtraHand(&row, "BonusHand" + std::to_string(seat.column), {x, 0, kBonusCardHeight}, design);
  auto* bonus = dynamic_cast<RuddevalBonusHand*>(hand);
  if (bonus == nullptr) return nullptr;
  bonus->cardContainer = bonus->gameObject();
  AddHighlights(*bonus, kBonusCardHeight);
  return bonus;
}

Engine::Image* Captioned(GameObject* parent, const std::string& name, const Engine::UI::Place& place, int size) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, "ui_white", place, Color(1, 1, 1, 0));
  image->raycastTarget = false;
  Engine::Text* caption = Engine::UI::NewText(image->gameObject(), "Caption", "", Engine::UI::Fill(4),
                                              {.size = size, .color = Color::white(), .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
  caption->raycastTarget = false;
  // A long caption takes more lines in the condensed face; best fit never takes it under the least readable type.
  caption->font = "DejaVuSansCondensed";
  caption->resizeTextMinSize = std::min(kLeastType, size);
  return image;
}

// The stage of bonus hands above the hands' area, the view that clips it, and the two scroll buttons.
void BuildStage(const Table::TableParts& parts, GameObject& holder, RuddevalBonusHandManager& manager,
                RuddevalAnimationController& look) {
  const Engine::Rect area = Table::HandsArea(true);
  GameObject* view = Engine::UI::NewRect(parts.canvas, "BonusView", At(area.center().x, area.center().y, area.width, area.height))->gameObject();
  view->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  Engine::RectTransform* content = Engine::UI::NewRect(view, "Content", Engine::UI::Fill());
  Engine::Image* stage = Engine::UI::NewImage(content->gameObject(), "BonusStage", "ui_round",
                                              At(0, kStageOffset, area.width, area.height), kStageFelt);
  for (int f = 0; f < 4; ++f) {
    const float x = (static_cast<float>(f) - 1.5f) * area.width / 4;
    Engine::Image* flame = Engine::UI::NewImage(stage->gameObject(), "Flame" + std::to_string(f), "ui_glow",
                                                At(Engine::UI::Anchor::Bottom, x, 40, area.width / 3, 150), kFlame);
    flame->raycastTarget = false;
    flame->gameObject()->SetActive(false);
    look.backgroundFlames.emplace_back(flame->gameObject());
  }
  GameObject* rows = Engine::UI::NewRect(stage->gameObject(), "BonusRows", Engine::UI::Fill())->gameObject();
  for (int r = 0; r < kRows; ++r) {
    GameObject* row = Engine::UI::NewRect(rows, "Row" + std::to_string(r), At(-kButtonStrip / 2, RowY(r, kRows), 10, 10))->gameObject();
    row->SetActive(false);
    manager.bonusRows.emplace_back(row);
  }
  manager.bonusHandWide = [&manager](GameObject& row, const RuddevalBonusHandManager::Seat& seat) {
    return MakeBonusHand(row, seat, manager.handsAwarded, manager.GetNumberOfRows(manager.handsAwarded));
  };
  manager.bonusHandCompact = manager.bonusHandWide;

  auto* scroll = holder.AddComponent<RuddevalScreenScroll>();
  scroll->scrollRect = content;
  scroll->topScreenPosition = kTopScreenPosition;
  const float x = area.xMax() - 30;
  scroll->scrollUpBtn = Engine::UI::NewButton(parts.canvas, "ScrollUp", "ui_arrow_up", "", At(x, area.yMax() - 34, 44, 44));
  scroll->scrollDownBtn = Engine::UI::NewButton(parts.canvas, "ScrollDown", "ui_arrow_down", "", At(x, area.yMax() - 84, 44, 44));
  scroll->SetScrollButtonState(false);
}

// ---- side categories: the pays of the bet placed, in two columns where a table's pays panel stands

Engine::Prefab SideRow() {
  return {"SideCat", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = kSideRow;
            auto* row = root.AddComponent<SideCat>();
            Engine::Image* back = Engine::UI::NewImage(&root, "Background", "ui_pill", Engine::UI::Fill(2), Color(0.05f, 0.08f, 0.2f, 0.85f));
            back->raycastTarget = false;
            Engine::Text* name = Engine::UI::NewText(&root, "Name", "", Engine::UI::Fill(14, 0, 70, 0),
                                                     {.size = 18, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold});
            name->raycastTarget = false;
            name->resizeTextMaxSize = 18;
            name->resizeTextForBestFit = true;
            row->evalLabel = name;
            Engine::Text* pay = Engine::UI::NewText(&root, "Pay", "0", At(Engine::UI::Anchor::Right, -14, 0, 64, 40),
                                                    {.size = 20, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                                     .style = Engine::FontStyle::Bold});
            pay->raycastTarget = false;
            row->winLabel = pay;
          }};
}

// The table's game type: its first paytable's categories from the top, the first half (rounded up) on the left.
GameTypeConfiguration SideConfiguration(GameFamily family) {
  GameTypeConfiguration config;
  config.familyType = GameType::Jacks;
  const PaytableRows rows = PaytableValues::GetPaytable(family);
  if (!rows) return config;
  const size_t left = (rows->size() + 1) / 2;
  for (size_t i = 0; i < rows->size(); ++i) {
    (i < left ? config.leftSideCatConfig : config.rightSideCatConfig).push_back({(*rows)[i].eval, SideCatSize::Single});
  }
  return config;
}

void AddSideCats(const Table::TableParts& parts, GameFamily family) {
  GameObject* side = Engine::UI::NewRect(parts.canvas, "SideCats", At(Engine::UI::Anchor::TopLeft, 16, -kSideTop, kSideWidth, kSideHeight))->gameObject();
  Engine::UI::NewImage(side, "Panel", "ui_panel", Engine::UI::Fill())->raycastTarget = false;
  Engine::UI::NewText(side, "Heading", "JACKS OR BETTER", At(Engine::UI::Anchor::Top, 0, -22, kSideWidth - 20, 32),
                      {.size = 22, .color = kGold, .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  auto* controller = side->AddComponent<RuddevalSideCatController>();
  controller->singleSideCat = SideRow();
  controller->doubleSideCat = SideRow();
  for (int c = 0; c < 2; ++c) {
    Engine::RectTransform* column = Engine::UI::NewRect(side, c == 0 ? "Left" : "Right",
                                                        At((c == 0 ? -1.0f : 1.0f) * kSideWidth / 4, kSideHeight / 2 - 56, kSideRow.x, kSideHeight - 60));
    column->pivot = {0.5f, 1};
    auto* grid = column->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = kSideRow;
    grid->spacing = {0, 2};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    (c == 0 ? controller->leftColumn : controller->rightColumn) = column->gameObject();
  }
  auto* configs = side->AddComponent<SideCatConfigs>();
  configs->configurations.push_back(SideConfiguration(family));
  configs->Controller = controller;
}

// The bonus box (lit with the bonus bet), the info box that zooms when pressed, and the three lightnings.
void BuildBoxes(const Table::TableParts& parts, RuddevalAnimationController& look) {
  for (const Picture& picture : kPictures) {
    Engine::SpriteCatalog::Alias(picture.name, picture.drawn);
    if (*picture.caption != '\0') look.pictureCaptions[picture.name] = picture.caption;
  }
  const float centre = AreaCentre();
  GameObject* box = Engine::UI::NewRect(parts.canvas, "BonusBox", At(centre, kBonusBoxY, 420, 104))->gameObject();
  auto* lit = box->AddComponent<RuddevalBonusBoxController>();
  Engine::Image* plain = Engine::UI::NewImage(box, "Plain", "ui_panel", Engine::UI::Fill());
  Engine::Image* glowing = Engine::UI::NewImage(box, "Lit", "ui_panel_light", Engine::UI::Fill(), Color::FromBytes(255, 200, 90));
  for (Engine::Image* image : {plain, glowing}) image->raycastTarget = false;
  lit->bonusBoxImages = {plain->gameObject(), glowing->gameObject()};
  lit->SetBonusBoxState(false);
  Engine::Image* glow = Engine::UI::NewImage(box, "Glow", "ui_glow", Engine::UI::Fill(-14), Color(1, 0.85f, 0.3f, 0));
  glow->raycastTarget = false;
  look.bbBG = glow;
  Engine::Text* logo = Engine::UI::NewText(box, "Logo", "RUDDEVAL BONUS", At(0, 20, 400, 40),
                                           {.size = 30, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true});
  logo->raycastTarget = false;
  look.bbLogo = logo->gameObject();
  look.bbInfoText = Captioned(box, "InfoText", At(0, -28, 400, 28), 18);
  lit->inks = {{logo, kGold, kLitInk}, {look.bbInfoText->gameObject()->Find("Caption")->GetComponent<Engine::Text>(), Color::white(), kLitInk}};
  look.bbInfoTextSprites = Names("ruddeval_bb_text_", 3);
  GameObject* particles = Engine::UI::NewRect(box, "Particles", Engine::UI::Fill())->gameObject();
  for (int p = 0; p < 4; ++p) {
    // The upper stars stand clear of the logo's ends as it pulses; the lower ones beside the info line.
    const float side = p < 2 ? -1.0f : 1.0f;
    Engine::Image* star = Engine::UI::NewImage(particles, "Star" + std::to_string(p), "ui_star",
                                               At(side * (p % 2 == 0 ? 194.0f : 174.0f), p % 2 == 0 ? 22.0f : -20.0f, 24, 24),
                                               kGold);
    star->raycastTarget = false;
  }
  particles->SetActive(false);
  look.bonusBoxParticles = particles;
  look.bonusBox = box;
  look.SetPicture(look.bbInfoText.Get(), look.bbInfoTextSprites, 0);

  Engine::Button* info = Engine::UI::NewButton(parts.canvas, "BonusInfoBox", "ruddeval_bib_bg_0", "", At(centre, kInfoBoxY, 320, 100));
  look.bonusInfoBox = info;
  look.bibBG = info->image();
  look.bibBGSprites = Names("ruddeval_bib_bg_", 3);
  look.bibHeader = Captioned(info->gameObject(), "Header", At(0, 30, 296, 28), 16);
  look.bibHeader->color = Color::white();
  look.bibHeaderSprites = Names("ruddeval_bib_header_", 3);
  look.bibInfoText = Captioned(info->gameObject(), "InfoText", At(0, -14, 296, 52), 15);
  look.bibDefaultInfoTextSprites = Names("ruddeval_bib_text_", 3);
  look.bibDeucesInfoTextSprites = Names("ruddeval_bib_deuces_", 6);
  look.bibInfoTextSprites = look.bibDefaultInfoTextSprites;
  look.SetBonusInfoBoxState(0, 0);
  info->gameObject()->SetActive(false);

  const Engine::Rect area = Table::HandsArea(true);
  const auto bolt = [&](const char* name, float y, float width, float height) {
    Engine::Image* image = Engine::UI::NewImage(parts.canvas, name, "ui_glow", At(area.center().x, y, width, height), kLightning);
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image->gameObject();
  };
  look.handLightning = bolt("HandLightning", kBonusBoxY, 760, 200);
  look.mainLightning = bolt("MainLightning", area.center().y, area.width, area.height);
  look.warningLightning = bolt("WarningLightning", kMainY, 700, 220);
}

// The pay window's bonus side: the feature picture over the bet of 10 and the text of the awards.
void BuildSeePays(const Table::TableParts& parts) {
  auto* pays = dynamic_cast<RuddevalSeePays*>(parts.seePays);
  GameObject* panel = pays != nullptr ? pays->gameObject()->Find("Window/Panel") : nullptr;
  if (panel == nullptr) return;
  const Engine::Vector2 size = Engine::RectTransform::On(*panel).size();
  const float x = size.x / 2 - kSeePaysBonusWidth / 2 - 20;
  Engine::Image* feature = Engine::UI::NewImage(panel, "Feature", "ui_button_gold", At(x, size.y / 2 - 110, kSeePaysBonusWidth - 40, 70));
  feature->raycastTarget = false;
  Engine::UI::NewText(feature->gameObject(), "Text", "RUDDEVAL BONUS\nBET 10 A HAND", Engine::UI::Fill(6),
                      {.size = 18, .color = Color::FromBytes(70, 40, 0), .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  feature->gameObject()->SetActive(false);
  pays->imageMultiplierFeature = feature->gameObject();
  Engine::Text* text = Engine::UI::NewText(panel, "BonusText", "", At(x, 0, kSeePaysBonusWidth - 30, 220),
                                           {.size = 17, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft});
  text->raycastTarget = false;
  pays->bonusText = text;
}

void BuildBonus(const Table::TableParts& parts) {
  AddSideCats(parts, kPaytables[0]);
  Table::BuildTrainerPanel(parts.canvas, parts.game, kSideTop + kSideHeight + 8, kGold);
  GameObject* holder = parts.canvas->CreateChild("Ruddeval");
  holder->AddComponent<RuddevalBonusManager>();
  auto* manager = holder->AddComponent<RuddevalBonusHandManager>();
  manager->baseHandCount = parts.dealer->HandCount();
  manager->highlightClips = kHighlightClips;
  auto* look = holder->AddComponent<RuddevalAnimationController>();
  BuildBoxes(parts, *look);

  auto* sticky = holder->AddComponent<RuddevalStickyHand>();
  sticky->mainHand = parts.dealer->GetHand(0);
  const Engine::Rect area = Table::HandsArea(true);
  Engine::Image* banner = Engine::UI::NewImage(parts.canvas, "StickyWarning", "ui_pill",
                                               At(area.center().x, kWarningY, 620, kWarningHeight), kWarningBack);
  banner->raycastTarget = false;
  Engine::UI::ShrinkToOneLine(Engine::UI::NewText(banner->gameObject(), "Text", "HOLD QUALIFYING CARDS TO TRIGGER THE STICKY FEATURE",
                                                  Engine::UI::Fill(4), {.size = 17, .color = Color::white(), .style = Engine::FontStyle::Bold}))
      ->raycastTarget = false;
  banner->gameObject()->SetActive(false);
  sticky->warningBanner = banner->gameObject();

  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    if (Hand* h = hand.Get()) AddHighlights(*h, h->HandIndex == 0 ? kMainCardHeight : kCopyCardHeight);
  }
  // Over everything of the hands' area: the stage scrolls down over the base hands.
  BuildStage(parts, *holder, *manager, *look);
  BuildSeePays(parts);
}

void UseRuddevalKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<RuddevalGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<RuddevalBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->BonusBetPerHand = kBonusBet;
    bets->BonusBetCanBeAppliedSeparately = false;
    return bets;
  };
  kinds.dealer = Table::Adds<RuddevalDealingSystem>();
  kinds.hand = Table::Adds<RuddevalHand>();
  kinds.handView = Table::Adds<RuddevalHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<RuddevalPlayScreen>();
  kinds.seePays = Table::Adds<RuddevalSeePays>();
  kinds.help = Table::Adds<RuddevalHelpScreen>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<RuddevalAudioManager>();
    if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
    audio->BonusSource = game.AddComponent<Engine::AudioSource>();
    for (int i = 0; i < kHighlightClips; ++i) {
      audio->bonusHandHighlights.push_back(Engine::AudioClip::Named(i + 1 < kHighlightClips ? "bonus_hand" : "bonus_hand_last"));
    }
    audio->lightningBoom = Engine::AudioClip::Named("lightning_boom");
    audio->lightningFizzle = Engine::AudioClip::Named("lightning_fizzle");
    audio->bonusRankHit = Engine::AudioClip::Named("bonus_rank_hit");
    audio->bonusRankHeld = Engine::AudioClip::Named("bonus_rank_held");
    audio->stickyHandWarning = Engine::AudioClip::Named("sticky_warning");
    return audio;
  };
}

}  // namespace

Table::TableDesign RuddevalTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Ruddeval;
  design.title = "RUDDEVAL POKER";
  design.hands = kBaseHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables.assign(std::begin(kPaytables), std::end(kPaytables));
  design.paysPanel = false;  // the side columns stand in its place
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"THE STICKY FEATURE", kStickyPage}};
  design.place = PlaceOf;
  design.copyBannerBelow = true;  // the copies' cards are small: a banner over them hid their lower third
  UseRuddevalKinds(design);
  design.seePaysExtraWidth = kSeePaysBonusWidth;
  design.finish = BuildBonus;
  return design;
}

void BuildRuddevalRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, RuddevalTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kRuddevalRoot, BuildRuddevalRoot); }

}  // namespace Poker::Ruddeval
