// Any journal and any fixture tree (as data) given to the one recovery decision. Every act
// it plans names one of the journal's own temporary names (of its token) or a name the kit
// lists now, and finds there, in the tree it was shown, what the act expects: the
// program's own new copy or placeholder, or the recorded earlier copy.
//
// The input: the journal's text, a NUL, then bytes that lay out the tree: for each step, one
// byte per name (staged, target, aside) saying what is there, and one saying whether the
// kit lists the step's name; then a byte of flags (the undo asked for, the run's own undo, a
// recorded folder refused).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "deploy/journal.h"
#include "deploy/own_names.h"
#include "deploy/recovery_decision.h"

namespace fs = std::filesystem;
using namespace installer;

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_recovery: %s\n", what);
  std::abort();
}

// Bytes taken one at a time; 0 once they run out.
struct Bytes {
  std::string_view rest;
  std::uint8_t next() {
    if (rest.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return byte;
  }
};

// What one byte puts at a name: nothing, or a file of some kind, owner, links and identity.
FolderEntry entry_of(std::uint8_t byte, const JournalStep& step) {
  FolderEntry entry;
  constexpr FolderEntry::Kind KINDS[] = {FolderEntry::Kind::Absent, FolderEntry::Kind::RegularFile, FolderEntry::Kind::Link,
                                         FolderEntry::Kind::Folder, FolderEntry::Kind::Other,        FolderEntry::Kind::Failed};
  entry.kind = KINDS[byte % 6];
  entry.owned_by_us = (byte & 0x08) != 0;
  entry.links = (byte & 0x10) != 0 ? 2 : 1;
  switch ((byte >> 5) & 0x3) {
    case 0: entry.identity = step.new_copy; break;
    case 1: entry.identity = step.earlier.value_or(FileIdentity{7, 0, 7, 7, 7}); break;
    case 2: entry.identity = step.placeholder; break;
    default: entry.identity = FileIdentity{step.new_copy.file, 0, step.new_copy.size + 1, 0, 0}; break;
  }
  if ((byte & 0x80) != 0) entry.identity.born = 0;
  return entry;
}

const FolderEntry& seen_at(const StepLook& look, const JournalStep& step, const fs::path& name) {
  if (name == step.staged) return look.staged;
  if (name == step.aside) return look.aside;
  if (name == step.name) return look.target;
  fail("an act names none of its step's three names");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\0');
  const JournalRead read = journal_from_text("journal", input.substr(0, end));
  if (read.outcome != JournalRead::Outcome::Read) return 0;
  const Journal& journal = read.journal;
  Bytes bytes{end == std::string_view::npos ? std::string_view() : input.substr(end + 1)};

  RecoveryLook look;
  KitNames kit;
  for (const JournalStep& step : journal.steps) {
    StepLook seen{"folder", entry_of(bytes.next(), step), entry_of(bytes.next(), step), entry_of(bytes.next(), step)};
    look.steps.push_back(seen);
    if ((bytes.next() & 1) != 0) kit.emplace_back(step.category, step.name);
  }
  const std::uint8_t flags = bytes.next();
  if ((flags & 4) != 0) look.folders_refused = Message();
  const bool own_undo = (flags & 2) != 0;
  const RecoveryDecision decision = decide_recovery(journal, look, own_undo ? nullptr : &kit, (flags & 1) != 0);

  const auto own_or_listed = [&](const RecoveryAct& act, const fs::path& name) {
    const JournalStep& step = journal.steps[act.step];
    if (name == step.staged || name == step.aside) {
      if (!is_own_temporary_name(name, journal.token)) fail("a temporary name not of the journal's token");
      return;
    }
    if (name != step.name) fail("a name that is not the step's");
    if (own_undo) return;  // the run's own journal lists the kit it installs
    for (const auto& listed : kit)
      if (listed == std::pair{step.category, step.name}) return;
    fail("an act at a name the kit does not list");
  };
  if (decision.action == RecoveryPlan::Action::Refuse && !(decision.acts.empty() && decision.after_commit.empty()))
    fail("a refusal that plans acts");
  for (const RecoveryAct& act : decision.acts) {
    if (act.step >= journal.steps.size()) fail("an act of no step");
    own_or_listed(act, act.from);
    if (act.kind == RecoveryAct::Kind::Rename) own_or_listed(act, act.to);
    const JournalStep& step = journal.steps[act.step];
    if (!matches(seen_at(look.steps[act.step], step, act.from), act.expect, step, journal))
      fail("an act on a file that is not what it expects");
    if (act.expect != RecoveryAct::Expect::Earlier && !seen_at(look.steps[act.step], step, act.from).is_own_file())
      fail("an act trusting a file that is not the program's own");
  }
  for (const RecoveryAct& act : decision.after_commit) {
    if (act.step >= journal.steps.size() || act.kind != RecoveryAct::Kind::Remove) fail("an odd act after the commit");
    if (act.from != journal.steps[act.step].aside) fail("a deletion after the commit at no reserved name");
    own_or_listed(act, act.from);
  }
  return 0;
}
