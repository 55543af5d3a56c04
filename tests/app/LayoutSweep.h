#pragma once
// LayoutSweep: what the layout sweeps share (SceneLayoutTest: each scene of the registry opened by itself;
// FrameLayoutTest: each catalogue game launched from the hub into its frame, the hub's pop-ups and panels). A
// LayoutWorld is the app in a world of its own, with the real fonts' metrics in force and an offscreen renderer per
// screen size, which draws the frame without its texts for the contrast rule; Look runs LayoutCheck at each size
// and gathers the faults with where they were seen, leaving out the wanted exceptions (kWantedOverlays,
// kWantedTexts) and the faults still open (kOpenFaults) of the case it runs in.
//
// A world saves the pictures it looks at (the frame as drawn, texts and all) into the folder named by the
// environment variable QUENDRAL_LAYOUT_SHOTS when it is set, so a fault can be looked at as a player sees it.
// QUENDRAL_LAYOUT_WANTED=FILE: each world adds a line to FILE for every cover a wanted overlay excused (the
// entry, the case, the cover and what it lies over), so that an entry's cases and `over` can be read off.
#ifdef QUENDRAL_APP

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/ScopedDataFolder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "foundation/catalogue/Game.h"

namespace LayoutSweep {

struct Size {
  int width, height;
};
inline constexpr Size kDesktopSizes[] = {{1280, 720}, {1024, 768}, {1560, 720}};
inline constexpr Size kPhoneSize = {2340, 1080};
// The phone frame's shapes: a wide phone, and a phone of a desktop window's height.
inline constexpr Size kPhoneSizes[] = {{2340, 1080}, {1560, 720}};

// Each fault once, as first seen, with every size and state it was seen in.
using Faults = std::map<std::string, std::pair<std::string, std::vector<std::string>>>;

// Which known, wanted overlay (kWantedOverlays) of the case an image or a text over a text or a card is, if any.
std::optional<size_t> WantedCover(std::string_view caseName, const Engine::GameObject& covered, const Engine::GameObject& cover);
// Whether an object is a keno board's number or a cabinet's small board's spot: content no other drawing may cover, as
// a card is.
bool BoardNumber(const Engine::GameObject& object);

// What one ctest case found, over every world it opens: the faults, and which of its open faults were seen.
struct CaseRecord {
  explicit CaseRecord(std::string name);
  std::string name;
  Faults faults;
  std::vector<bool> openSeen;
  std::vector<bool> wantedSeen;   // which wanted overlays excused a cover
  int shots = 0;   // pictures saved (QUENDRAL_LAYOUT_SHOTS)
  // The states beside a round's plain course that the case's game has (a saved-rounds label's each wording,
  // cards held, copies filling, a board drawing), each by name and frame form, and whether the sweep looked at it.
  std::map<std::string, bool> states;
  void Has(const std::string& state) { states.try_emplace(state, false); }
  void Reached(const std::string& state) { states[state] = true; }
  // Takes in what another record of the same case found (its faults, the open faults and wanted overlays it saw).
  void Merge(const CaseRecord& other);
  // The states reached, on one line ("held (desktop), board drawing (phone)"); QUENDRAL_LAYOUT_STATES=FILE adds
  // the case and that line to FILE, so the games reached per state can be counted over a whole run.
  std::string StatesReached() const;
  // The faults gathered, one a line with where each was seen; empty when there are none. Open faults of the case
  // that were not seen at all are named too: mended, they leave the table; so is a state the game has that the
  // sweep never reached.
  std::string Report() const;
};

class LayoutWorld {
 public:
  // The faults go to `record`, whose name picks the open faults that are left out; `phone` runs the world as a
  // handheld device.
  LayoutWorld(CaseRecord& record, Size size, bool phone);
  ~LayoutWorld();

  // Opens a scene as the app opens one named on its command line.
  void OpenScene(const std::string& scene);
  // Starts the app as it starts with no scene named (the loading screen, then the hub), for a visitor or a
  // signed-in player (stored login and user details, offline), and steps until the hub stands.
  bool StartHub(bool signedIn);
  // Launches the game from the hub as its tiles do (the hub's game loader) and steps until the game's frame and
  // table are up and the table waits for the player.
  bool Launch(Common::Core::Game game);

  // Presses the first active, usable button of that name through the raycast; false when none took the press.
  bool PressOnly(std::string_view name);
  // Presses it as a player would and lets the game play on until the player may act again.
  bool Press(std::string_view name);
  // Holds two cards of every hand that holds (its cards take a press); false when no hand does.
  bool HoldTwo();
  // Where the table waits for the draw, holds two cards of every hand that holds and looks (a reel table, held
  // through its drum, is left out).
  void LookHeld(const std::vector<Size>& sizes);
  // Presses Draw (or a keno's Start) and looks at the round while it draws, where the game draws in sight over
  // time: a many-hand table's copies filling, a cabinet keno's board drawing; then lets it play on as Press does.
  // False when neither took the press.
  bool PressLookingMidway(const std::vector<Size>& sizes);
  // Where the bet wants spots marked before its round (Glendor Keno's keno screen after Bet Max, whose Deal stands
  // greyed until then; a keno table after its Bet Max), marks them with QUICK PICK and looks, so that the round the
  // bet plays is dealt or drawn over marked spots; false where nothing asked for spots.
  bool MarkAskedSpots(const std::vector<Size>& sizes);
  // Looks at the frame with its saved-rounds label in each of its wordings (RoundsSavedLabel::ShowForTesting).
  void LookAtSavedLabels(const std::vector<Size>& sizes);
  // Steps the bet round with the bar's Bet One (a poker table's or a keno table's) and, at each bet that lights what
  // the lowest bet does not (a feature that bet switches on, its banner shown; a keno board the bet brings in, its
  // shade gone; a keno prompt's banner put away at the full bet), looks. A bet is looked at as the turn reaches it, so a
  // keno bar, whose top bet turns its bet buttons off, is never wrapped; a round a bet starts plays out.
  // QUENDRAL_LAYOUT_FEATURES=FILE adds each lit bet's new lights to FILE.
  void LookAtFeatures(const std::vector<Size>& sizes);
  // The state's name in this world's frame form: "held (phone)".
  std::string InForm(std::string_view state) const;
  // Forces the game's bonus feature for the next deal in untracked play through the pick board.
  bool ForceBonus();
  static bool Usable(std::string_view name);

  // The faults of the frame at each size, each with where it was seen, into the record.
  void Look(const std::string& state, const std::vector<Size>& sizes);

  Engine::Testing::Harness engine;

 private:
  Engine::OffscreenRenderer& RendererFor(Size size);

  // The round plays on until the player may act again (Press after its press).
  void PlayOn();

  CaseRecord* record_;   // where Look puts what it finds: the case's record, or a bet's own while its lights are weighed
  bool phone_;
  Engine::ScopedDataFolder data_;
  Engine::FontLibrary fonts_;
  std::shared_ptr<Engine::TtfFontMetrics> metrics_;
  std::map<std::pair<int, int>, std::unique_ptr<Engine::OffscreenRenderer>> renderers_;
  Engine::Testing::LayoutCheck check_;
  const char* wantedLog_ = nullptr;
};

// The states a player meets at a table, in the order a round brings them: ready (and the saved-rounds label's
// every wording, each feature a bet switches on), after Bet Max (and the spots it asks for marked), dealt, two
// cards held on every hand that holds, drawing (copies filling, a board drawing), drawn, a round under the full
// bet, a bonus feature forced in untracked play, and the pays open.
void SweepTable(LayoutWorld& world, const std::vector<Size>& sizes);

// The wanted lists name each cover or text once, with a reason (a test checks it).
bool WantedListsNameEachOnceWithAReason(std::string& problems);

}  // namespace LayoutSweep

#endif
