#include <set>
#include <string>

#include "app/SceneRegistry.h"

#include "app/HubPanelWiring.h"
#include "app/InGameFrameWiring.h"
#include "backend/APIInterface.h"
#include "backend/AnalyticsSender.h"
#include "backend/AppleLoginSystem.h"
#include "backend/BackendHooks.h"
#include "backend/Connection.h"
#include "backend/FacebookLoginSystem.h"
#include "backend/FirebaseConfig.h"
#include "backend/FirebaseDatabase.h"
#include "backend/FirebaseListener.h"
#include "backend/FirebaseLogger.h"
#include "backend/FirebaseManager.h"
#include "backend/GameAPI.h"
#include "backend/MotherAPI.h"
#include "backend/NotificationManager.h"
#include "backend/NotificationScheduler.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/PublicConstants.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/ads/AdManager.h"
#include "community/ads/KenoAdManager.h"
#include "community/ads/PokerAdManager.h"
#include "community/club/ClubPopups.h"
#include "community/club/PlayersClubAPI_New.h"
#include "community/club/PlayersClubActionsListener.h"
#include "community/club/PlayersClubPopup.h"
#include "community/club/RedeemInterface.h"
#include "community/club/ReferralInterface.h"
#include "community/club/RewardInterface.h"
#include "community/share/SocialManager.h"
#include "community/links/OpenURLHandler.h"
#include "community/chat/LobbyChatScene.h"
#include "community/club/PlayersClubManager.h"
#include "community/legacyclub/PlayersClubPanel.h"
#include "community/privacy/DataPrivacyController.h"
#include "community/privacy/DataPrivacyPopup.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/App.h"
#include "tools/support/ReviewInterface.h"
#include "tools/support/SupportManager.h"
#include "tools/support/SupportPopups.h"
#include "hub/HubScene.h"
#include "hub/HubServices.h"
#include "hub/app/AppConfig.h"
#include "hub/app/GameGlass.h"
#include "hub/rewrite/Mother.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/Mother.h"
#include "keno/core/KenoAppHooks.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "keno/games/drennow/BrevvetKenoScene.h"
#include "keno/games/drennow/DrennowKenoScene.h"
#include "keno/games/drennow/StolvaneKenoScene.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "keno/games/isamire/IsamireKenoScene.h"
#include "keno/games/chappow/ChappowKenoScene.h"
#include "keno/games/ostrelclassic/OstrelClassicKenoScene.h"
#include "keno/games/ostrelisamire/OstrelIsamireKenoScene.h"
#include "keno/games/ostrelwubblet/OstrelWubbletKenoScene.h"
#include "keno/games/scorvel/ScorvelKenoScene.h"
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "keno/games/obrellan/ObrellanKenoScene.h"
#include "keno/games/halvory/HalvoryKenoScene.h"
#include "keno/games/vornic/VornicKenoScene.h"
#include "keno/games/yendrick/YendrickKenoScene.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKenoScene.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"
#include "poker/core/round/RoundAppHooks.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "poker/games/PokerGames.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "shell/GameUIScene.h"
#include "shell/frame/GameUIController.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GlassManager.h"
#include "shell/ShellPanelHooks.h"
#include "shell/options/GameUIOptions.h"
#include "tools/dev/DeveloperRoundServices.h"
#include "tools/dev/TestingPanelPopup.h"
#include "tools/paytable/PaytableTestingPopup.h"
#include "tools/ticket/TicketForm.h"

namespace SceneRegistry {

namespace {

using Common::Core::App;
using Common::Core::AppHooks;

// The start-up scene also carries the backend facade, whose object keeps the request transport and the
// connection check, the hub's game catalogue, and the services that stay for the run: the social logins, the
// come-back notifications, the analytics channels, the remote configuration and the cloud profile. The logger and
// the remote configuration come before the manager, so both hear its ready signal.
void BuildStartupScene(Engine::Scene& scene) {
  Common::Core::FoundationScenes::BuildStartupScene(scene);
  Engine::GameObject* facade = scene.CreateRoot("APIInterface");
  facade->AddComponent<Common::Core::API::APIInterface>();
  facade->AddComponent<Common::Core::API::FacebookLoginSystem>();
  facade->AddComponent<Common::Core::API::Apple::AppleLoginSystem>();
  facade->AddComponent<Common::Core::Notifications::NotificationManager>();
  facade->AddComponent<Common::Core::Notifications::NotificationScheduler>();
  facade->AddComponent<Common::Firebase::FirebaseLogger>();
  facade->AddComponent<Common::Firebase::FirebaseConfig>();
  facade->AddComponent<Common::Firebase::FirebaseListener>();
  facade->AddComponent<Common::Firebase::FirebaseDatabase>();
  facade->AddComponent<Common::Firebase::FirebaseManager>();
  facade->AddComponent<Common::Init::AnalyticsSender>();
  Common::Mother::HubScene::AddToStartupScene(scene);

  // The players club's data and the consent's first-time opening follow the hub and the login for the whole run.
  Engine::GameObject* community = scene.CreateRoot("Community");
  Engine::DontDestroyOnLoad(community);
  community->AddComponent<Common::PlayersClub::Universal::PlayersClubManager>();
  community->AddComponent<Common::Core::Privacy::GDPR::DataPrivacyController>();
  // The advert manager of this app type and the share composer stay for the run too.
  if (App::IsVarnello())
    community->AddComponent<Common::Core::Advertising::KenoAdManager>();
  else
    community->AddComponent<Common::Core::Advertising::PokerAdManager>();
  community->AddComponent<Common::Mother::Gamification::SocialManager>();
  // The support and review messages can be sent from every scene.
  community->AddComponent<Common::Support::SupportManager>();
  if (Engine::GameObject* popups = scene.Find("PopupLoader")) {
    auto* loader = popups->GetComponent<Common::Core::Loading::New::PopupLoader>();
    loader->popupRefs.push_back({Common::Core::Loading::New::PopupLoader::AdditiveSceneType::DataPrivacy,
                                 Common::Core::Privacy::GDPR::DataPrivacyPopup::kAddress});
    Common::PlayersClub::Universal::ClubPopups::AddReferences(*loader);
    Common::PlayersClub::Universal::PlayersClubPopup::AddReference(*loader);
    Common::Support::SupportPopups::AddReferences(*loader);
    loader->popupRefs.push_back({Common::Core::Loading::New::PopupLoader::AdditiveSceneType::Developer,
                                 Common::Testing::TestingPanelPopup::kAddress});
    loader->popupRefs.push_back({Common::Core::Loading::New::PopupLoader::AdditiveSceneType::PaytableTesting,
                                 Common::Testing::PaytableTestingPopup::kAddress});
  }
  // The ticket form and client, the network poller and the crash log stay for the run (developer accounts only).
  Unfuddle::TicketForm::AddToStartupScene(scene);
}

// The start-up and the loader reach the backend client through their hooks.
void WireBackend() {
  using namespace Common::Core::API;
  AppHooks::backend.Initialise = &APIInterface::Initialise;
  AppHooks::backend.PollNetwork = &Connection::PollNetwork;
  AppHooks::backend.GetPointsSinceLastPost = &PlayerPointsAPI::GetPointsSinceLastPost;
  AppHooks::backend.PostStats = &PlayerPointsAPI::PostStats;
  AppHooks::backend.PushGame = [](Common::Core::Game game) { Persistence::GameHistory().PushGame(game); };
  AppHooks::backend.OnLoginEvent = [] { return &UserAPI::onLogin; };
  AppHooks::backend.OnLogoutEvent = [] { return &UserAPI::onLogout; };
  AppHooks::backend.PostUserDetailsRequest = &UserAPI::PostUserDetailsRequest;
  AppHooks::backend.LogOut = &UserAPI::LogOut;
  AppHooks::backend.UserConfirmedEmail = [] { return APIInterface::GetUser().UserConfirmedEmail(); };
  AppHooks::backend.GetVkey = &UserAPI::GetVkey;
  AppHooks::backend.SetActiveScene = &Common::Firebase::FirebaseListener::SetActiveScene;

  // The score post reaches the round engine, which sits above the backend, through the backend's round hooks.
  Poker::RoundAppHooks::InstallBackendHooks();

  // The player panel and the big-win screen read the backend facade through the foundation's hooks.
  AppHooks::backend.IsUserLoggedIn = &APIInterface::IsUserLoggedIn;
  AppHooks::backend.UserFormattedName = [] { return APIInterface::GetUser().formattedName; };
  AppHooks::backend.GetPlayerPoints = &APIInterface::GetPlayerPoints;
  AppHooks::backend.GetDailyScore = &APIInterface::GetDailyScore;
  AppHooks::backend.AttemptLogout = &APIInterface::AttemptLogout;
  AppHooks::backend.CheckNetwork = [] { Connection::CheckNetwork(false); };
  AppHooks::backend.StatsUrl = [] { return PublicConstants::GetUrl(PublicConstants::URLType::Stats); };
  AppHooks::backend.BigHitValidation = []() -> std::optional<AppHooks::Backend::BigHitShare> {
    const auto& reply = Persistence::BigHitValidation();
    if (!reply) return std::nullopt;
    return AppHooks::Backend::BigHitShare{reply->success, reply->shareUrl, reply->url};
  };
}

// The idle time-out of the keno editions hears the keno machine's state changes.
void WireKeno() {
  AppHooks::keno.AddGameStateListener = [](std::function<void(const AppHooks::Keno::StateBegins&)> listener) {
    return Keno::KenoGameStateManager::OnGameStateBegins.Add([listener](Keno::GameState state) {
      const Keno::KenoGameStateManager* machine = Keno::KenoGameStateManager::Instance();
      listener({.machineExists = machine != nullptr,
                .isPick = state == Keno::GameState::Pick,
                .isDraw = state == Keno::GameState::Draw,
                .playingAdditionalRounds = machine && machine->IsPlayingAdditionalRounds(),
                .playingBonusRound = machine && machine->IsPlayingBonusRound()});
    });
  };
  AppHooks::keno.RemoveGameStateListener = [](Engine::EventHandle handle) {
    Keno::KenoGameStateManager::OnGameStateBegins.Remove(handle);
  };
}

// The loader asks the card keeper for the atlases a game needs; the keeper is made on the first request.
void WireCardAtlases() {
  using Poker::CardSpriteAtlasBinding;
  Poker::CardSpriteAtlasBinding::RegisterAtlases();
  auto load = [](void (*how)(std::function<void()>)) {
    return [how](std::function<void()> done) {
      if (CardSpriteAtlasBinding::Instance() == nullptr) CardSpriteAtlasBinding::CreateInstance();
      how(std::move(done));
    };
  };
  AppHooks::cardAtlases.LoadSpinCards = load(&CardSpriteAtlasBinding::LoadYorrelCards);
  AppHooks::cardAtlases.LoadMainCards = load(&CardSpriteAtlasBinding::LoadMainCards);
  AppHooks::cardAtlases.LoadMiniCards = load(&CardSpriteAtlasBinding::LoadMiniCards);
  AppHooks::cardAtlases.LoadWildsCards = load(&CardSpriteAtlasBinding::LoadWildsCards);
  AppHooks::cardAtlases.UnloadCards = &CardSpriteAtlasBinding::UnloadCards;
}

// The round engines reach the shell's frames and game menu through their services, the shell the hub's forms.
void WireShell() {
  using Common::Mother::Universal::Game::GameUIScene;
  // The shell's answers, with the developers' last-hand record filled.
  static Common::Testing::DeveloperRoundServices pokerServices;
  GameUIScene::Register();
  GameUIScene::InstallHooks();
  Poker::RoundServices::Install(&pokerServices);
  // After the newer frame's hooks: the older frame's scene, hooks and the keno round's services.
  WireInGameFrame();
  Common::Core::AppUI::ShellPanelHooks::Install();
  // The chooser's glass comes from the hub's catalogue; a keno scene's game from its state manager.
  Common::Core::UI::GlassManager::LoadGlass = &Common::Mother::Redesign::App::LoadGlass;
  Common::Core::UI::GlassManager::KenoSceneGame = [] {
    const Keno::KenoGameStateManager* keno = Keno::KenoGameStateManager::Instance();
    return keno != nullptr ? keno->game : Common::Core::Game::Null;
  };
  Common::Mother::Universal::Game::GameUIOptions::LoadLoginInterface = [](bool signUp) {
    using Hub = Common::Mother::Universal::App::Mother;
    Hub::LoadLoginInterface(signUp ? Hub::UserLoginInterfaceType::SignUp : Hub::UserLoginInterfaceType::Login);
  };
}

// The hub's and the community's backend slots, and the backend's calls into the hub, each to the operation it names.
void WireAreasToBackend() {
  using namespace Common::Core::API;
  namespace Hub = Common::Mother;
  using Common::Community::CommunityHooks;

  Hub::HubServices::GameHistory = [] { return Persistence::GameHistory().GetHistory(); };
  Hub::HubServices::StoredLoginName = [] { return Persistence::LoginCredentials().username; };
  Hub::HubServices::RequestGameInfo = [](int gameId) { GameAPI::RequestGameInfo(gameId); };
  Hub::HubServices::WaitForCloudStore = &Common::Firebase::FirebaseDatabase::WaitForTaskCompletion;
  Hub::HubServices::PostNewLogin = &UserAPI::PostNewLogin;
  BackendHooks::hub.SetHiddenGames = [](const std::vector<int>& ids) { Hub::Redesign::App::AppConfig::SetHiddenGames(ids); };
  BackendHooks::hub.OnGameInfoReceived = &Hub::Rewrite::MotherGameSetup::OnGameInfoReceived;
  BackendHooks::hub.LogoutMenuReset = [] {
    if (Hub::Universal::App::Mother* root = Hub::Universal::App::Mother::Instance()) root->LogoutMenuReset();
  };

  CommunityHooks::backend.OnUserUpdatedDataPrivacySetting = &Common::Firebase::FirebaseManager::OnUserUpdatedDataPrivacySetting;
  // The come-back notifications carry the points of the players club's earn data.
  Common::PlayersClub::Universal::PlayersClubManager::onPlayersClubDataUpdated.Add(
      [](const Common::PlayersClub::Universal::PlayersClubData& data) {
        Common::Core::Notifications::NotificationScheduler::onEarnDataUpdated.Raise(data.EarnData);
      });
}

// The advert manager, the players club's actions and pop-ups and the share composer, to the hooks of the areas
// below that call them.
void WireCommunity() {
  using Common::Community::CommunityHooks;
  using Common::Core::API::BackendHooks;
  using Common::Core::Advertising::AdManager;
  using Common::Core::AppUI::RedeemInterface;
  using Common::Core::AppUI::ReferralInterface;
  using Common::Core::AppUI::RewardInterface;
  using Common::Mother::Gamification::SocialManager;
  using Common::PlayersClub::Universal::PlayersClubActionsListener;
  using Loader = Common::Core::Loading::New::Loader;

  AppHooks::ads.Initialise = &AdManager::Initialise;
  AppHooks::ads.LoadInterstitialAdIfReady = &AdManager::LoadInterstitialAdIfReady;
  Common::Firebase::FirebaseConfig::GetDefaultAdConfig = &AdManager::GetDefaultConfig;
  BackendHooks::community.OnUserUpdatedPrivacySetting = &AdManager::OnUserUpdatedPrivacySetting;
  BackendHooks::community.SetInterstitialFrequency = &AdManager::SetInterstitialFrequency;
  BackendHooks::community.OnUserImageUploaded = &PlayersClubActionsListener::OnUserImageUploaded;
  BackendHooks::community.ShowReward = [](const std::string& reward, const std::string& reason, const std::string& image) {
    if (RewardInterface* popup = RewardInterface::Instance()) popup->Show(reward, reason, image);
  };
  CommunityHooks::ads.IsRewardedAdAvailable = &AdManager::IsRewardedAdAvailable;
  AdManager::rewardedAdAvailable.Add([](bool available) { CommunityHooks::onRewardedAdAvailabilityChanged.Raise(available); });

  // The earlier players club uses the reward and redeem pop-ups only when they are already open.
  CommunityHooks::popups.ShowReward = [](const std::string& reward, const std::string& reason, const std::string& image) {
    RewardInterface* popup = RewardInterface::Instance();
    if (popup) popup->Show(reward, reason, image);
    return popup != nullptr;
  };
  CommunityHooks::popups.ShowRedeem = [](const std::string& name, int cost, std::function<void()> onConfirm,
                                         std::function<void()> onCancel) {
    RedeemInterface* popup = RedeemInterface::Instance();
    if (popup)
      popup->Show(name, cost, [onConfirm, onCancel](bool confirmed) { confirmed ? onConfirm() : onCancel(); });
    return popup != nullptr;
  };
  CommunityHooks::popups.ShowReferral = [] {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::PlayersClubReferral, false, &ReferralInterface::Show);
  };

  AppHooks::community.ShareFacebook = [](const std::string& share, const std::string& image, std::function<void()> done) {
    SocialManager::ShareFacebook(share, image, [done](SocialManager::ResultType) { done(); });
  };
  SocialManager::OnShareComplete.Add(&Common::Firebase::FirebaseListener::OnShareComplete);

  // The support messages: the backend's support post carries the same device lines; the players club opens the
  // review pop-up; the analytics count the support requests.
  BackendHooks::community.GetSupportInfo = &Common::Support::SupportManager::GetAdditionalInfo;
  // Every caller (the side menu, the in-game frames, the players club) wants the review pop-up shown: it is
  // opened when it is not open yet.
  CommunityHooks::popups.ShowReview = [] {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Review, false, &Common::PlayersClub::ReviewInterface::ShowReview);
  };
  Common::Support::SupportManager::OnSupportRequested.Add(&Common::Firebase::FirebaseListener::OnSupportRequested);

  // The analytics count the social pages opened and the sign-up notices shown.
  using Common::Mother::OpenURLHandler;
  OpenURLHandler::OnSocialURLOpened.Add([](OpenURLHandler::SocialType type) {
    Common::Firebase::FirebaseListener::OnSocialURLOpened(static_cast<Common::Firebase::SocialType>(type));
  });
  Common::Core::AppUI::AlertPanel::onPromptSignup.Add(&Common::Firebase::FirebaseListener::OnPromptSignup);

  // The players club's play-games actions open the games view of whichever hub root is there.
  CommunityHooks::hub.OpenUniversalGamesTab = [] {
    if (auto* root = Common::Mother::Universal::App::Mother::Instance()) root->OpenGamesTab();
  };
}

// The hub's start puts the single-scene poker games back to their default game type; the game frame carries the
// lobby chat; the community's pictures (achievements, club awards) come through the web image cache.
void WireHubChatAndPictures() {
  Common::Mother::HubServices::SetDefaultGameType = &Poker::SingleSceneBehaviour::SetDefaultGameType;
  Common::Mother::Universal::Game::Chat::LobbyChatScene::InstallHooks();
  Common::PlayersClub::Universal::PlayersClubAPI_New::UseWebImageCache();
  // The earlier players club's play-games button opens the games tab of the hub's menu.
  Common::Community::CommunityHooks::popups.OpenGamesTab = [] {
    if (auto* tabs = Common::Mother::Rewrite::Mother::Instance()) tabs->OpenGamesTab();
  };
}

// The keno scenes: opened by name with a backend, they come after the app's start-up, as no hub opens them.
std::set<std::string>& KenoScenes() {
  static std::set<std::string> names;
  return names;
}

void RegisterKenoScene(const char* name, Engine::SceneBuilder build) {
  Engine::SceneManager::Register(name, -1, std::move(build));
  KenoScenes().insert(name);
}

}  // namespace

bool IsKenoScene(const std::string& name) { return KenoScenes().count(name) != 0; }

void RegisterAll() {
  // Build index 0 is the scene the app opens with (it loads the hub, 1, through the memory-flush scene, 3).
  Common::Core::FoundationScenes::Register();
  Engine::SceneManager::Register(kStartupScene, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Common::Mother::HubScene::Register();
  // The community's pop-ups on a backdrop of their own, to look at them alone.
  namespace Privacy = Common::Core::Privacy::GDPR::DataPrivacyPopup;
  Privacy::RegisterPrefab();
  Engine::SceneManager::Register(Privacy::kPreviewScene, -1, Privacy::BuildPreview);
  Common::Mother::Gamification::PlayersClubPanel::RegisterPreviews();
  Common::PlayersClub::Universal::ClubPopups::RegisterPrefabs();
  Common::PlayersClub::Universal::ClubPopups::RegisterPreviews();
  Common::PlayersClub::Universal::PlayersClubPopup::RegisterPrefab();
  Common::PlayersClub::Universal::PlayersClubPopup::RegisterPreviews();
  Common::Support::SupportPopups::RegisterPrefabs();
  Common::Support::SupportPopups::RegisterPreviews();
  // The developer tools' pop-ups, and previews of their layouts.
  Common::Testing::TestingPanelPopup::RegisterPrefab();
  Common::Testing::PaytableTestingPopup::RegisterPrefab();
  Engine::SceneManager::Register(Common::Testing::TestingPanelPopup::kPreviewScene, -1,
                                 Common::Testing::TestingPanelPopup::BuildPreview);
  Engine::SceneManager::Register(Common::Testing::PaytableTestingPopup::kPreviewScene, -1,
                                 Common::Testing::PaytableTestingPopup::BuildPreview);
  Engine::SceneManager::Register(Unfuddle::TicketForm::kPreviewScene, -1, Unfuddle::TicketForm::BuildPreview);
  Engine::SceneManager::Register(Unfuddle::TicketForm::kProgressPreviewScene, -1,
                                 Unfuddle::TicketForm::BuildProgressPreview);
  Engine::SceneManager::Register(Unfuddle::TicketForm::kDetailsPreviewScene, -1,
                                 Unfuddle::TicketForm::BuildDetailsPreview);
  using Common::Mother::Universal::Game::Chat::LobbyChatScene;
  Engine::SceneManager::Register(LobbyChatScene::kName, -1, LobbyChatScene::Build);
  Engine::SceneManager::Register(LobbyChatScene::kPreviewName, -1, LobbyChatScene::BuildPreview);
  RegisterKenoScene(Keno::Classic::KenoClassicScene::kName, Keno::Classic::KenoClassicScene::Build);
  RegisterKenoScene(Keno::Scorvel::ScorvelKenoScene::kName, Keno::Scorvel::ScorvelKenoScene::Build);
  RegisterKenoScene(Keno::Fazzerin::FazzerinKenoScene::kName, Keno::Fazzerin::FazzerinKenoScene::Build);
  RegisterKenoScene(Keno::TripleScorvel::TripleScorvelKenoScene::kName, Keno::TripleScorvel::TripleScorvelKenoScene::Build);
  RegisterKenoScene(Keno::Drennow::DrennowKenoScene::kName, Keno::Drennow::DrennowKenoScene::Build);
  RegisterKenoScene(Keno::Drennow::BrevvetKenoScene::kName, Keno::Drennow::BrevvetKenoScene::Build);
  RegisterKenoScene(Keno::Drennow::StolvaneKenoScene::kName, Keno::Drennow::StolvaneKenoScene::Build);
  RegisterKenoScene(Keno::Isamire::IsamireKenoScene::kName, Keno::Isamire::IsamireKenoScene::Build);
  RegisterKenoScene(Keno::Wubblet::WubbletKenoScene::kName, Keno::Wubblet::WubbletKenoScene::Build);
  RegisterKenoScene(Keno::WubbletPlus::WubbletPlusKenoScene::kName, Keno::WubbletPlus::WubbletPlusKenoScene::Build);
  // The several-card keno games.
  RegisterKenoScene(Keno::Yendrick::YendrickKenoScene::kName, Keno::Yendrick::YendrickKenoScene::Build);
  RegisterKenoScene(Keno::Obrellan::ObrellanKenoScene::kName, Keno::Obrellan::ObrellanKenoScene::Build);
  RegisterKenoScene(Keno::YendrickWubblet::YendrickWubbletKenoScene::kName,
                    Keno::YendrickWubblet::YendrickWubbletKenoScene::Build);
  RegisterKenoScene(Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene::kName,
                    Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene::Build);
  RegisterKenoScene(Keno::YendrickIsamire::YendrickIsamireKenoScene::kName,
                    Keno::YendrickIsamire::YendrickIsamireKenoScene::Build);
  // The multiplier four-card keno games.
  RegisterKenoScene(Keno::Vornic::VornicKenoScene::kName, Keno::Vornic::VornicKenoScene::Build);
  RegisterKenoScene(Keno::Halvory::HalvoryKenoScene::kName, Keno::Halvory::HalvoryKenoScene::Build);
  // Cabinet multi-board keno and its themes: each root (the menu strip) and its 3-, 5- and 10-board games.
  {
    namespace Ostrel = Keno::Ostrel_Classic;
    RegisterKenoScene(Ostrel::OstrelClassicKenoScene::kName, Ostrel::OstrelClassicKenoScene::Build);
    RegisterKenoScene(Ostrel::OstrelClassicKeno3HScene::kName, Ostrel::OstrelClassicKeno3HScene::Build);
    RegisterKenoScene(Ostrel::OstrelClassicKeno5HScene::kName, Ostrel::OstrelClassicKeno5HScene::Build);
    RegisterKenoScene(Ostrel::OstrelClassicKeno10HScene::kName, Ostrel::OstrelClassicKeno10HScene::Build);
    namespace Isamire = Keno::Ostrel_Isamire;
    RegisterKenoScene(Isamire::OstrelIsamireKenoScene::kName, Isamire::OstrelIsamireKenoScene::Build);
    RegisterKenoScene(Isamire::OstrelIsamireKeno3HScene::kName, Isamire::OstrelIsamireKeno3HScene::Build);
    RegisterKenoScene(Isamire::OstrelIsamireKeno5HScene::kName, Isamire::OstrelIsamireKeno5HScene::Build);
    RegisterKenoScene(Isamire::OstrelIsamireKeno10HScene::kName, Isamire::OstrelIsamireKeno10HScene::Build);
    // Eight-board keno.
    RegisterKenoScene(Keno::Chappow::ChappowKenoScene::kName, Keno::Chappow::ChappowKenoScene::Build);
    namespace Wubblet = Keno::Ostrel_Wubblet;
    RegisterKenoScene(Wubblet::OstrelWubbletKenoScene::kName, Wubblet::OstrelWubbletKenoScene::Build);
    RegisterKenoScene(Wubblet::OstrelWubbletKeno3HScene::kName, Wubblet::OstrelWubbletKeno3HScene::Build);
    RegisterKenoScene(Wubblet::OstrelWubbletKeno5HScene::kName, Wubblet::OstrelWubbletKeno5HScene::Build);
    RegisterKenoScene(Wubblet::OstrelWubbletKeno10HScene::kName, Wubblet::OstrelWubbletKeno10HScene::Build);
  }
  ::Poker::Games::RegisterAllScenes();
  // Every variant a game's chooser offers is a scene of its own (Glendor_5H_DDB).
  ::Poker::Games::RegisterAllVariantScenes();
  WireBackend();
  WireAreasToBackend();
  WireKeno();
  WireCardAtlases();
  WireShell();
  WireCommunity();
  WireHubChatAndPictures();
  Common::Mother::HubScene::InstallHooks();
  WireHubPanels();
  // The idle time-out and the app-wide services tell the round's states apart through the round's own answers.
  Poker::RoundAppHooks::Install();
  Keno::KenoAppHooks::Install();
  // The audio manager's bonus-sound questions, answered by the three-hand bonus games' BonusManager.
  Poker::SuperGlendor::InstallHooks();
}

}  // namespace SceneRegistry
