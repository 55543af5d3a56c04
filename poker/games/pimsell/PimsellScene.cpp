// Pimsell Poker's scene. Sections: designer values - tallies - reminders and nag - the design - registration.
#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/pimsell/PimsellAudioManagerBehaviour.h"
#include "poker/games/pimsell/PimsellDealingSystem.h"
#include "poker/games/pimsell/PimsellPaytable.h"
#include "poker/games/pimsell/PimsellPlayScreenInterfaceBehaviour.h"
#include "poker/games/pimsell/PimsellScenes.h"
#include "poker/games/pimsell/PimsellSeePaytableInterface.h"
#include "poker/games/pimsell/PimsellSplitBettingSystem.h"
#include "poker/games/pimsell/PimsellSplitHandInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"

namespace Poker::Pimsell {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 205, 255);
constexpr Color kDealColour = Color::FromBytes(120, 220, 255);
constexpr Color kDrawColour = Color::FromBytes(255, 215, 90);

// The offered Double Bonus paytables (10/7/5, 9/7/5, 9/6/5), the highest return first.
constexpr F kPaytables[] = {F::F3SF0, F::F3SF1, F::F3SF2};

// The deal pays, one table for every paytable: a dealt hand has had no draw to help it, so the rows start at a
// pair of fives, which pays its coin back, and climb steeply. On five dealt cards they return 95.06% at five coins
// (94.98% below, where the dealt royal pays 250 a coin), so the full bet, half draw and half deal, returns
// 96.4-97.6% by paytable. The categories are the Double Bonus game's, which the win clips and tallies name.
constexpr PaytableValue kDealRows[] = {
    {R::RoyalFlush, 250, 4000},     // 800 a coin at five coins: "full deal pays"
    {R::StraightFlush, 100, -1},
    {R::FourOfAKind_Aces, 400, -1},
    {R::FourOfAKind_234, 200, -1},
    {R::FourOfAKind_5ThruK, 100, -1},
    {R::FullHouse, 30, -1},
    {R::Flush, 15, -1},
    {R::Straight, 12, -1},
    {R::ThreeOfAKind, 7, -1},
    {R::TwoPair, 4, -1},
    {R::JacksOrBetter, 2, -1},
    {R::Pair5ThruT, 1, -1},
};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- tallies ---------------------------------------------------------------------------------------------------

// The two tallies stand under the pays panel, one row each: the heading with the running total at its right, then
// one box per pay category won. A box's words (a category on one or two lines, then its count and pay) are of the
// least readable type, condensed to keep a category such as "w/Ace 2,3,4" on its line of the box. They hang from
// the screen's left edge, as the pays panel does: from the centre, a wider screen (a 1560 x 720 phone) drew them
// off the panel, their total far to its right.
constexpr int kTallyLines = 5;
constexpr float kTallyLeft = 16;
constexpr float kTallyWidth = 438;
constexpr float kLineGap = 2;
constexpr float kLineWidth = (kTallyWidth - (kTallyLines - 1) * kLineGap) / kTallyLines;
constexpr float kLineHeight = 62;
constexpr int kLineType = 15;
constexpr float kLineRow = 18;  // one line of a box's words

Engine::Text* Label(GameObject* parent, const char* name, Engine::UI::Place place, Color colour) {
  Engine::Text* text = Engine::UI::NewText(parent, name, "", place, Bold(kLineType, colour));
  text->raycastTarget = false;
  text->font = "DejaVuSansCondensed";
  return text;
}

WinContainer* TallyLine(GameObject* parent, int line) {
  const float x = -kTallyWidth / 2 + kLineWidth / 2 + static_cast<float>(line) * (kLineWidth + kLineGap);
  Engine::Image* image = Engine::UI::NewImage(parent, "Line" + std::to_string(line), "ui_round",
                                              At(x, -21, kLineWidth, kLineHeight), Color{0, 0, 0, 0.5f});
  image->raycastTarget = false;
  GameObject* object = image->gameObject();
  auto* box = object->AddComponent<WinContainer>();
  const float inner = kLineWidth - 4;
  box->topText_top = Label(object, "Top", At(Anchor::Top, 0, -3, inner, kLineRow), Color::white());
  box->topText_bottom = Label(object, "Bottom", At(Anchor::Top, 0, -3 - kLineRow, inner, kLineRow), Color::white());
  box->topText_center = Label(object, "Center", At(Anchor::Top, 0, -3 - kLineRow / 2, inner, kLineRow), Color::white());
  box->amountText = Label(object, "Amount", At(Anchor::Bottom, 0, 3, inner, kLineRow), kGold);
  return box;
}

struct Tally {
  std::vector<Engine::Ref<WinContainer>> lines;
  GameObject* pays = nullptr;
  GameObject* background = nullptr;
  Engine::Text* text = nullptr;
};

Tally BuildTally(GameObject* parent, const char* name, const char* heading, float y, Color colour) {
  GameObject* row = Engine::UI::NewRect(parent, name, At(Anchor::Left, kTallyLeft, y, kTallyWidth, 84))->gameObject();
  Engine::Text* title = Engine::UI::NewText(row, "Heading", heading, At(-kTallyWidth / 2 + 90, 26, 180, 24),
                                            {.size = 17, .color = colour, .align = Engine::TextAnchor::MiddleLeft,
                                             .style = Engine::FontStyle::Bold, .shadow = true});
  title->raycastTarget = false;
  Tally tally;
  for (int line = 0; line < kTallyLines; ++line) tally.lines.emplace_back(TallyLine(row, line));
  tally.pays = Engine::UI::NewRect(row, "Pays", At(kTallyWidth / 2 - 60, 26, 120, 26))->gameObject();
  Engine::Image* background = Engine::UI::NewImage(tally.pays, "Background", "ui_round", Engine::UI::Fill(), colour);
  background->raycastTarget = false;
  tally.background = background->gameObject();
  // Near-black on the flat light box reads by its ink alone: a dark edge there only thickened and blurred the total.
  tally.text = Engine::UI::NewText(tally.pays, "Text", "0", Engine::UI::Fill(),
                                   {.size = 18, .color = Color::FromBytes(20, 20, 20), .style = Engine::FontStyle::Bold});
  tally.text->raycastTarget = false;
  return tally;
}

void AddTallies(const TableParts& parts, PimsellPlayScreenInterfaceBehaviour& screen) {
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Tallies", Engine::UI::Fill())->gameObject();
  Tally deal = BuildTally(holder, "Deal", "DEAL PAYS", -50, kDealColour);
  Tally draw = BuildTally(holder, "Draw", "DRAW PAYS", -146, kDrawColour);
  screen.DealContainers = deal.lines;
  screen.DrawContainers = draw.lines;
  screen.dealPaysImage = deal.pays;
  screen.dealPaysBackground = deal.background;
  screen.dealPaysText = deal.text;
  screen.drawPaysImage = draw.pays;
  screen.drawPaysBackground = draw.background;
  screen.drawPaysText = draw.text;
}

// ---- reminders and nag -----------------------------------------------------------------------------------------

GameObject* Notice(GameObject* parent, const char* name, const char* sprite, const char* text, Engine::UI::Place place,
                   Color colour) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place);
  image->raycastTarget = false;
  // The longest notice ("NO CARDS HELD - PRESS DRAW AGAIN TO DRAW") takes two lines: it shrinks to fit them.
  Engine::UI::TextStyle style = Bold(16, colour);
  style.bestFit = true;
  Engine::UI::NewText(image->gameObject(), "Text", text, Engine::UI::Fill(6, 2, 6, 2), style)->raycastTarget = false;
  return image->gameObject();
}

// The nag shows while a deal is awaited, when the last round's results still stand: the gap over hand 0 holds its
// HELD tags and the lower copies' win plates then, so the nag stands over the copies, under the top bar. The hold
// prompt, which shows after a dealt win while hand 0 holds nothing, stands in the place of hand 0's HELD tags,
// clear of the lower copies' dealt-win plates; the reminder stands under the tallies.
constexpr float kHoldPromptY = -21;
constexpr float kNagHeight = 30;

void AddNotices(const TableParts& parts, PimsellPlayScreenInterfaceBehaviour& screen) {
  const float handX = Table::DefaultHandPlace(0, kHands).x;
  const Table::HandPlace top = Table::DefaultHandPlace(kHands - 1, kHands);
  const Engine::UI::Place gap = At(handX, top.y + top.cardHeight / 2 + kNagHeight / 2 + 3, 340, kNagHeight);
  screen.holdReminderImage = Notice(parts.canvas, "HoldReminder", "ui_button_red",
                                    "NO CARDS HELD - PRESS DRAW AGAIN TO DRAW",
                                    At(Anchor::Left, kTallyLeft, -222, kTallyWidth, 40), Color::white());
  screen.blinkHold = Notice(parts.canvas, "BlinkHold", "ui_button_blue", "HOLD YOUR CARDS", At(handX, kHoldPromptY, 340, 34),
                            Color::white());
  GameObject* nag = Engine::UI::NewRect(parts.canvas, "Nag", Engine::UI::Fill())->gameObject();
  auto* blink = nag->AddComponent<OneSecondBlinkBehaviour>();
  blink->CanWinOnDeals = true;
  const Color ink = Color::FromBytes(30, 20, 0);
  blink->nagImage30 = Notice(nag, "Nag30", "ui_button_gold", "BET 30 FOR FULL DEAL PAYS", gap, ink);
  blink->nagImage50 = Notice(nag, "Nag50", "ui_button_gold", "BET 50 FOR FULL DEAL PAYS", gap, ink);
  blink->nagImage100 = Notice(nag, "Nag100", "ui_button_gold", "BET 100 FOR FULL DEAL PAYS", gap, ink);
}

void DressPaytables(const TableParts& parts) {
  Table::DressPaytables<PimsellPaytable>(parts.canvas, [](GameObject&, PimsellPaytable& paytable) {
    paytable.useDealFamily = true;
    paytable.dealFamily = paytable.family;  // the deal rows' game type: the paytable's own
    paytable.dealRows = PimsellDealRows();
    paytable.SetValues();
  });
}

// ---- the frame -------------------------------------------------------------------------------------------------

// In the hub's frame the frame's column wants the left column too, and on a 720-high screen the column cannot hold
// the pays panel, both tallies and the frame's header and option rows: the pays panel steps aside there (SEE PAYS
// shows the draw and the deal pays side by side), the tallies rise into its place and the frame's column stands
// under them (its top this far from the centre, laid out from it as the tallies are).
constexpr float kFramedTalliesRise = 306;
constexpr float kFramedColumnTop = -104;

// On a phone the trainer's mini-window stands under the pays panel where the tallies are: while it shows, the
// table takes the same arrangement, the tallies over the trainer.
void FitTheFrame(const TableParts& parts) {
  auto& layout = *parts.canvas->AddComponent<FramedTableLayout>();
  layout.columnTop = kFramedColumnTop;
  if (GameObject* trainer = parts.canvas->Find("Trainer/Back")) {
    layout.alsoWhen = [back = Engine::Ref<GameObject>(trainer)] { return back && back->activeInHierarchy(); };
  }
  if (GameObject* tallies = parts.canvas->Find("Tallies")) {
    Engine::RectTransform& rect = Engine::RectTransform::On(*tallies);
    layout.Move(&rect, rect.anchoredPosition() + Engine::Vector2{0, kFramedTalliesRise});
  }
  GameObject* pays = parts.canvas->Find("Pays");
  if (pays == nullptr) return;
  auto* group = pays->AddComponent<Engine::CanvasGroup>();
  layout.Follow([group](bool framed) {
    group->alpha = framed ? 0.0f : 1.0f;
    group->blocksRaycasts = group->interactable = !framed;
  });
}

// ---- the pays window's deal table -------------------------------------------------------------------------------

// The deal table stands right of the standard one, in the room the window is widened by (the window then spans the
// table but for a margin at each side): the standard names narrowed to make room, both name columns wide enough
// for the longest quad with a kicker, the deal columns wide enough for four-figure pays.
constexpr int kSeePaysRows = std::size(kDealRows);  // the deal rows, more than the standard ones
constexpr float kStandardNames = 250;
constexpr float kDealRoom = 504;
constexpr float kDealNames = 256;
constexpr float kDealColumn = 60;
constexpr float kDealRightMargin = 10;

void AddDealTable(PimsellSeePaytableInterface& seePays) {
  GameObject* window = seePays.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  const Engine::Text* pay = seePays.payColumns.empty() ? nullptr : seePays.payColumns[0].Get();
  GameObject* mark = seePays.redColumns.empty() ? nullptr : seePays.redColumns[0].Get();
  if (panel == nullptr || pay == nullptr || mark == nullptr) return;
  const float panelWidth = Engine::RectTransform::On(*panel).sizeDelta.x;
  const float rowY = Engine::RectTransform::On(*pay->gameObject()).anchoredPosition().y;
  const Engine::RectTransform& markRect = Engine::RectTransform::On(*mark);
  const Engine::UI::TextStyle heading{.size = 18, .color = kGold, .style = Engine::FontStyle::Bold};
  const float left = panelWidth / 2 - kDealRightMargin - kDealColumn * kCoinsPerHand - 4 - kDealNames;
  // The headings name which bet each table pays, over its names.
  const float headingY = rowY + 34;
  Engine::UI::NewText(panel, "DrawHeading", "DRAW PAYS", At(-panelWidth / 2 + 24 + kStandardNames / 2, headingY, kStandardNames, 34),
                      {.size = 18, .color = kDrawColour, .align = Engine::TextAnchor::MiddleLeft,
                       .style = Engine::FontStyle::Bold});
  GameObject* section = Engine::UI::NewRect(panel, "Deal", Engine::UI::Fill())->gameObject();
  Engine::UI::NewText(section, "Heading", "DEAL PAYS", At(left + kDealNames / 2, headingY, kDealNames, 34),
                      {.size = 18, .color = kDealColour, .align = Engine::TextAnchor::MiddleLeft,
                       .style = Engine::FontStyle::Bold});
  const float namesHeight = markRect.sizeDelta.y;
  GameObject* names =
      Engine::UI::NewRect(section, "Names", At(left + kDealNames / 2, rowY + 17 - namesHeight / 2, kDealNames, namesHeight))
          ->gameObject();
  names->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  Engine::Text* name = Engine::UI::NewText(names, "Name", "", At(Anchor::Top, 0, 0, kDealNames, 34),
                                           {.size = 20, .align = Engine::TextAnchor::MiddleLeft});
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  name->gameObject()->SetActive(false);  // a template, as the window's own are
  seePays.dealNameColumns = name;
  for (int i = 0; i < kCoinsPerHand; ++i) {
    const float x = left + kDealNames + 4 + kDealColumn * (static_cast<float>(i) + 0.5f);
    Engine::Image* lit = Engine::UI::NewImage(section, "Mark" + std::to_string(i), "ui_round",
                                              At(x, markRect.anchoredPosition().y, kDealColumn - 4, markRect.sizeDelta.y),
                                              Color::FromBytes(200, 20, 20, 200));
    lit->raycastTarget = false;
    lit->gameObject()->SetActive(false);
    seePays.dealRedColumns.emplace_back(lit->gameObject());
    Engine::UI::NewText(section, "Coin" + std::to_string(i), std::to_string(i + 1), At(x, rowY + 34, kDealColumn, 34), heading);
    Engine::Text* cell = Engine::UI::NewText(section, "Pay" + std::to_string(i), "", At(x, rowY, kDealColumn, 34),
                                             {.size = 20, .align = Engine::TextAnchor::MiddleRight});
    cell->gameObject()->SetActive(false);
    seePays.dealPayColumns.emplace_back(cell);
  }
}

PimsellAudioManagerBehaviour* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<PimsellAudioManagerBehaviour>();
  for (size_t i = 0; i < audio->clips.size(); ++i) {
    audio->clips[i] = Engine::AudioClip::Named("pimsell_win_" + std::to_string(i + 1));
  }
  audio->looseClip = Engine::AudioClip::Named("lose");
  audio->fastDealClip = Engine::AudioClip::Named("fast_deal");
  return audio;
}

}  // namespace

const std::vector<GameFamily>& PimsellPaytables() {
  static const std::vector<GameFamily> families(std::begin(kPaytables), std::end(kPaytables));
  return families;
}

PaytableRows PimsellDealRows() {
  static const PaytableRows rows = std::make_shared<const std::vector<PaytableValue>>(std::begin(kDealRows), std::end(kDealRows));
  return rows;
}

TableDesign PimsellTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::Pimsell;
  design.title = "PIMSELL POKER";
  design.hands = kHands;
  design.copyBannerBelow = true;  // in the gap under each copy: over its cards the banner hid their lower third
  design.paytables = PimsellPaytables();
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysHeading = "DOUBLE BONUS";
  Table::TableKinds& kinds = design.kinds;
  kinds.manager = [](GameObject& game) -> GameStateManagerBehaviour* {
    auto* manager = game.AddComponent<GameStateManagerBehaviour>();
    manager->bWinOnDeal = true;
    return manager;
  };
  kinds.bets = Table::Adds<PimsellSplitBettingSystem>();
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<PimsellDealingSystem>();
    dealer->bDealToAllHands = true;
    return dealer;
  };
  kinds.handView = Table::Adds<PimsellSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<PimsellPlayScreenInterfaceBehaviour>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  kinds.seePays = Table::Adds<PimsellSeePaytableInterface>();
  kinds.paytable = Table::Adds<PimsellPaytable>();
  design.seePaysRows = kSeePaysRows;
  design.seePaysExtraWidth = kDealRoom;
  design.seePaysNameWidth = kStandardNames;
  design.finish = [](const TableParts& parts) {
    DressPaytables(parts);
    if (auto* seePays = dynamic_cast<PimsellSeePaytableInterface*>(parts.seePays)) AddDealTable(*seePays);
    auto* screen = dynamic_cast<PimsellPlayScreenInterfaceBehaviour*>(parts.screen);
    if (screen == nullptr) return;
    AddTallies(parts, *screen);
    AddNotices(parts, *screen);
    FitTheFrame(parts);
  };
  return design;
}

void BuildPimsellRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, PimsellTableDesign()); }

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() { Engine::Addressables::RegisterScene(kPimsellRoot, BuildPimsellRoot); }

}  // namespace Poker::Pimsell
