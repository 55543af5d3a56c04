// Vornic Yorrel's table: the reel grid on a deep red cabinet; beside each line's right marker waits its next
// multiplier (lit gold at the full bet, grey otherwise), beside its left marker burns its current one; the
// multiplier table stands under the pays panel, the BIG WIN picture flies up from under the grid.
#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/vornicyorrel/VornicYorrelAudioManager.h"
#include "poker/games/vornicyorrel/VornicYorrelDealingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelHandInterface.h"
#include "poker/games/vornicyorrel/VornicYorrelIcons.h"
#include "poker/games/vornicyorrel/VornicYorrelLineBettingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelLineHand.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/vornicyorrel/VornicYorrelPlayScreenInterface.h"
#include "poker/games/vornicyorrel/VornicYorrelReels.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/games/vornicyorrel/VornicYorrelSeePaysTable.h"
#include "poker/games/yorrel/YorrelPayBox.h"

namespace Poker::VornicYorrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;

// ---- designer values
// The multiplier each line's result earns for the next bonus spin, in the order the table shows them: the
// middle hands earn most, as on the cabinets (a royal also sets every line). A flush earns 9: at 10, holding for
// the multipliers returned 100.44 on 9/6, and a player who also follows the multipliers his lines carry gets a few
// hundredths more; at 9 it returns 99.76.
constexpr VornicYorrelPayMultiplier kMultipliers[] = {
    {R::RoyalFlush, 2}, {R::StraightFlush, 2}, {R::FourOfAKind, 3},   {R::FullHouse, 12},     {R::Flush, 9},
    {R::Straight, 8},   {R::ThreeOfAKind, 4},  {R::TwoPair, 3},       {R::JacksOrBetter, 2}};
constexpr int kHighestMultiplier = 12;

const std::vector<Color> kLineColors = {
    Color::FromBytes(255, 214, 64),  Color::FromBytes(255, 92, 92),   Color::FromBytes(92, 200, 255),
    Color::FromBytes(120, 235, 120), Color::FromBytes(255, 150, 40),  Color::FromBytes(220, 120, 255),
    Color::FromBytes(255, 120, 190), Color::FromBytes(80, 230, 210),  Color::FromBytes(130, 100, 255)};
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFlame = Color::FromBytes(255, 120, 20);
constexpr float kIcon = 30;         // a multiplier icon, canvas pixels
constexpr float kIconOutset = 34;   // from a marker's centre outward
// The least type a 1024 x 768 screen reads (it draws the table at 0.8): the multiplier table's rows (which hold
// the longest names at it) and caption, the icons' values, a line's multiplied pay.
using Table::kLeastType;
constexpr float kPayBoxInset = 14, kPayBoxNameShare = 0.55f;  // a pay box's margins, its name's part of the rest
// A row of the multiplier table: a line of the least type, set close, so the table ends clear of the game-over line.
constexpr float kMultiplierRow = 17.5f;
constexpr float kGameOverDrop = 6;

constexpr const char* kMultiplierPage =
    "Bet 5 credits on all nine lines and press BET PER LINE once more (or BET MAX) to add the 5-credit bonus bet "
    "on every line. With the bonus bet each line's final hand earns the multiplier of the table for that line's "
    "next spin; the next spin with the bonus bet multiplies the line's win by it. A royal flush sets every line.";
constexpr const char* kReelsPage =
    "DEAL spins the reels and deals the middle row. Touch a card to hold its whole column: the doors over the "
    "outer rows open on it. DRAW spins the other columns again. STOP ends a spin at once; TURBO skips the spins.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::Prefab NextIcon(int m) {
  return {"Next" + std::to_string(m) + "X", [m](GameObject& root) {
            root.SetName("Next" + std::to_string(m) + "X");
            Engine::RectTransform::On(root).sizeDelta = {kIcon, kIcon};
            Engine::Image* face = Engine::UI::NewImage(&root, "Face", "ui_round", Engine::UI::Fill(), kGold);
            face->raycastTarget = false;
            auto* toggle = root.AddComponent<VornicYorrelGreyToggle>();
            toggle->betMaxSprite = toggle->greySprite = "ui_round";
            toggle->image = face;
            // Dark ink on the gold face, without the dark edge that blurred it into a blot on the gold.
            Engine::UI::TextStyle value = Bold(kLeastType, Engine::kDarkInk);
            value.shadow = false;
            Engine::UI::NewText(&root, "Value", std::to_string(m) + "X", Engine::UI::Fill(-2), value)->raycastTarget = false;
          }};
}

Engine::Prefab CurrentIcon(int m) {
  return {"Current" + std::to_string(m) + "X", [m](GameObject& root) {
            root.SetName("Current" + std::to_string(m) + "X");
            Engine::RectTransform::On(root).sizeDelta = {kIcon, kIcon};
            Engine::Image* flames = Engine::UI::NewImage(&root, "Flames", "ui_round", At(0, 4, kIcon * 1.5f, kIcon * 1.5f),
                                                         Color(kFlame.r, kFlame.g, kFlame.b, 0.7f));
            flames->raycastTarget = false;
            Engine::Image* disc = Engine::UI::NewImage(&root, "Disc", "ui_round", At(0, 0, kIcon, kIcon), kFlame);
            disc->raycastTarget = false;
            Engine::Text* number = Engine::UI::NewText(&root, "Number", std::to_string(m) + "X", Engine::UI::Fill(), Bold(14));
            number->raycastTarget = false;
            Engine::Image* burst = Engine::UI::NewImage(&root, "Explosion", "ui_round", At(0, 0, kIcon, kIcon), Color::FromBytes(255, 240, 160));
            burst->raycastTarget = false;
            auto* icon = root.AddComponent<VornicYorrelCurrentMultiplier>();
            icon->number = number->gameObject();
            icon->flames = flames->gameObject();
            icon->explosion = burst->gameObject();
            burst->gameObject()->AddComponent<VornicYorrelExplosion>()->currentMultiplier = icon;
            burst->gameObject()->SetActive(false);
          }};
}

// In the hub's frame the frame's column wants the left column under the pays panel, where the multiplier table
// stands; on a 720-high screen the column cannot hold the panel, the table and the frame's header and option rows.
// There the pays panel steps aside (SEE PAYS shows the pays and the multipliers), the multiplier table rises into
// its place and the frame's column stands under it (its top this far from the centre, above it). On a phone the
// trainer's mini-window stands under the pays panel where the multiplier table is: while it shows, the table takes
// the same arrangement, the multipliers over the trainer.
constexpr float kFramedColumnTop = -84;

void FitTheFrame(GameObject* canvas, GameObject* pays, GameObject* multipliers) {
  auto& layout = *canvas->AddComponent<::Poker::FramedTableLayout>();
  layout.columnTop = kFramedColumnTop;
  if (GameObject* trainer = canvas->Find("Trainer/Back")) {
    layout.alsoWhen = [back = Engine::Ref<GameObject>(trainer)] { return back && back->activeInHierarchy(); };
  }
  if (pays == nullptr || multipliers == nullptr || multipliers->parent() != pays) return;
  Engine::RectTransform& table = Engine::RectTransform::On(*multipliers);
  // Its foot as far above the panel's foot as the panel is taller than the table: its top at the panel's top.
  const float paysHeight = Engine::RectTransform::On(*pays).sizeDelta.y;
  layout.Move(&table, {table.anchoredPosition().x, paysHeight - table.sizeDelta.y});
  auto* panel = pays->AddComponent<Engine::CanvasGroup>();
  auto* own = multipliers->AddComponent<Engine::CanvasGroup>();
  own->ignoreParentGroups = true;  // the table shows while the panel it hangs from steps aside
  layout.Follow([panel](bool framed) {
    panel->alpha = framed ? 0.0f : 1.0f;
    panel->blocksRaycasts = panel->interactable = !framed;
  });
}

void BuildMultipliers(const Yorrel::ReelTableParts& parts) {
  if (parts.table.bets != nullptr) parts.table.bets->BonusBetPerHand = kBonusBetPerLine;
  if (parts.centers.empty() || parts.centers[0] == nullptr) return;
  Yorrel::YorrelHandInterfaceBehaviour& view = *parts.centers[0];
  GameObject& middle = *view.gameObject();
  GameObject* holder = Engine::UI::NewRect(&middle, "Multipliers", Engine::UI::Fill())->gameObject();
  auto* manager = holder->AddComponent<VornicYorrelMultiplierManager>();
  manager->fontSize = manager->longNamesFontSize = kLeastType;
  manager->activeColor = kGold;
  for (int line = 0; line < 9; ++line) {
    const auto place = [&](const std::vector<Engine::Ref<Engine::Image>>& markers, float outward, const std::string& name) {
      Engine::Vector3 at{};
      if (line < static_cast<int>(markers.size()) && markers[static_cast<size_t>(line)]) {
        at = markers[static_cast<size_t>(line)]->gameObject()->transform.localPosition;
      }
      GameObject* spot = Engine::UI::NewRect(holder, name + std::to_string(line), At(at.x + outward, at.y, kIcon, kIcon))->gameObject();
      return Engine::Ref<GameObject>(spot);
    };
    manager->nextHandPlaceholder.push_back(place(view.DiamondRight, kIconOutset, "Next"));
    manager->currentHandPlaceholder.push_back(place(view.DiamondLeft, -kIconOutset, "Current"));
    GameObject* ordered = Engine::UI::NewRect(holder, "Ordered" + std::to_string(line),
                                              At(manager->currentHandPlaceholder.back()->transform.localPosition.x,
                                                 manager->currentHandPlaceholder.back()->transform.localPosition.y, kIcon, kIcon))
                              ->gameObject();
    manager->orderedPlaceholders.emplace_back(ordered);
  }
  // A line's pay box: the hand's name in the left part and a multiplied pay ("250 X 2 = 500") in the right, each
  // fitted to its part, never under the least type.
  for (const Engine::Ref<Yorrel::YorrelPayBox>& ref : view.PayBoxes) {
    Yorrel::YorrelPayBox* box = ref.Get();
    if (box == nullptr) continue;
    const float inner = Engine::RectTransform::On(*box->gameObject()).sizeDelta.x - 2 * kPayBoxInset;
    const float names = inner * kPayBoxNameShare;
    if (Engine::Text* hand = box->HandLabel.Get()) {
      Engine::UI::ShrinkToOneLine(hand, kLeastType);
      Engine::UI::Fill(kPayBoxInset, 0, kPayBoxInset + inner - names, 0).ApplyTo(Engine::RectTransform::On(*hand->gameObject()));
    }
    if (Engine::Text* pay = box->PayLabel.Get()) {
      Engine::UI::ShrinkToOneLine(pay, kLeastType);
      Engine::UI::Fill(kPayBoxInset + names + 6, 0, kPayBoxInset, 0).ApplyTo(Engine::RectTransform::On(*pay->gameObject()));
    }
  }
  manager->nextHandPrefab.assign(kHighestMultiplier + 1, {});
  manager->currentHandPrefab.assign(kHighestMultiplier + 1, {});
  for (const VornicYorrelPayMultiplier& row : kMultipliers) {
    manager->nextHandPrefab[static_cast<size_t>(row.multiplier)] = NextIcon(row.multiplier);
    manager->currentHandPrefab[static_cast<size_t>(row.multiplier)] = CurrentIcon(row.multiplier);
  }

  // The multiplier table under the pays panel, and its caption.
  GameObject* canvas = parts.table.canvas;
  GameObject* pays = canvas->Find("Pays");
  GameObject* tableParent = pays != nullptr ? pays : canvas;
  // The table from its top: the gold frame's band (the full bet's, over the panel's edge), the caption in its
  // glow, the nine rows, the frame's band again; it hangs kTableGap under the pays panel and its foot stands clear
  // of the game-over line under it. With the caption centred on the rows' top edge, its glow lay over the Royal
  // Flush row; the last row touched the frame and the frame the game-over line.
  constexpr float kFrameBand = 6, kCaptionHeight = 18, kGlowOut = 2, kRowsTop = kFrameBand + kCaptionHeight + 2 * kGlowOut + 3;
  constexpr float kTableGap = 6;
  manager->rowHeight = kMultiplierRow;
  const float rows = 9 * manager->rowHeight;
  const float tableHeight = kRowsTop + rows + 3 + kFrameBand;
  const float width = pays != nullptr ? Engine::RectTransform::On(*pays).sizeDelta.x - 24 : 220;
  Engine::Image* back = Engine::UI::NewImage(tableParent, "Multiplier Table", "ui_panel",
                                             At(Anchor::Bottom, 0, -kTableGap - tableHeight, width + 16, tableHeight),
                                             Color(0.08f, 0.02f, 0.04f, 0.9f));
  back->raycastTarget = false;
  Engine::RectTransform::On(*back->gameObject()).pivot = {0.5f, 0};
  const Engine::UI::Place caption = At(Anchor::Top, 0, -kFrameBand - kGlowOut, width, kCaptionHeight);
  Engine::Text* on = Engine::UI::NewText(back->gameObject(), "BonusOn", "NEXT SPIN MULTIPLIERS", caption, Bold(kLeastType, kGold));
  Engine::Text* off = Engine::UI::NewText(back->gameObject(), "BonusOff", "BET MAX FOR MULTIPLIERS", caption,
                                          Bold(kLeastType, VornicYorrelMultiplierManager::kGrey));
  on->gameObject()->SetActive(false);
  manager->textTableBonusActive = on;
  manager->textTableBonusInActive = off;
  manager->resultGroup = Engine::UI::NewRect(back->gameObject(), "Results", At(Anchor::Top, -width * 0.15f, -kRowsTop, width * 0.7f, rows))->gameObject();
  manager->multiplyGroup = Engine::UI::NewRect(back->gameObject(), "Multiplies", At(Anchor::Top, width * 0.35f, -kRowsTop, width * 0.3f, rows))->gameObject();

  // The full bet frames the table in gold; the bonus sign lights under it.
  Engine::Image* bar = Engine::UI::NewImage(back->gameObject(), "BetMaxBar", "ui_frame", Engine::UI::Fill(-3, -3, -3, -3), kGold);
  bar->raycastTarget = false;
  manager->betMaxBar = bar->gameObject();
  // The lasting sign: a glow behind the lit caption that pulses at each bonus deal and count-up.
  Engine::Image* glow = Engine::UI::NewImage(on->gameObject(), "Glow", "ui_pill", Engine::UI::Fill(40, -kGlowOut, 40, -kGlowOut),
                                             Color(kFlame.r, kFlame.g, kFlame.b, 0.35f));
  glow->raycastTarget = false;
  glow->gameObject()->SetSiblingIndex(0);
  glow->gameObject()->AddComponent<VornicYorrelBonusAnimation>()->hidesAtEnd = false;
  manager->bonusActiveIndicator = glow->gameObject();
  // The bet panel's signs: the captions, and a flash over the reels when the bonus bet comes on.
  if (auto* panel = dynamic_cast<VornicYorrelBettingSystemInterface*>(parts.table.panel)) {
    panel->betMaxToActivate = off->gameObject();
    panel->bonusActive = on->gameObject();
    Engine::Text* flash = Engine::UI::NewText(&middle, "BonusFlash", "MULTIPLIERS ON!", At(0, 0, 520, 70), Bold(48, kFlame));
    flash->raycastTarget = false;
    panel->bonusAnimation = flash->gameObject()->AddComponent<VornicYorrelBonusAnimation>();
    flash->gameObject()->SetActive(false);
  }

  // The big-win picture: it rests under the grid, flies up over it and comes back.
  GameObject* bigWin = Engine::UI::NewRect(canvas, "BigWin", At(0, -260, 360, 110))->gameObject();
  auto* big = bigWin->AddComponent<VornicYorrelBigWin>();
  Engine::Image* flames = Engine::UI::NewImage(bigWin, "Flames", "ui_pill", Engine::UI::Fill(-20, -20, -20, -20), kFlame);
  flames->raycastTarget = false;
  Engine::Image* picture = Engine::UI::NewImage(bigWin, "Picture", "ui_pill", Engine::UI::Fill(), Color::FromBytes(120, 10, 10));
  picture->raycastTarget = false;
  Engine::UI::NewText(picture->gameObject(), "Text", "BIG WIN!", Engine::UI::Fill(), Bold(54, kGold))->raycastTarget = false;
  big->spriteBigWin = picture;
  big->spriteFlames = flames;
  manager->bigWinPath.emplace_back(bigWin);
  const float points[2][3] = {{0, 20, 1.25f}, {0, 60, 1.6f}};
  for (int i = 0; i < 2; ++i) {
    GameObject* point = Engine::UI::NewRect(canvas, "BigWinPath" + std::to_string(i + 1), At(points[i][0], points[i][1], 10, 10))->gameObject();
    point->transform.localScale = {points[i][2], points[i][2], 1};
    manager->bigWinPath.emplace_back(point);
  }
  manager->betMaxBar->SetActive(false);
  // The game-over line (and the prompts it turns into) stands a little lower than on the draw tables, clear of
  // the multiplier table's gold frame above it and of the bottom bar under it.
  if (Engine::Text* over = parts.table.screen != nullptr ? parts.table.screen->textGameOver.Get() : nullptr) {
    Engine::RectTransform& at = Engine::RectTransform::On(*over->gameObject());
    at.SetAnchoredPosition(at.anchoredPosition() - Engine::Vector2{0, kGameOverDrop});
  }
  FitTheFrame(canvas, pays, back->gameObject());
  // The pays window's multiplier table, in its extra column: names clipped to their part, values at the right.
  auto* window = dynamic_cast<VornicYorrelSeePaysTable*>(parts.table.seePays);
  GameObject* payExtra = canvas->Find("SeePays/Window/Panel/PayExtra");
  if (window != nullptr && payExtra != nullptr) {
    auto* values = payExtra->GetComponent<Engine::Text>();
    values->fontSize = 16;
    window->multiplyMultiplierColumn = values;
    window->multiplierRedColumn = canvas->Find("SeePays/Window/Panel/MarkExtra");
    const Engine::Vector3 at = payExtra->transform.localPosition;
    const float width = Engine::RectTransform::On(*payExtra).sizeDelta.x;
    GameObject* clip = Engine::UI::NewRect(payExtra->parent(), "MultiplierNames", At(at.x - 22, at.y - 200, width - 44, 460))->gameObject();
    clip->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    Engine::Text* names = Engine::UI::NewText(clip, "Name", "", At(Anchor::Top, 0, -200 + 200, width - 44, 34),
                                              {.size = 16, .align = Engine::TextAnchor::MiddleLeft});
    names->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    names->gameObject()->transform.localPosition = {0, 200, 0};
    window->multiplyResultColumn = names;
  }
  // The outer rows' doors: the row above opens upward, the one below downward.
  for (int row = 1; row <= 2; ++row) {
    GameObject* hands = canvas->Find("Hands");
    GameObject* hand = hands != nullptr ? hands->Find("Hand" + std::to_string(row)) : nullptr;
    if (auto* outer = hand != nullptr ? hand->GetComponent<VornicYorrelAnimateHandInterface>() : nullptr) outer->moveUp = row == 1;
  }
}

}  // namespace

std::span<const VornicYorrelPayMultiplier> VornicYorrelMultipliers() { return kMultipliers; }

Yorrel::ReelTableDesign VornicYorrelDesign() {
  Yorrel::ReelTableDesign design;
  Table::TableDesign& table = design.table;
  table.game = Common::Core::Game::VornicYorrel;
  table.title = "VORNIC YORREL";
  table.maximumBetPerHand = kMaximumBetPerLine;
  table.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  table.featureHelpPages = {{"MULTIPLIERS", kMultiplierPage}, {"THE REELS", kReelsPage}};
  table.felt = Color::FromBytes(170, 40, 50);
  table.accent = kGold;
  table.scrollingSeePays = true;
  table.seePaysExtraColumn = "MULTIPLIERS";
  design.lineColors = kLineColors;
  design.reelBack = Color::FromBytes(30, 6, 10);
  Table::TableKinds& kinds = table.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<VornicYorrelLineBettingSystem>();
    bets->MaximumLinesPerHand = 9;
    bets->IgnoreBonusInPayTables = true;  // the bonus buys multipliers, not a higher pay column
    return bets;
  };
  kinds.panel = Table::Adds<VornicYorrelBettingSystemInterface>();
  kinds.controller = Table::Adds<VornicYorrelGameStateController>();
  kinds.dealer = Table::Adds<VornicYorrelDealingSystem>();
  kinds.screen = Table::Adds<VornicYorrelPlayScreenInterface>();
  kinds.seePays = Table::Adds<VornicYorrelSeePaysTable>();
  kinds.paytable = [](GameObject& object) -> Paytable* {
    auto* paytable = object.AddComponent<Paytable>();
    auto* multipliers = object.AddComponent<VornicYorrelPayTableMultiplier>();
    multipliers->multiplierList = {std::begin(kMultipliers), std::end(kMultipliers)};
    return paytable;
  };
  design.kinds.lineGame = Table::Adds<VornicYorrelLineHand>();
  design.kinds.outerRow = Table::Adds<VornicYorrelDummyHand>();
  design.kinds.spindle = Table::Adds<VornicYorrelReelSpindleController>();
  design.kinds.reel = Table::Adds<VornicYorrelReelController>();
  design.kinds.payBox = [](GameObject& object) -> Yorrel::YorrelPayBox* {
    auto* box = object.AddComponent<VornicYorrelPayBox>();
    Engine::Image* flames = Engine::UI::NewImage(&object, "Flames", "ui_pill", Engine::UI::Fill(-6, -6, -6, -6),
                                                 Color(kFlame.r, kFlame.g, kFlame.b, 0.55f));
    flames->raycastTarget = false;
    flames->gameObject()->SetSiblingIndex(0);
    box->flames = flames->gameObject();
    return box;
  };
  design.kinds.rowView = [](GameObject& object, int hand) -> Yorrel::YorrelHandInterfaceBehaviour* {
    if (hand % 3 == 0) return object.AddComponent<VornicYorrelHandInterface>();
    return object.AddComponent<VornicYorrelAnimateHandInterface>();
  };
  design.kinds.audio = [](GameObject& game) -> LineAudioManager* {
    auto* audio = game.AddComponent<VornicYorrelAudioManager>();
    audio->Multiply1 = Engine::AudioClip::Named("multiply_1");
    audio->Multiply2 = Engine::AudioClip::Named("multiply_2");
    audio->Multiply3 = Engine::AudioClip::Named("multiply_3");
    audio->closeSound = Engine::AudioClip::Named("door_close");
    audio->openSound = Engine::AudioClip::Named("door_open");
    return audio;
  };
  design.finish = BuildMultipliers;
  return design;
}

void BuildVornicYorrelRoot(Engine::Scene& scene) { Yorrel::BuildReelTable(scene, VornicYorrelDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kVornicYorrelRoot, BuildVornicYorrelRoot); }

}  // namespace Poker::VornicYorrel
