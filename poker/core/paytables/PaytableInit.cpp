/*
 * Waking the component replaces the shared table with a new one.
 */
#include "poker/core/paytables/PaytableInit.h"

#include "poker/core/paytables/PaytableValues.h"

namespace Poker {

void PaytableInit::Awake() { PaytableValues::CreatePaytables(); }

}  // namespace Poker
