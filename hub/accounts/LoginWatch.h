#pragma once
// The login keeper now lives next to UserAPI; this name stays until the hub's includes move over.
#include "backend/LoginWatch.h"

namespace Common::Mother {
using LoginWatch = Common::Core::API::LoginWatch;
}  // namespace Common::Mother
