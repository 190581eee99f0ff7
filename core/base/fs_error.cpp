#include "base/fs_error.h"

#include <optional>
#include <string>

#include "base/fs_error_platform.h"
#include "base/text.h"

namespace installer {

namespace {

// One template, several codes: scripts tell the kinds of failure apart by the code. Each kind
// comes plain and with a note that says more than the system can.
struct FileErrorKind {
  MessageText plain;
  MessageText with_note;
};
// The kind whose messages carry `code`.
constexpr FileErrorKind file_error_kind(const char* code) {
  return {{code, VORMALIN_TEXT("Message", "%1: '%2'")}, {code, VORMALIN_TEXT("Message", "%1: '%2' (%3)")}};
}
constexpr FileErrorKind ACCESS_DENIED = file_error_kind("access_denied");
constexpr FileErrorKind DISK_FULL = file_error_kind("disk_full");
constexpr FileErrorKind NOT_FOUND = file_error_kind("not_found");
constexpr FileErrorKind FILE_BUSY = file_error_kind("file_busy");
constexpr FileErrorKind IS_A_FOLDER = file_error_kind("is_a_folder");
constexpr FileErrorKind READ_ONLY = file_error_kind("read_only");
constexpr FileErrorKind PATH_TOO_LONG = file_error_kind("path_too_long");
constexpr FileErrorKind LINK_LOOP = file_error_kind("link_loop");
constexpr FileErrorKind FILE_ERROR = file_error_kind("file_error");

const FileErrorKind& kind_of(std::error_code code) {
  if (is_access_denied(code)) return ACCESS_DENIED;
  if (code == std::errc::no_space_on_device || is_windows_error(code, 112) /* ERROR_DISK_FULL */ ||
      is_windows_error(code, 39) /* ERROR_HANDLE_DISK_FULL */)
    return DISK_FULL;
  if (code == std::errc::no_such_file_or_directory || is_windows_error(code, 2) || is_windows_error(code, 3))
    return NOT_FOUND;
  if (code == std::errc::text_file_busy || code == std::errc::device_or_resource_busy ||
      is_windows_error(code, 32) /* ERROR_SHARING_VIOLATION */ || is_windows_error(code, 33) /* LOCK_VIOLATION */)
    return FILE_BUSY;
  if (code == std::errc::is_a_directory || is_windows_error(code, 267) /* ERROR_DIRECTORY */) return IS_A_FOLDER;
  if (code == std::errc::read_only_file_system || is_windows_error(code, 19) /* ERROR_WRITE_PROTECT */)
    return READ_ONLY;
  if (code == std::errc::filename_too_long || is_windows_error(code, 206) /* ERROR_FILENAME_EXCED_RANGE */)
    return PATH_TOO_LONG;
  // ERROR_CANT_RESOLVE_FILENAME: Windows' word for links that lead round in a circle.
  if (code == std::errc::too_many_symbolic_link_levels || is_windows_error(code, 1921)) return LINK_LOOP;
  return FILE_ERROR;
}

}  // namespace

std::string describe(std::error_code code) {
  if (std::optional<std::string> text = system_description(code)) return *std::move(text);
  return code.message();
}

std::string describe(const std::filesystem::path& path, std::error_code code) {
  return file_error_message(path, code).english();
}

Message file_error_message(const std::filesystem::path& path, std::error_code code) {
  return Message(kind_of(code).plain, {Message::text(describe(code)), Message::path(path)});
}

MessageError::MessageError(Message message) : std::runtime_error(message.english()), message_(std::move(message)) {}

Message file_busy_message(const std::filesystem::path& path, std::error_code code, const Message& note) {
  return Message(FILE_BUSY.with_note, {Message::text(describe(code)), Message::path(path), note});
}

FsError::FsError(const std::filesystem::path& path, std::error_code code)
    : FsError(path, code, file_error_message(path, code)) {}

FsError::FsError(const std::filesystem::path& path, std::error_code code, Message message)
    : MessageError(std::move(message)), path_(path), code_(code) {}

Message message_of(const std::exception& failure) {
  if (const auto* known = dynamic_cast<const MessageError*>(&failure)) return known->message();
  return Message::text(failure.what());
}

bool is_access_denied(std::error_code code) {
  if (is_windows_error(code, 5)) return true;  // ERROR_ACCESS_DENIED
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

void throw_if_failed(const std::filesystem::path& path, std::error_code code) {
  if (code) throw FsError(path, code);
}

}  // namespace installer
