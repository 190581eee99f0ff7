#pragma once
// The names of the files a run makes in a terminal: each carries the run's token, a random
// number no user file carries by accident, so recovery removes a file as its own only when
// its name holds the token that the journal or the lock file recorded.

#include <filesystem>
#include <string>
#include <string_view>

namespace installer {

// A fresh token for a run: 32 hexadecimal digits from the system's random source.
std::string new_run_token();

// True for a well-formed token (32 lowercase hexadecimal digits).
bool is_run_token(std::string_view token);

// ".<name>.<token>.<n>.part": the temporary name (base/temporary_name.h) beside `name` of the
// run with `token`.
std::filesystem::path own_temporary_name(const std::filesystem::path& name, std::string_view token, unsigned n);

// True when `name` is a temporary name of the run with `token`.
bool is_own_temporary_name(const std::filesystem::path& name, std::string_view token);

}  // namespace installer
