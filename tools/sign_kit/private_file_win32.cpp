#include "tools/sign_kit/private_file.h"

#include <windows.h>

#include <stdexcept>

namespace installer {

void create_private_file(const std::filesystem::path& path, std::string_view bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw std::runtime_error(path.string() + ": cannot be made (error " + std::to_string(GetLastError()) + ")");
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size() && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (!ok) {
    DeleteFileW(path.c_str());
    throw std::runtime_error(path.string() + ": cannot be written (error " + std::to_string(error) + ")");
  }
}

std::optional<std::string> readable_by_others(const std::filesystem::path&) { return std::nullopt; }

}  // namespace installer
