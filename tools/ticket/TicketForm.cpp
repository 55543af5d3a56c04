/*
 * Builds the ticket form in code: a panel with page tabs, five stacked pages and a bottom row of
 * buttons, with the controls handed to TicketInterface as they are made. Page numbers tie the
 * parts together, so the tab names, pageButtons and pageGroups keep one order. AddToStartupScene
 * sets up the persistent tools canvas with the tracker client and the form; the preview scenes
 * call the same Build on a canvas without the client, two of them with sample data.
 */
#include "tools/ticket/TicketForm.h"

#include <array>
#include <string>

#include "community/club/PopupLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/ui/PopupFrame.h"
#include "tools/dev/CrashReporter.h"
#include "tools/dev/DevCanvasController.h"
#include "tools/dev/NetworkManager.h"
#include "tools/ticket/TicketInterface.h"
#include "tools/ticket/TicketManager.h"
#include "tools/ticket/TicketTrackerConfig.h"

namespace Unfuddle::TicketForm {

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kMuted = Color::FromBytes(170, 180, 198);
constexpr Color kWarning = Color::FromBytes(255, 140, 120);
constexpr Color kSeparator = Color::FromBytes(30, 36, 50);

// The place in this list is the page number. Its size is fixed by kPageCount: a name too many does
// not compile, a name too few leaves a null pointer.
constexpr std::array<const char*, TicketInterface::kPageCount> kTabs = {"Sign In", "Details", "Attachments", "Review",
                                                                        "Progress"};
// Five tabs with gaps of 4 take 5 * 164 + 4 * 4 = 836 of the panel's 920.
constexpr float kTabWidth = 164;

UI::TextStyle LabelStyle() { return {.size = 18, .color = kMuted, .align = TextAnchor::MiddleLeft}; }

Text* Label(GameObject* page, const char* name, const char* text, float y) {
  return UI::NewText(page, name, text, UI::At(Anchor::TopLeft, 40, y, 180, 40), LabelStyle());
}

InputField* Field(GameObject* page, const char* name, const char* hint, float y, float height = 44,
                  InputField::ContentType type = InputField::ContentType::Standard) {
  return UI::NewInputField(page, name, UI::At(Anchor::TopLeft, 230, y, 560, height), hint, type);
}

// The value starts empty and is returned for the caller to keep; the caption is named after it, so
// "SummaryText" gets "SummaryTextLabel".
Text* ReviewRow(GameObject* page, const char* name, const char* label, float y) {
  Label(page, (std::string(name) + "Label").c_str(), label, y);
  return UI::NewText(page, name, "", UI::At(Anchor::TopLeft, 230, y, 560, 40),
                     {.size = 18, .color = kCream, .align = TextAnchor::MiddleLeft});
}

Button* Small(GameObject* page, const char* name, const char* sprite, const char* label, float x, float y) {
  return UI::NewButton(page, name, sprite, label, UI::At(Anchor::TopLeft, x, y, 230, 48), {},
                       {.size = 18, .style = FontStyle::Bold, .shadow = true});
}

}  // namespace

// Puts TicketInterface on the root and everything visible in a container under it, so hiding the
// container leaves the component's own object active. Call it once for a root, as a second call
// would add a second form.
void Build(GameObject& root) {
  auto* form = root.AddComponent<TicketInterface>();
  GameObject* container = UI::NewRect(&root, "Ticket", UI::Fill())->gameObject();
  form->containerObject = container;
  GameObject* panel = Common::PopupFrame::NewPanel(*container, 920, 620, 0.66f);
  form->ticketTransform = panel;
  // The group holds the backdrop too: a screenshot taken through the form must not come out dimmed.
  form->ticketGroup = container->AddComponent<CanvasGroup>();
  UI::NewText(panel, "Heading", "<b>FILE A TICKET</b>", UI::At(Anchor::StretchTop, 0, -16, 0, 40),
              {.size = 28, .color = kGold, .shadow = true});

  for (size_t i = 0; i < kTabs.size(); ++i) {
    // With a step of 168 the tabs sit at -336, -168, 0, 168 and 336. The 2 is the middle index of
    // five, so another page count needs another offset.
    const float x = (static_cast<float>(i) - 2) * (kTabWidth + 4);
    Image* face = UI::NewImage(panel, std::string("Tab") + std::to_string(i), "ui_white", UI::At(Anchor::Top, x, -70, kTabWidth, 40));
    auto* tab = face->gameObject()->AddComponent<TicketButton>();
    tab->image = face;
    tab->labelText = UI::NewText(face->gameObject(), "Label", kTabs[i], UI::Fill(), {.size = 17, .style = FontStyle::Bold});
    tab->separatorTransform =
        UI::NewImage(face->gameObject(), "Separator", "ui_white", UI::At(Anchor::Bottom, 0, 0, kTabWidth, 4), kSeparator)->gameObject();
    form->pageButtons.emplace_back(tab);
  }

  std::array<GameObject*, TicketInterface::kPageCount> pages{};
  for (size_t i = 0; i < pages.size(); ++i) {
    // The pages lie on top of one another in one area. The insets of 130 and 100 clear the tabs,
    // which reach 70 + 40 = 110 down, and the buttons, which reach 24 + 56 = 80 up.
    pages[i] = UI::NewRect(panel, std::string("Page") + std::to_string(i), UI::Fill(0, 130, 0, 100))->gameObject();
    form->pageGroups.emplace_back(pages[i]->AddComponent<CanvasGroup>());
  }

  // 0: sign-in
  Label(pages[0], "UsernameLabel", "Account login", -30);
  form->usernameInput = Field(pages[0], "Username", "User name", -30);
  Label(pages[0], "PasswordLabel", "Password", -90);
  // Narrower than the other fields: 230 + 440 leaves 10 before the Show button at 680, which ends
  // at 790 as they do.
  form->passwordInput = UI::NewInputField(pages[0], "Password", UI::At(Anchor::TopLeft, 230, -90, 440, 44), "Password",
                                          InputField::ContentType::Password);
  form->showHideButton = UI::NewButton(pages[0], "ShowHide", "ui_button_gray", "Show", UI::At(Anchor::TopLeft, 680, -90, 110, 44),
                                       {}, {.size = 18, .style = FontStyle::Bold});
  form->showHideButtonText = UI::LabelOf(*form->showHideButton);
  UI::NewText(pages[0], "Note", "The login is kept for this run only and sent to the tracker alone.",
              UI::At(Anchor::TopLeft, 230, -150, 560, 30), {.size = 15, .color = kMuted, .align = TextAnchor::MiddleLeft});

  // 1: details (the dropdowns last, so their lists draw over the fields)
  Label(pages[1], "SummaryLabel", "Summary", -150);
  form->summaryInput = Field(pages[1], "Summary", "One line about the problem", -150);
  Label(pages[1], "DescriptionLabel", "Description", -210);
  form->descriptionInput = Field(pages[1], "Description", "What happened, and how to make it happen", -210, 110);
  // The height of 110 just makes room; the line type is what lets the text hold line breaks.
  form->descriptionInput->lineType = InputField::LineType::MultiLineNewline;
  Label(pages[1], "AssigneeLabel", "Assignee", -30);
  Label(pages[1], "MilestoneLabel", "Milestone", -90);
  UI::NewText(pages[1], "PriorityLabel", "Priority", UI::At(Anchor::TopLeft, 520, -30, 100, 40), LabelStyle());
  // Each list hangs over the controls built before its dropdown: the milestone's over the fields, the priority's
  // and the assignee's (side by side) over the milestone.
  form->milestoneDropdown = UI::NewDropdown(pages[1], "Milestone", UI::At(Anchor::TopLeft, 230, -90, 560, 44), {"<none>"});
  form->priorityDropdown = UI::NewDropdown(pages[1], "Priority", UI::At(Anchor::TopLeft, 620, -30, 170, 44),
                                           {"Lowest", "Low", "Normal", "High", "Highest"});
  // Until OnAssigneesAvailable and OnMilestonesAvailable bring real names, the two lists hold a
  // single entry for no choice.
  form->assigneeDropdown = UI::NewDropdown(pages[1], "Assignee", UI::At(Anchor::TopLeft, 230, -30, 270, 44), {"<unassigned>"});

  // 2: attachments
  Label(pages[2], "LogLabel", "Device log", -40);
  form->deviceLogCaptureButton = Small(pages[2], "AttachLog", "ui_button_blue", "Attach Log", 230, -40);
  form->deviceLogDestroyButton = Small(pages[2], "RemoveLog", "ui_button_gray", "Remove", 480, -40);
  Label(pages[2], "ScreenshotLabel", "Screenshot", -110);
  form->screenshotCaptureButton = Small(pages[2], "TakeScreenshot", "ui_button_blue", "Take Screenshot", 230, -110);
  form->screenshotDestroyButton = Small(pages[2], "RemoveScreenshot", "ui_button_gray", "Remove", 480, -110);
  UI::NewText(pages[2], "Note", "The log leaves out tokens, passwords and the paths of web addresses.",
              UI::At(Anchor::TopLeft, 230, -180, 560, 30), {.size = 15, .color = kMuted, .align = TextAnchor::MiddleLeft});

  // 3: review
  form->summaryText = ReviewRow(pages[3], "SummaryText", "Summary", -20);
  // The rows step down by 44 for a height of 40, from -20 to -240, so the six of them have gaps of
  // 4.
  form->descriptionText = ReviewRow(pages[3], "DescriptionText", "Description", -64);
  form->assigneeText = ReviewRow(pages[3], "AssigneeText", "Assignee", -108);
  form->milestoneText = ReviewRow(pages[3], "MilestoneText", "Milestone", -152);
  form->priorityText = ReviewRow(pages[3], "PriorityText", "Priority", -196);
  form->attachmentsText = ReviewRow(pages[3], "AttachmentsText", "Attachments", -240);

  // 4: progress, one line per task under the template
  RectTransform* list = UI::NewRect(pages[4], "Tasks", UI::Fill(40, 0, 40, 10));
  auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = 4;
  // Lines take the column's width, so the template's 800 is just a starting size.
  column->childControlWidth = true;
  column->childForceExpandWidth = true;
  GameObject* line = UI::NewRect(list->gameObject(), "TaskTemplate", UI::At(0, 0, 800, 32))->gameObject();
  UI::NewText(line, "Heading", "", UI::At(Anchor::Left, 0, 0, 640, 32), {.size = 17, .color = kCream, .align = TextAnchor::MiddleLeft});
  UI::NewText(line, "Status", "", UI::At(Anchor::Right, 0, 0, 160, 32), {.size = 17, .color = kCream, .align = TextAnchor::MiddleRight});
  // Hidden, so the empty template does not show as a line itself.
  line->SetActive(false);
  form->taskTemplate = line;

  form->statusText = UI::NewText(panel, "Status", "", UI::At(Anchor::StretchBottom, 0, 120, -80, 28), {.size = 17, .color = kCream});
  form->warningText = UI::NewText(panel, "Warning", "", UI::At(Anchor::StretchBottom, 0, 92, -80, 28), {.size = 17, .color = kWarning});
  // The bottom row is anchored left, centre and right; 200 wide in a panel of 920, the buttons
  // leave gaps of 120.
  form->previousButton = UI::NewButton(panel, "Previous", "ui_button_gray", "PREVIOUS", UI::At(Anchor::BottomLeft, 40, 24, 200, 56));
  form->discardButton = UI::NewButton(panel, "Discard", "ui_button_gray", "Discard", UI::At(Anchor::Bottom, 0, 24, 200, 56));
  form->discardButtonText = UI::LabelOf(*form->discardButton);
  form->continueButton = UI::NewButton(panel, "Continue", "ui_button_gold", "CONTINUE", UI::At(Anchor::BottomRight, -40, 24, 200, 56));
  // The sign-in and the details pages each read as a form; Return goes on as CONTINUE does.
  UI::MakeForm(pages[0], {form->usernameInput, form->passwordInput}, form->continueButton);
  UI::MakeForm(pages[1], {form->summaryInput, form->descriptionInput}, form->continueButton);
  // Hidden last, so the form starts closed and waits for containerObject to be activated.
  container->SetActive(false);
}

void AddToStartupScene(Scene& scene) {
  GameObject* tools = UI::NewCanvas(scene, "DeveloperTools", kSortingOrder);
  // Keeps the client and the form alive through scene changes, so a ticket in progress is not cut
  // off by one.
  DontDestroyOnLoad(tools);
  auto* client = tools->AddComponent<TicketManager>();
  // Without a tracker configuration the client is still added and keeps its own defaults, so code
  // that looks for it finds it.
  if (std::optional<TicketTrackerConfig> tracker = TicketTrackerConfig::Load()) {
    client->apiRoot = tracker->apiRoot;
    client->projectID = tracker->projectID;
    client->messageID = tracker->messageID;
  }
  tools->AddComponent<Common::Testing::NetworkManager>();
  tools->AddComponent<Common::Testing::CrashReporter>();
  Build(*tools);
  GameObject* label = UI::NewCanvas(scene, "DevCanvas", kSortingOrder);
  auto* version = label->AddComponent<Common::Testing::DevCanvasController>();
  version->label = UI::NewText(label, "Version", "", UI::At(Anchor::BottomLeft, 10, 6, 240, 24),
                               {.size = 15, .color = kMuted, .align = TextAnchor::MiddleLeft});
}

namespace {

// Shared by the previews. No TicketManager is added here, so layoutPreview is set and the callers
// choose the page and hand over what it is to show.
TicketInterface* PreviewForm(Scene& scene) {
  GameObject* hub = nullptr;  // the form lies on a canvas of its own, above the hub's
  Common::Community::PopupLayout::PreviewBackdrop(scene, hub);
  GameObject* tools = UI::NewCanvas(scene, "DeveloperTools", kSortingOrder);
  Build(*tools);
  auto* form = tools->GetComponent<TicketInterface>();
  form->layoutPreview = true;
  return form;
}

}  // namespace

void BuildPreview(Scene& scene) { PreviewForm(scene)->previewPage = 0; }

void BuildDetailsPreview(Scene& scene) {
  TicketInterface* form = PreviewForm(scene);
  form->previewPage = 1;
  // Handed in through the form's own callbacks. The second person has an empty last name, which
  // shows how a single name is laid out.
  form->OnAssigneesAvailable({{11, "Ada", "Lovelace"}, {12, "Bo", ""}, {13, "Chidi", "Okafor"}});
  form->OnMilestonesAvailable({{21, "Release 2.8"}});
  // Opened after the list is filled, so the preview shows the names over the milestone row.
  if (Dropdown* people = form->assigneeDropdown.Get()) people->Show();
}

void BuildProgressPreview(Scene& scene) {
  TicketInterface* form = PreviewForm(scene);
  form->previewPage = 4;
  const char* files[] = {"Console_Log_1798412722000.txt", "Screeenshot_1798412722000.png"};
  // Five finished tasks and one pending show both looks. Six lines take 6 * 32 + 5 * 4 = 212 in
  // height.
  form->previewTasks = {
      {0, std::string("Requesting key for attachment: ") + files[0] + "...", TicketManager::kComplete},
      {1, std::string("Requesting key for attachment: ") + files[1] + "...", TicketManager::kComplete},
      {2, "Submitting ticket...", TicketManager::kComplete},
      {3, "Requesting submitted ticket ID...", TicketManager::kComplete},
      {4, std::string("Linking file ") + files[0] + " to submitted ticket...", TicketManager::kComplete},
      {5, std::string("Linking file ") + files[1] + " to submitted ticket...", TicketManager::kPending},
  };
}

}  // namespace Unfuddle::TicketForm
