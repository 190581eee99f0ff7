// The Windows half of base/durable_write.h: every step relative to the folder's handle
// (base/nt_file.h), so the folder renamed or swapped for a junction meanwhile changes nothing.
#include "base/durable_write.h"

#include <windows.h>

#include "base/nt_file.h"

namespace fs = std::filesystem;

namespace installer {

DurableWrite write_file_durably(std::intptr_t folder_handle, const fs::path& name, const fs::path& temporary,
                                std::string_view content, unsigned /*mode*/) {
  const auto folder = reinterpret_cast<HANDLE>(folder_handle);
  nt::Handle file;
  const NTSTATUS made = nt::create_exclusive(folder, temporary.native(), file);
  if (made < 0) return {nt::error_of(made), made == nt::OBJECT_NAME_COLLISION};
  std::error_code failure = nt::write_all(file.get(), content.data(), content.size());
  if (!failure && !FlushFileBuffers(file.get()))
    failure = std::error_code(static_cast<int>(GetLastError()), std::system_category());
  if (!failure) {
    // Renamed through the open handle: the file written is the file that takes the name.
    const NTSTATUS renamed = nt::rename_to(file.get(), folder, name.native());
    if (renamed >= 0) {
      file.reset();  // FlushFileBuffers reported the write errors: closing has none to tell
      // The new name durable: after a power cut the folder holds the new file, not the old one.
      return {nt::sync_folder(folder)};
    }
    failure = nt::error_of(renamed);
  }
  nt::discard_created(file.get());
  return {failure};
}

}  // namespace installer
