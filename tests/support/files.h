#pragma once
// Reading and writing whole files as bytes in tests.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace installer::test {

// Creates the parent folders too.
void write_bytes(const std::filesystem::path& path, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& path);

// Every entry below `root` (files, folders and links, not followed), as paths relative to
// it with `/` separators, sorted: a snapshot to compare before and after an operation.
std::vector<std::string> tree_listing(const std::filesystem::path& root);

// An origin.txt as MetaTrader writes it: UTF-16 little-endian with its mark, the
// installation folder (given as UTF-8) and a line end.
std::string origin_utf16(std::string_view install_folder);

// tree_listing with each plain file's bytes: "a/b.ex5 = <bytes>" (folders "a/", links
// "a/l -> link"). Files whose name is in `names_only` (one its holder keeps from being read)
// are listed by their name alone. A missing root gives nothing.
std::vector<std::string> tree_with_contents(const std::filesystem::path& root,
                                            const std::vector<std::string>& names_only = {});

// Sets or clears the read-only state: the read-only attribute on Windows, all write
// permission bits on POSIX.
// (support/platform_posix.cpp, support/platform_win32.cpp)
void set_read_only(const std::filesystem::path& path, bool read_only);

// What any write, rename or change of mode or time of `file` moves and nothing can set back,
// as text (" <inode> <change time>"): on POSIX its inode and change time; empty on Windows.
std::string unsettable_stamps(const std::filesystem::path& file);

// Makes a named pipe at `path` (POSIX); false where it cannot, and always on Windows.
bool make_fifo(const std::filesystem::path& path);

// Gives `path` (not followed) to the account nobody (65534) on POSIX, as root may; false
// where it cannot, and always on Windows.
bool give_to_nobody(const std::filesystem::path& path);

// Clears the read-only attribute (Windows), so that the file can be deleted; nothing on POSIX,
// where the folder's permissions decide that.
void clear_read_only_attribute(const std::filesystem::path& path);

}  // namespace installer::test
