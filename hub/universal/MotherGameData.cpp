/*
 * Applies availability, cache state and downloads to the tiles of one game. A press goes through
 * OnGameSelected, which either loads the cached game or starts a download; the download's end
 * leads back into the cache test, and ApplyCacheState then moves the tiles between the two groups.
 * Everything asynchronous captures a weak pointer to this object, so a late answer finds nothing
 * to change once the owner has let go. The object must already be held by a shared pointer when
 * these methods run.
 */
#include "hub/universal/MotherGameData.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/App.h"
#include "hub/HubServices.h"
#include "hub/rewrite/GameLoader.h"
#include "hub/rewrite/MotherGameGroup.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/MotherDescriptiveGameItem.h"

namespace Common::Mother::Universal::App::Game {

using Common::Core::API::APIInterface;
using Common::Core::AppUI::Universal::UserAlert;
using Rewrite::GameLoader;
using Rewrite::MotherGameSetup;

namespace {
constexpr float kRowColumnMargin = 0.02f;
}  // namespace

// Visits the grid and list tiles and skips whichever is unset. YourGamesItem is not visited, so
// enabling, the developer badge and the download display set through here reach those two tiles
// only.
void MotherGameData::EachItem(const std::function<void(Item&)>& apply) const {
  if (GridItem) apply(*GridItem);
  if (ListItem) apply(*ListItem);
}

// ---------------------------------------------------------------- availability and items

void MotherGameData::UpdateAvailability(Availability availability, bool isDevUser) {
  // The hidden state means different things to the two kinds of user: a player loses the tiles and
  // the library entry, while a developer keeps the tiles switched on and marked with the badge.
  // For a developer and a game that is not hidden, only the stored availability changes.
  availability_ = availability;
  const bool hidden = availability == Availability::Hidden;
  if (!isDevUser) {
    if (hidden) {
      SetGameItemsEnabled(false);
      if (MotherGameSetup* setup = MotherGameSetup::Instance(); setup && setup->library)
        setup->library->RemoveGame(*this);
    } else {
      SetDevGame(false);
    }
  } else if (hidden) {
    SetDevGame(true);
    SetGameItemsEnabled(true);
  }
}

void MotherGameData::SetGameItemsEnabled(bool enabled) {
  EachItem([enabled](Item& item) { item.gameObject()->SetActive(enabled); });
}

void MotherGameData::SetDevGame(bool dev) {
  EachItem([dev](Item& item) { item.ShowDevBadge(dev); });
}

// The row tile is built on the first call and reused afterwards, so a later call with another
// index only moves it to its new column.
void MotherGameData::SetYourGamesItem(int index) {
  MotherGameSetup* setup = MotherGameSetup::Instance();
  if (!setup || !setup->yourGamesParent || !Config) return;
  if (!YourGamesItem) {
    Engine::GameObject* object = Engine::Instantiate(setup->gridItemPrefab, setup->yourGamesParent.Get());
    auto* item = object->GetComponent<Item>();
    if (!item) return;
    // The tile stores this pointer weakly, so the row does not keep the game's data alive.
    item->Initialise(*Config, shared_from_this());
    YourGamesItem = item;
  }
  Engine::RectTransform& rect = Engine::RectTransform::On(*YourGamesItem->gameObject());
  const float column = static_cast<float>(index);
  // Anchors are fractions of the parent's width. Each column takes a third and gives up the margin
  // on both sides: index 1 runs from 0.333 + 0.02 = 0.353 to 0.667 - 0.02 = 0.647, which leaves
  // 0.04 between neighbours.
  rect.anchorMin = {column / 3.0f + kRowColumnMargin, 0};
  rect.anchorMax = {(column + 1) / 3.0f - kRowColumnMargin, 1};
  // With both offsets at zero the tile's edges lie exactly on its anchors, whatever size the
  // prefab had.
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

void MotherGameData::OnDescriptionReceived(const std::string& description) {
  if (!ListItem) return;
  // A list tile of another type gives a null cast, and the text is dropped.
  if (auto* descriptive = dynamic_cast<Items::MotherDescriptiveGameItem*>(ListItem.Get()))
    descriptive->OnDescriptionReceived(description);
}

void MotherGameData::MoveGameItemsToLibrary() {
  MotherGameSetup* setup = MotherGameSetup::Instance();
  if (!setup) return;
  if (setup->allGames) setup->allGames->RemoveGame(*this);
  if (setup->library) setup->library->AddGame(*this);
}

void MotherGameData::MoveGameItemsToMoreGames() {
  MotherGameSetup* setup = MotherGameSetup::Instance();
  if (!setup) return;
  if (setup->library) setup->library->RemoveGame(*this);
  if (setup->allGames) setup->allGames->AddGame(*this);
}

// ---------------------------------------------------------------- cache state and downloads

void MotherGameData::CheckIfCachedAsync(bool isPostDownloadCheck, bool notifyGameSetupOnChange,
                                        std::function<void()> done) {
  std::weak_ptr<MotherGameData> weak = weak_from_this();
  CheckIfVersionCachedAsync(notifyGameSetupOnChange, [weak, isPostDownloadCheck, done = std::move(done)] {
    // The new state is applied before this callback runs, so a tile that reads IsCached in
    // OnLoadComplete sees the result of the download. `done` is called even when the data has
    // gone, so that a waiting caller is not left hanging.
    if (auto self = weak.lock(); self && isPostDownloadCheck) self->EachItem([](Item& item) { item.OnLoadComplete(); });
    if (done) done();
  });
}

void MotherGameData::CheckIfVersionCachedAsync(bool notifyGameSetupOnChange, std::function<void()> done) {
  // The free game is answered inside the call itself, so `done` can run before this method
  // returns; callers must not count on a later frame.
  if (Game() == Common::Core::App::FreeGame) {
    ApplyCacheState(true, notifyGameSetupOnChange);
    if (done) done();
    return;
  }
  std::weak_ptr<MotherGameData> weak = weak_from_this();
  GameLoader::IsGameFullyCached(Config ? Config->RootSceneName() : std::string(),
                                [weak, notifyGameSetupOnChange, done = std::move(done)](bool cached) {
                                  if (auto self = weak.lock()) self->ApplyCacheState(cached, notifyGameSetupOnChange);
                                  if (done) done();
                                });
}

void MotherGameData::ApplyCacheState(bool cached, bool notifyGameSetupOnChange) {
  const bool was = IsCached;
  // The field is set before the event is raised, so a listener that reads IsCached agrees with the
  // value it is handed.
  IsCached = cached;
  // Only a change goes further. IsCached starts as false, so a first answer of "not cached" raises
  // no event and moves no tile, while a first "cached" does both.
  if (was == cached) return;
  onCacheStateChanged.Raise(cached);
  if (cached) {
    MoveGameItemsToLibrary();
  } else {
    MoveGameItemsToMoreGames();
  }
  if (notifyGameSetupOnChange) MotherGameSetup::RepopulateYourGames();
}

void MotherGameData::DownloadGameWithDependencies() {
  MotherGameSetup* setup = MotherGameSetup::Instance();
  if (!setup || !Config) return;
  // The loading display goes up before the download is requested. In the other order, a callback
  // arriving during RunDownload would be overwritten by the start display and the buttons would
  // stay off.
  EachItem([](Item& item) { item.OnLoadStart(); });
  std::weak_ptr<MotherGameData> weak = weak_from_this();
  setup->RunDownload(
      Config->RootSceneName(),
      [weak](float progress) {
        if (auto self = weak.lock()) self->EachItem([progress](Item& item) { item.OnLoadProgressUpdated(progress); });
      },
      [weak](bool succeeded) {
        if (auto self = weak.lock()) self->OnDownloadFinished(succeeded);
      });
}

void MotherGameData::OnDownloadFinished(bool succeeded) {
  if (succeeded) {
    // After a success the tiles are still in their loading display; the post-download cache test
    // ends it once the real state is known. A failure runs no such test, so that path has to call
    // OnLoadComplete itself.
    CheckIfCachedAsync(true, true);
    return;
  }
  if (Engine::Application::isDebugBuild()) Engine::Log::Error("DL Failed for game ", NameOf(Game()));
  UserAlert::Show(UserAlert::LabelType::Default, DownloadFailedMessage(GameName()), true, false, {}, {}, "OK");
  EachItem([](Item& item) { item.OnLoadComplete(); });
}

std::string MotherGameData::DownloadFailedMessage(const std::string& gameName) {
  return "There was a problem adding\n" + gameName + " to your library.";
}

// ---------------------------------------------------------------- the press

void MotherGameData::OnGameSelected() {
  if (!Config) return;
  const Common::Core::API::UserDetailsResponse user = APIInterface::GetUser();
  // Only a registered account has an address to confirm: a guest or a device account plays the free games.
  if (!user.IsAnon() && !HubServices::Confirmed()) {
    // The press ends with this alert. Its callback only requests the user details again, so the
    // player has to press the game once more after confirming.
    UserAlert::Show("Please confirm your email",
                    "An email has been sent to " + HubServices::LoginName() +
                        ". Please click the confirmation link contained in that email to confirm your account and "
                        "begin playing.",
                    true, false, [] { HubServices::RequestUserDetails(); }, {}, "Confirm");
    return;
  }
  if (IsCached) {
    if (GameLoader* loader = GameLoader::Instance()) loader->LoadGame(Game());
    return;
  }
  // IsPlayValid is asked here only for a game that still has to be downloaded; a cached one has
  // already gone to the loader above.
  if (GameLoader::IsPlayValid(*Config)) DownloadGameWithDependencies();
}

}  // namespace Common::Mother::Universal::App::Game
