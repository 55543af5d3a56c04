#pragma once
// The ticket form's layout and the developer tools that stay for the whole run. AddToStartupScene makes the kept
// object "DeveloperTools": a canvas over the pop-ups with the ticket form (closed), the ticket client (its
// tracker from the installation's settings), the network poller, the crash-report logger and the version label of
// debug builds. The previews show the form's sign-in page, its details with the
// assignee list open and a filing's progress, as pictures of the layout.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Unfuddle::TicketForm {

inline constexpr const char* kPreviewScene = "TicketForm";
inline constexpr const char* kProgressPreviewScene = "TicketFormProgress";
inline constexpr const char* kDetailsPreviewScene = "TicketFormDetails";
// Over the pop-ups (800), under the loading screen (1000).
inline constexpr int kSortingOrder = 900;

// The form's container and its pages under root; the TicketInterface goes on root.
void Build(Engine::GameObject& root);
void AddToStartupScene(Engine::Scene& scene);
void BuildPreview(Engine::Scene& scene);
void BuildProgressPreview(Engine::Scene& scene);
// The details page with three people in the assignee list, opened.
void BuildDetailsPreview(Engine::Scene& scene);

}  // namespace Unfuddle::TicketForm
