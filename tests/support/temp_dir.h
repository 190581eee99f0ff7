#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace installer::test {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes (read-only bits and attributes are cleared first).
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
  // The folder's path as UTF-8 text.
  std::string text() const;

 private:
  std::filesystem::path path_;
};

// A GoogleTest fixture that owns one TempDir as `dir`.
class TempDirTest : public ::testing::Test {
 protected:
  TempDir dir;
};

}  // namespace installer::test
