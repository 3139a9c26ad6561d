#pragma once
// Whole files read and written in one call, for tests that prepare or inspect data on disk.
#include <filesystem>
#include <string>

namespace eng::testing {

/// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);
/// Writes the bytes (creating the folder), replacing the file; answers its path.
std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& bytes);
/// The number after `flag` in the first line of a recorded input file ("# ... --seed 39 ..."),
/// the way a recording names the flags it was made with; 0 when absent.
double recordingFlag(const std::filesystem::path& recording, const std::string& flag);

}  // namespace eng::testing
