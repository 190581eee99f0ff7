// Windows: the taskbar button's progress through ITaskbarList3, and SetThreadExecutionState
// so the machine does not go to sleep mid-install. COM is already initialised on the
// window's thread by Qt (OleInitialize).
#include "app/system_progress.h"

#include <windows.h>
#include <shobjidl.h>

namespace installer {

namespace {

constexpr ULONGLONG TASKBAR_STEPS = 1000;

}  // namespace

struct SystemProgress::Platform {
  HWND window = nullptr;
  ITaskbarList3* taskbar = nullptr;  // null where the shell offers none
};

SystemProgress::SystemProgress(std::uintptr_t native_window) : platform_(std::make_unique<Platform>()) {
  // The system stays awake while this thread says so; the display may still turn off.
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
  platform_->window = reinterpret_cast<HWND>(native_window);
  void* taskbar = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3, &taskbar))) {
    platform_->taskbar = static_cast<ITaskbarList3*>(taskbar);
    if (FAILED(platform_->taskbar->HrInit())) {
      platform_->taskbar->Release();
      platform_->taskbar = nullptr;
    }
  }
  if (platform_->taskbar != nullptr) platform_->taskbar->SetProgressState(platform_->window, TBPF_NORMAL);
  show(0);
}

SystemProgress::~SystemProgress() {
  if (platform_->taskbar != nullptr) {
    platform_->taskbar->SetProgressState(platform_->window, TBPF_NOPROGRESS);
    platform_->taskbar->Release();
  }
  SetThreadExecutionState(ES_CONTINUOUS);
}

void SystemProgress::show(double fraction) {
  if (platform_->taskbar == nullptr) return;
  const double share = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
  platform_->taskbar->SetProgressValue(platform_->window, static_cast<ULONGLONG>(share * TASKBAR_STEPS + 0.5),
                                       TASKBAR_STEPS);
}

void SystemProgress::show_stopping() {
  if (platform_->taskbar != nullptr) platform_->taskbar->SetProgressState(platform_->window, TBPF_PAUSED);
}

}  // namespace installer
