#pragma once
// ChatText: the chat server's texts (history lines, live messages, names) come backslash-escaped.
// Unescape turns \n \t \r \f \v \a \e \\ \" and any other escaped character into what it stands for, \xHH and
// \uHHHH (surrogate pairs joined) into their characters as UTF-8, and \NNN (octal, up to three digits) likewise.
// A sequence that can't be decoded (a lone "\" at the end, "\u" without four hex digits, a lone surrogate) is
// kept as written rather than dropping the message.
#include <string>
#include <string_view>

namespace UpdatedChat {

class ChatText {
 public:
  static std::string Unescape(std::string_view text);
};

}  // namespace UpdatedChat
