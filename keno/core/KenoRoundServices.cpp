#include "keno/core/KenoRoundServices.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "engine/core/Statics.h"
#include "keno/core/KenoGameStateManager.h"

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
  // The round's deal was counted when its draw began (the keno frame's round begin, with a valid session); the
  // post goes only when that was in the session held now. The stake is the one the round took, bought balls too.
  using Common::Core::API::APIInterface;
  Common::Core::API::GameAPI::totalBetOnRound = totalBet;
  APIInterface::SendRoundDetails();
  // Not posted (drawn before the session came), no answer will end the report: it ends now, as an untracked
  // round's does.
  if (APIInterface::AwaitingScoreResponse()) return;
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->FinishServerConnectionState();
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
