#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/data_folder.h"
#include "tests/support/scratch_folder.h"

namespace morvane::testing {

// A data folder of its own for one test, filled with the files the test writes.
class TempDataFolder {
 public:
  TempDataFolder() : dir_(ScratchFolder("data")) {}

  void Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // Copies a file of the built game data folder.
  void CopyShipped(std::string_view name) const {
    std::filesystem::copy_file(std::filesystem::path(MORVANE_TEST_DATA_DIR) / name, dir_ / name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  DataFolder Folder() const { return DataFolder(dir_); }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

inline DataFolder ShippedData() {
  return DataFolder(MORVANE_TEST_DATA_DIR);
}

}  // namespace morvane::testing
