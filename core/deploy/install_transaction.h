#pragma once
// The install transaction of one terminal, in one place: its states, what is on disk in
// each, and the function that moves it from one to the next. Every other header of the
// transaction (terminal_session.h, install_unit.h, journal.h, recovery.h,
// recovery_decision.h, own_names.h, terminal_lock.h) describes its own part only.
//
// Names: L = the lock file (.vormalin-install.lock), J = the journal
// (.vormalin-install.journal), U = the journal once its undo has begun
// (.vormalin-install.undoing), S = a staged new copy, P = a placeholder reserving an
// earlier copy's name, A = an earlier copy set aside under that name. S, P and the
// journal's own temporary name are ".<name>.<token>.<n>.part" (own_names.h), the token the
// run's.
//
//   State        On disk                                    Left by (the transition into it)
//   ----------   ----------------------------------------   ---------------------------------
//   UNLOCKED     no L (or L of a killed run: its token),     TerminalSession::finish (lock
//                no J, no U, no S/P/A of a live run          removed, then make_durable)
//   LOCKED       L held (flock / handle without sharing)    TerminalLock via the
//                                                            TerminalSession constructor
//   RECOVERED    what an earlier run left is put right:     recover_locked (terminal_session.cpp):
//                its J or U carried out, its S/P swept       carry_out, sweep_run_files
//   TOKENED      L holds this run's token (install only;    TerminalLock::take_over, from the
//                an uninstall and --recover write nothing)   TerminalSession constructor
//   STAGING      S files, each fsynced as made              InstallUnit::stage
//                (TerminalFolder::create_copy)
//   JOURNALED    P files, then J written and made durable   InstallUnit::put_in_place:
//                (file and folder): every S, P and each      create_empty, write_journal
//                earlier copy's identity recorded
//   PLACING      each earlier copy renamed onto its P (A),   InstallUnit::put_in_place:
//                each S renamed onto its target; the         TerminalFolder::rename, then
//                category folders synced at the end          TerminalFolder::sync
//   COMMITTED    J removed and that made durable: from       commit_install (recovery.cpp)
//                here on the install only goes forward
//   SWEPT        each A (or unused P) deleted                commit_install; then
//                                                            TerminalSession::finish makes the
//                                                            deletions and L's removal durable
//                                                            (one syncfs per file system)
//   ROLLING BACK J renamed to U (writing nothing) and made   mark_rolling_back, from carry_out
//                durable; each A renamed back, each new       (the run's own undo:
//                copy and P removed                          ~InstallUnit / put_in_place)
//   ROLLED BACK  every earlier copy verifiably back; U       carry_out: make_durable, then
//                removed and that made durable               remove_journal
//   REFUSED      J or U kept, nothing more changed: the      decide_recovery gives Refuse;
//                reason names each file and the advice       carry_out returns it
//
// A kill or a power cut in any state leaves a terminal the next run's RECOVERED step puts
// right: before JOURNALED the S/P files are known by their token (in L, durable), their
// name pattern and their owner; from JOURNALED to COMMITTED by J, which finishes the install
// when every new copy is whole and undoes it otherwise; in ROLLING BACK by U, which only
// undoes; after COMMITTED the A files are swept by the token.
//
// What is decided, is decided once: decide_recovery (recovery_decision.h) is the one pure
// decision for the status, --check, the recovery at a run's start and a run's own undo, and
// says which files are the program's own (FolderEntry::is_own_file and the identity recorded
// at creation, never the device number or the change time).

#include "deploy/install_unit.h"
#include "deploy/journal.h"
#include "deploy/recovery.h"
#include "deploy/recovery_decision.h"
#include "deploy/terminal_session.h"
