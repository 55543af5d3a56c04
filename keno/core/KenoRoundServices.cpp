#include "keno/core/KenoRoundServices.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "engine/core/Statics.h"

namespace Keno {

namespace {

// The pointer first: the built-in answers' destructor reads it at exit.
struct ClassWide {
  KenoRoundServices* installed = nullptr;
  KenoRoundServices builtIn;
};

ClassWide classWide;

const bool registered = Engine::Statics::Register([] { classWide.installed = nullptr; });

}  // namespace

void KenoRoundServices::SendRoundDetails(int totalBet, int winnings) {
  // The post reads the win through BackendHooks::round.GetGameWinnings, which KenoAppHooks answers for keno.
  (void)winnings;
  using Common::Core::API::GameAPI;
  GameAPI::totalBetOnRound = totalBet;
  // One deal per posted round; the post undoes it when the request fails.
  GameAPI::UpdateDealNumber();
  Common::Core::API::APIInterface::SendRoundDetails();
}

KenoRoundServices::~KenoRoundServices() {
  if (classWide.installed == this) classWide.installed = nullptr;
}

void KenoRoundServices::Install(KenoRoundServices* services) { classWide.installed = services; }

bool KenoRoundServices::Installed() { return classWide.installed != nullptr; }

KenoRoundServices& KenoRoundServices::Get() {
  return classWide.installed != nullptr ? *classWide.installed : classWide.builtIn;
}

}  // namespace Keno
