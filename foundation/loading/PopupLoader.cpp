/*
 * Opens pop-ups by type: a routine looks up the prefab address, waits for the instantiation and
 * places the result under the content parent. The state is three lists: the types in flight, the
 * open objects and, index for index, the types of those objects. Place adds to the last two and
 * OnClosePopup removes from both, and each then refreshes the input blocker. The static functions
 * reach this state through the instance slot, filled in Awake and released in OnDestroy, so
 * LoadPopup fetches the loader again after it has waited.
 */
#include "foundation/loading/PopupLoader.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Addressables.h"
#include "foundation/loading/PopupClose.h"

namespace Common::Core::Loading::New {

PopupLoader* PopupLoader::Instance() { return Engine::InstanceSlot<PopupLoader>::Get(); }

// Settings (2) lies outside the range 6 to 20 and is tested by itself. A new enum value placed
// inside that range counts as a pop-up without a change here.
bool PopupLoader::IsPopup(AdditiveSceneType type) {
  const int value = static_cast<int>(type);
  return type == AdditiveSceneType::Settings ||
         (value >= static_cast<int>(AdditiveSceneType::WatchRewardedAdPrompt) &&
          value <= static_cast<int>(AdditiveSceneType::PlayersClub));
}

void PopupLoader::Awake() {
  Engine::InstanceSlot<PopupLoader>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  // While the list is empty this switches the blocker off, whatever state the scene gave it.
  UpdatePopupCanvasState();
}

void PopupLoader::OnDestroy() { Engine::InstanceSlot<PopupLoader>::Release(this); }

Engine::Routine PopupLoader::LoadPopup(AdditiveSceneType type) {
  PopupLoader* loader = Instance();
  std::optional<std::string> reference = loader ? loader->GetAssetReferenceForPopup(type) : std::nullopt;
  if (!reference) {
    Engine::Log::Error("Reference not found for type ", Common::Streaming::NameOf(type),
                       ". Add the entry to popupRefs.");
    co_return;
  }
  // Polled over several frames, so it asks for the instance each time; once the loader is gone it
  // answers false and the wait ends.
  auto isLoading = [type] {
    const PopupLoader* now = Instance();
    return now && std::find(now->loading_.begin(), now->loading_.end(), type) != now->loading_.end();
  };
  // A second request joins the first one's instantiation and then finds its pop-up open.
  if (isLoading()) {
    co_await Engine::While(isLoading);
  }
  // If the joined request failed, no pop-up of the type is open and this request goes on to try
  // for itself.
  loader = Instance();
  if (!loader || loader->OpenPopupOf(type)) co_return;

  // Entered before the wait below, so that requests arriving meanwhile find it.
  loader->loading_.push_back(type);
  Engine::InstanceHandle handle = Engine::Addressables::InstantiateAsync(*reference);
  co_await Engine::Until([&handle] { return handle.isDone(); });
  Engine::GameObject* popup = handle.succeeded() ? handle.Result().Get() : nullptr;
  PopupLoader* now = Instance();
  // Taken out on success and failure alike; a type left in the list would keep later requests
  // waiting.
  if (now) std::erase(now->loading_, type);
  if (popup && now) {
    now->Place(popup, type);
  } else {
    Engine::Log::Error("Loading popup failed for ", Common::Streaming::NameOf(type));
  }
}

void PopupLoader::PlacePopupInScene(Engine::GameObject* popup) { Place(popup, std::nullopt); }

void PopupLoader::Place(Engine::GameObject* popup, std::optional<AdditiveSceneType> type) {
  popup->SetParent(contentParent.Get());
  popup->transform.localScale = {1, 1, 1};
  popup->transform.localPosition = {};
  if (!popup->GetComponent<PopupClose>()) popup->AddComponent<PopupClose>();
  // Both lists must grow together, as OpenPopupOf pairs them by index. A pop-up from
  // PlacePopupInScene has no type and so matches no request.
  activePopups_.emplace_back(popup);
  activeTypes_.push_back(type);
  UpdatePopupCanvasState();
}

Engine::GameObject* PopupLoader::OpenPopupOf(AdditiveSceneType type) const {
  for (size_t i = 0; i < activePopups_.size(); ++i)
    if (activeTypes_[i] == type && activePopups_[i]) return activePopups_[i].Get();
  return nullptr;
}

void PopupLoader::OnClosePopup(Engine::GameObject* popup) {
  PopupLoader* loader = Instance();
  if (!loader) return;
  auto& open = loader->activePopups_;
  auto it = std::find(open.begin(), open.end(), Engine::Ref<Engine::GameObject>(popup));
  if (it == open.end()) return;
  // The type goes first, because its index is computed from the iterator that the next erase
  // invalidates.
  loader->activeTypes_.erase(loader->activeTypes_.begin() + (it - open.begin()));
  open.erase(it);
  loader->UpdatePopupCanvasState();
}

void PopupLoader::UpdatePopupCanvasState() {
  if (raycastBlocker) raycastBlocker->SetActive(!activePopups_.empty());
}

std::optional<std::string> PopupLoader::GetAssetReferenceForPopup(AdditiveSceneType type) const {
  for (const PopupAssetReference& entry : popupRefs)
    if (entry.type == type) return entry.reference;
  return std::nullopt;
}

}  // namespace Common::Core::Loading::New
