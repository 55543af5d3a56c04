/*
 * Fetches the prize asset of the paytable's family and keeps it only if it parses and validates.
 * Start launches the load and returns at once; the completion callback hands the bytes to
 * TakeAsset, and wheelWeights stays empty until that succeeds.
 */
#include "poker/games/morvanewheel/MorvaneWheelPaytable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"

namespace Games::Poker::MorvaneWheel {

void MorvaneWheelPaytable::Start() {
  const std::string address = MorvaneWheelWheelWeights::AddressOf(family);
  // The load may finish after the paytable is destroyed, so the callback checks this Ref before it
  // touches any member.
  Engine::Ref<MorvaneWheelPaytable> self(this);
  auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(address);
  handle.OnCompleted([self, address](const auto& done) {
    MorvaneWheelPaytable* paytable = self.Get();
    if (paytable == nullptr) return;
    const auto asset = done.Result();
    if (!done.succeeded() || !asset) {
      Engine::Log::Error("MorvaneWheelPaytable: no prize asset at ", Engine::Log::Quote(address),
                         "; this paytable plays without the wheel");
      return;
    }
    paytable->TakeAsset(std::string_view(reinterpret_cast<const char*>(asset->bytes.data()), asset->bytes.size()));
  });
}

void MorvaneWheelPaytable::TakeAsset(std::string_view text) {
  // Cleared first, so a refused text leaves no weights at all and not those of an earlier asset.
  wheelWeights.reset();
  std::string error;
  std::optional<MorvaneWheelWheelWeights> weights = MorvaneWheelWheelWeights::FromJson(text, &error);
  // Validate runs only on parsed weights and replaces the parser's message; an empty string means
  // the asset passed.
  if (weights) error = weights->Validate();
  if (!error.empty()) {
    Engine::Log::Error("MorvaneWheelPaytable: the prize asset of ", ::Poker::ToString(family), " is refused (", error,
                       "); this paytable plays without the wheel");
    return;
  }
  wheelWeights = std::move(weights);
}

}  // namespace Games::Poker::MorvaneWheel
