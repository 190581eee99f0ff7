// INSTALL FILES and UNINSTALL FILES while they work: the window keeps answering and shows
// the progress; the commands and ticks are off; Cancel, Escape and closing the window stop
// the command after the terminal in progress is whole. A gate on the worker thread holds
// the command at a chosen moment (a slow kit the test controls).

#include <QAccessible>
#include <QLabel>
#include <QImage>
#include <QProgressBar>
#include <condition_variable>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "app/progress_view.h"
#include "deploy/deploy_progress.h"
#include "window/window_fixture.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

// Holds the command's thread at the first call `hold_at` picks until the test lets it go.
// Calls read "2 start", "2 file chart.tpl", "2 bytes 13", "2 done": the terminal's number
// from 1, then what happens.
class Gate final : public DeployProgress {
 public:
  ~Gate() override { release(); }

  void terminal_started(int index, int, const TerminalInfo&) override {
    terminal_ = index + 1;
    pass("start");
  }
  void file_started(const fs::path& name, std::uint64_t) override { pass("file " + path_to_utf8(name)); }
  void bytes_copied(std::uint64_t copied) override { pass("bytes " + std::to_string(copied)); }
  void terminal_done(const TerminalReport&) override { pass("done"); }

  void hold_at(std::string call) {
    const std::lock_guard lock(mutex_);
    hold_at_ = std::move(call);
  }
  bool holding() {
    const std::lock_guard lock(mutex_);
    return holding_;
  }
  void release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  void pass(const std::string& what) {
    std::unique_lock lock(mutex_);
    if (hold_at_ != std::to_string(terminal_) + " " + what) return;
    hold_at_.clear();
    holding_ = true;
    // A test that fails before releasing must not hang the run for ever.
    changed_.wait_for(lock, std::chrono::seconds(60), [&] { return released_; });
    holding_ = false;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string hold_at_;
  int terminal_ = 0;  // only the worker thread writes and reads it
  bool holding_ = false;
  bool released_ = false;
};

class ProgressTest : public WindowTest {
 protected:
  void SetUp() override {
    write_config({.experts = {"EA.ex5"}, .indicators = {}, .scripts = {}, .templates = {"chart.tpl"}});
    add_kit_files({"EA.ex5", "chart.tpl"});
    one = add_terminal("T1", "C:\\Brokers\\One");
    two = add_terminal("T2", "C:\\Brokers\\Two");
    three = add_terminal("T3", "C:\\Brokers\\Three");
    // An earlier kit in the second terminal, which a stop must leave as it was.
    write_bytes(two / "MQL5" / "Experts" / "EA.ex5", "earlier EA");
    deploy_observer = &gate;
    open_window();
    show_window();
    click("btn_select_all");
    // The list's order is the scan's: name the terminals by their rows.
    ordered = {one, two, three};
    std::sort(ordered.begin(), ordered.end(), [&](const fs::path& a, const fs::path& b) { return row_of(a) < row_of(b); });
  }
  void TearDown() override {
    gate.release();
    window.reset();  // waits for a run still working, while the gate is still there
    WindowTest::TearDown();
  }

  // Starts the command, lets it run to the held moment, and lets the window show it.
  void start_and_hold(const char* button, const std::string& moment) {
    gate.hold_at(moment);
    widget<QPushButton>(button).click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.holding(); }, 10000)) << "never reached " << moment;
    QTest::qWait(100);  // a few of the view's updates (about 30 a second)
  }
  // The command is held meanwhile: the click returns at once.
  void press_cancel() { widget<QPushButton>("btn_cancel").click(); }
  void release_and_wait() {
    gate.release();
    wait_for_command();
  }

  QString text_of(const char* label) const { return widget<QLabel>(label).text(); }
  QString name_of(const fs::path& terminal) const { return row_name(row_of(terminal)); }
  // The terminal's files, its origin.txt aside.
  std::vector<std::string> tree(const fs::path& terminal) const {
    std::vector<std::string> entries = tree_with_contents(terminal);
    std::erase_if(entries, [](const std::string& entry) { return entry.starts_with("origin.txt"); });
    return entries;
  }
  std::vector<std::string> installed() const {
    return {"MQL5/", "MQL5/Experts/", "MQL5/Experts/EA.ex5 = kit:EA.ex5", "MQL5/Indicators/", "MQL5/Profiles/",
            "MQL5/Profiles/Templates/", "MQL5/Profiles/Templates/chart.tpl = kit:chart.tpl", "MQL5/Scripts/"};
  }

  Gate gate;
  fs::path one, two, three;
  std::vector<fs::path> ordered;  // in the list's order
};

TEST_F(ProgressTest, WhileItRunsTheWindowShowsTheProgressAndTakesNoOtherCommand) {
  const auto& view = widget<ProgressView>("progress_view");
  EXPECT_FALSE(view.isVisible());

  start_and_hold("btn_install", "2 file chart.tpl");

  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(text_of("progress_action"), "Installing");
  EXPECT_EQ(text_of("progress_count"), "2 of 3");
  EXPECT_EQ(widget<QLabel>("progress_terminal").toolTip(), name_of(ordered[1]));
  EXPECT_EQ(widget<QLabel>("progress_file").toolTip(), "chart.tpl \u00B7 0 bytes of 13 bytes");
  // The bar moves with the bytes: the first terminal whole and the expert advisor of the
  // second (10 of its 23 bytes) make (1 + 10 / 23) / 3 of the command.
  const auto& bar = widget<QProgressBar>("progress_bar");
  EXPECT_EQ(bar.value(), 478);
  // Screen readers meet the bar by its name, with what the labels say.
  EXPECT_EQ(bar.accessibleName(), "Progress");
  EXPECT_EQ(bar.accessibleDescription(),
            "Installing, 2 of 3, " + name_of(ordered[1]) + ", chart.tpl \u00B7 0 bytes of 13 bytes");
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QProgressBar*>(&bar));
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::ProgressBar);

  // Every command and the ticks are off; the window answers (pages change) meanwhile.
  for (const char* button : {"btn_install", "btn_uninstall", "btn_select_all", "btn_clear_all", "btn_add_folder",
                             "btn_save", "btn_reset"})
    EXPECT_FALSE(widget<QPushButton>(button).isEnabled()) << button;
  EXPECT_FALSE(terminal_list().isEnabled());
  show_page("tab_settings");
  EXPECT_TRUE(widget<QWidget>("tab_settings").isVisible());
  show_page("tab_install");
  EXPECT_TRUE(dialogs.shown.empty());

  release_and_wait();

  EXPECT_EQ(dialogs.shown,
            (std::vector<ShownBox>{{"information", "Success", "Installed successfully to 3 terminals."}}));
  EXPECT_FALSE(view.isVisible());
  for (const char* button : {"btn_install", "btn_uninstall", "btn_select_all", "btn_clear_all", "btn_add_folder",
                             "btn_save", "btn_reset"})
    EXPECT_TRUE(widget<QPushButton>(button).isEnabled()) << button;
  EXPECT_TRUE(terminal_list().isEnabled());
  for (const fs::path& terminal : ordered) EXPECT_EQ(tree(terminal), installed());
}

struct CancelCase {
  const char* name;
  std::string moment;  // where the command is held when the user cancels
  bool by_escape;
  int done;  // the terminals served, in list order; the rest are left as they were
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class CancelMoments : public ProgressTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelMoments, StopAfterTheTerminalInProgressIsWhole) {
  const CancelCase& c = GetParam();
  std::vector<std::vector<std::string>> before;
  for (const fs::path& terminal : ordered) before.push_back(tree(terminal));

  start_and_hold("btn_install", c.moment);
  if (c.by_escape) QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  else press_cancel();
  QCoreApplication::processEvents();
  // Until the terminal in progress is whole the view says so, and Cancel is off.
  EXPECT_TRUE(window->command_running());
  EXPECT_EQ(text_of("progress_action"), "Cancelling\u2026");
  EXPECT_EQ(widget<QLabel>("progress_file").toolTip(),
            "The terminal in progress is finished or put back as it was first.");
  EXPECT_FALSE(widget<QPushButton>("btn_cancel").isEnabled());
  release_and_wait();

  QString done_names;
  QString cancelled_names;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    if (i < c.done) {
      EXPECT_EQ(tree(ordered[i]), installed());
      done_names += '\n' + name_of(ordered[i]);
    } else {
      EXPECT_EQ(tree(ordered[i]), before[i]);
      cancelled_names += '\n' + name_of(ordered[i]);
    }
  }
  // It says first that it was cancelled, and how far it came.
  QString text = "Cancelled: installed to " + QString::number(c.done) + " of 3 terminals.";
  if (c.done > 0) text += "\n\nDone:" + done_names;
  text += "\n\nCancelled, each left as it was:" + cancelled_names;
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{{"warning", "Cancelled", text}}));
  EXPECT_FALSE(widget<ProgressView>("progress_view").isVisible());
  EXPECT_TRUE(widget<QPushButton>("btn_install").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CancelMoments,
    ::testing::Values(
        // Mid-way through staging the second terminal's copies: it is put back as it was.
        CancelCase{"WhileStagingTheSecond", "2 file chart.tpl", false, 1},
        // The same by Escape.
        CancelCase{"WhileStagingTheSecondByEscape", "2 bytes 10", true, 1},
        // The second terminal is done: it keeps the kit, the third is never begun.
        CancelCase{"OnceTheSecondIsDone", "2 done", false, 2},
        // As the first begins: no terminal is touched at all.
        CancelCase{"AsTheFirstBegins", "1 start", true, 0}),
    [](const ::testing::TestParamInfo<CancelCase>& param) { return std::string(param.param.name); });

TEST_F(ProgressTest, TheResultBoxListsDoneCancelledAndFailedTerminals) {
  // A folder in the way: the second terminal of the list fails.
  fs::remove(ordered[1] / "MQL5" / "Experts" / "EA.ex5");
  fs::create_directories(ordered[1] / "MQL5" / "Experts" / "EA.ex5");
  start_and_hold("btn_install", "3 start");
  press_cancel();
  release_and_wait();

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const QStringList lines = dialogs.shown[0].text.split('\n');
  ASSERT_EQ(lines.size(), 10) << dialogs.shown[0].text.toStdString();
  EXPECT_EQ(lines.mid(0, 8), (QStringList{"Cancelled: installed to 1 of 3 terminals.", "", "Done:", name_of(ordered[0]),
                                          "", "Cancelled, each left as it was:", name_of(ordered[2]), ""}));
  EXPECT_EQ(lines[8], "Failed on 1 terminals:");
  EXPECT_TRUE(lines[9].startsWith(name_of(ordered[1]) + ": ")) << lines[9].toStdString();
}

// Twins read in the progress view and in the box as the list labels them, not by the name
// they share; the diagnostic line keeps the name.
TEST_F(ProgressTest, TwinsAreNamedAsTheListNamesThem) {
  const fs::path twin_a = add_terminal("0123456789ABCDEF0123456789ABCDEF", "C:\\A\\Twin Broker MT5");
  const fs::path twin_b = add_terminal("FEDCBA9876543210FEDCBA9876543210", "C:\\B\\Twin Broker MT5");
  fs::create_directories(twin_b / "MQL5" / "Experts" / "EA.ex5");  // a folder in the way: it fails
  open_window();
  show_window();
  click("btn_select_all");
  const QString label_a = row_name(row_of(twin_a));
  const QString label_b = row_name(row_of(twin_b));
  ASSERT_NE(label_a, "Twin Broker MT5");
  ASSERT_TRUE(label_a.startsWith("Twin Broker MT5 (")) << label_a.toStdString();

  start_and_hold("btn_install", std::to_string(row_of(twin_a) + 1) + " start");
  EXPECT_EQ(widget<QLabel>("progress_terminal").toolTip(), label_a);
  release_and_wait();

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const QStringList lines = dialogs.shown[0].text.split('\n');
  ASSERT_EQ(lines.size(), 3) << dialogs.shown[0].text.toStdString();
  EXPECT_TRUE(lines[2].startsWith(label_b + ": A folder stands where a kit file belongs: ")) << lines[2].toStdString();
  EXPECT_TRUE(QString::fromStdString(diagnostics.str()).startsWith("Error at Twin Broker MT5: Is a directory: "))
      << diagnostics.str();
}

// The contrast of the drawn colour `ink` against `ground` (WCAG's ratio, 1 to 21).
double contrast(const QColor& ink, const QColor& ground) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double a = luminance(ink);
  const double b = luminance(ground);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The percentage on the bar reads in both directions: over the part still to do it is drawn
// dark on the light ground, over the part done light on the accent.
TEST_F(ProgressTest, ThePercentageOnTheBarReadsInEitherDirection) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    QProgressBar bar;
    bar.setLayoutDirection(direction);
    bar.setRange(0, 1000);
    bar.setTextVisible(true);
    bar.setFormat(QStringLiteral("%p\u066A"));
    bar.resize(300, 22);
    for (const int value : {0, 1000}) {
      SCOPED_TRACE(value);
      bar.setValue(value);
      const QImage drawn = bar.grab().toImage();
      // The ground: the colour most pixels of the bar's middle row have; the ink: the one
      // that stands out most from it.
      std::map<QRgb, int> seen;
      for (int x = 4; x < drawn.width() - 4; ++x) ++seen[drawn.pixel(x, drawn.height() / 2)];
      const QColor ground = QColor::fromRgb(std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) {
                                              return a.second < b.second;
                                            })->first);
      double best = 1;
      for (int y = 3; y < drawn.height() - 3; ++y)
        for (int x = drawn.width() / 3; x < drawn.width() * 2 / 3; ++x)
          best = std::max(best, contrast(drawn.pixelColor(x, y), ground));
      EXPECT_GE(best, 4.5) << ground.name().toStdString();
    }
  }
}

// Each row shows its terminal's new status as soon as that terminal is done, while the
// command still works on the others; a cancel leaves the list telling which are done. The
// File Settings tab says meanwhile that a command runs.
TEST_F(ProgressTest, EachRowChangesAsItsTerminalIsDone) {
  for (const fs::path& terminal : ordered) ASSERT_NE(row_status(row_of(terminal)), "Installed");
  const QString third = row_status(row_of(ordered[2]));
  start_and_hold("btn_install", "3 start");
  ASSERT_TRUE(window->command_running());
  // The File Settings tab says why its buttons are off.
  EXPECT_TRUE(widget<QLabel>("lbl_command_running").isVisibleTo(&widget<QWidget>("tab_settings")));
  EXPECT_EQ(row_status(row_of(ordered[0])), "Installed");
  EXPECT_EQ(row_status(row_of(ordered[1])), "Installed");
  EXPECT_EQ(row_status(row_of(ordered[2])), third);
  press_cancel();
  release_and_wait();
  EXPECT_FALSE(widget<QLabel>("lbl_command_running").isVisibleTo(&widget<QWidget>("tab_settings")));
  EXPECT_EQ(row_status(row_of(ordered[1])), "Installed");
  EXPECT_EQ(row_status(row_of(ordered[2])), third);
}

TEST_F(ProgressTest, AnUninstallStopsBetweenTerminals) {
  click("btn_install");
  dialogs.shown.clear();
  dialogs.answer_next(true);  // "Confirm"
  start_and_hold("btn_uninstall", "2 start");
  EXPECT_EQ(text_of("progress_action"), "Uninstalling");
  press_cancel();
  release_and_wait();

  // The second terminal had begun: its files are all gone; the third keeps the kit.
  EXPECT_FALSE(fs::exists(ordered[0] / "MQL5" / "Experts" / "EA.ex5"));
  EXPECT_FALSE(fs::exists(ordered[1] / "MQL5" / "Experts" / "EA.ex5"));
  EXPECT_EQ(tree(ordered[2]), installed());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "Cancelled: deleted files from 2 of 3 terminals.\n\nDone:\n" + name_of(ordered[0]) + '\n' +
                                       name_of(ordered[1]) + "\n\nCancelled, each left as it was:\n" +
                                       name_of(ordered[2]));
}

const ShownBox CLOSE_QUESTION{"question", "Cancel?",
                              "Files are still being installed.\nCancel the rest and close the window once the "
                              "terminal in progress is finished or put back as it was?"};

TEST_F(ProgressTest, ClosingWhileItRunsAsksThenWaitsForTheTerminalInProgress) {
  const auto second_before = tree(ordered[1]);
  const auto third_before = tree(ordered[2]);
  start_and_hold("btn_install", "2 file chart.tpl");
  dialogs.answer_next(true);

  EXPECT_FALSE(window->close());  // not yet: the terminal in progress comes first
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{CLOSE_QUESTION});
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text_of("progress_action"), "Closing\u2026");
  // A second close meanwhile asks nothing more.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(dialogs.shown.size(), 1u);

  gate.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
  EXPECT_FALSE(window->command_running());
  EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{CLOSE_QUESTION});  // no result box: the user is gone
  EXPECT_EQ(tree(ordered[0]), installed());
  EXPECT_EQ(tree(ordered[1]), second_before);
  EXPECT_EQ(tree(ordered[2]), third_before);
}

TEST_F(ProgressTest, AnsweringNoKeepsTheWindowAndTheCommandGoing) {
  start_and_hold("btn_install", "2 file chart.tpl");
  dialogs.answer_next(false);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(text_of("progress_action"), "Installing");
  release_and_wait();

  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{CLOSE_QUESTION, {"information", "Success",
                                                                   "Installed successfully to 3 terminals."}}));
  for (const fs::path& terminal : ordered) EXPECT_EQ(tree(terminal), installed());
  EXPECT_TRUE(window->close());  // nothing runs now: it closes as ever
}

// An install that finds a terminal's kit in place compares it first: the view says so while
// it does, and "Installing" again once copies begin.
TEST(ProgressViewText, AComparisonSaysComparingAndACopyInstalling) {
  ProgressView view;
  view.begin(DeployCommand::Install, 2);
  ProgressSnapshot now;
  now.index = 0;
  now.count = 2;
  now.terminal = TerminalInfo{"/t", "T"};
  now.file = "Big.ex5";
  now.file_bytes = 4 * 1024 * 1024;
  now.file_copied = 2 * 1024 * 1024;
  now.comparing = true;
  now.fraction = 0.25;
  view.show_progress(now);
  EXPECT_EQ(view.findChild<QLabel*>("progress_action")->text(), "Comparing");
  EXPECT_EQ(view.findChild<QProgressBar*>("progress_bar")->value(), 250);
  now.comparing = false;
  view.show_progress(now);
  EXPECT_EQ(view.findChild<QLabel*>("progress_action")->text(), "Installing");
}

}  // namespace
}  // namespace installer::test
