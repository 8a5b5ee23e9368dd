// The commands of the q7group tool: each takes the group path and its own arguments and returns
// the exit code.
#pragma once

#include <span>
#include <string>

namespace brixo::q7group {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

using Args = std::span<const std::string>;

int ListCommand(const std::string& path, Args args);
int ExtractCommand(const std::string& path, Args args);
int AddCommand(const std::string& path, Args args);
int DeleteCommand(const std::string& path, Args args);
int SortCommand(const std::string& path, Args args);
int MakerCommand(const std::string& path, Args args);
int PackCommand(const std::string& path, Args args);
int UnpackCommand(const std::string& path, Args args);
int VerifyCommand(const std::string& path, Args args);

} // namespace brixo::q7group
