#pragma once
// Windows tests: a file that another process holds open, as a virus scanner, the indexer or
// MetaTrader holds it (tests/support/hold_file_win32.cpp, built beside the test programs).

#include <windows.h>

#include <filesystem>

namespace installer::test {

class HeldFile {
 public:
  enum Sharing { nothing, read_write };  // read_write: others may read and write, not delete or rename

  // Holds `file` for `milliseconds` (or until this object goes); returns once it is held.
  HeldFile(const std::filesystem::path& file, int milliseconds, Sharing sharing, const std::filesystem::path& marker);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool holding() const { return holding_; }
  // Waits until the holder has let go.
  void wait() const;

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
  bool holding_ = false;
};

}  // namespace installer::test
