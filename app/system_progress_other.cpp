// Linux and other systems: no taskbar progress and no sleep to hold off.
#include "app/system_progress.h"

namespace installer {

struct SystemProgress::Platform {};

SystemProgress::SystemProgress(std::uintptr_t) {}
SystemProgress::~SystemProgress() = default;
void SystemProgress::show(double) {}
void SystemProgress::show_stopping() {}

}  // namespace installer
