// Nothing a player must read is cut, covered, too small or too faint where the player meets it: each catalogue
// game launched from the hub as its tiles launch it (the hub's game loader, for a signed-in player offline), inside
// the frame the device gets: the desktop's newer frame at 1280x720, 1024x768 and 1560x720 through a round, the
// pays, training and the frame's paytables; the phone form at 2340x1080 and 1560x720, with its OPTIONS folded and
// unfolded, the training mini-window open, and in FULL SCREEN as its buttons stand over the table and once they
// have faded, and for a few tables at 1024x768 (a 4:3 screen, where the table is
// laid out under the bar and no full screen is offered). The hub itself is looked at for a visitor and a signed-in
// player, with each of its pop-ups and panels open and its side menu, on the desktop and on the phone.
// LayoutCheck says what counts as a fault; LayoutSweep holds the wanted exceptions and the faults still open.
// A case per game, so ctest spreads the sweep over the cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Connection.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameData.h"
#include "engine/core/GameObject.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "shell/frame/GameUIController.h"
#include "shell/options/OptionButtonFader.h"
#include "tests/app/LayoutSweep.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/ScriptedReply.h"

#ifdef QUENDRAL_APP

namespace {

using namespace LayoutSweep;
using Common::Core::Game;
using Common::Core::GameData;
using Common::Mother::Universal::Game::GameUIController;
using Common::Mother::Universal::Game::OptionButtonFader;

// Each catalogue game by its root scene's name, which names its ctest case.
std::vector<std::string> CatalogueGames() {
  std::vector<std::string> games;
  for (const Common::Core::GameInformation& record : GameData::GameInfo())
    games.push_back(GameData::GetRootSceneName(GameData::GetGameFromId(record.id)));
  return games;
}

Game GameOf(const std::string& rootScene) {
  for (const Common::Core::GameInformation& record : GameData::GameInfo())
    if (GameData::GetRootSceneName(GameData::GetGameFromId(record.id)) == rootScene) return GameData::GetGameFromId(record.id);
  return Game::Null;
}

const std::vector<Size> kDesktop(std::begin(kDesktopSizes), std::end(kDesktopSizes));
const std::vector<Size> kPhone(std::begin(kPhoneSizes), std::end(kPhoneSizes));

// The phone form on a 4:3 screen, for a few tables (three hands, a cabinet, a wide table, a hundred hands reaching
// the right edge, a pays panel of small rows): its shape is not the wide phone's, so the fit differs and it is a
// world of its own.
constexpr Size kFourByThreePhone = {1024, 768};
constexpr std::string_view kFourByThreePhoneGames[] = {"Glendor_ROOT", "Ostrel_ROOT", "Fendrix_ROOT", "Morvane_ROOT",
                                                      "Ombrisk_ROOT"};

// The features a bet lights and a round on the phone form, then OPTIONS unfolded, training begun and its
// mini-window in sight.
void SweepPhone(LayoutWorld& phone, const std::vector<Size>& sizes) {
  phone.Look("ready", sizes);
  phone.LookAtSavedLabels(sizes);
  phone.LookAtFeatures(sizes);
  const bool betMax = phone.Press("BetMax");
  if (betMax && phone.MarkAskedSpots(sizes)) phone.Press("Deal");
  if (betMax || phone.Press("Deal")) phone.Look("dealt", sizes);
  phone.LookHeld(sizes);
  if (phone.PressLookingMidway(sizes)) phone.Look("drawn", sizes);
  // A table that asks for a second press to draw with nothing held finishes the round, so training can start.
  if (LayoutWorld::Usable("Draw")) phone.Press("Draw");
  // FULL SCREEN: the table fills the screen and the bar's buttons stand over it, as pressed and then faded to a
  // fifth, when what lies under them shows through.
  if (phone.PressOnly("FullScreen")) {
    phone.engine.Advance(1);
    phone.Look("full screen", sizes);
    phone.engine.Advance(OptionButtonFader::kFadeOutDelay + OptionButtonFader::kFadeOutSeconds + 1);
    phone.Look("full screen, buttons faded", sizes);
    phone.PressOnly("FullScreen");
    phone.engine.Advance(1);
  }
  if (phone.Press("Options")) {
    phone.Look("options unfolded", sizes);
    if (phone.Press("GameMode")) {
      phone.Look("training", sizes);
      // The list folded, the trainer's mini-window is in sight as the player plays on.
      if (phone.Press("Fold")) phone.Look("training folded", sizes);
      if (phone.Press("BetMax") || phone.Press("Deal")) phone.Look("training dealt", sizes);
    }
  }
}

class FramedGameLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(FramedGameLayout, EveryTextReadsWholeInTheFrame) {
  CaseRecord record("InFrame:" + GetParam());
  const Game game = GameOf(GetParam());
  {
    LayoutWorld desktop(record, kDesktopSizes[0], false);
    ASSERT_TRUE(desktop.StartHub(true)) << "the hub did not come up";
    ASSERT_TRUE(desktop.Launch(game)) << "the hub did not launch the game";
    // The frame's own parts first, between hands: training, and the frame's paytables.
    if (GameUIController* frame = GameUIController::Instance()) {
      frame->ToggleTrainingMode();
      desktop.engine.Advance(1);
      desktop.Look("training", kDesktop);
      frame->ToggleTrainingMode();
      desktop.engine.Advance(1);
    }
    if (desktop.Press("Paytables")) {
      desktop.Look("frame paytables", kDesktop);
      desktop.Press("Close");
    }
    SweepTable(desktop, kDesktop);
  }
  {
    LayoutWorld phone(record, kPhoneSizes[0], true);
    ASSERT_TRUE(phone.StartHub(true)) << "the hub did not come up on the phone";
    ASSERT_TRUE(phone.Launch(game)) << "the hub did not launch the game on the phone";
    SweepPhone(phone, kPhone);
  }
  if (std::find(std::begin(kFourByThreePhoneGames), std::end(kFourByThreePhoneGames), GetParam()) !=
      std::end(kFourByThreePhoneGames)) {
    LayoutWorld phone(record, kFourByThreePhone, true);
    ASSERT_TRUE(phone.StartHub(true)) << "the hub did not come up on the 4:3 phone";
    ASSERT_TRUE(phone.Launch(game)) << "the hub did not launch the game on the 4:3 phone";
    SweepPhone(phone, {kFourByThreePhone});
  }
  const std::string report = record.Report();
  std::cout << "states reached: " << record.StatesReached() << "\n";
  EXPECT_TRUE(report.empty()) << "texts cut, covered, too small or too faint:" << report;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FramedGameLayout, ::testing::ValuesIn(CatalogueGames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The hub's buttons that open a panel or a list of its own over the hub, in an order that finds each (the players
// club last: its tab stays), and what closes a panel again.
constexpr const char* kHubPanels[] = {"AllGamesBtn", "GridViewBtn", "ListViewBtn", "SignInBtn", "JoinBtn", "PlayersClubBtn"};
constexpr const char* kClosers[] = {"CloseAllGamesBtn", "CloseBtn", "Close", "BackBtn"};

// The hub with its side menu, each of its panels and each pop-up the pop-up loader knows open in turn.
void SweepHub(LayoutWorld& world, const std::vector<Size>& sizes) {
  using Common::Core::Loading::New::Loader;
  using Common::Core::Loading::New::PopupLoader;
  world.Look("hub", sizes);
  if (world.Press("SideMenuBtn")) {
    world.Look("side menu", sizes);
    world.Press("CloseBtn");
  }
  for (const char* panel : kHubPanels)
    if (world.Press(panel)) {
      world.Look(panel, sizes);
      // The grid and list views are the all-games panel's own: it stays open for them.
      if (std::string_view(panel) == "AllGamesBtn" || std::string_view(panel) == "GridViewBtn") continue;
      for (const char* closer : kClosers)
        if (world.Press(closer)) break;
    }
  const PopupLoader* popups = PopupLoader::Instance();
  ASSERT_NE(popups, nullptr);
  const std::vector<PopupLoader::PopupAssetReference> refs = popups->popupRefs;
  for (const PopupLoader::PopupAssetReference& ref : refs) {
    Loader::LoadAdditiveScene(ref.type, false, {});
    world.engine.Advance(1.5);
    world.Look("pop-up " + Common::Streaming::NameOf(ref.type), sizes);
    if (PopupLoader* loader = PopupLoader::Instance())
      if (Engine::GameObject* open = loader->OpenPopupOf(ref.type)) Engine::Destroy(open);
    world.engine.Advance(0.5);
  }
}

class HubLayout : public ::testing::TestWithParam<bool> {};

TEST_P(HubLayout, EveryPopUpPanelAndMenuReadsWhole) {
  CaseRecord record(GetParam() ? "HubSignedIn" : "HubSignedOut");
  {
    LayoutWorld desktop(record, kDesktopSizes[0], false);
    ASSERT_TRUE(desktop.StartHub(GetParam())) << "the hub did not come up";
    SweepHub(desktop, kDesktop);
  }
  {
    LayoutWorld phone(record, kPhoneSize, true);
    ASSERT_TRUE(phone.StartHub(GetParam())) << "the hub did not come up on the phone";
    SweepHub(phone, {kPhoneSize});
  }
  // Offline the side menu offers only its reconnect: online (a stand-in backend answers the connection check) it
  // lists the entries a player of this sign-in state has, with the rows of the hidden ones closed up.
  for (const bool phoneForm : {false, true}) {
    Common::Core::API::Testing::FakeBackend backend;
    backend.Reply(Common::Core::API::Endpoint::ConnectionTest,
                  Common::Core::API::Testing::ScriptedReply::Json(R"({"success":true})"));
    const Size size = phoneForm ? kPhoneSize : kDesktopSizes[0];
    LayoutWorld world(record, size, phoneForm);
    ASSERT_TRUE(world.StartHub(GetParam())) << "the hub did not come up online";
    ASSERT_TRUE(world.engine.StepUntilReal([] { return Common::Core::API::Connection::IsConnected(); }, 30))
        << "the stand-in backend's connection check was not answered";
    world.engine.Advance(1);
    if (world.Press("SideMenuBtn")) world.Look("side menu online", phoneForm ? std::vector<Size>{kPhoneSize} : kDesktop);
  }
  const std::string report = record.Report();
  EXPECT_TRUE(report.empty()) << "texts cut, covered, too small or too faint:" << report;
}

INSTANTIATE_TEST_SUITE_P(Accounts, HubLayout, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "SignedIn" : "SignedOut"; });

}  // namespace

#endif
