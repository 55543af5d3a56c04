/*
 * Resolves a family to an asset address through the enabled handler's scene list, loads the asset
 * asynchronously and gives its bytes to the caller as a new shared vector. The callback runs only
 * on success: with no handler, entry, asset or result the request ends without it, so a caller
 * must not wait for a failure signal.
 */
#include "poker/games/heliorn/HeliornByteMapHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"

namespace Poker::Heliorn {

namespace {
HeliornByteMapHandler*& Enabled() {
  static HeliornByteMapHandler* handler = nullptr;
  static const bool registered = (Engine::Statics::Register([] { handler = nullptr; }), true);
  (void)registered;
  return handler;
}
}  // namespace

HeliornByteMapHandler* HeliornByteMapHandler::Instance() { return Enabled(); }

void HeliornByteMapHandler::OnEnable() { Enabled() = this; }

void HeliornByteMapHandler::OnDisable() {
  // Clears the pointer only if it still names this handler, so disabling an older one leaves a
  // handler enabled after it in place.
  if (Enabled() == this) Enabled() = nullptr;
}

std::optional<std::string> HeliornByteMapHandler::GetByteMapRefForFamily(GameFamily family) const {
  std::string name = ToString(family);
  // The shortened name serves the log alone; the lookup below compares the full family value.
  if (!name.empty() && name.back() == 'A') name.pop_back();
  Engine::Log::Info("Try loading byte map: ", name);
  for (const HeliornByteMap& entry : byteMaps) {
    if (entry.family == family) return entry.asset;
  }
  return std::nullopt;
}

void HeliornByteMapHandler::LoadByteMap(GameFamily family, Callback callback) {
  HeliornByteMapHandler* handler = Instance();
  if (handler == nullptr) return;
  const std::optional<std::string> address = handler->GetByteMapRefForFamily(family);
  if (!address) return;
  // The maps come with the game's bundle; one not on the device leaves the feature off for that family.
  if (!Engine::Addressables::Contains(*address)) {
    Engine::Log::Warning("HeliornByteMapHandler: no byte map at ", Engine::Log::Quote(*address));
    return;
  }
  auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(*address);
  // The address is captured by value because the load can complete after this function's locals
  // are gone.
  handle.OnCompleted([callback = std::move(callback), where = *address](const auto& done) {
    auto asset = done.Result();
    if (!done.succeeded() || !asset) {
      Engine::Log::Warning("HeliornByteMapHandler: could not load ", Engine::Log::Quote(where));
      return;
    }
    if (callback) callback(std::make_shared<const std::vector<uint8_t>>(asset->bytes.begin(), asset->bytes.end()));
  });
}

}  // namespace Poker::Heliorn
