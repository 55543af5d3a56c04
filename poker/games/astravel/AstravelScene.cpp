// Astravel Poker's scene. Sections: designer values - tokens - the feature - the engine's parts - the design -
// registration.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/games/astravel/AstravelAudio.h"
#include "poker/games/astravel/AstravelBettingSystem.h"
#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelDealingSystem.h"
#include "poker/games/astravel/AstravelGameStateController.h"
#include "poker/games/astravel/AstravelHandInterface.h"
#include "poker/games/astravel/AstravelHandMultiplier.h"
#include "poker/games/astravel/AstravelPickScreen.h"
#include "poker/games/astravel/AstravelPickScreenMultiplier.h"
#include "poker/games/astravel/AstravelPlayScreen.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Astravel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre) --------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 60, 120);  // a night sky the tokens travel across
constexpr Color kTokenLit = Color::FromBytes(255, 190, 40);
constexpr Color kTokenRim = Color::FromBytes(255, 245, 200);
constexpr Color kTokenDark = Color::FromBytes(70, 70, 90);
constexpr Color kSignOn = Color::FromBytes(200, 40, 40, 235);
constexpr Color kSignOff = Color::FromBytes(20, 20, 40, 220);
// Side of the square token. Centred on an anchor 95 left of the first card's position, it spans
// from 131 to 59 left of that position.
constexpr float kTokenSize = 72;
// Each anchor from its hand's first card: left of the cards, under the bet chip beside them.
constexpr int kAnchorShiftX = -95;
constexpr int kAnchorShiftY = -50;
// The copies a little smaller and to the right, so a token finds room left of each one.
constexpr float kCopyCardHeight = 80, kCopyShift = 30;
// The signs (and Quibben's award panel) in the strip between hand 0 and the copies (the game frame's column
// takes the room under the pays panel): under the copies' cards and clear above hand 0's HELD tags.
constexpr float kSignY = 12;
constexpr float kSignWidth = 520, kSignHeight = 30;
constexpr int kPickValues[] = {2, 3, 4, 5, 6, 8, 10, 12};

// Starts with a space because AstravelTableDesign appends it to AstravelFullBetHelp(), which ends
// in a closing bracket; the two together form one sentence.
constexpr const char* kFeaturePage =
    " for the travelling multipliers. After each deal a multiplier of 2 to 12 may land on the bottom hand and multiplies its win. At "
    "every later deal made with the bonus bet each multiplier moves up one hand and multiplies that hand's win; "
    "from the last hand it leaves. Deals without the bonus bet leave the multipliers where they are, unlit.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Keeps a decorative graphic from catching presses meant for the buttons around it. It returns the
// pointer with its own type, so it can wrap the call that creates the graphic.
template <class Graphic>
Graphic* NoHit(Graphic* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// ---- tokens ----------------------------------------------------------------------------------------------------

GameObject* TokenFace(GameObject& root, const char* name, Color fill, Color ink, int value,
                      AstravelHandMultiplier& token) {
  // The rim is the parent of the disc and the label, so switching the returned object on or off
  // shows or hides the whole face. The disc is inset by 5, which leaves the rim visible as a ring
  // around it.
  Engine::Image* rim = NoHit(Engine::UI::NewImage(&root, name, "ui_round", Engine::UI::Fill(), kTokenRim));
  NoHit(Engine::UI::NewImage(rim->gameObject(), "Disc", "ui_round", Engine::UI::Fill(5), fill));
  Engine::Text* label = NoHit(Engine::UI::NewText(rim->gameObject(), "Value", "x" + std::to_string(value),
                                                  Engine::UI::Fill(4), Bold(26, ink)));
  // Both faces add their label to the same list, so a finished token has two entries, the lit
  // face's first. A face built without this line would keep its old number when the value changes.
  token.valueLabels.emplace_back(label);
  return rim->gameObject();
}

Engine::Prefab Burst() {
  return {"MultiplierBurst", [](GameObject& root) {
            // 144 x 144, twice the token's side, so the burst reaches beyond the token it is
            // centred on.
            Engine::RectTransform::On(root).sizeDelta = {kTokenSize * 2, kTokenSize * 2};
            root.AddComponent<Engine::Image>()->SetSprite("ui_round");
            root.GetComponent<Engine::Image>()->color = Color::FromBytes(255, 230, 120, 220);
            root.GetComponent<Engine::Image>()->raycastTarget = false;
            root.AddComponent<Common::Core::Animation::OnAnimationCompleteListener>();
          }};
}

// ---- the feature -----------------------------------------------------------------------------------------------

GameObject* Sign(GameObject* parent, const char* name, const std::string& text, Color back) {
  // The pill fills its parent, so the two signs built under one parent cover the same place, and
  // resizing that parent resizes both.
  Engine::Image* sign = NoHit(Engine::UI::NewImage(parent, name, "ui_pill", Engine::UI::Fill(), back));
  NoHit(Engine::UI::NewText(sign->gameObject(), "Text", text, Engine::UI::Fill(14, 2, 14, 2), Bold(18, kGold)));
  return sign->gameObject();
}

// Each hand: a highlight over its cards that glows when a token arrives, and the bonus-hand light behind its
// banner for a multiplied win.
void DressHands(const Table::TableParts& parts) {
  // Runs on hands that are already built and laid out, since it measures their cards and banners.
  // A missing hand, or one whose view is not an AstravelHandInterface, is passed over and gets
  // neither light.
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    Hand* hand = ref.Get();
    auto* view = hand != nullptr ? dynamic_cast<AstravelHandInterface*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    // Slots 0 and 4 are the two ends of the five cards; the highlight is stretched between them.
    GameObject* first = view->GetCardButton(0);
    GameObject* last = view->GetCardButton(4);
    if (first != nullptr && last != nullptr) {
      const auto& a = Engine::RectTransform::On(*first);
      const auto& b = Engine::RectTransform::On(*last);
      // The distance between the end cards plus one card's width, and 8 to spare on each side.
      // With the first card at 0, the last at 280 and cards 60 wide, the width is 280 + 60 + 16 =
      // 356, centred at x = 140. The first card's size stands for both, so the cards of a hand
      // must be equally large.
      const float width = b.anchoredPosition().x - a.anchoredPosition().x + a.sizeDelta.x + 16;
      const float x = (a.anchoredPosition().x + b.anchoredPosition().x) / 2;
      Engine::Image* glow = NoHit(Engine::UI::NewImage(first->parent(), "BonusCardHighlight", "ui_round",
                                                       At(x, a.anchoredPosition().y, width, a.sizeDelta.y + 16),
                                                       Color(1, 1, 1, 0)));
      // The highlight shares its parent with the cards; as first sibling it is drawn before them
      // and does not cover their faces. It stays active and is invisible only through its zero
      // alpha.
      glow->gameObject()->SetAsFirstSibling();
      view->bonusCardHighlight = glow;
    }
    if (Engine::Button* banner = view->handIndicatorObject.Get()) {
      // The light copies the banner's position and size once, here, and gets the same parent so
      // that those numbers mean the same place. A banner moved later would leave its light behind.
      const auto& rect = Engine::RectTransform::On(*banner->gameObject());
      Engine::Image* light = NoHit(Engine::UI::NewImage(banner->gameObject()->parent(), "BonusHandIndicator", "ui_pill",
                                                        At(rect.anchoredPosition().x, rect.anchoredPosition().y,
                                                           rect.sizeDelta.x, rect.sizeDelta.y),
                                                        Color::FromBytes(200, 40, 40, 240)));
      Engine::Text* text = NoHit(Engine::UI::NewText(light->gameObject(), "Win", "", Engine::UI::Fill(6, 0, 6, 0), Bold(18, kGold)));
      (void)text;
      // Hidden by switching the object off, unlike the card highlight, so whoever shows it must
      // activate the object.
      light->gameObject()->SetActive(false);
      view->bonusHandIndicator = light->gameObject();
    }
  }
}

// Looks for the pick screen, its panel and the forcing band in turn; if one is absent the table
// simply has no multiplier buttons.
void AddPickButtons(const Table::TableParts& parts) {
  auto* pick = parts.game->GetComponent<AstravelPickScreen>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  // Created before the buttons, so it is drawn behind them. At 70 x 70 behind a 60 x 52 button it
  // shows 5 at each side and 9 above and below. It shares the band and the Left anchor with the
  // buttons, which is what lets MultiplierChosen copy a button's anchored position straight onto
  // it; changing one anchor alone would shift the mark.
  Engine::Image* marker = NoHit(Engine::UI::NewImage(band, "MultiHighlight", "ui_round", At(Anchor::Left, 0, 0, 70, 70),
                                                     Color::FromBytes(90, 230, 255, 200)));
  marker->gameObject()->SetActive(false);
  pick->multiHighlight = marker->gameObject();
  // Buttons are 60 wide at a step of 68, so 8 stays free between neighbours. The eight values
  // stand at 36, 104 and so on up to 36 + 7 * 68 = 512; a further value needs another 68 of the
  // band.
  float x = 36;
  for (int value : kPickValues) {
    Engine::Button* button = Engine::UI::NewButton(band, "Multi" + std::to_string(value), "ui_button_gold",
                                                   "x" + std::to_string(value), At(Anchor::Left, x, 0, 60, 52), {}, Bold(18));
    // Setting the value after the component is added is early enough, because the click listener
    // reads it at the time of the click.
    button->gameObject()->AddComponent<AstravelPickScreenMultiplier>()->multiplier = value;
    x += 68;
  }
  Engine::RectTransform::On(*marker->gameObject()).SetAnchoredPosition({36, 0});
}

// ---- the engine's parts ----------------------------------------------------------------------------------------

Engine::Ref<Engine::AudioSource> NewSource(GameObject& game, const char* name) {
  return game.CreateChild(name)->AddComponent<Engine::AudioSource>();
}

Common::Core::Audio::AudioManagerBehaviour* Audio(GameObject& game) {
  auto* audio = game.AddComponent<AstravelAudio>();
  // Tones for the desktop's synthesiser where no sound file stands in: the token sounds rise from leave to win;
  // the multiplier-win clip's length is also the pause before the tokens move on.
  const auto clip = [](const std::string& name, float seconds, float toneHz) {
    const std::string full = "astravel_" + name;
    // "multi_move" is looked up as "astravel_multi_move". The tone is registered only when that
    // name is still unknown, so it does not replace a clip that is already there.
    if (!Engine::AudioClip::Find(full)) Engine::AudioClip::Register(full, seconds, toneHz);
    return Engine::AudioClip::Named(full);
  };
  audio->multiAppear = clip("multi_appear", 0.4f, 880);
  // As long as AstravelHandMultiplier::kMoveSeconds, so the tone lasts for the token's flight;
  // change the two together.
  audio->multiMove = clip("multi_move", 0.5f, 660);
  audio->multiLeave = clip("multi_leave", 0.4f, 330);
  audio->multiWin = clip("multi_win", 0.6f, 990);
  // AstravelPlayScreen keeps the Jam button back while the dealt-win sound plays, so a longer clip
  // here also means a longer wait for that button.
  audio->dealtWinAllHeld = clip("dealt_win_all_held", 1.2f, 740);
  // Two sources on child objects of their own, so the dealt-win sound does not share a source with
  // the multiplier sounds.
  audio->multiSource = NewSource(game, "MultiplierSound");
  audio->dealtWinSource = NewSource(game, "DealtWinSound");
  return audio;
}

BettingSystem* Bets(GameObject& game) {
  auto* bets = game.AddComponent<AstravelBettingSystem>();
  // 5 coins and 3 bonus coins make the 8 of kAstravelFullBet. The help page and the bonus-off sign
  // are built from the same constants, so their numbers follow a change of the bet.
  bets->MaximumBetPerHand = kAstravelMaximumBet;
  bets->BonusBetPerHand = kAstravelBonusBet;
  bets->BonusBetCanBeAppliedSeparately = false;
  bets->betOneAutoDeals = false;
  bets->bPermitPerHandMultipliers = true;  // the tokens pay through the hands' multipliers
  bets->IgnoreBonusInPayTables = true;     // the bonus coins buy multipliers, not a higher pay column
  return bets;
}

}  // namespace

std::string AstravelFullBetHelp() {
  const std::string most = std::to_string(kAstravelMaximumBet);
  return "Bet " + std::to_string(kAstravelFullBet) + " a hand (BET ALL HANDS past " + most + ", BET ONE past " + most +
         " on the last hand, or BET MAX)";
}

// "TRAVELLING MULTIPLIERS" gives "BET 8 A HAND FOR TRAVELLING MULTIPLIERS"; a longer name must
// still fit the sign's width of 520.
std::string AstravelFullBetSign(const std::string& multipliers) {
  return "BET " + std::to_string(kAstravelFullBet) + " A HAND FOR " + multipliers;
}

// Centred on the area of the hands and not on the canvas, so the signs stay in line with the hands
// if that area changes.
Engine::UI::Place AstravelSignPlace() { return At(Table::HandsArea(true).center().x, kSignY, kSignWidth, kSignHeight); }

// Returns a recipe and builds nothing yet. The function inside runs later, for a given root, so it
// holds its own copies of value, kind and dress. A value of 3 makes "Multiplier3" with "x3" on
// both faces.
Engine::Prefab AstravelToken(int value, TokenKind kind, std::function<void(GameObject&)> dress) {
  return {"Multiplier" + std::to_string(value), [value, kind, dress](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kTokenSize, kTokenSize};
            // `kind` must return the component it added to this root; the lines below fill it in.
            AstravelHandMultiplier* token = kind(root);
            token->multiplier = value;
            token->multiplierSprite = TokenFace(root, "Lit", kTokenLit, Color::FromBytes(90, 20, 0), value, *token);
            token->disabledMultiplierSprite =
                TokenFace(root, "Dark", kTokenDark, Color(1, 1, 1, 0.6f), value, *token);
            // The faces lie on top of each other, so one of them has to be off; a new token starts
            // lit.
            token->disabledMultiplierSprite->SetActive(false);
            // Runs last, so a skin's additions find the component and both faces complete.
            if (dress) dress(root);
          }};
}

// Dresses the finished table first, then assembles the feature on an inactive object and activates
// it as the last step. `parts` must therefore come from a table whose hands and pick board exist,
// and the call belongs once to each table, since a second one would add another set of lights,
// buttons and signs.
AstravelBonusFeature* BuildAstravelFeature(const Table::TableParts& parts, const FeatureKind& kind,
                                           const TokenKind& token, const std::function<void(GameObject&)>& dressToken,
                                           const std::function<void(AstravelBonusFeature&)>& before) {
  DressHands(parts);
  AddPickButtons(parts);
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Astravel", Engine::UI::Fill())->gameObject();
  // Off while the component is added and filled, so that its waking code finds the signs, the
  // burst and the templates in place.
  holder->SetActive(false);
  AstravelBonusFeature* feature = kind(*holder);
  feature->multiPosXShift = kAnchorShiftX;
  feature->multiPosYShift = kAnchorShiftY;
  GameObject* signs = Engine::UI::NewRect(holder, "Signs", AstravelSignPlace())->gameObject();
  feature->bonusEnabled = Sign(signs, "BonusOn", "TRAVELLING MULTIPLIERS ON", kSignOn);
  feature->bonusDisabled = Sign(signs, "BonusOff", AstravelFullBetSign("TRAVELLING MULTIPLIERS"), kSignOff);
  feature->burstAnimator = Burst();
  // A token's slot is its value less one: 2 goes to slot 1 and 12 to slot 11. Slot 0 and the slots
  // of values the table lacks stay empty. The list has 12 slots, so a value above 12 in kValues
  // needs a longer one.
  feature->multipliers.assign(12, {});
  for (int value : AstravelBonusFeature::kValues) {
    if (value > 1) feature->multipliers[static_cast<size_t>(value - 1)] = AstravelToken(value, token, dressToken);
  }
  // The last chance to change or replace fields before the feature wakes; an empty function is
  // skipped.
  if (before) before(*feature);
  holder->SetActive(true);
  return feature;
}

Table::TableDesign AstravelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Astravel;
  design.title = "ASTRAVEL POKER";
  design.hands = kAstravelHands;
  design.maximumBetPerHand = kAstravelMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"TRAVELLING MULTIPLIERS", AstravelFullBetHelp() + kFeaturePage}};
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  // The kinds tell the table builder which classes to add. Table::Adds serves where adding the
  // component is enough; Bets and Audio are functions because they also fill in fields.
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<AstravelGameStateController>();
  kinds.bets = Bets;
  kinds.dealer = Table::Adds<AstravelDealingSystem>();
  kinds.handView = Table::Adds<AstravelHandInterface>();
  kinds.screen = Table::Adds<AstravelPlayScreen>();
  kinds.pickScreen = Table::Adds<AstravelPickScreen>();
  kinds.audio = Audio;
  // Left to the finish step because the feature measures cards and banners and searches the pick
  // board, which exist only once the table is built. Token dressing and the `before` step keep
  // their empty defaults.
  design.finish = [](const Table::TableParts& parts) {
    BuildAstravelFeature(parts, Table::Adds<AstravelBonusFeature>(), Table::Adds<AstravelHandMultiplier>());
  };
  return design;
}

void BuildAstravelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, AstravelTableDesign()); }

// Ties the scene's name to its builder without building anything, so it has to run before the
// scene is loaded by that name.
void RegisterScenes() { Engine::Addressables::RegisterScene(kAstravelRoot, BuildAstravelRoot); }

}  // namespace Poker::Astravel
