#pragma once
// TicketInterface: the five-page form with which a tester files a ticket through the TicketManager: 0 sign-in,
// 1 ticket details, 2 attachments, 3 review, 4 progress. The testing panel opens it with Show; it opens for
// developer accounts only.
//
// Opening (InitPanel) empties the details and attachments and the progress lines; the login is kept after a
// successful sign-in, so the form then opens at page 1, and emptied otherwise (page 0). Continue signs in on
// page 0, files on page 3 and steps on elsewhere; previous steps back from page 1 on; discard (or Close on page 4)
// hides the form. The client's failure texts are shown in the warning as they came.
//
// The password stays in this form's memory and the client's only; the field hides it unless the tester asks.
// Missing optional parts (buttons, texts, dropdowns) are skipped.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tools/ticket/TicketButton.h"
#include "tools/ticket/TicketManager.h"

namespace Unfuddle {

class TicketInterface : public Engine::Behaviour {
 public:
  static constexpr int kPageCount = 5;
  static constexpr const char* kMissingClient = "An instance of TicketManager is missing and is required.";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> containerObject;
  Engine::Ref<Engine::GameObject> ticketTransform;
  Engine::Ref<Engine::CanvasGroup> ticketGroup;
  std::vector<Engine::Ref<TicketButton>> pageButtons;
  std::vector<Engine::Ref<Engine::CanvasGroup>> pageGroups;
  Engine::Ref<Engine::Button> previousButton, continueButton, discardButton;
  Engine::Ref<Engine::Text> discardButtonText, warningText, statusText;
  Engine::Ref<Engine::InputField> usernameInput, passwordInput;
  Engine::Ref<Engine::Button> showHideButton;
  Engine::Ref<Engine::Text> showHideButtonText;
  Engine::Ref<Engine::Dropdown> assigneeDropdown, milestoneDropdown, priorityDropdown;
  Engine::Ref<Engine::InputField> summaryInput, descriptionInput;
  Engine::Ref<Engine::Button> deviceLogCaptureButton, deviceLogDestroyButton, screenshotCaptureButton,
      screenshotDestroyButton;
  Engine::Ref<Engine::Text> summaryText, descriptionText, assigneeText, milestoneText, priorityText, attachmentsText;
  Engine::Ref<Engine::GameObject> taskTemplate;
  // A picture of the layout for the preview scenes: opened at start without the account check on previewPage,
  // with previewTasks as progress lines, and nothing on it can be pressed.
  bool layoutPreview = false;
  int previewPage = 0;
  std::vector<TicketManager::Task> previewTasks;

  // ---- state
  bool isOpen = false;
  int activePageIndex = 0;
  std::string username, password, lastUsername, lastPassword;
  bool firstUse = true;
  std::map<int, TicketManager::Assignee> assignees;
  std::map<int, TicketManager::Milestone> milestones;
  int assignee = 0, milestone = 0, assigneeKey = 0, milestoneKey = 0;
  std::string priority = "3";
  int priorityKey = 2;
  std::string summary, description;
  bool attachDeviceLog = false, attachScreenshot = false;
  std::map<int, Engine::Ref<Engine::GameObject>> taskObjects;

  static TicketInterface* Instance();
  static bool IsOpen();

  // ================================================================ virtual operations, in slot order
  // (the wake, start, enable and disable handlers)
  virtual void OnPreviousClicked();
  virtual void OnContinueClicked();
  virtual void OnDiscardClicked();
  virtual void OnUsernameChanged(const std::string& value);
  virtual void OnPasswordChanged(const std::string& value);
  virtual void OnShowHideClicked();
  virtual bool SignInFieldsValid() const;
  virtual void OnUserSent();
  virtual void OnUserUpdate(const std::string& text);
  virtual void OnUserDone(bool ok, const std::string& text);
  virtual void OnAssigneesAvailable(const std::vector<TicketManager::Assignee>& people);
  virtual void OnMilestonesAvailable(const std::vector<TicketManager::Milestone>& list);
  virtual void OnAssigneeChanged(int option);
  virtual void OnMilestoneChanged(int option);
  virtual void OnPriorityChanged(int option);
  virtual void OnSummaryChanged(const std::string& value);
  virtual void OnDescriptionChanged(const std::string& value);
  virtual bool DetailsFieldsValid() const;
  virtual void OnDeviceLogCaptureClicked();
  virtual void OnDeviceLogDestroyClicked();
  virtual void OnScreenshotCaptureClicked();
  virtual void OnScreenshotDestroyClicked();
  virtual void OnDataSent();
  virtual void OnDataUpdate(const TicketManager::Task& task);
  virtual void OnDataDone(bool ok, const std::string& text);
  virtual Engine::GameObject* CreateTaskObject(const TicketManager::Task& task);
  virtual void UpdateTaskObject(Engine::GameObject* line, const TicketManager::Task& task);
  virtual void InitPanel();
  virtual void LockPanel(bool locked);
  virtual void HidePanel(bool hidden);
  virtual void ShowPage(int page);
  virtual void SetActive(bool active);
  virtual void Show();

  // "First L." for a person; the first name and a blank without a last name.
  static std::string ShortName(const TicketManager::Assignee& person);
  static std::string PriorityName(int option);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetContinueUsable(bool usable);
  void SetWarning(const std::string& text);
  void SetStatus(const std::string& text);
  void FillReview();

  std::vector<Engine::EventHandle> handles_;
};

}  // namespace Unfuddle
