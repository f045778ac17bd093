// The command line of wellwerk-adif: arguments, messages on standard error
// and the exit status (0 done, 1 something refused, 2 nothing done).
#pragma once

#include <string>
#include <vector>

namespace wellwerk_adif {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kNothingDone = 2;

int RunAdifCommand(const std::vector<std::string>& args);

}  // namespace wellwerk_adif
