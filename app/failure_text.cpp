#include "app/failure_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>
#include <string_view>

#include "app/translation.h"

namespace installer {

namespace {

// The button that runs the command again, as the Installation tab labels it.
QString command_button(DeployCommand command) {
  return QCoreApplication::translate("installer::InstallPage",
                                     command == DeployCommand::Install ? "INSTALL FILES" : "UNINSTALL FILES");
}

const Message& argument(const Message& message, std::size_t index) {
  static const Message none;
  return index < message.arguments().size() ? message.arguments()[index] : none;
}

// A sentence of this file (marked with QT_TRANSLATE_NOOP), translated, its values filled in.
QString worded(const char* text, const QStringList& values) {
  return fill_placeholders(QCoreApplication::translate("FailureText", text), values);
}

// The system's own words in brackets after the sentence.
QString with_system_text(const QString& sentence, const Message& system_text) {
  if (system_text.empty()) return sentence;
  return sentence + QStringLiteral(" (") + translated(system_text) + QLatin1Char(')');
}

// A file another program holds: the holder as the note names it (busy_file_win32.cpp), or
// "another program" where the system cannot tell.
QString busy_text(const QString& file, const Message& note, const QString& button) {
  const QString holder = translated(argument(note, 0));
  if (note.code() == "in_use_by_metatrader")
    //: %1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "'%1' is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again."),
                  {file, holder, button});
  if (note.code() == "in_use_by")
    //: %1 a kit file, %2 the program that holds it, %3 the button that runs the command.
    return worded(QT_TRANSLATE_NOOP("FailureText", "'%1' is open in %2. Close %2, then click %3 again."),
                  {file, holder, button});
  //: %1 a kit file, %2 the button that runs the command.
  return worded(QT_TRANSLATE_NOOP("FailureText",
                                  "'%1' is open in another program. Close that program, then click %2 again."),
                {file, button});
}

// The sentence of each kind of file failure (base/fs_error.h), by its code; %1 the file, %2
// the button that runs the command. The last serves any other code.
struct FileSentence {
  std::string_view code;
  const char* text;
};
constexpr FileSentence FILE_SENTENCES[] = {
    {"is_a_folder",
     QT_TRANSLATE_NOOP("FailureText",
                       "A folder stands where a kit file belongs: '%1'. Delete or rename that folder, then click %2 "
                       "again.")},
    {"access_denied",
     QT_TRANSLATE_NOOP("FailureText",
                       "This account may not change '%1'. Ask the computer's administrator for the rights to it, then "
                       "click %2 again.")},
    {"read_only",
     QT_TRANSLATE_NOOP("FailureText",
                       "'%1' lies on a drive or in a folder that can only be read. Make it writable, then click %2 "
                       "again.")},
    {"disk_full",
     QT_TRANSLATE_NOOP("FailureText",
                       "The disk is full: '%1' could not be written. Free some space on it, then click %2 again.")},
    {"path_too_long",
     QT_TRANSLATE_NOOP("FailureText",
                       "The path is too long for the system: '%1'. Move the terminal to a shorter folder, then click "
                       "%2 again.")},
    {"link_loop",
     QT_TRANSLATE_NOOP("FailureText",
                       "Links lead round in a circle at '%1'. Remove or mend the link, then click %2 again.")},
    {"not_found",
     QT_TRANSLATE_NOOP("FailureText",
                       "'%1' is gone: it was moved or deleted meanwhile. Check the terminal's folder, then click %2 "
                       "again.")},
    {"file_error", QT_TRANSLATE_NOOP("FailureText", "'%1' could not be changed. Check it, then click %2 again.")},
};

bool is_file_failure(std::string_view code) {
  if (code == "file_busy") return true;
  for (const FileSentence& sentence : FILE_SENTENCES)
    if (sentence.code == code) return true;
  return false;
}

// The sentence for a failure of a file (FsError's message: system text, path, note).
QString file_failure_text(const Message& reason, const QString& button) {
  const QString file = translated(argument(reason, 1));
  const Message& system_text = argument(reason, 0);
  if (reason.code() == "file_busy") return with_system_text(busy_text(file, argument(reason, 2), button), system_text);
  const FileSentence* sentence = &FILE_SENTENCES[std::size(FILE_SENTENCES) - 1];
  for (const FileSentence& kind : FILE_SENTENCES)
    if (kind.code == reason.code()) sentence = &kind;
  return with_system_text(worded(sentence->text, {file, button}), system_text);
}

}  // namespace

QString failure_text(const Message& reason, DeployCommand command) {
  const QString button = command_button(command);
  const std::string_view code = reason.code();
  if (is_file_failure(code)) return file_failure_text(reason, button);
  const QString first = translated(argument(reason, 0));
  if (code == "run_as_administrator") {
    const Message& refusal = argument(reason, 0);  // the access denied, below Program Files
    //: %1 the file or folder, %2 the button that runs the command.
    return with_system_text(worded(QT_TRANSLATE_NOOP("FailureText",
                                                     "Only an administrator may change '%1'. Start Vormalin Manager "
                                                     "with 'Run as administrator', then click %2 again."),
                                   {translated(argument(refusal, 1)), button}),
                            argument(refusal, 0));
  }
  if (code == "install_not_undone")  // the failure, then what could not be put back
    return failure_text(argument(reason, 0), command) + QStringLiteral(" (") + translated(argument(reason, 1)) +
           QLatin1Char(')');
  if (code == "foreign_link_refused")
    //: %1 the link, %2 the button that runs the command.
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "'%1' is a link another account made, and a run with administrator rights does "
                                    "not follow it. Remove the link, then click %2 again."),
                  {first, button});
  if (code == "terminal_busy")
    //: %1 the terminal's folder, %2 the button that runs the command.
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "Another copy of Vormalin Manager is working on this terminal: '%1'. Wait until "
                                    "it has finished, then click %2 again."),
                  {first, button});
  if (code == "lock_file_refused")
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "The lock file '%1' was not made by this program for this account. Delete it, "
                                    "then click %2 again."),
                  {first, button});
  if (code == "journal_refused")
    //: %1 why the journal was not used, %2 the journal file, %3 the button that runs the command.
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "The journal of an interrupted install was not used (%1): '%2'. The earlier "
                                    "copies it set aside, if any, are the hidden files named "
                                    "'.<file name>.<number>.part' beside their places in MQL5. Put them back or "
                                    "delete them as you need, delete the journal, then click %3 again."),
                  {first, translated(argument(reason, 1)), button});
  if (code == "added_folder_gone")
    //: %1 a folder the user added to the list.
    return worded(QT_TRANSLATE_NOOP("FailureText",
                                    "There is no MQL5 folder in '%1' any more: the folder was moved or deleted. Add "
                                    "it again where it is now, or remove it from the list."),
                  {first});
  return translated(reason);
}

}  // namespace installer
