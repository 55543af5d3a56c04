#pragma once
// SupportPopups: the layouts of the support form and the review pop-up, the addresses the pop-up loader finds
// them by (the frames and menus open them by type: Support, Review), and preview scenes ("SupportForm",
// "ReviewPopup", "ReviewPopup_Feedback") that show each one over the hub's felt.
#include "engine/core/GameObject.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::Support::SupportPopups {

inline constexpr const char* kSupportAddress = "SupportPopup";
inline constexpr const char* kReviewAddress = "ReviewPopup";

void BuildSupportForm(Engine::GameObject& root);
void BuildReview(Engine::GameObject& root);

void RegisterPrefabs();
void AddReferences(Common::Core::Loading::New::PopupLoader& loader);
void RegisterPreviews();

}  // namespace Common::Support::SupportPopups
