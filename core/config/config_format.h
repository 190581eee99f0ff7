#pragma once
// The bytes of installer_config.json: reading (with repair of older and odd forms) and
// writing in the fixed layout. Pure functions, no disk access.

#include <optional>
#include <string>
#include <string_view>

#include "config/file_lists.h"

namespace installer {

// Parses the whole file. Nothing when the bytes are not a JSON object in UTF-8 without a
// byte-order mark. A string value reads as a list of one name, an array keeps its strings,
// any other value counts as absent; "expert" moves into "experts"; absent keys take defaults.
std::optional<FileLists> parse_config(std::string_view bytes);

// parse_config with the reason the bytes were not taken, for the log of support requests.
struct ConfigReading {
  std::optional<FileLists> lists;
  std::string problem;  // empty when `lists` holds the file's lists
};
ConfigReading read_config(std::string_view bytes);

// The file's bytes: 4-space indent, CR LF between lines, none after the closing brace.
std::string serialize_config(const FileLists& lists);

}  // namespace installer
