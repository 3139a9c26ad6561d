/*
 * Moves whole files through standard streams and picks one number out of a recording's first line.
 */
#include "tests/support/Files.h"

#include <fstream>
#include <string>
#include <iterator>

namespace eng::testing {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  // A bare file name has no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  return file;
}

double recordingFlag(const std::filesystem::path& recording, const std::string& flag) {
  std::ifstream in(recording);
  std::string header;
  std::getline(in, header);
  const auto at = header.find(flag + " ");
  // For "--seed 39 ..." the text starts at 39, and stod stops at the space after it.
  return at == std::string::npos ? 0 : std::stod(header.substr(at + flag.size() + 1));
}

}  // namespace eng::testing
