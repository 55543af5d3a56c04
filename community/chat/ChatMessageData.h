#pragma once
// ChatMessageData: one chat line as it arrived (history or live), name and message already unescaped
// (ChatText::Unescape). Still outside text: escape it before it goes into a rich-text label.
#include <string>

namespace UpdatedChat {

struct ChatMessageData {
  std::string username;
  std::string message;

  bool operator==(const ChatMessageData&) const = default;
};

}  // namespace UpdatedChat
