#include "base/standard_streams.h"

#include "base/handle_output_win32.h"

namespace installer {

namespace {

HANDLE standard_handle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace

struct StandardStreams::Handles {
  HandleBuffer out_buffer{standard_handle(STD_OUTPUT_HANDLE)};
  HandleBuffer err_buffer{standard_handle(STD_ERROR_HANDLE)};
  std::ostream out{&out_buffer};
  std::ostream err{&err_buffer};
};

StandardStreams::StandardStreams() : handles_(std::make_unique<Handles>()) {}
StandardStreams::~StandardStreams() = default;

std::ostream& StandardStreams::out() { return handles_->out; }
std::ostream& StandardStreams::err() { return handles_->err; }

}  // namespace installer
