#include "cli/json_report.h"

#include <array>
#include <filesystem>
#include <optional>

#include "base/escaped_name.h"
#include "base/shown_path.h"
#include "base/text.h"
#include "cli/message_words.h"
#include "cli/terminal_selection.h"

#ifndef INSTALLER_VERSION
#error "INSTALLER_VERSION must be defined by the build (the project's version)"
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace installer {

namespace {

constexpr std::array<InstallState, 8> ALL_STATES = {
    InstallState::Installed, InstallState::UpdateAvailable, InstallState::PartlyInstalled, InstallState::NotInstalled,
    InstallState::Interrupted, InstallState::Busy, InstallState::NotFound, InstallState::Unknown};
constexpr std::array<TerminalResult, 5> ALL_RESULTS = {TerminalResult::Changed, TerminalResult::Unchanged,
                                                       TerminalResult::Failed, TerminalResult::NotFound,
                                                       TerminalResult::Cancelled};

// Without a command word, as after a usage error, "command" is null rather than left out, so the
// key can be read in either kind of document.
json header(const ReportedRun& run) {
  return {{"format", JSON_REPORT_FORMAT},
          {"program", {{"name", "Vormalin Manager"}, {"version", INSTALLER_VERSION}}},
          {"command", run.command ? json(*run.command) : json(nullptr)},
          {"check", run.check},
          {"force", run.force}};
}

// A message as scripts take it: the stable code ("error" for a text that has none), the
// English words and, for one that speaks of an interrupted install, when it began (UTC).
json message_json(const Message& message) {
  json object = {{"code", message.code().empty() ? std::string("error") : std::string(message.code())},
                 {"text", command_line_text(message, Names::as_they_are)}};
  if (const std::optional<std::string> time = named_time(message)) object["interrupted_at"] = *time;
  return object;
}

// An empty vector becomes [], not null, so readers can loop over it without a check.
json texts(const std::vector<std::string>& items) { return json(items); }

// A target relative to its terminal's data folder, with '/' on every platform.
std::string relative_text(const fs::path& target, const fs::path& terminal_dir) {
  // Joins the parts by hand because the path's own text would use '\\' on Windows. With
  // terminal_dir /t, the target /t/MQL5/Experts/a.ex5 gives "MQL5/Experts/a.ex5"; the first part
  // gets no slash before it.
  std::string text;
  for (const fs::path& part : target.lexically_relative(terminal_dir)) text += (text.empty() ? "" : "/") + path_to_utf8(part);
  return text;
}

// An empty list does not by itself mean that everything is in place: describe_files leaves it
// empty for a terminal whose files were not examined, so it has to be read together with the
// status.
json files_json(const std::vector<FileOutOfPlace>& files, const fs::path& terminal_dir) {
  json listed = json::array();
  for (const FileOutOfPlace& file : files) {
    const char* how = file.how == FileOutOfPlace::How::folder    ? "folder"
                      : file.how == FileOutOfPlace::How::differs ? "differs"
                                                                  : "missing";
    listed.push_back({{"path", relative_text(file.target, terminal_dir)}, {"state", how}});
  }
  return listed;
}

// What the command changed (with --check: would change), kit file by kit file.
json changes_json(const std::vector<KitFileChange>& changes, const fs::path& terminal_dir) {
  json listed = json::array();
  for (const KitFileChange& change : changes)
    listed.push_back({{"path", relative_text(change.target, terminal_dir)}, {"change", change_word(change.change)}});
  return listed;
}

json terminal_json(const ReportedTerminal& reported) {
  const TerminalInfo& terminal = *reported.terminal;
  const InstallStatus& status = reported.status;
  const std::string path = shown_path(terminal.path);
  json object = {
      {"id", data_folder_name(terminal)},
      {"name", terminal.name},
      {"twin_suffix", reported.twin_suffix},
      {"path", path},
      {"kind", origin_word(terminal.origin)},
      {"status", state_word(status.state)},
      {"status_text", status_message(status).english()},
      {"status_reason", status.reason.empty() ? json(nullptr) : message_json(status.reason)},
      {"present", status.present},
      {"total", status.total},
      {"files", files_json(reported.files, path_from_utf8(terminal.path))},
  };
  // A Linux name need not be UTF-8: `path` then holds U+FFFD for each stray byte, and the
  // bytes themselves tell such folders apart.
  if (!is_valid_utf8(path)) object["path_bytes"] = hex_bytes(path);
  if (reported.result) {
    object["result"] = result_word(reported.result->result);
    object["reason"] = reported.result->reason.empty() ? json(nullptr) : message_json(reported.result->reason);
    // An install interrupted earlier, finished or undone before the command's own work.
    object["recovered"] = reported.result->recovered.empty() ? json(nullptr) : message_json(reported.result->recovered);
    object["changes"] = changes_json(reported.result->changes, path_from_utf8(terminal.path));
  }
  return object;
}

// With `command` true the count is by result, and each entry's `result` must be set; otherwise it
// is by state and `result` is not touched.
json totals_json(const std::vector<ReportedTerminal>& terminals, bool command) {
  json totals = {{"terminals", terminals.size()}};
  if (command) {
    for (const TerminalResult result : ALL_RESULTS) totals[std::string(result_word(result))] = 0;
    for (const ReportedTerminal& reported : terminals) {
      totals[std::string(result_word(reported.result->result))] =
          totals[std::string(result_word(reported.result->result))].get<int>() + 1;
    }
  } else {
    // The zeros keep states that no terminal has in the document. They are also needed for the
    // count: operator[] on an absent key makes a null, and get<int>() on that throws. Two
    // Installed terminals and one Busy give 2, 1 and six zeros.
    for (const InstallState state : ALL_STATES) totals[std::string(state_word(state))] = 0;
    for (const ReportedTerminal& reported : terminals) {
      const std::string word(state_word(reported.status.state));
      totals[word] = totals[word].get<int>() + 1;
    }
  }
  return totals;
}

}  // namespace

json error_document(const ReportedRun& run, std::string_view code, const std::string& text, int exit_code) {
  json document = header(run);
  document["error"] = {{"code", code}, {"text", text}};
  document["exit_code"] = exit_code;
  return document;
}

json signature_json(const KitSignature& signature) {
  const auto or_null = [](const std::string& text) { return text.empty() ? json(nullptr) : json(text); };
  return {{"state", signature_state_word(signature.state)},
          {"key_id", or_null(signature.key_id)},
          {"version", or_null(signature.version)},
          {"unsigned", texts(signature.unsigned_entries)},
          {"changed", texts(signature.changed_entries)},
          {"problem", signature.problem.empty() ? json(nullptr) : message_json(signature.problem)}};
}

json terminals_document(const ReportedRun& run, const Kit& kit, const KitSignature& signature,
                        const std::vector<ReportedTerminal>& terminals, int exit_code) {
  json document = header(run);
  document["kit"] = {{"folder", path_to_utf8(kit.program_dir)},
                     {"files", kit.files.size()},
                     {"refused", texts(kit.refused)},
                     {"missing", texts(kit.missing)},
                     {"signature", signature_json(signature)}};
  json listed = json::array();
  for (const ReportedTerminal& reported : terminals) listed.push_back(terminal_json(reported));
  document["terminals"] = std::move(listed);
  document["totals"] = totals_json(terminals, run.command && *run.command != "list");
  document["exit_code"] = exit_code;
  return document;
}

std::string json_text(const json& document) {
  // ensure_ascii: \u escapes for everything beyond ASCII; `replace` keeps a stray invalid
  // byte of a Linux file name from ending the run (it becomes U+FFFD).
  return document.dump(2, ' ', true, json::error_handler_t::replace) + "\n";
}

}  // namespace installer
