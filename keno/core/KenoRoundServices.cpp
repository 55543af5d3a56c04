#include "keno/core/KenoRoundServices.h"

#include "backend/APIInterface.h"
#include "engine/core/Statics.h"

namespace Keno {

namespace {

struct ClassWide {
  KenoRoundServices builtIn;
  KenoRoundServices* installed = nullptr;
};

ClassWide classWide;

const bool registered = Engine::Statics::Register([] { classWide.installed = nullptr; });

}  // namespace

void KenoRoundServices::SendRoundDetails(int totalBet, int winnings) {
  (void)totalBet, (void)winnings;
  Common::Core::API::APIInterface::SendRoundDetails();
}

void KenoRoundServices::Install(KenoRoundServices* services) { classWide.installed = services; }

KenoRoundServices& KenoRoundServices::Get() {
  return classWide.installed != nullptr ? *classWide.installed : classWide.builtIn;
}

}  // namespace Keno
