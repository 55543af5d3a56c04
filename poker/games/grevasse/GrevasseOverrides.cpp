/*
 * Loads the table's text in the background and parses it when it arrives. Each load takes a number
 * from loads_, and a completion acts only if its number is still the latest.
 */
#include "poker/games/grevasse/GrevasseOverrides.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"

namespace Poker::Grevasse {

void GrevasseOverrides::LoadPaytableOverride() {
  if (overrideRef.empty()) {
    Engine::Log::Warning("GrevasseOverrides: no table named for ", Engine::Log::Quote(overrideFamily));
    return;
  }
  auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(overrideRef);
  // The component may be gone when the load completes, so the callback holds a reference it can
  // test, and its own copy of the address.
  Engine::Ref<GrevasseOverrides> self(this);
  const std::string address = overrideRef;
  // Example: loads 1 and 2 overlap; if 1 completes last, 1 != 2 and its text is dropped.
  const int load = ++loads_;
  handle.OnCompleted([self, address, load](const auto& done) {
    GrevasseOverrides* overrides = self.Get();
    // A later load (another table named meanwhile) is the one that counts.
    if (overrides == nullptr || load != overrides->loads_) return;
    auto asset = done.Result();
    if (!done.succeeded() || !asset) {
      Engine::Log::Warning("GrevasseOverrides: could not load ", Engine::Log::Quote(address));
      return;
    }
    // Replaces any earlier table, even with none if the text is unreadable, so pointers from
    // OverrideTable() must not be kept across a load. A failed load returns above and leaves the
    // earlier table.
    overrides->table_ = GrevasseOverrideTable::Parse(asset->text());
    if (!overrides->table_) {
      Engine::Log::Warning("GrevasseOverrides: ", Engine::Log::Quote(address), " is not an override table");
    } else if (overrides->table_->Skipped() > 0) {
      Engine::Log::Warning("GrevasseOverrides: ", overrides->table_->Skipped(), " entries of ", Engine::Log::Quote(address),
                           " skipped");
    }
  });
}

}  // namespace Poker::Grevasse
