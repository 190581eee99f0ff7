#pragma once
// The one error style of the core: a failure names the path it concerns and carries the
// operating system's own description, e.g. "Permission denied: '/x/installer_config.json'".
// Every failure the core throws for the user to read is a MessageError, so the front ends can
// word it (the window in the user's language, the command line in English).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/message.h"

namespace installer {

// A failure with its message; what() is the message in English.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(Message message);
  const Message& message() const noexcept { return message_; }

 private:
  Message message_;
};

class FsError : public MessageError {
 public:
  FsError(const std::filesystem::path& path, std::error_code code);
  // With a message of its own, e.g. file_busy_message's.
  FsError(const std::filesystem::path& path, std::error_code code, Message message);

  const std::filesystem::path& path() const noexcept { return path_; }
  std::error_code code() const noexcept { return code_; }

 private:
  std::filesystem::path path_;
  std::error_code code_;
};

// The system's description of an error code, as UTF-8 text.
std::string describe(std::error_code code);

// "<description>: '<path>'", the text of an FsError.
std::string describe(const std::filesystem::path& path, std::error_code code);

// The message of an FsError for `path` and `code`: its code tells the kind of failure
// (access_denied, disk_full, not_found, file_busy, is_a_folder, read_only, path_too_long,
// link_loop, file_error).
Message file_error_message(const std::filesystem::path& path, std::error_code code);

// "<description>: '<path>' (<note>)" for a file another program holds, with a note that says
// more than the system can (which program holds it); its code is file_busy.
Message file_busy_message(const std::filesystem::path& path, std::error_code code, const Message& note);

// The message of any failure: a MessageError's own, else its English text as it stands.
Message message_of(const std::exception& failure);

// True when `code` says the account may not do this (EACCES, EPERM, ERROR_ACCESS_DENIED).
bool is_access_denied(std::error_code code);

// The error code of the calling thread's last failed system call (errno, or GetLastError on Windows).
std::error_code last_system_error();

// Throws FsError for `path` when `code` holds an error.
void throw_if_failed(const std::filesystem::path& path, std::error_code code);

}  // namespace installer
