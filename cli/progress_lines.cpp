#include "cli/progress_lines.h"

#include <cstdio>

#include "base/text.h"

namespace installer {

namespace {

// The redrawn line is kept shorter than the narrowest usual terminal (80 columns): a line
// that wraps could not be redrawn in place.
constexpr std::size_t FILE_LINE_MAX = 76;
// A copy redraws its line at most this often.
constexpr std::chrono::milliseconds REDRAW_EVERY{100};

// Characters, not bytes, of UTF-8 text: what a terminal window shows of it.
std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The first `limit` characters of UTF-8 text, with "..." when cut.
std::string cut_to(const std::string& utf8, std::size_t limit) {
  if (characters(utf8) <= limit) return utf8;
  std::size_t kept = 0;
  std::size_t end = 0;
  for (; end < utf8.size(); ++end) {
    if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && kept++ == limit - 3) break;
  }
  return utf8.substr(0, end) + "...";
}

// A name as one line: a tab or line break in it would break the line.
std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::string bytes_of_text(std::uint64_t done, std::uint64_t whole) {
  constexpr double MIB = 1024.0 * 1024.0;
  char text[64];
  if (whole >= 1024 * 1024)
    std::snprintf(text, sizeof text, "%.1f of %.1f MB", static_cast<double>(done) / MIB, static_cast<double>(whole) / MIB);
  else
    std::snprintf(text, sizeof text, "%llu of %llu KB", static_cast<unsigned long long>((done + 1023) / 1024),
                  static_cast<unsigned long long>((whole + 1023) / 1024));
  return text;
}

ProgressLines::ProgressLines(DeployCommand command, std::ostream& err, const std::atomic<bool>* cancel)
    : command_(command), err_(err), cancel_(cancel) {}

ProgressLines::~ProgressLines() { wipe_file_line(); }

void ProgressLines::terminal_started(int index, int count, const TerminalInfo& terminal) {
  wipe_file_line();
  note_stopping();
  err_ << (command_ == DeployCommand::Install ? "Installing " : "Uninstalling ") << index + 1 << " of " << count
       << ": " << one_line(terminal.name) << '\n'
       << std::flush;
}

void ProgressLines::file_started(const std::filesystem::path& name, std::uint64_t bytes) { start_file(name, bytes, false); }

void ProgressLines::compare_started(const std::filesystem::path& name, std::uint64_t bytes) {
  start_file(name, bytes, true);
}

void ProgressLines::kit_check_started(std::uint64_t bytes) {
  // Its line, like a file's, wiped by the first terminal.
  start_file("Checking the kit...", bytes, false);
}

void ProgressLines::start_file(const std::filesystem::path& name, std::uint64_t bytes, bool comparing) {
  note_stopping();
  comparing_ = comparing;
  file_ = one_line(path_to_utf8(name));
  file_bytes_ = bytes;
  draw_file_line(0);
}

void ProgressLines::bytes_copied(std::uint64_t copied) {
  note_stopping();
  // The whole file is always shown; the chunks before it at most every REDRAW_EVERY.
  if (copied >= file_bytes_ || std::chrono::steady_clock::now() - last_drawn_ >= REDRAW_EVERY) draw_file_line(copied);
}

void ProgressLines::terminal_done(const TerminalReport&) {
  wipe_file_line();
  file_.clear();
  note_stopping();  // Ctrl+C after the terminal's last copy: the rest are not begun
}

void ProgressLines::draw_file_line(std::uint64_t copied) {
  const std::string figures = "  " + bytes_of_text(copied, file_bytes_);
  const std::string lead = comparing_ ? "  comparing " : "  ";
  const std::string line = lead + cut_to(file_, FILE_LINE_MAX - characters(figures) - characters(lead)) + figures;
  const std::size_t width = characters(line);
  // Carriage return and spaces, not an escape sequence: every console understands them.
  err_ << '\r' << line;
  if (width < drawn_width_) err_ << std::string(drawn_width_ - width, ' ') << '\r' << line;
  err_ << std::flush;
  drawn_width_ = width;
  drawn_copied_ = copied;
  last_drawn_ = std::chrono::steady_clock::now();
}

void ProgressLines::wipe_file_line() {
  if (drawn_width_ == 0) return;
  err_ << '\r' << std::string(drawn_width_, ' ') << '\r' << std::flush;
  drawn_width_ = 0;
}

void ProgressLines::note_stopping() {
  if (stopping_noted_ || !stop_requested(cancel_)) return;
  stopping_noted_ = true;
  const bool redraw = drawn_width_ > 0;
  wipe_file_line();
  err_ << "Stopping after the terminal in progress, finished or put back as it was (Ctrl+C again ends at once)\n"
       << std::flush;
  if (redraw) draw_file_line(drawn_copied_);
}

}  // namespace installer
