// What the two platform halves of deploy/terminal_folder.h share.
#include "deploy/terminal_folder.h"

#include "base/fs_error.h"

namespace installer {

namespace {

constexpr MessageText FOREIGN_LINK_REFUSED{
    "foreign_link_refused",
    VORMALIN_TEXT("Message",
                  "Not followed, it is a link another account made and this run has administrator rights: '%1'")};
constexpr MessageText NOT_THIS_ACCOUNTS{"not_this_accounts",
                                        VORMALIN_TEXT("Message", "Made by another account: '%1'")};

}  // namespace

MessageError foreign_link_refused(const std::filesystem::path& link) {
  return MessageError(Message(FOREIGN_LINK_REFUSED, {Message::path(link)}));
}

Message not_this_accounts(const std::filesystem::path& path) {
  return Message(NOT_THIS_ACCOUNTS, {Message::path(path)});
}

}  // namespace installer
