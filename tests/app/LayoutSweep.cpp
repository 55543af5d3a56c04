#include "tests/app/LayoutSweep.h"

#ifdef QUENDRAL_APP

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "app/SceneRegistry.h"
#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "tests/support/StoredPlayer.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/AppSettingsFile.h"
#include "hub/rewrite/GameLoader.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/games/chappow/ChappowKenoBoards.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "tests/app/LayoutOpenFaults.h"


namespace LayoutSweep {

namespace {

using Engine::Testing::LayoutFault;

// ---- wanted exceptions

// Known, wanted overlays: an image or a text (by the last names of its own path: its parts are not excused with
// it) that may lie over what `over` names, in the cases `scenes` names, with the reason true of all of them. Paths
// and cases are patterns as kOpenFaults' are ('#' a number, '*' anything); a '#' of `over` is the number the
// cover's '#' in the same place matched (the cover's own hand). `shownIn` is a case that meets the overlay: it
// fails when the overlay excuses nothing there, so every entry has a case that fails without it.
struct WantedOverlay {
  std::string_view cover, over, scenes, shownIn, reason;
};
constexpr WantedOverlay kWantedOverlays[] = {
    {"Assignee/List", "Panel/Page*", "TicketFormDetails", "TicketFormDetails",
     "the ticket form's open drop-down lies over the fields below it until a name is chosen"},
    {"Panel/Info/Box", "Panel/*", "PlayersClub*", "PlayersClub",
     "the players club's help bubble lies over the rows while it is open; a tap anywhere closes it"},
    {"KenoPanel/BetMaxFirst", "KenoPanel/Board/Numbers/*", "*GlendorKeno_ROOT", "GlendorKeno_ROOT",
     "Glendor Keno's prompt to bet for keno stands over the small board, dimmed until the bet"},
    {"Draw/Offer", "Draw/Balls/*", "FazzerinKeno_ROOT", "FazzerinKeno_ROOT",
     "Buy a Ball's offer of three more balls stands over the drawn balls' rack until it is answered: the board beside "
     "it shows every ball drawn on its spot"},
    {"Table/WheelPanel", "Hands/Hand*", "*Kordessa_*", "Kordessa_ROOT",
     "Kordessa's bonus wheel stands over the copies while it spins and pays, then goes"},
    {"Table/SpinPrompt", "Hands/Hand*", "*Ossiric_*", "Ossiric_ROOT",
     "Ossiric's prompt to spin stands over the copies until the wheel is spun, a tap away"},
    {"Table/BonusCards/Card#", "Hands/Hand*", "*Wendrak_*", "Wendrak_ROOT",
     "Wendrak's extra cards are spread over the copies for a few seconds, then go to the deck"},
    {"Trainer/Body/Cover", "Trainer/Body/*", "InFrame:*", "InFrame:Brondel_ROOT",
     "the trainer's shade dims its body (the small cards and the stats) until the hand is bet at Bet Max"},
    {"Hands/Hand#/Banner", "Hand#/*", "*", "Brunkeel_3H",
     "a copy's result banner stands over the lower part of its cards, as the many-hand tables lay it out to keep "
     "the rows close; each card's corner index above it stays in view"},
    {"Hands/Hand#/Banner/*", "Hand#/*", "*", "VornicBonusStreak_3H",
     "the name, win and lights a copy's result banner carries lie on the banner, over the lower part of its cards"},
    {"Minis/Mini#/Banner", "Mini#/*", "*Luvenor_*", "Luvenor_ROOT",
     "a mini hand's result banner stands over the lower part of its cards, as a copy's does; the corner indexes "
     "stay in view"},
    {"Hands/Hand#/Held#", "Hand#/*", "*", "Corlissa_ROOT",
     "hand 0's HELD tag stands over its card's top edge, right of the corner index, where the table keeps no room "
     "above the cards"},
    {"Glass/Card#", "Glass/Card*", "*", "HubSignedOut",
     "a game tile's picture fans its mini cards, each laid over the one before it"},
    {"Table/KenoScreen/*", "Hands/Hand*", "*GlendorKeno_ROOT", "GlendorKeno_ROOT",
     "Glendor Keno's keno screen (its backdrop, board and pays) stands over the table's hands while its keno round "
     "plays; its backdrop takes their taps, and the bars above and below stay in reach"},
    {"Table/KenoScreen/*", "KenoPanel/*", "*GlendorKeno_ROOT", "GlendorKeno_ROOT",
     "Glendor Keno's keno screen stands over the small keno panel beside the hands while its keno round plays: the "
     "round it plays is that panel's"},
    {"Table/BonusScreen", "Hands/Hand*", "*Jundrel_*", "Jundrel_ROOT",
     "Jundrel's bonus hands come down over the table's hands while they play, then go up at CLICK TO RETURN"},
    {"Table/Top", "BonusScreen/*", "*Jundrel_*", "Jundrel_ROOT",
     "Jundrel's bonus screen slides down from above and back up behind the top bar, which stands over it on its way"},
    {"Table/Top/*", "BonusScreen/*", "*Jundrel_*", "Jundrel_ROOT",
     "the top bar's buttons stand over Jundrel's bonus screen while it slides behind the bar on its way up or down"},
    {"Card#/*(Clone)", "Card#/*(Clone)", "*Viltaro_*", "Viltaro_ROOT",
     "Viltaro's split card lays its second face over half of the first, as the card splits in two"},
    {"BonusBox/Add#/Joker#", "BonusBox/Add#/Joker*", "*Skarnet_*", "Skarnet_3H",
     "Skarnet's bonus box fans the jokers it adds, each laid over the one before it"},
    {"Hands/Hand#/PayPlate", "Hand#/*", "*Hobrenn_*", "Hobrenn_10H_JB",
     "a Hobrenn copy's pay plate stands over the lower middle of its small cards, as a copy's result banner does; "
     "the corner indexes stay in view"},
    {"Hands/Hand#/HeliornNotice/Static/Tag", "Hand#/Card*", "*Heliorn_*", "Heliorn_ROOT",
     "Heliorn's tag names a copy's fifth card over the top edge of its back while the feature is in play"},
    {"Join/SignInChoice", "Join/*", "*", "HubSignedOut",
     "the Join card's sign-in choice stands opaque over the card's own pitch and featured games until a way in is "
     "chosen or it is closed"},
};

// Known, wanted small, faint or plate-passing texts: a text (by the last names of its path, a pattern) that a player
// need not read at the size, contrast or place the rules ask, each with its reason.
struct WantedText {
  std::string_view text;
  LayoutFault::Kind kind;
  std::string_view reason;
};
constexpr WantedText kWantedTexts[] = {
    {"Options/Windows/Buttons/Options/Label", LayoutFault::Kind::Faint,
     "the phone frame's OPTIONS button fades to a fifth over the game when left alone; a tap brings it back"},
    {"Options/Windows/Buttons/FullScreen/Label", LayoutFault::Kind::Faint,
     "the phone frame's FULL SCREEN button fades with OPTIONS when left alone; a tap brings it back"},
    {"Options/Windows/Buttons/Menu/Label", LayoutFault::Kind::Faint,
     "the phone frame's MORE (in FULL SCREEN's place where none is offered) fades with OPTIONS when left alone; a tap "
     "brings it back"},
    {"StreakBoxes/Boxes/MultiplierBox/Value#/Text", LayoutFault::Kind::PastPlate,
     "Quoravel's landed multiplier swells and turns past its box for the landing punch (0.8 s), then settles inside it"},
};

// Whether `s` matches `pattern` whole: '#' stands for a run of digits (a hand's or a row's number), '*' for any
// run of characters. `numbers` collects what each '#' matched; with `same`, the k-th '#' must match the k-th of
// those numbers (the cover's hand is the covered part's hand).
bool Matches(std::string_view s, std::string_view pattern, std::vector<std::string_view>* numbers = nullptr,
             const std::vector<std::string_view>* same = nullptr) {
  if (pattern.empty()) return s.empty();
  if (pattern[0] == '*') {
    for (size_t k = 0; k <= s.size(); ++k)
      if (Matches(s.substr(k), pattern.substr(1), numbers, same)) return true;
    return false;
  }
  if (pattern[0] == '#') {
    size_t k = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    const size_t place = numbers != nullptr ? numbers->size() : 0;
    for (; k > 0; --k) {
      if (same != nullptr && (place >= same->size() || (*same)[place] != s.substr(0, k))) continue;
      if (numbers != nullptr) numbers->push_back(s.substr(0, k));
      if (Matches(s.substr(k), pattern.substr(1), numbers, same)) return true;
      if (numbers != nullptr) numbers->resize(place);
    }
    return false;
  }
  return !s.empty() && s[0] == pattern[0] && Matches(s.substr(1), pattern.substr(1), numbers, same);
}

// Whether the path's last names match the pattern (Matches), starting at a name's beginning.
bool EndsWithPattern(std::string_view path, std::string_view pattern, std::vector<std::string_view>* numbers = nullptr,
                     const std::vector<std::string_view>* same = nullptr) {
  for (size_t start = 0; start < path.size(); start = path.find('/', start) + 1) {
    if (numbers != nullptr) numbers->clear();
    if (Matches(path.substr(start), pattern, numbers, same)) return true;
    if (path.find('/', start) == std::string_view::npos) break;
  }
  return false;
}

bool WantedText(const LayoutFault& fault) {
  return std::any_of(std::begin(kWantedTexts), std::end(kWantedTexts),
                     [&](const struct WantedText& w) { return w.kind == fault.kind && EndsWithPattern(fault.textPath, w.text); });
}

// The file or folder a QUENDRAL_LAYOUT_* variable names for the sweep's extra output; set but empty is unset (an
// empty folder would save every picture into the working folder).
const char* OutputNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// ---- the world

// The metrics of the renderer's fonts, for every layout the world makes.
void InstallMetrics(const std::shared_ptr<Engine::TtfFontMetrics>& metrics) { Engine::FontMetrics::Install(metrics); }

}  // namespace

std::optional<size_t> WantedCover(std::string_view caseName, const Engine::GameObject& covered, const Engine::GameObject& cover) {
  const std::string coverPath = cover.Path(), coveredPath = covered.Path();
  std::vector<std::string_view> numbers;
  for (size_t k = 0; k < std::size(kWantedOverlays); ++k) {
    const WantedOverlay& w = kWantedOverlays[k];
    if (Matches(caseName, w.scenes) && EndsWithPattern(coverPath, w.cover, &numbers)) {
      std::vector<std::string_view> ignored;
      if (EndsWithPattern(coveredPath, w.over, &ignored, &numbers)) return k;
    }
  }
  return std::nullopt;
}

namespace {

// The small board a spot or a cover is part of, if any.
const Engine::GameObject* SmallBoardOf(const Engine::GameObject& object) {
  for (const Engine::GameObject* part = &object; part != nullptr; part = part->parent())
    if (part->GetComponent<Keno::Ostrel_Classic::OstrelGlendorKenoSlaveBoard>() != nullptr) return part;
  return nullptr;
}

// What the sweep lets lie over a text or content beside the wanted overlays: a small board's own marks, shades and
// badges over its spots (only another drawing over them hides them: a board grown over its neighbour's).
bool CoverOfItsOwn(const Engine::GameObject& covered, const Engine::GameObject& cover) {
  // A card in flight (the Flights layer over the hands) passes over the table on its way to its place, for a
  // moment, as the draw is looked at while it plays.
  for (const Engine::GameObject* part = &cover; part != nullptr; part = part->parent())
    if (part->name() == "Flights") return true;
  if (covered.GetComponent<Keno::Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue>() == nullptr) return false;
  return SmallBoardOf(covered) == SmallBoardOf(cover);
}

}  // namespace

bool BoardNumber(const Engine::GameObject& object) {
  // A cabinet's small boards show their marks and catches by spot alone, without numbers: content all the same.
  return object.GetComponent<Keno::KenoBoardValue>() != nullptr ||
         object.GetComponent<Keno::Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue>() != nullptr;
}

bool WantedListsNameEachOnceWithAReason(std::string& problems) {
  for (const WantedOverlay& w : kWantedOverlays) {
    if (w.cover.empty() || w.over.empty() || w.scenes.empty() || w.shownIn.empty() || w.reason.empty())
      problems += "\n  an overlay without its cover, what it lies over, its cases, a case that shows it or a reason: " +
                  std::string(w.cover);
    if (!w.shownIn.empty() && !Matches(w.shownIn, w.scenes))
      problems += "\n  an overlay shown in a case its reason is not of: " + std::string(w.cover);
    if (std::count(w.over.begin(), w.over.end(), '#') > std::count(w.cover.begin(), w.cover.end(), '#'))
      problems += "\n  an overlay whose '#' over a part names no number of the cover: " + std::string(w.cover);
    if (std::count_if(std::begin(kWantedOverlays), std::end(kWantedOverlays),
                      [&](const WantedOverlay& o) { return o.cover == w.cover && o.over == w.over && o.scenes == w.scenes; }) != 1)
      problems += "\n  an overlay named twice: " + std::string(w.cover);
  }
  for (const struct WantedText& w : kWantedTexts) {
    if (w.text.empty() || w.reason.empty()) problems += "\n  a text without a path or a reason: " + std::string(w.text);
    if (std::count_if(std::begin(kWantedTexts), std::end(kWantedTexts),
                      [&](const struct WantedText& o) { return o.text == w.text && o.kind == w.kind; }) != 1)
      problems += "\n  a text named twice: " + std::string(w.text);
  }
  for (const OpenFault& o : kOpenFaults)
    if (o.caseName.empty() || o.text.empty() || o.where.empty()) problems += "\n  an open fault without its case, text or place: " + std::string(o.text);
  return problems.empty();
}

CaseRecord::CaseRecord(std::string caseName)
    : name(std::move(caseName)), openSeen(std::size(kOpenFaults), false), wantedSeen(std::size(kWantedOverlays), false) {}

std::string CaseRecord::Report() const {
  // QUENDRAL_LAYOUT_SEEN=FILE: each case adds the open faults it saw to FILE, one line each, so that the entries
  // of many cases ('*') that no sweep sees any more can be found and taken out.
  if (const char* seenFile = OutputNamedBy("QUENDRAL_LAYOUT_SEEN")) {
    std::string lines;
    for (size_t k = 0; k < std::size(kOpenFaults); ++k)
      if (openSeen[k])
        lines += std::to_string(k) + "|" + std::string(kOpenFaults[k].caseName) + "|" + std::string(kOpenFaults[k].text) +
                 "|" + std::to_string(static_cast<int>(kOpenFaults[k].kind)) + "\n";
    std::ofstream(seenFile, std::ios::app) << lines;
  }
  std::string all;
  for (const auto& [key, fault] : faults) {
    all += "\n  " + fault.first + "\n    at";
    for (const std::string& where : fault.second) all += (&where == &fault.second.front() ? " " : ", ") + where;
  }
  for (size_t k = 0; k < std::size(kOpenFaults); ++k)
    if (kOpenFaults[k].caseName == name && !openSeen[k])   // an entry of several cases is not checked so
      all += "\n  open fault no longer seen (mended? take it out of kOpenFaults): " + std::string(kOpenFaults[k].text);
  for (size_t k = 0; k < std::size(kWantedOverlays); ++k)
    if (kWantedOverlays[k].shownIn == name && !wantedSeen[k])
      all += "\n  wanted overlay not met in the case that shows it (gone? take it out of kWantedOverlays, or name a case "
             "that shows it): " + std::string(kWantedOverlays[k].cover);
  for (const auto& [state, reached] : states)
    if (!reached) all += "\n  a state the game has was never looked at: " + state;
  return all;
}

std::string CaseRecord::StatesReached() const {
  std::string line;
  for (const auto& [state, reached] : states)
    if (reached) line += (line.empty() ? "" : ", ") + state;
  if (const char* file = OutputNamedBy("QUENDRAL_LAYOUT_STATES"))
    std::ofstream(file, std::ios::app) << name << "|" << line << "\n";
  return line;
}

void CaseRecord::Merge(const CaseRecord& other) {
  for (const auto& [key, fault] : other.faults) {
    auto& seen = faults[key];
    if (seen.first.empty()) seen.first = fault.first;
    seen.second.insert(seen.second.end(), fault.second.begin(), fault.second.end());
  }
  for (size_t k = 0; k < openSeen.size() && k < other.openSeen.size(); ++k) openSeen[k] = openSeen[k] || other.openSeen[k];
  for (size_t k = 0; k < wantedSeen.size() && k < other.wantedSeen.size(); ++k)
    wantedSeen[k] = wantedSeen[k] || other.wantedSeen[k];
}

LayoutWorld::LayoutWorld(CaseRecord& record, Size size, bool phone)
    : record_(&record), phone_(phone), metrics_(std::make_shared<Engine::TtfFontMetrics>(fonts_)) {
  Engine::FakeVendorDependencies::Use();
  if (phone) Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  Engine::Screen::SetSize(size.width, size.height);
  Engine::Screen::SetTurnsWithOrientation(false);
  InstallMetrics(metrics_);
  SceneRegistry::RegisterAll();
  wantedLog_ = OutputNamedBy("QUENDRAL_LAYOUT_WANTED");
}

LayoutWorld::~LayoutWorld() {
  renderers_.clear();
  Engine::FontMetrics::Install(nullptr);
}

void LayoutWorld::OpenScene(const std::string& scene) {
  Engine::SceneManager::LoadScene(SceneRegistry::SceneToOpen(scene));
  // The frames come by way of the start-up and a game's load: a few seconds.
  engine.Advance(4);
}

bool LayoutWorld::StartHub(bool signedIn) {
  if (signedIn) {
    // A signed-in player as the stored records say, offline: the hub offers every game.
    // The stored records are sealed under the app's own settings, as the start-up opens them.
    if (const auto cipher = Common::Core::AppSettingsFile::LoadOrCreate()) Engine::EncryptedPrefs::Init(cipher->password, cipher->salt);
    Common::Core::API::Testing::StorePlayer({.token = "layout"});
  }
  Engine::SceneManager::LoadScene(SceneRegistry::kStartupScene);
  const bool up = engine.StepUntil([] { return Common::Mother::Rewrite::GameLoader::Instance() != nullptr; }, 60 * 20);
  engine.Advance(3);
  return up;
}

bool LayoutWorld::Launch(Common::Core::Game game) {
  auto* loader = Common::Mother::Rewrite::GameLoader::Instance();
  if (loader == nullptr) return false;
  loader->LoadGame(game);
  const std::string root = Common::Core::GameData::GetRootSceneName(game);
  // The loader polls the connection first, which the HTTP worker answers in real time.
  const bool loaded = engine.StepUntilReal(
      [&root] {
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return active != nullptr && active->name() == root;
      },
      60);
  // The frame comes over the table once it stands, and both settle.
  engine.Advance(4);
  return loaded;
}

bool LayoutWorld::PressOnly(std::string_view name) {
  for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>()) {
    Engine::GameObject* object = button->gameObject();
    if (object->name() == name && object->activeInHierarchy() && button->IsInteractable() && engine.Click(object->Path()))
      return true;
  }
  return false;
}

bool LayoutWorld::Press(std::string_view name) {
  if (!PressOnly(name)) return false;
  PlayOn();
  return true;
}

void LayoutWorld::PlayOn() {
  // The round plays on until the player may act again (a deal, a draw, a new round), or a bonus waits for
  // nothing the sweep would press.
  engine.Advance(1);
  engine.StepUntil([] { return Usable("Deal") || Usable("Draw") || Usable("Start") || Usable("BetMax"); }, 60 * 40);
  // A draw that can still be skipped is still playing (the boards of a cabinet keno draw in turn, for a
  // minute): the player skips to its end.
  for (int skips = 0; skips < 20 && (Usable("Jam") || Usable("Skip")); ++skips) {
    for (const char* skip : {"Jam", "Skip"})
      if (Usable(skip)) PressOnly(skip);
    engine.Advance(1);
  }
  // A keno's doors closing over the whole table to announce the free draws a board earned are a passage, not a
  // state a player stops at: the round plays on until they have opened again.
  const auto doorsMove = [] {
    for (Engine::Image* image : Engine::GameObject::FindObjectsOfType<Engine::Image>()) {
      const std::string& name = image->gameObject()->name();
      if (name == "IMG_BonusEarned" || (name == "PanelLeft" && image->gameObject()->parent()->name() == "Curtain")) return true;
    }
    return false;
  };
  if (doorsMove()) {
    // The free draws play by themselves once the doors open, each ball out of the machine in turn.
    engine.StepUntil([&doorsMove] { return !doorsMove(); }, 60 * 30);
    engine.StepUntil([] { return !Usable("Skip") && !Usable("Jam") && (Usable("Start") || Usable("BetMax")); }, 60 * 90);
    engine.Advance(2);
    return;
  }
  engine.Advance(1);
}

std::string LayoutWorld::InForm(std::string_view state) const {
  return std::string(state) + (phone_ ? " (phone)" : " (desktop)");
}

namespace {

// "Hand" alone is a cabinet table's one hand.
bool IsHandName(std::string_view name) {
  return name.starts_with("Hand") &&
         std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The table's hands in sight, by their objects' names ("Hand0", "Hand1", ...).
std::vector<Engine::GameObject*> HandsInSight() {
  std::vector<Engine::GameObject*> hands;
  for (Engine::RectTransform* rect : Engine::GameObject::FindObjectsOfType<Engine::RectTransform>())
    if (IsHandName(rect->gameObject()->name())) hands.push_back(rect->gameObject());
  return hands;
}

using CabinetBoard = Keno::Ostrel_Classic::OstrelGlendorKenoSlaveBoard;

// Chappow's small boards open on a tap for their spots to be picked and keep their size while they draw: they have
// no board drawing to look at.
bool GrowsAsItDraws(const CabinetBoard* board) { return dynamic_cast<const Keno::Chappow::ChappowKenoSlaveBoard*>(board) == nullptr; }

bool ABoardDraws() {
  const std::vector<CabinetBoard*> boards = Engine::GameObject::FindObjectsOfType<CabinetBoard>();
  return std::any_of(boards.begin(), boards.end(), [](const CabinetBoard* board) { return board->isFocused; });
}

}  // namespace

bool LayoutWorld::HoldTwo() {
  bool held = false;
  for (Engine::GameObject* hand : HandsInSight()) {
    // The first hand holds by a touch on its cards (a reel table's by a touch on its row); another hand holds
    // where its cards take a press, and a copy's do not.
    const bool first = hand->name() == "Hand0" || hand->name() == "Hand";
    for (const char* card : {"Card0", "Card2"})
      if (Engine::GameObject* c = hand->Find(card);
          c != nullptr && c->activeInHierarchy() && (first || engine.IsPressable(c->Path())))
        held |= engine.Click(c->Path());
  }
  engine.Advance(0.5);
  return held;
}

namespace {

// A reel table's rows are hands too, but they spin rather than fill, and a touch on the drum holds a column.
bool ReelTable() { return Engine::GameObject::FindInScenes("Reels") != nullptr; }

// A many-hand table's copies: hands in sight beside the first.
bool HasCopies() {
  if (ReelTable()) return false;
  for (Engine::GameObject* hand : HandsInSight()) {
    const Engine::GameObject* card = hand->Find("Card0");
    if (hand->name() != "Hand0" && hand->name() != "Hand" && card != nullptr && card->activeInHierarchy()) return true;
  }
  return false;
}

}  // namespace

void LayoutWorld::LookHeld(const std::vector<Size>& sizes) {
  if (!Usable("Draw") || ReelTable()) return;
  record_->Has(InForm("held"));
  if (HoldTwo()) {
    Look("held", sizes);
    record_->Reached(InForm("held"));
  }
}

bool LayoutWorld::PressLookingMidway(const std::vector<Size>& sizes) {
  // A table of copies fills them as its draw plays; a cabinet keno's boards draw one after another, each grown
  // into focus while it draws.
  const bool copies = Usable("Draw") && HasCopies();
  const std::vector<CabinetBoard*> cabinet = Engine::GameObject::FindObjectsOfType<CabinetBoard>();
  const bool boards = std::any_of(cabinet.begin(), cabinet.end(), GrowsAsItDraws);
  const std::string state = InForm(copies ? "copies filling" : "board drawing");
  if (!PressOnly("Draw") && !PressOnly("Start")) return false;
  // A cabinet's boards always draw in turn; copies fill where the table's draw plays out in sight (a split hand
  // table's rows move instead, and are not looked at here).
  if (boards) record_->Has(state);
  const auto drawing = [copies, boards] {
    if (copies) return Poker::GameStateManagerBehaviour::GetState() == Poker::GameStateType::Drawing;
    return boards && ABoardDraws();
  };
  if ((copies || boards) && engine.StepUntil(drawing, 60 * 20)) {
    record_->Has(state);
    Look(state.substr(0, state.find(" (")), sizes);
    record_->Reached(state);
  }
  PlayOn();
  return true;
}

namespace {

// The table's bet, whichever betting system the game keeps it in: a poker table's or a keno table's; both bars
// step it with their Bet One.
struct TableBet {
  Poker::BettingSystem* poker = Poker::BettingSystem::GetInstance();
  Keno::KenoBettingSystem* keno = poker == nullptr ? Keno::KenoBettingSystem::instance() : nullptr;

  explicit operator bool() const { return poker != nullptr || keno != nullptr; }
  int Total() const { return poker != nullptr ? poker->GetTotalBet() : keno->GetTotalBet(); }
};

// What a bet may light outside the hands, by path: the texts in sight (a feature a bet switches on says so in a banner
// of its own, where a hand's words, a copy's bet chip or a hand the bet brings in, are the hand's), a keno board's
// shade or bet reminder gone from a board the bet brings in ("#unshaded"), and a keno prompt's banner the full bet
// puts away ("#banner off"), which leaves the prompt's line to itself.
std::set<std::string> LitInSight() {
  std::set<std::string> paths;
  for (Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>()) {
    const Engine::GameObject* object = text->gameObject();
    bool inHand = false;
    for (const Engine::GameObject* o = object; o != nullptr && !inHand; o = o->parent()) inHand = IsHandName(o->name());
    if (object->activeInHierarchy() && !text->text.empty() && !inHand) paths.insert(object->Path());
  }
  const auto unshaded = [&paths](const Engine::Ref<Engine::GameObject>& mark) {
    if (mark && mark->parent() != nullptr && mark->parent()->activeInHierarchy() && !mark->activeSelf())
      paths.insert(mark->Path() + "#unshaded");
  };
  for (const Keno::Ostrel_Classic::OstrelGlendorKenoBoard* board :
       Engine::GameObject::FindObjectsOfType<Keno::Ostrel_Classic::OstrelGlendorKenoBoard>())
    unshaded(board->betOverlay);
  for (const CabinetBoard* board : Engine::GameObject::FindObjectsOfType<CabinetBoard>()) {
    unshaded(board->betOverlay);
    unshaded(board->betReminder);
  }
  for (const Keno::Classic::KenoBetNag* nag : Engine::GameObject::FindObjectsOfType<Keno::Classic::KenoBetNag>())
    if (nag->gameObject()->activeInHierarchy() && nag->BannerDisabled() && nag->alternatingBetNag)
      paths.insert(nag->alternatingBetNag->Path() + "#banner off");
  return paths;
}

}  // namespace

void LayoutWorld::LookAtFeatures(const std::vector<Size>& sizes) {
  const TableBet bets;
  if (!bets || !Usable("BetOne")) return;
  // A round a bet plays (a cabinet's Bet One at its top bet deals, a keno card game's round below) draws from the
  // shared generator: the rest of the sweep meets the rounds it meets without them.
  const Engine::Random::State random = Engine::Random::GetState();
  struct Restore {
    const Engine::Random::State& state;
    ~Restore() { Engine::Random::SetState(state); }
  } restore{random};
  // Bet One steps the bet up; a poker bar wraps to the lowest past the top, where a keno bar's top bet turns its bet
  // buttons off, so one turn round shows every bet's lights.
  const auto betOne = [this, &bets] {
    if (!PressOnly("BetOne")) return false;
    // A banner fades or slides in once its bet is set.
    engine.Advance(1);
    // A cabinet's Bet One at its top bet deals, and a keno's top bet may start the draw: the round plays out, so
    // the table stands ready for the rest of the sweep with the bet kept.
    if (Usable("Draw")) Press("Draw");
    if (bets.keno != nullptr && Keno::KenoGameStateManager::GetState() != Keno::GameState::Pick) PlayOn();
    return true;
  };
  // Each bet that lights what the bet before it did not is looked at as the turn reaches it, into a record of its
  // own: only once the turn is done is it known whether those lights stay on from that bet up (a feature) or come
  // and go (a pays column's marks, a prompt's flash), so that a keno table is looked at without wrapping its bet,
  // which only a round would.
  std::map<int, std::set<std::string>> shown;
  std::map<int, CaseRecord> looked;
  CaseRecord* const record = record_;
  const std::set<std::string>* before = nullptr;
  // A turn round a keno card game's bets takes a press per card and credit: four cards of ten.
  constexpr int kBetPresses = 48;
  for (int presses = 0; presses < kBetPresses && !shown.contains(bets.Total()); ++presses) {
    const int bet = bets.Total();
    const std::set<std::string>& seen = shown[bet] = LitInSight();
    if (before != nullptr && !std::includes(before->begin(), before->end(), seen.begin(), seen.end())) {
      CaseRecord& own = looked.try_emplace(bet, record->name).first->second;
      own.shots = record->shots;
      record_ = &own;
      Look("feature lit at bet " + std::to_string(bet), sizes);
      record_ = record;
      record->shots = own.shots;
    }
    before = &seen;
    if (!betOne()) break;
  }
  // A feature is lit from its bet up and never at the lowest; what comes and goes along the bets (a pays column's
  // marks) or a hand's own (a copy's bet chip, a hand brought in) is no feature. Each feature is looked at once, at
  // the bet that first lights it.
  const std::set<std::string>& lowest = shown.begin()->second;
  const auto featureLit = [&shown, &lowest](int from, const std::string& path) {
    if (lowest.contains(path)) return false;
    for (auto it = shown.find(from); it != shown.end(); ++it)
      if (!it->second.contains(path)) return false;
    return true;
  };
  std::vector<int> lit;
  std::map<int, std::vector<std::string>> lights;
  const std::set<std::string>* below = &lowest;
  for (const auto& [bet, seen] : shown) {
    for (const std::string& path : seen)
      if (!below->contains(path) && featureLit(bet, path)) lights[bet].push_back(path);
    if (lights.contains(bet)) lit.push_back(bet);
    below = &seen;
  }
  if (!lit.empty()) {
    const std::string state = InForm("feature lit");
    record_->Has(state);
    bool all = true;
    for (const int bet : lit) {
      if (const auto it = looked.find(bet); it != looked.end()) {
        record_->Merge(it->second);
      } else {
        // The bet the turn began at: stepped to again round the wrap.
        for (int presses = 0; presses < kBetPresses && bets.Total() != bet; ++presses)
          if (!betOne()) break;
        if (bets.Total() != bet) {
          all = false;
          continue;
        }
        Look("feature lit at bet " + std::to_string(bet), sizes);
      }
      if (const char* log = OutputNamedBy("QUENDRAL_LAYOUT_FEATURES")) {
        std::ofstream out(log, std::ios::app);
        for (const std::string& path : lights[bet]) out << record_->name << "|" << bet << "|" << path << "\n";
      }
    }
    if (all) record_->Reached(state);
  }
  // The table is left as the rest of the sweep expects it. A poker bar stands where its turn ended; a keno bar at its
  // top bet, whose bet buttons stay off until a quick pick or the next round, and a keno card game's, whose overview
  // marks nothing, until a round is played: the player marks each card and plays.
  if (bets.keno != nullptr && !Usable("BetOne") && !Usable("QuickPick") && !Usable("BetMax")) {
    for (int card = 1; card <= 8 && !Usable("Start"); ++card)
      if (PressOnly("Card" + std::to_string(card))) Press("QuickPick");
    if (Press("Start")) PressOnly("Overview");
  }
}

bool LayoutWorld::MarkAskedSpots(const std::vector<Size>& sizes) {
  // A game with a QUICK PICK anywhere (shown or not yet) marks spots for its round: the state is its.
  bool marks = false;
  for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>(true))
    marks = marks || button->gameObject()->name() == "QuickPick";
  if (!marks) return false;
  const std::string state = InForm("spots marked");
  record_->Has(state);
  // A Deal that can be pressed wants no spots; a keno table (no Deal, its START waits on marks) marks them as its
  // player does after the bet, so that its round is drawn over marked spots and their hits.
  if (Usable("Deal")) return false;
  // A table of several cards marks one card at a time: its first card is chosen, as a player chooses it.
  if (!Usable("QuickPick") && Usable("Card1")) Press("Card1");
  if (!Press("QuickPick")) return false;
  Look(state, sizes);
  record_->Reached(state);
  return true;
}

void LayoutWorld::LookAtSavedLabels(const std::vector<Size>& sizes) {
  using Common::Mother::Universal::Game::RoundsSavedLabel;
  if (Engine::GameObject::FindObjectsOfType<RoundsSavedLabel>().empty()) return;
  for (const RoundsSavedLabel::Standing standing : RoundsSavedLabel::kStandings) {
    const std::string state = std::string("rounds ") + RoundsSavedLabel::NameOf(standing);
    record_->Has(InForm(state));
    RoundsSavedLabel::ShowForTesting(standing);
    engine.Step(2);
    Look(state, sizes);
    record_->Reached(InForm(state));
  }
  RoundsSavedLabel::ShowForTesting(std::nullopt);
  engine.Step(2);
}

bool LayoutWorld::ForceBonus() {
  if (!PressOnly("Pick")) return false;
  engine.Advance(0.5);
  Engine::GameObject* board = Engine::GameObject::FindInScenes("PickBoard");
  if (board == nullptr || !board->activeInHierarchy()) return false;
  for (Engine::Button* button : board->GetComponentsInChildren<Engine::Button>()) {
    Engine::GameObject* object = button->gameObject();
    if (object->Path().find("/Forcing/") != std::string::npos && object->activeInHierarchy() &&
        button->IsInteractable() && engine.Click(object->Path()))
      break;
  }
  for (const char* card : {"Spades/Card12", "Hearts/Card12", "Diamonds/Card12", "Clubs/Card12", "Hearts/Card11"})
    engine.Click(board->Path() + "/Rows/" + card);
  PressOnly("Return");
  engine.Advance(0.5);
  return true;
}

bool LayoutWorld::Usable(std::string_view name) {
  for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>())
    if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy() && button->IsInteractable())
      return true;
  return false;
}

Engine::OffscreenRenderer& LayoutWorld::RendererFor(Size size) {
  auto& renderer = renderers_[{size.width, size.height}];
  if (!renderer) {
    renderer = std::make_unique<Engine::OffscreenRenderer>(size.width, size.height);
    // The renderer installs metrics of its own fonts; the world's are the same fonts and stay in force.
    InstallMetrics(metrics_);
    if (renderer->ready()) renderer->ui().SetLeaveOutTexts(true);
  }
  return *renderer;
}

void LayoutWorld::Look(const std::string& state, const std::vector<Size>& sizes) {
  const char* shots = OutputNamedBy("QUENDRAL_LAYOUT_SHOTS");
  for (const Size& size : sizes) {
    Engine::Screen::SetSize(size.width, size.height);
    engine.Step(3);
    Engine::OffscreenRenderer& renderer = RendererFor(size);
    Engine::Texture2D behind;
    if (renderer.ready()) {
      if (shots != nullptr) {
        renderer.ui().SetLeaveOutTexts(false);
        renderer.ui().Draw();
        std::string name = record_->name + "-" + std::to_string(++record_->shots) + "-" + std::to_string(size.width) + "x" +
                           std::to_string(size.height) + "-" + state + ".png";
        std::replace(name.begin(), name.end(), ' ', '_');
        renderer.SavePng((std::filesystem::path(shots) / name).string());
        renderer.ui().SetLeaveOutTexts(true);
      }
      renderer.ui().Draw();
      behind = renderer.target().Capture();
    }
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " " + state;
    const auto wanted = [this](const Engine::GameObject& covered, const Engine::GameObject& cover) {
      const std::optional<size_t> entry = WantedCover(record_->name, covered, cover);
      if (entry) record_->wantedSeen[*entry] = true;
      if (entry && wantedLog_ != nullptr)
        std::ofstream(wantedLog_, std::ios::app) << *entry << "|" << record_->name << "|" << cover.Path() << "|" << covered.Path() << "\n";
      return entry.has_value() || CoverOfItsOwn(covered, cover);
    };
    for (const LayoutFault& fault : check_.Run(wanted, behind.empty() ? nullptr : &behind, &BoardNumber)) {
      if ((fault.kind == LayoutFault::Kind::Small || fault.kind == LayoutFault::Kind::Faint ||
           fault.kind == LayoutFault::Kind::PastPlate) &&
          WantedText(fault))
        continue;
      bool open = false;
      for (size_t k = 0; k < std::size(kOpenFaults); ++k)
        if (Matches(record_->name, kOpenFaults[k].caseName) && kOpenFaults[k].kind == fault.kind &&
            EndsWithPattern(fault.textPath, kOpenFaults[k].text) &&
            (kOpenFaults[k].cover.empty() || EndsWithPattern(fault.coverPath, kOpenFaults[k].cover))) {
          record_->openSeen[k] = true;
          open = true;
        }
      if (open) continue;
      auto& seen = record_->faults[fault.textPath + "|" + std::to_string(static_cast<int>(fault.kind)) + "|" + fault.coverPath];
      if (seen.first.empty()) seen.first = fault.Describe();
      seen.second.push_back(where);
    }
  }
}

void SweepTable(LayoutWorld& world, const std::vector<Size>& sizes) {
  world.Look("ready", sizes);
  world.LookAtSavedLabels(sizes);
  world.LookAtFeatures(sizes);
  world.Press("QuickPick");
  if (world.Press("BetMax")) {
    world.Look("after Bet Max", sizes);
    world.MarkAskedSpots(sizes);
  }
  if (world.Press("Deal")) world.Look("dealt", sizes);
  world.LookHeld(sizes);
  if (world.PressLookingMidway(sizes)) world.Look("drawn", sizes);
  // A round under the full bet: the tables' bet notices stand up beside its results.
  if (world.Press("BetOne") && world.Press("Deal")) {
    world.HoldTwo();
    if (world.Press("Draw")) {
      // A notice that blinks by the second shows in one of two looks a second apart.
      world.Look("drawn under the full bet", sizes);
      world.engine.Advance(1.0);
      world.Look("drawn under the full bet, a second on", sizes);
    }
  }
  if (world.ForceBonus() && (world.Press("BetMax") || world.Press("Deal"))) {
    if (LayoutWorld::Usable("Deal") && !LayoutWorld::Usable("Draw")) world.Press("Deal");
    world.Look("bonus dealt", sizes);
    if (world.Press("Draw")) world.Look("bonus drawn", sizes);
  }
  if (world.Press("SeePays") || world.Press("Info")) world.Look("pays open", sizes);
}

}  // namespace LayoutSweep

#endif
