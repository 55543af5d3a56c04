#include "poker/core/RoundServices.h"

#include "engine/core/Statics.h"

namespace Poker {

namespace {
RoundServices defaults;
RoundServices* installed = nullptr;
const bool registered = Engine::Statics::Register([] { installed = nullptr; });
}  // namespace

void RoundServices::Install(RoundServices* services) { installed = services; }

RoundServices& RoundServices::Get() { return installed != nullptr ? *installed : defaults; }

}  // namespace Poker
