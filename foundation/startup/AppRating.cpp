/*
 * Hands the store link that AppConstants builds to the platform's URL opener.
 */
#include "foundation/startup/AppRating.h"

#include "engine/platform/UrlOpener.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Init {

void AppRating::OpenStoreReviewPage() { Engine::UrlOpener::Open(Common::Core::AppConstants::AppStoreUrl()); }

}  // namespace Common::Init
