#pragma once
// Windows tests: links, other accounts' files and places this account cannot write, made for
// real. Under Wine no program can make a junction or a symbolic link, nor give a file to
// another account, nor keep root from writing; there the helpers run the Unix tools on the
// Unix side of the same files (a Unix symbolic link to a folder is what Wine shows as a
// reparse point; a file of another uid has another owner; chattr +i stops root too). Each
// gives false where the machine does not allow it, so the test can skip.

#include <filesystem>

namespace installer::test {

// True when the program runs under Wine.
bool under_wine();

// Makes `link` a link to the folder `target`: a Unix symbolic link under Wine, a directory
// symbolic link on Windows (allowed in developer mode or with the privilege).
bool make_folder_link(const std::filesystem::path& link, const std::filesystem::path& target);

// Removes the link made by make_folder_link, never the folder it leads to (Wine's own calls
// would remove that folder when it is empty).
bool remove_folder_link(const std::filesystem::path& link);

// Gives `path` (not a link it is) to another account: under Wine, as root, another uid.
bool give_to_another_account(const std::filesystem::path& path);

// Closes the folder `path` to other accounts for the files made in it: under Wine, whose
// access lists stand on the Unix modes and take in the folder's inheritable entries even
// into a protected list, it is made 0700 on the Unix side (so nothing for Everyone is
// inherited); on Windows a protected list keeps the folder's entries out, and nothing is done.
bool close_folder_to_others(const std::filesystem::path& path);

// Keeps this account, administrator or root, from changing `path` (or, for a folder, from
// adding to it or removing from it) while the object lives: an immutable file under Wine, an
// access control entry that denies the writes on Windows.
class WritesDenied {
 public:
  explicit WritesDenied(const std::filesystem::path& path);
  ~WritesDenied();
  WritesDenied(const WritesDenied&) = delete;
  WritesDenied& operator=(const WritesDenied&) = delete;

  // Whether the writes are really denied now.
  bool active() const { return active_; }

 private:
  std::filesystem::path path_;
  bool active_ = false;
  void* saved_descriptor_ = nullptr;  // Windows: the access control list to put back
};

}  // namespace installer::test
