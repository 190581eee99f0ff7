#include "deploy/terminal_lock.h"

#include "base/text.h"

namespace installer {

TerminalBusy::TerminalBusy(const std::filesystem::path& terminal_dir)
    : std::runtime_error("Busy: another copy of Vormalin Manager is working on this terminal: '" +
                         path_to_utf8(terminal_dir) + "'") {}

}  // namespace installer
