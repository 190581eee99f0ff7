#pragma once
// The documents of --json: one per run on standard output, nothing else there. ASCII only
// (anything beyond it as \u escapes), so that no console code page can garble a broker's
// name on its way to a script. docs/json-output.md describes every field;
// docs/json-output.schema.json is the schema every document meets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "deploy/deploy.h"
#include "deploy/install_status.h"
#include "deploy/kit.h"
#include "deploy/kit_signature.h"
#include "terminals/terminal_info.h"

namespace installer {

// Raised when a field changes meaning or goes; new fields may come without it.
inline constexpr int JSON_REPORT_FORMAT = 1;

// What the run was asked: its command word ("list", "install", "uninstall"; nothing for
// arguments that name none) and its switches.
struct ReportedRun {
  std::optional<std::string_view> command;
  bool check = false;
  bool force = false;
};

// One terminal of the document: as listed, its status, and for a command what it did there.
struct ReportedTerminal {
  const TerminalInfo* terminal = nullptr;
  std::string twin_suffix;  // what the window adds to tell twins apart (distinguishing_names)
  InstallStatus status;
  std::vector<FileOutOfPlace> files;  // the kit files not in place (files_out_of_place)
  const TerminalReport* result = nullptr;  // none for --list
};

// A run that stopped before any terminal: a usage error, refused entries, missing kit files,
// unknown terminal names, no terminal at all. `code` is the error's stable code.
nlohmann::json error_document(const ReportedRun& run, std::string_view code, const std::string& text, int exit_code);

// --list, or a command (each terminal with its result; totals by result). The kit's
// signature goes in as kit.signature.
nlohmann::json terminals_document(const ReportedRun& run, const Kit& kit, const KitSignature& signature,
                                  const std::vector<ReportedTerminal>& terminals, int exit_code);

// The document as it goes out: indented, ASCII, one line feed at the end.
std::string json_text(const nlohmann::json& document);

}  // namespace installer
