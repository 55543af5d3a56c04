/*
 * Builds one Data per catalogue entry with its items, then keeps views, availability and the
 * your-games row up to date. AllGameDatas owns the entries; the groups' inputs and the row's
 * candidates are raw pointers into it. Login changes and availability updates are ignored until
 * Start has set Initialised. Row rebuilds all go through RepopulateYourGames, which keeps at most
 * one PopulateYourGames routine running, while work that needs the list at its top goes through
 * WaitFrameAndResetGameScrollRect.
 */
#include "hub/rewrite/MotherGameSetup.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Addressables.h"
#include "engine/io/Prefs.h"
#include "foundation/startup/App.h"
#include "hub/HubServices.h"
#include "hub/app/AppConfig.h"
#include "hub/loading/AddressableLoader.h"
#include "hub/rewrite/MotherGameGroup.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Rewrite {

using Common::Core::Game;
using Common::Core::API::APIInterface;
using Item = Universal::App::Game::Items::MotherGameItem;

MotherGameSetup* MotherGameSetup::Instance() { return Engine::InstanceSlot<MotherGameSetup>::Get(); }

MotherGameSetup::ViewType MotherGameSetup::PreferredView() {
  // Any stored value other than 1 reads as Grid, so a missing key or a stray 7 cannot produce an
  // invalid view.
  return Engine::Prefs::GetInt(kViewTypeKey, 0) == static_cast<int>(ViewType::List) ? ViewType::List : ViewType::Grid;
}

void MotherGameSetup::SetPreferredView(ViewType view) {
  Engine::Prefs::SetInt(kViewTypeKey, static_cast<int>(view));
  Engine::Prefs::Save();
}

// ---------------------------------------------------------------- lifecycle

void MotherGameSetup::Awake() { Engine::InstanceSlot<MotherGameSetup>::Set(this); }

void MotherGameSetup::OnDestroy() {
  Engine::InstanceSlot<MotherGameSetup>::Release(this);
  // Items that never woke get no destroy hook of their own; the builder goes before its items do.
  for (const std::shared_ptr<Data>& data : AllGameDatas)
    for (const Engine::Ref<Item>& item : {data->GridItem, data->ListItem, data->YourGamesItem})
      if (item) item->ReleaseGlass();
}

void MotherGameSetup::OnEnable() {
  loginWatch_.Start([this] { OnLoginChange(); });
}

void MotherGameSetup::OnDisable() {
  loginWatch_.Stop();
}

void MotherGameSetup::Start() {
  // Has to precede ApplyView, which writes CurrentView back to the preferences and would otherwise
  // overwrite the player's choice with the default Grid.
  CurrentView = PreferredView();
  ApplyView();
  BuildItems();
  for (const std::shared_ptr<Data>& data : AllGameDatas) data->CheckIfCachedAsync(false, false);
  // The callback comes after two waits, so Start has finished by then; the universal root is
  // looked up at that moment rather than captured.
  WaitFrameAndResetGameScrollRect([] {
    if (Universal::App::Mother* root = Universal::App::Mother::Instance()) root->GameItemsInitialised();
  });
  // Set only once AllGameDatas is filled, since the handlers that test it walk that list.
  Initialised = true;
  RepopulateYourGames();
  // Both buttons share one toggle. That works because ApplyView leaves only the button of the
  // other view usable.
  if (gridViewBtn) gridViewBtn->onClick.AddListener([this] { ViewPressed(); });
  if (listViewBtn) listViewBtn->onClick.AddListener([this] { ViewPressed(); });
}

void MotherGameSetup::BuildItems() {
  isDevUser_ = APIInterface::GetUser().dev;
  Redesign::App::AppConfig* catalogue = Redesign::App::AppConfig::Instance();
  if (!catalogue) {
    Engine::Log::Warning("MotherGameSetup: no game catalogue, so no games to list");
    return;
  }
  std::vector<Data*> datas;
  // The loop variable must be a reference: Data is handed the address of the catalogue's own
  // entry, and a copy would die at the end of each pass.
  for (Redesign::App::GameConfig& config : catalogue->gameConfigs) {
    auto data = std::make_shared<Data>(&config);
    // Each pair couples a prefab with the slot its item goes into. A prefab without an Item
    // component leaves the slot empty, and a game with an empty grid slot is later passed over by
    // the group.
    for (auto [prefab, slot] : {std::pair{&gridItemPrefab, &data->GridItem}, std::pair{&listItemPrefab, &data->ListItem}}) {
      Engine::GameObject* object = Engine::Instantiate(*prefab, allGames ? allGames->gameObject() : gameObject());
      if (auto* item = object->GetComponent<Item>()) {
        *slot = item;
        item->Initialise(config, data);
      }
    }
    data->UpdateAvailability(config.CurrentAvailability(), isDevUser_);
    AllGameDatas.push_back(data);
    datas.push_back(data.get());
  }
  // Handing over the whole batch sorts the group and calls its count hook once instead of once per
  // game.
  if (allGames) allGames->AddGames(datas);
}

// ---------------------------------------------------------------- views

void MotherGameSetup::ApplyView() {
  for (const Engine::Ref<MotherGameGroup>& group : {library, allGames}) {
    if (!group) continue;
    if (CurrentView == ViewType::List) {
      group->SetListView();
    } else {
      group->SetGridView();
    }
  }
  // Runs at start too, which normalises the setting: a stored 7 was read as Grid and is written
  // back as 0.
  SetPreferredView(CurrentView);
  if (gridViewBtn) gridViewBtn->interactable = CurrentView == ViewType::List;
  if (listViewBtn) listViewBtn->interactable = CurrentView == ViewType::Grid;
}

void MotherGameSetup::SetGridView() {
  CurrentView = ViewType::Grid;
  ApplyView();
}

void MotherGameSetup::SetListView() {
  CurrentView = ViewType::List;
  ApplyView();
}

void MotherGameSetup::ViewPressed() {
  if (CurrentView == ViewType::Grid) {
    SetListView();
  } else {
    SetGridView();
  }
}

void MotherGameSetup::WaitFrameAndResetGameScrollRect(std::function<void()> callback) {
  StartRoutine(ResetScrollThen(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine across both waits; a reference
// would dangle once the caller returned. Without a scroll view the waits and the callback still
// happen.
Engine::Routine MotherGameSetup::ResetScrollThen(std::function<void()> callback) {
  co_await Engine::EndOfFrame();
  if (gamesScrollRect) gamesScrollRect->SetNormalizedPosition({0, 1});
  co_await Engine::NextFrame();
  if (callback) callback();
}

// ---------------------------------------------------------------- availability and accounts

MotherGameSetup::Data* MotherGameSetup::DataOf(Game game) const {
  for (const std::shared_ptr<Data>& data : AllGameDatas)
    if (data->Game() == game) return data.get();
  return nullptr;
}

void MotherGameSetup::OnGameAvailabilityChanged(Game game, Availability availability) {
  // An early change can be dropped because BuildItems reads each entry's current availability
  // itself.
  if (!Initialised) return;
  Data* data = DataOf(game);
  if (!data) {
    Engine::Log::Error("Game ", NameOf(game), " not found.");
    return;
  }
  data->UpdateAvailability(availability, isDevUser_);
}

void MotherGameSetup::ReapplyAvailability() {
  for (const std::shared_ptr<Data>& data : AllGameDatas)
    if (data->Config) data->UpdateAvailability(data->Config->CurrentAvailability(), isDevUser_);
}

void MotherGameSetup::OnLoginChange() {
  if (!Initialised) return;
  // The order matters: ReapplyAvailability passes this flag on, and the row rebuilt last leaves
  // out games whose availability is Hidden.
  isDevUser_ = APIInterface::IsUserLoggedIn() && APIInterface::GetUser().dev;
  ReapplyAvailability();
  RepopulateYourGames();
}

// ---------------------------------------------------------------- the your-games row

std::vector<MotherGameSetup::Data*> MotherGameSetup::GetCachedGames() {
  std::vector<Data*> cached;
  MotherGameSetup* setup = Instance();
  if (!setup) return cached;
  for (const std::shared_ptr<Data>& data : setup->AllGameDatas)
    if (data->IsCached && data->GetAvailability() != Availability::Hidden) cached.push_back(data.get());
  return cached;
}

void MotherGameSetup::RepopulateYourGames() {
  MotherGameSetup* setup = Instance();
  if (!setup || !setup->gameObject()->activeInHierarchy()) return;
  // Stops a rebuild still waiting for its frame. Otherwise two calls in one frame would both pass
  // the wait and fill the row twice.
  if (setup->yourGamesRoutine_) setup->StopRoutine(setup->yourGamesRoutine_);
  setup->yourGamesRoutine_ = setup->StartRoutine(setup->PopulateYourGames());
}

std::vector<MotherGameSetup::Data*> MotherGameSetup::YourGamesCandidates() const {
  std::vector<Data*> candidates = GetCachedGames();
  // The history is most recent first; walking it from its oldest end and moving each game to the front leaves
  // the most recently played game first, the order a player reads as "last played".
  const std::vector<Game> history = HubServices::History();
  // With A, B, C, D cached and a history of C, A, the walk moves A to the front and then C, giving
  // C, A, B, D; the row shows C, A, B. Games in the history that are not among the candidates are
  // skipped.
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    auto found = std::find_if(candidates.begin(), candidates.end(), [game = *it](Data* d) { return d->Game() == game; });
    if (found == candidates.end()) continue;
    // Copied out first, because the erase invalidates the iterator.
    Data* data = *found;
    candidates.erase(found);
    candidates.insert(candidates.begin(), data);
  }
  const bool hasFree = std::any_of(candidates.begin(), candidates.end(),
                                   [](Data* d) { return d->Game() == Common::Core::App::FreeGame; });
  if (!hasFree) {
    // DataOf does not ask whether the game is cached, so with nothing on the device the row still
    // holds the free game. Being last, it falls outside the row when three or more candidates
    // precede it.
    if (Data* free = DataOf(Common::Core::App::FreeGame)) candidates.push_back(free);
  }
  return candidates;
}

Engine::Routine MotherGameSetup::PopulateYourGames() {
  if (yourGamesParent) {
    for (const auto& child : yourGamesParent->children()) Engine::Destroy(child.get());
  }
  // These refs point at the row items just destroyed, so they are dropped before the wait.
  for (const std::shared_ptr<Data>& data : AllGameDatas) data->YourGamesItem.Reset();
  co_await Engine::NextFrame();
  // Gathered after the wait, so cache results and availability changes that arrive in the meantime
  // are counted.
  const std::vector<Data*> candidates = YourGamesCandidates();
  yourGames_.clear();
  // Stops at the shorter of the two limits: two candidates fill columns 0 and 1, five fill 0 to 2.
  for (size_t i = 0; i < candidates.size() && i < static_cast<size_t>(kYourGamesCount); ++i) {
    candidates[i]->SetYourGamesItem(static_cast<int>(i));
    yourGames_.push_back(candidates[i]->Game());
  }
  // Marks the run as over, so the next RepopulateYourGames does not try to stop a finished
  // routine.
  yourGamesRoutine_ = {};
}

std::vector<Game> MotherGameSetup::YourGames() const { return yourGames_; }

// ---------------------------------------------------------------- descriptions, downloads and deletion

void MotherGameSetup::OnGameInfoReceived(int gameId, const std::string& description) {
  MotherGameSetup* setup = Instance();
  if (!setup) return;
  for (const std::shared_ptr<Data>& data : setup->AllGameDatas) {
    // The first entry with this id takes the description; an unknown id is dropped silently.
    if (data->Config && data->Config->ID() == gameId) {
      data->OnDescriptionReceived(description);
      return;
    }
  }
}

void MotherGameSetup::RunDownload(const std::string& address, std::function<void(float)> progress,
                                  std::function<void(bool)> done) {
  StartRoutine(AddressableLoader::PreDownloadSceneAsync(address, std::move(progress), std::move(done)));
}

void MotherGameSetup::DeleteGames() {
  // Every address is local to this build, so clearing the downloaded content has nothing to remove per game; the
  // engine's cache is cleared whole and the lists are tested again.
  Engine::Addressables::ClearCache();
  GamesDeleted();
}

void MotherGameSetup::GamesDeleted() {
  MotherGameSetup* setup = Instance();
  if (!setup) return;
  for (const std::shared_ptr<Data>& data : setup->AllGameDatas) data->CheckIfCachedAsync(false, false);
  // The rebuild reads IsCached a frame later, not at this call.
  RepopulateYourGames();
}

}  // namespace Common::Mother::Rewrite
