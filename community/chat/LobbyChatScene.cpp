#include "community/chat/LobbyChatScene.h"

#include "community/chat/ChatContainer.h"
#include "community/chat/ChatController.h"
#include "community/chat/ChatInterface.h"
#include "community/chat/ChatMessage.h"
#include "community/chat/GameShellView.h"
#include "community/chat/TabletChatInterface.h"
#include "engine/net/SocketIOComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIHooks.h"

namespace Common::Mother::Universal::Game::Chat {

using namespace Engine;
namespace UI = Engine::UI;  // not the big-win screen's Common::UI, which the frame's header brings in
using UI::Anchor;
using Frame = GameUIController;

namespace {

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kMuted = Color::FromBytes(170, 182, 200);
constexpr Color kHistoryBg = Color(1, 1, 1, 0.07f);
constexpr Color kSheet = Color::FromBytes(12, 24, 44);
constexpr float kWindowWidth = 900, kWindowHeight = 660;
constexpr float kBandHeight = 76, kInputHeight = 64, kRowHeight = 84, kPicture = 48, kRoomLabelHeight = 120;
constexpr float kSendWidth = 160;
// The frame's form: the window over the frame's left column, the CHAT button in the gap between the tracking
// line and the column's options. The band under the options belongs to the table's own prompts (GAME OVER, a
// hold reminder), which the button must not cover.
constexpr float kFrameWindowWidth = 440, kFrameOpenButtonWidth = 215, kFrameOpenButtonBottom = 272;
constexpr int kMessageLength = 300;  // characters a player may type in one message

UpdatedChat::ChatMessage* BuildMessageTemplate(GameObject* window) {
  RectTransform* row = UI::NewRect(window, "MessageTemplate", UI::At(Anchor::StretchTop, 0, 0, 0, kRowHeight));
  row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = kRowHeight;
  auto* view = row->gameObject()->AddComponent<UpdatedChat::ChatMessage>();
  Image* background = UI::NewImage(row->gameObject(), "TextBg", "ui_round", UI::Fill(4, 2, 4, 2), kHistoryBg);
  RectTransform* group = UI::NewRect(row->gameObject(), "ImageGroup", UI::At(Anchor::Left, 12, 0, kPicture, kPicture));
  Image* picture = UI::NewImage(group->gameObject(), "Picture", "ui_circle", UI::Fill(), kMuted);
  picture->preserveAspect = true;
  Text* name = UI::NewText(row->gameObject(), "Name", "", UI::Fill(76, kRowHeight - 30, 16, 6),
                           {.size = 18, .color = kGold, .align = TextAnchor::UpperLeft, .style = FontStyle::Bold});
  // Two lines of message under the name.
  Text* message = UI::NewText(row->gameObject(), "Message", "", UI::Fill(76, 4, 16, 30),
                              {.size = 18, .color = kCream, .align = TextAnchor::UpperLeft});
  view->usernameTxt = name;
  view->messageTxt = message;
  view->userImage = picture;
  view->imageGrp = group->gameObject();
  view->textBg = background->gameObject();
  row->gameObject()->SetActive(false);
  return view;
}

// A player's downloaded picture as the preview shows one: a gold disc on teal.
Sprite PreviewPicture() {
  constexpr int kSide = 96;
  auto picture = std::make_shared<Texture2D>(kSide, kSide, Color::FromBytes(24, 120, 120));
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if ((x - kSide / 2) * (x - kSide / 2) + (y - kSide / 2) * (y - kSide / 2) < 30 * 30) picture->SetPixel(x, y, kGold);
  SpriteCatalog::RegisterPicture("chat_user:preview", picture);
  return Sprite::Named("chat_user:preview");
}

// Fills the preview with what a session in the general room looks like.
class PreviewLines : public Behaviour {
 public:
  Ref<ChatInterface> screen;

 protected:
  void Start() override {
    if (!screen) return;
    screen->CreateMessage({"Marlow", "Anyone else chasing a royal on Deuces tonight?"}, true);
    screen->CreateMessage({"Tess_V", "Two sequential 4-card royals in a row, still no luck :) Dealt four to the royal "
                           "twice more since lunch and caught nothing but a pair of jacks each time."}, true);
    auto* quinn = screen->CreateMessage({"Quinn", "Held KQJ suited and drew the 10 and A! Royal!!"}, false);
    if (quinn) quinn->SetUserImage(PreviewPicture());
    screen->CreateMessage({"Marlow", "Nice one Quinn \u2014 congrats!"}, false);
    screen->currentRoom = UpdatedChat::ChatWrapper::Room::Chat;
    screen->UpdateSelectedButton();
    screen->ShowRoomInfoLabel();
  }
};

// The chat's controls inside a window of the given width; every part hangs from the window's edges, so the window
// may change its height (the frame's form slides). The room's welcome notice and the message list share the body
// in a column: while the notice shows the list starts under it, so the notice covers no line.
void FillWindow(ChatInterface& screen, GameObject* root, float width, float roomButtonWidth) {
  const auto outOfColumn = [](GameObject* object) { object->AddComponent<LayoutElement>()->ignoreLayout = true; };
  RectTransform* rooms = UI::NewRect(root, "Rooms", UI::At(Anchor::StretchTop, 0, -14, 0, kBandHeight - 20));
  rooms->sizeDelta.x = -40;  // 20 in from either side, as the column below
  screen.chatRoomButton = UI::NewButton(rooms->gameObject(), "ChatRoom", "ui_button_blue", "QV CHAT",
                                        UI::At(Anchor::Left, 0, 0, roomButtonWidth, kBandHeight - 20));
  screen.openTopicsButton = UI::NewButton(rooms->gameObject(), "OpenTopics", "ui_button_blue", "OPEN TOPICS",
                                          UI::At(Anchor::Left, roomButtonWidth + 16, 0, roomButtonWidth, kBandHeight - 20));
  outOfColumn(rooms->gameObject());

  // The column: padding keeps it clear of the room band above and the input row below.
  auto* column = root->AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = true;
  column->childForceExpandHeight = false;
  column->spacing = 8;
  column->padding = {.left = 20, .right = 20, .top = static_cast<int>(kBandHeight) + 4,
                     .bottom = static_cast<int>(kInputHeight) + 30};

  Image* label = UI::NewImage(root, "RoomLabel", "ui_panel_light", UI::At(0, 0, width - 40, kRoomLabelHeight));
  label->gameObject()->AddComponent<LayoutElement>()->preferredHeight = kRoomLabelHeight;
  screen.roomLabelContainer = label->gameObject();
  screen.roomLabel = UI::NewText(label->gameObject(), "Text", "", UI::Fill(24, 12, 64, 12),
                                 {.size = 19, .color = Color::FromBytes(30, 36, 48), .align = TextAnchor::MiddleLeft,
                                  .bestFit = true});
  screen.closeRoomLabelContainerBtn = UI::NewButton(label->gameObject(), "Close", "ui_button_gray", "X",
                                                    UI::At(Anchor::TopRight, -10, -10, 40, 40));
  label->gameObject()->SetActive(false);

  ScrollRect* list = UI::NewScrollView(root, "Messages", UI::At(0, 0, width - 40, 100));
  auto* fill = list->gameObject()->AddComponent<LayoutElement>();
  fill->flexibleHeight = 1;
  fill->minHeight = kRowHeight;
  UI::NewImage(list->gameObject(), "Shade", "ui_round", UI::Fill(), Color(0, 0, 0, 0.25f))->gameObject()->SetAsFirstSibling();
  GameObject* content = list->content->gameObject();
  auto* rows = content->AddComponent<VerticalLayoutGroup>();
  rows->childControlWidth = rows->childControlHeight = true;
  rows->childForceExpandWidth = true;
  rows->spacing = 4;
  rows->padding = {.left = 6, .right = 6, .top = 6, .bottom = 6};
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  screen.messageParent = content;

  screen.infoLabel = UI::NewText(root, "Info", "", UI::At(0, 20, width - 120, 80),
                                 {.size = 22, .color = kMuted, .align = TextAnchor::MiddleCenter, .bestFit = true});
  outOfColumn(screen.infoLabel->gameObject());
  screen.infoLabel->gameObject()->SetActive(false);

  InputField* input = UI::NewInputField(root, "Input", UI::At(Anchor::BottomLeft, 20, 20, width - 40 - kSendWidth - 16,
                                                               kInputHeight - 12),
                                        "Say something to the room...");
  input->characterLimit = kMessageLength;
  outOfColumn(input->gameObject());
  screen.chatInput = input;
  screen.sendMessageBtn = UI::NewButton(root, "Send", "ui_button_green", "SEND",
                                        UI::At(Anchor::BottomRight, -20, 20, kSendWidth, kInputHeight - 12));
  outOfColumn(screen.sendMessageBtn->gameObject());

  UpdatedChat::ChatMessage* row = BuildMessageTemplate(root);
  outOfColumn(row->gameObject());
  screen.messageTemplate = row->gameObject();
}

// In the game frame the chat is for tracked play: the trainer's panel holds the column in training play, so the
// chat stands aside (its session goes on) until the player is back in tracking play.
class AsideInTraining : public Behaviour {
 protected:
  void OnEnable() override {
    playMode_ = Frame::OnPlayModeChanged.Add([this](Frame::PlayMode mode) { Follow(mode); });
    Follow(Frame::CurrentPlayMode);
  }
  void OnDisable() override { Frame::OnPlayModeChanged.Remove(playMode_); }

 private:
  void Follow(Frame::PlayMode mode) {
    auto* group = gameObject()->GetComponent<CanvasGroup>();
    const bool shown = mode == Frame::PlayMode::Tracking;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = group->blocksRaycasts = shown;
  }
  EventHandle playMode_;
};

}  // namespace

ChatInterface* LobbyChatScene::BuildScreen(GameObject* parent) {
  Image* window = UI::NewImage(parent, "ChatWindow", "ui_panel", UI::At(0, 0, kWindowWidth, kWindowHeight));
  GameObject* root = window->gameObject();
  auto* screen = root->AddComponent<ChatInterface>();
  root->AddComponent<UpdatedChat::ChatContainer>();
  FillWindow(*screen, root, kWindowWidth, 300);
  return screen;
}

TabletChatInterface* LobbyChatScene::BuildInFrame(GameObject* slot) {
  slot->AddComponent<CanvasGroup>();
  slot->AddComponent<AsideInTraining>();
  // Closed: the CHAT button in the column. Open: the window, from the screen's foot up to the frame's content
  // height, over the column beside the table.
  GameObject* closed = UI::NewRect(slot, "Closed", UI::Fill())->gameObject();
  Button* open = UI::NewButton(closed, "Open", "ui_button_purple", "CHAT",
                               UI::At(Anchor::BottomLeft, 0, kFrameOpenButtonBottom, kFrameOpenButtonWidth, 36), {},
                               {.size = 18, .style = FontStyle::Bold, .shadow = true});

  RectTransform* window = UI::NewRect(slot, "ChatWindow", UI::At(Anchor::BottomLeft, 0, 0, kFrameWindowWidth, 0));
  GameObject* root = window->gameObject();
  auto* screen = root->AddComponent<TabletChatInterface>();
  // An opaque sheet under the framed panel: the column's pays and options must not show through the lines.
  GameObject* shown = UI::NewImage(root, "Window", "ui_round", UI::Fill(), kSheet)->gameObject();
  UI::NewImage(shown, "Panel", "ui_panel", UI::Fill())->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  FillWindow(*screen, shown, kFrameWindowWidth, (kFrameWindowWidth - 100) / 2);  // room for Close beside them
  Button* close = UI::NewButton(shown, "Close", "ui_button_gray", "X", UI::At(Anchor::TopRight, -8, -8, 36, 36));
  close->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  shown->SetActive(false);
  screen->chatActiveGroup = shown;
  screen->chatInactiveGroup = closed;
  screen->openChatWindowBtn = open;
  screen->closeChatWindowBtn = close;

  // The session is the frame's: it opens with the game and ends when the frame goes. Components wake as they are
  // added to an active object, and the controller tells its screen why it has no session as it is enabled.
  const bool active = slot->activeSelf();
  slot->SetActive(false);
  slot->AddComponent<SocketIOComponent>();
  slot->AddComponent<ChatController>()->chatInterface = screen;
  slot->SetActive(active);
  return screen;
}

void LobbyChatScene::InstallHooks() {
  using Common::Core::AppUI::InGameUIHooks;
  InGameUIHooks::chat.Build = [](GameObject* slot) { BuildInFrame(slot); };
  // The frame's form follows the frame: shown or hidden, and the height of the area beside the table.
  Frame::OnBecameVisible.Add([](bool visible) { GameShellView::onBecameVisible.Raise(visible); });
  // A frame without its game (a shell scene opened alone) has no size to tell: the window opens by its button.
  GameShellView::isStandardSize = [] {
    return Frame::ActiveGame != Common::Core::Game::Null && Frame::Size() == Frame::GameSize::Standard;
  };
  GameShellView::contentAreaHeight = [] {
    Frame* frame = Frame::Instance();
    return frame && frame->content ? frame->content->rect().height : 0.0f;
  };
}

ChatController* LobbyChatScene::BuildController(Scene& scene, ChatInterface* screen) {
  GameObject* object = scene.CreateRoot("ChatController");
  object->SetActive(false);  // enabled once it knows its screen
  object->AddComponent<SocketIOComponent>();
  auto* controller = object->AddComponent<ChatController>();
  controller->chatInterface = screen;
  object->SetActive(true);
  return controller;
}

void LobbyChatScene::Build(Scene& scene) {
  UI::NewCamera(scene);
  GameObject* canvas = UI::NewCanvas(scene, "Chat");
  UI::NewImage(canvas, "Backdrop", "ui_felt", UI::Fill());
  BuildController(scene, BuildScreen(canvas));
}

void LobbyChatScene::BuildPreview(Scene& scene) {
  Build(scene);
  auto* preview = scene.CreateRoot("Preview")->AddComponent<PreviewLines>();
  preview->screen = scene.Find("Chat/ChatWindow")->GetComponent<ChatInterface>();
}

}  // namespace Common::Mother::Universal::Game::Chat
