/*
 * Reads the family's stored credits and last paid amount into the menu strip, shows or hides that
 * strip, and switches scenes. Both classes put themselves in an instance slot on Awake and leave
 * it on OnDestroy, so Instance() serves callers only between the two. The switcher reaches the
 * strip through that slot, to close it when the wanted scene is already on screen. Whether a keno
 * game exists in the scene decides if the strip starts open or hidden.
 */
#include "keno/games/ostrelclassic/OstrelMenu.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Invariant.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Keno::Ostrel_Classic {

using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::Loading::New::Loader;

// ---------------------------------------------------------------- the strip

OstrelMenuManagement* OstrelMenuManagement::Instance() { return Engine::InstanceSlot<OstrelMenuManagement>::Get(); }

bool OstrelMenuManagement::RootScene() { return KenoGame::Instance() == nullptr; }

void OstrelMenuManagement::Awake() { Engine::InstanceSlot<OstrelMenuManagement>::Set(this); }

void OstrelMenuManagement::OnDestroy() { Engine::InstanceSlot<OstrelMenuManagement>::Release(this); }

// Looked up on first use and kept in canvasGroup. The result can still be null when the object
// carries no such component, so Show tests it.
Engine::CanvasGroup* OstrelMenuManagement::Group() {
  if (!canvasGroup) canvasGroup = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
  return canvasGroup.Get();
}

void OstrelMenuManagement::Start() {
  // With the default storageKey the last paid amount is read from "OstrelKClassic_LastPaid", the
  // key the round writes as kLastPaidKey. A different storageKey must match the game's own keys,
  // or the defaults are shown.
  const int credits = Engine::Prefs::GetInt(storageKey + std::string(KenoGameStateManager::kCreditsSuffix),
                                            KenoGameStateManager::kDefaultCredits);
  const int lastPaid = Engine::Prefs::GetInt(storageKey + "_LastPaid", 0);
  if (creditsText) creditsText->text = Engine::Invariant::N0(credits);
  if (paysText) paysText->text = Engine::Invariant::N0(lastPaid);
  // The root scene only announces the hidden adverts: shown_ already starts as true and the canvas
  // group keeps its scene values. Over a game, Show(false) also tells the adverts to come back.
  if (RootScene()) {
    PublicMessenger<int>::Broadcast(PublicMessengerMessageType::SollarinHideAds, 0);
  } else {
    Show(false);
  }
}

void OstrelMenuManagement::Show(bool state) {
  if (Engine::CanvasGroup* group = Group()) {
    group->alpha = state ? 1.0f : 0.0f;
    group->blocksRaycasts = state;
    group->interactable = state;
  }
  // The state and the broadcast follow even when there is no canvas group, so IsShown() reports
  // the last request.
  shown_ = state;
  PublicMessenger<int>::Broadcast(state ? PublicMessengerMessageType::SollarinHideAds : PublicMessengerMessageType::SollarinShowAds, 0);
}

// ---------------------------------------------------------------- the scene switcher

OstrelSceneManagement* OstrelSceneManagement::Instance() { return Engine::InstanceSlot<OstrelSceneManagement>::Get(); }

void OstrelSceneManagement::Awake() { Engine::InstanceSlot<OstrelSceneManagement>::Set(this); }

void OstrelSceneManagement::OnDestroy() { Engine::InstanceSlot<OstrelSceneManagement>::Release(this); }

void OstrelSceneManagement::LoadScene(std::string sceneName) {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  const bool onScreen = active != nullptr && active->name() == sceneName;
  if (onScreen) {
    if (OstrelMenuManagement* strip = OstrelMenuManagement::Instance()) strip->Show(false);
    return;
  }
  // The stand-alone test comes before the loader, because the loader cannot find a keno scene by
  // itself there.
  const Common::Core::UI::StandaloneGameCreator* standalone = Common::Core::UI::StandaloneGameCreator::GetInstance();
  if (standalone != nullptr && standalone->doSetStandalone) {
    Engine::SceneManager::LoadScene(sceneName);
    return;
  }
  // sceneName is moved away here, so any use of it must come earlier.
  Loader::LoadGameFamily(std::move(sceneName));
}

void OstrelSceneManagement::LoadMother() { Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false); }

}  // namespace Keno::Ostrel_Classic
