/*
 * Keeps at most one strategy table object alive and sends every request through it. GetGame looks
 * up the family's row, builds the object and replaces the cached one; CheckHand and
 * HasStoplightFile compare the cached family first, while GetEV goes straight to GetGame. Callers
 * receive raw pointers and spans into that single object, so a replacement ends them.
 */
#include "poker/trainer/engine/StoplightBinding.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/trainer/engine/StoplightTables.h"

namespace Common::Stoplight {

namespace {

std::optional<ActiveStoplightGame> cached;
const bool registered = Engine::Statics::Register([] { cached.reset(); });

constexpr std::array<int, 5> kNoGrades = {0, 0, 0, 0, 0};

void LogNoTable(Poker::GameFamily family) {
  Engine::Log::Warning("StoplightBinding: no strategy table for paytable family ", Poker::ToString(family));
}

}  // namespace

Stoplight* StoplightBinding::GetGame(Poker::GameFamily family) {
  const StoplightTables::Row* row = StoplightTables::Find(family);
  if (!row) return nullptr;
  // Make finishes before emplace destroys the old object, so an exception from Make leaves the
  // cache intact. Afterwards pointers and spans into the old object dangle, even when the family
  // is the same.
  cached.emplace(family, StoplightTables::Make(*row));
  return cached->stoplight.get();
}

std::span<const int> StoplightBinding::CheckHand(Poker::GameFamily family, int cardA, int cardB, int cardC, int cardD,
                                                 int cardE) {
  Stoplight* stoplight = nullptr;
  if (cached && cached->gameFamily == family) {
    stoplight = cached->stoplight.get();
    stoplight->ResetValues();
  } else {
    stoplight = GetGame(family);
  }
  if (!stoplight) {
    LogNoTable(family);
    return kNoGrades;
  }
  return stoplight->holdArray(cardA, cardB, cardC, cardD, cardE);
}

double StoplightBinding::GetEV(Poker::GameFamily family, int cardA, int cardB, int cardC, int cardD, int cardE) {
  Stoplight* stoplight = GetGame(family);
  if (!stoplight) {
    LogNoTable(family);
    return -1;
  }
  stoplight->holdArray(cardA, cardB, cardC, cardD, cardE);
  return stoplight->analysed() ? stoplight->lastEV() : -1;
}

bool StoplightBinding::HasStoplightFile(Poker::GameFamily family) {
  if (cached && cached->gameFamily == family) return true;
  return GetGame(family) != nullptr;
}

const ActiveStoplightGame* StoplightBinding::activeStoplight() { return cached ? &*cached : nullptr; }

}  // namespace Common::Stoplight
