#include "tools/ticket/TicketInterface.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "tools/dev/DeveloperAccess.h"

namespace Unfuddle {

namespace {

struct State {
  Engine::Ref<TicketInterface> instance;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Engine::Statics::Register([] { S() = State{}; });

constexpr std::array<const char*, 5> kPriorityNames = {"Lowest", "Low", "Normal", "High", "Highest"};

// The first character of a UTF-8 text, whole.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->text = value;
}

void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (Engine::Button* b = button.Get()) b->interactable = usable;
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (Engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// A first option for none, then one per record; option k maps to record k - 1.
template <class Record, class Name>
void FillOptions(Engine::Dropdown* dropdown, const char* none, const std::vector<Record>& records,
                 std::map<int, Record>& byOption, Name name) {
  byOption.clear();
  std::vector<std::string> options = {none};
  for (size_t i = 0; i < records.size(); ++i) {
    options.push_back(name(records[i]));
    byOption[static_cast<int>(i) + 1] = records[i];
  }
  if (dropdown != nullptr) dropdown->SetOptions(std::move(options));
}

void Wipe(std::string& secret) {
  for (char& c : secret) c = '\0';
  secret.clear();
}

}  // namespace

TicketInterface* TicketInterface::Instance() { return S().instance.Get(); }

bool TicketInterface::IsOpen() { return Instance() != nullptr && Instance()->isOpen; }

std::string TicketInterface::ShortName(const TicketManager::Assignee& person) {
  if (person.last_name.empty()) return person.first_name + " ";
  return person.first_name + " " + FirstCharacter(person.last_name) + ".";
}

std::string TicketInterface::PriorityName(int option) {
  return option >= 0 && option < static_cast<int>(kPriorityNames.size()) ? kPriorityNames[static_cast<size_t>(option)]
                                                                         : "Normal";
}

// ---- lifecycle -----------------------------------------------------------------------------------------------

void TicketInterface::Awake() { S().instance = Engine::Ref<TicketInterface>(this); }

void TicketInterface::OnDestroy() {
  Wipe(password);
  Wipe(lastPassword);
  if (S().instance.Get() == this) S().instance = {};
}

void TicketInterface::Start() {
  Listen(previousButton, [this] { OnPreviousClicked(); });
  Listen(continueButton, [this] { OnContinueClicked(); });
  Listen(discardButton, [this] { OnDiscardClicked(); });
  SetWarning("");
  SetStatus("");
  if (Engine::InputField* field = usernameInput.Get()) {
    field->onValueChanged.AddListener([this](const std::string& value) { OnUsernameChanged(value); });
    field->SetText("");
  }
  if (Engine::InputField* field = passwordInput.Get()) {
    field->onValueChanged.AddListener([this](const std::string& value) { OnPasswordChanged(value); });
    field->contentType = Engine::InputField::ContentType::Password;
    field->SetText("");
  }
  Listen(showHideButton, [this] { OnShowHideClicked(); });
  SetText(showHideButtonText, "Show");
  firstUse = true;
  if (Engine::Dropdown* d = assigneeDropdown.Get()) d->onValueChanged.AddListener([this](int k) { OnAssigneeChanged(k); });
  if (Engine::Dropdown* d = milestoneDropdown.Get()) d->onValueChanged.AddListener([this](int k) { OnMilestoneChanged(k); });
  if (Engine::Dropdown* d = priorityDropdown.Get()) d->onValueChanged.AddListener([this](int k) { OnPriorityChanged(k); });
  if (Engine::InputField* field = summaryInput.Get())
    field->onValueChanged.AddListener([this](const std::string& value) { OnSummaryChanged(value); });
  if (Engine::InputField* field = descriptionInput.Get())
    field->onValueChanged.AddListener([this](const std::string& value) { OnDescriptionChanged(value); });
  Listen(deviceLogCaptureButton, [this] { OnDeviceLogCaptureClicked(); });
  Listen(deviceLogDestroyButton, [this] { OnDeviceLogDestroyClicked(); });
  Listen(screenshotCaptureButton, [this] { OnScreenshotCaptureClicked(); });
  Listen(screenshotDestroyButton, [this] { OnScreenshotDestroyClicked(); });
  if (layoutPreview) {
    SetActive(true);
    ShowPage(previewPage);
    for (const TicketManager::Task& task : previewTasks) OnDataUpdate(task);
    LockPanel(true);
  }
}

void TicketInterface::OnEnable() {
  Engine::Ref<TicketInterface> self(this);
  const auto with = [self](auto call) {
    return [self, call](auto&&... args) {
      if (TicketInterface* form = self.Get()) (form->*call)(args...);
    };
  };
  handles_ = {
      TicketManager::OnUserSent.Add(with(&TicketInterface::OnUserSent)),
      TicketManager::OnUserUpdate.Add(with(&TicketInterface::OnUserUpdate)),
      TicketManager::OnUserDone.Add(with(&TicketInterface::OnUserDone)),
      TicketManager::OnAssigneesAvailable.Add(with(&TicketInterface::OnAssigneesAvailable)),
      TicketManager::OnMilestonesAvailable.Add(with(&TicketInterface::OnMilestonesAvailable)),
      TicketManager::OnDataSent.Add(with(&TicketInterface::OnDataSent)),
      TicketManager::OnDataUpdate.Add(with(&TicketInterface::OnDataUpdate)),
      TicketManager::OnDataDone.Add(with(&TicketInterface::OnDataDone)),
  };
}

void TicketInterface::OnDisable() {
  if (handles_.size() != 8) return;
  TicketManager::OnUserSent.Remove(handles_[0]);
  TicketManager::OnUserUpdate.Remove(handles_[1]);
  TicketManager::OnUserDone.Remove(handles_[2]);
  TicketManager::OnAssigneesAvailable.Remove(handles_[3]);
  TicketManager::OnMilestonesAvailable.Remove(handles_[4]);
  TicketManager::OnDataSent.Remove(handles_[5]);
  TicketManager::OnDataUpdate.Remove(handles_[6]);
  TicketManager::OnDataDone.Remove(handles_[7]);
  handles_.clear();
}

// ---- opening and pages ---------------------------------------------------------------------------------------

void TicketInterface::Show() {
  if (!Common::Testing::DeveloperAccess::Check("TicketInterface")) return;
  SetActive(true);
}

void TicketInterface::SetActive(bool active) {
  if (Engine::GameObject* container = containerObject.Get()) container->SetActive(active);
  if (active) InitPanel();
  isOpen = active;
}

void TicketInterface::InitPanel() {
  SetUsable(previousButton, true);
  SetUsable(continueButton, true);
  SetUsable(discardButton, true);
  SetWarning("");
  if (firstUse) {
    if (Engine::InputField* field = usernameInput.Get()) field->SetText("");
    if (Engine::InputField* field = passwordInput.Get()) field->SetText("");
    username.clear();
    Wipe(password);
    lastUsername.clear();
    Wipe(lastPassword);
  }
  SetStatus("");
  if (Engine::Dropdown* d = assigneeDropdown.Get()) d->SetValueWithoutNotify(0);
  if (Engine::Dropdown* d = milestoneDropdown.Get()) d->SetValueWithoutNotify(0);
  if (Engine::Dropdown* d = priorityDropdown.Get()) d->SetValueWithoutNotify(2);
  if (Engine::InputField* field = summaryInput.Get()) field->SetText("");
  if (Engine::InputField* field = descriptionInput.Get()) field->SetText("");
  assignee = assigneeKey = milestone = milestoneKey = 0;
  priorityKey = 2;
  priority = "3";
  summary.clear();
  description.clear();
  SetUsable(deviceLogCaptureButton, true);
  SetUsable(deviceLogDestroyButton, false);
  SetUsable(screenshotCaptureButton, true);
  SetUsable(screenshotDestroyButton, false);
  attachDeviceLog = attachScreenshot = false;
  for (auto& [id, line] : taskObjects) Engine::Destroy(line.Get());
  taskObjects.clear();
  ShowPage(firstUse ? 0 : 1);
}

void TicketInterface::ShowPage(int page) {
  for (size_t i = 0; i < pageButtons.size(); ++i) {
    if (TicketButton* tab = pageButtons[i].Get()) {
      tab->SetState(page >= static_cast<int>(i) ? TicketButton::ButtonState::Active : TicketButton::ButtonState::Normal);
      tab->SetView(static_cast<int>(i) == page);
    }
  }
  SetShown(previousButton, page >= 1 && page <= 3);
  SetShown(continueButton, page != 4);
  SetText(discardButtonText, page == 4 ? "Close" : "Discard");
  SetWarning("");
  if (page == 0) SetContinueUsable(SignInFieldsValid());
  if (page == 1) SetContinueUsable(DetailsFieldsValid());
  if (page == 3) FillReview();
  for (size_t i = 0; i < pageGroups.size(); ++i) {
    if (Engine::CanvasGroup* group = pageGroups[i].Get()) {
      const bool shown = static_cast<int>(i) == page;
      group->alpha = shown ? 1.0f : 0.0f;
      group->interactable = shown;
      group->blocksRaycasts = shown;
    }
  }
  activePageIndex = page;
}

void TicketInterface::FillReview() {
  SetText(summaryText, summary);
  SetText(descriptionText, description);
  const auto person = assignees.find(assigneeKey);
  SetText(assigneeText, assignee != 0 && person != assignees.end() ? ShortName(person->second) : "Unassigned.");
  const auto chosen = milestones.find(milestoneKey);
  SetText(milestoneText, milestone != 0 && chosen != milestones.end() ? chosen->second.title : "None.");
  SetText(priorityText, PriorityName(priorityKey));
  std::string files = attachDeviceLog && attachScreenshot ? "Device Log & Screenshot"
                      : attachDeviceLog                   ? "Device Log"
                      : attachScreenshot                  ? "Screenshot"
                                                          : "None";
  SetText(attachmentsText, files + ".");
}

void TicketInterface::LockPanel(bool locked) {
  if (Engine::CanvasGroup* group = ticketGroup.Get()) group->interactable = !locked;
}

void TicketInterface::HidePanel(bool hidden) {
  if (Engine::CanvasGroup* group = ticketGroup.Get()) group->alpha = hidden ? 0.0f : 1.0f;
}

void TicketInterface::SetContinueUsable(bool usable) { SetUsable(continueButton, usable); }
void TicketInterface::SetWarning(const std::string& text) { SetText(warningText, text); }
void TicketInterface::SetStatus(const std::string& text) { SetText(statusText, text); }

// ---- buttons -------------------------------------------------------------------------------------------------

void TicketInterface::OnContinueClicked() {
  TicketManager* client = TicketManager::Instance();
  if (client == nullptr) {
    Engine::Log::Error(kMissingClient);
    return;
  }
  if (activePageIndex == 0) {
    client->SetCredentials(username, password);
  } else if (activePageIndex == 3) {
    client->CreateTicket(assignee, description, milestone, priority, summary, attachDeviceLog, attachScreenshot);
  } else if (activePageIndex + 1 < static_cast<int>(pageButtons.size())) {
    ShowPage(activePageIndex + 1);
  }
}

void TicketInterface::OnPreviousClicked() {
  if (activePageIndex >= 1) ShowPage(activePageIndex - 1);
}

void TicketInterface::OnDiscardClicked() { SetActive(false); }

void TicketInterface::OnShowHideClicked() {
  Engine::InputField* field = passwordInput.Get();
  if (field == nullptr) return;
  const bool hidden = field->contentType == Engine::InputField::ContentType::Password;
  field->contentType = hidden ? Engine::InputField::ContentType::Standard : Engine::InputField::ContentType::Password;
  field->SetTextWithoutNotify(field->text());  // redraws the field as plain or masked text
  SetText(showHideButtonText, hidden ? "Hide" : "Show");
}

void TicketInterface::OnUsernameChanged(const std::string& value) {
  username = value;
  SetContinueUsable(SignInFieldsValid());
  SetWarning("");
  SetStatus("");
}

void TicketInterface::OnPasswordChanged(const std::string& value) {
  Wipe(password);
  password = value;
  SetContinueUsable(SignInFieldsValid());
  SetWarning("");
  SetStatus("");
}

bool TicketInterface::SignInFieldsValid() const {
  const Engine::InputField* user = usernameInput.Get();
  const Engine::InputField* pass = passwordInput.Get();
  return user != nullptr && pass != nullptr && !user->text().empty() && !pass->text().empty();
}

void TicketInterface::OnSummaryChanged(const std::string& value) {
  summary = value;
  SetContinueUsable(DetailsFieldsValid());
}

void TicketInterface::OnDescriptionChanged(const std::string& value) {
  description = value;
  SetContinueUsable(DetailsFieldsValid());
}

bool TicketInterface::DetailsFieldsValid() const {
  const Engine::InputField* s = summaryInput.Get();
  const Engine::InputField* d = descriptionInput.Get();
  return s != nullptr && d != nullptr && !s->text().empty() && !d->text().empty();
}

void TicketInterface::OnAssigneeChanged(int option) {
  if (option == 0) {
    assignee = assigneeKey = 0;
  } else if (const auto person = assignees.find(option); option > 0 && person != assignees.end()) {
    assignee = person->second.id;
    assigneeKey = option;
  }
}

void TicketInterface::OnMilestoneChanged(int option) {
  if (option == 0) {
    milestone = milestoneKey = 0;
  } else if (const auto chosen = milestones.find(option); option > 0 && chosen != milestones.end()) {
    milestone = chosen->second.id;
    milestoneKey = option;
  }
}

void TicketInterface::OnPriorityChanged(int option) {
  priorityKey = option;
  priority = std::to_string(option + 1);
}

void TicketInterface::OnDeviceLogCaptureClicked() {
  SetUsable(deviceLogCaptureButton, false);
  SetUsable(deviceLogDestroyButton, true);
  attachDeviceLog = true;
}

void TicketInterface::OnDeviceLogDestroyClicked() {
  SetUsable(deviceLogCaptureButton, true);
  SetUsable(deviceLogDestroyButton, false);
  attachDeviceLog = false;
}

void TicketInterface::OnScreenshotCaptureClicked() {
  SetUsable(screenshotCaptureButton, false);
  SetUsable(screenshotDestroyButton, true);
  // The form leaves the picture: transparent for the frame that is read at its end.
  HidePanel(true);
  Engine::Ref<TicketInterface> self(this);
  if (TicketManager* client = TicketManager::Instance()) {
    client->TakeScreenshot([self] {
      if (TicketInterface* form = self.Get()) form->HidePanel(false);
    });
  } else {
    HidePanel(false);
  }
  attachScreenshot = true;
}

void TicketInterface::OnScreenshotDestroyClicked() {
  SetUsable(screenshotCaptureButton, true);
  SetUsable(screenshotDestroyButton, false);
  attachScreenshot = false;
}

// ---- the client's events -------------------------------------------------------------------------------------

void TicketInterface::OnUserSent() { LockPanel(true); }

void TicketInterface::OnUserUpdate(const std::string& text) { SetStatus(text); }

void TicketInterface::OnUserDone(bool ok, const std::string& text) {
  firstUse = !ok;
  if (ok) {
    lastUsername = username;
    lastPassword = password;
    ShowPage(1);
  } else {
    SetWarning(text);
    SetStatus("");
  }
  LockPanel(false);
}

void TicketInterface::OnAssigneesAvailable(const std::vector<TicketManager::Assignee>& people) {
  FillOptions(assigneeDropdown.Get(), "<unassigned>", people, assignees, &TicketInterface::ShortName);
}

void TicketInterface::OnMilestonesAvailable(const std::vector<TicketManager::Milestone>& list) {
  FillOptions(milestoneDropdown.Get(), "<none>", list, milestones,
              [](const TicketManager::Milestone& milestone) { return milestone.title; });
}

void TicketInterface::OnDataSent() {
  ShowPage(4);
  LockPanel(true);
}

void TicketInterface::OnDataUpdate(const TicketManager::Task& task) {
  if (const auto known = taskObjects.find(task.id); known != taskObjects.end() && known->second) {
    UpdateTaskObject(known->second.Get(), task);
    return;
  }
  if (Engine::GameObject* line = CreateTaskObject(task)) UpdateTaskObject(line, task);
}

Engine::GameObject* TicketInterface::CreateTaskObject(const TicketManager::Task& task) {
  Engine::GameObject* original = taskTemplate.Get();
  if (original == nullptr) return nullptr;
  Engine::GameObject* line = Engine::Instantiate(*original, original->parent());
  line->SetName("Task " + std::to_string(task.id));
  taskObjects[task.id] = Engine::Ref<Engine::GameObject>(line);
  return line;
}

void TicketInterface::UpdateTaskObject(Engine::GameObject* line, const TicketManager::Task& task) {
  if (line == nullptr) return;
  line->SetActive(true);
  const std::vector<Engine::Text*> texts = line->GetComponentsInChildren<Engine::Text>(true);
  if (texts.size() >= 1) texts[0]->text = task.heading;
  if (texts.size() >= 2) {
    texts[1]->supportRichText = true;
    texts[1]->text = task.status;
  }
}

void TicketInterface::OnDataDone(bool ok, const std::string& text) {
  if (!ok) SetWarning(text);
  LockPanel(false);
}

}  // namespace Unfuddle
