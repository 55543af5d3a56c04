#pragma once
// AppRating: opens the app's page in the store, for a review.
namespace Common::Init {

class AppRating {
 public:
  static void OpenStoreReviewPage();
};

}  // namespace Common::Init
