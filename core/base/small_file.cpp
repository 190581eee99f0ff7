// What the two platform halves (small_file_posix.cpp, small_file_win32.cpp) share.
#include "base/small_file.h"

namespace installer {

namespace {

constexpr MessageText NOT_A_REGULAR_FILE{
    "not_a_regular_file", VORMALIN_TEXT("Message", "Not a regular file (a folder, a pipe or a device): '%1'")};
constexpr MessageText LARGER_THAN{"file_too_large", VORMALIN_TEXT("Message", "Larger than %1 bytes: '%2'")};

}  // namespace

Message not_a_regular_file(const std::filesystem::path& path) {
  return Message(NOT_A_REGULAR_FILE, {Message::path(path)});
}

Message larger_than(const std::filesystem::path& path, std::uintmax_t cap) {
  return Message(LARGER_THAN, {Message::number(static_cast<std::intmax_t>(cap)), Message::path(path)});
}

}  // namespace installer
