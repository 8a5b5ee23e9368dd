// A full disk for one piece of a test: the piece runs in a child process whose files may not
// grow beyond a limit, so its writes fail as on a full disk (this works as root too).
#pragma once

#include "TempDir.h"

#include <functional>
#include <string>
#include <sys/resource.h>

namespace brixo::test {

// Runs `body` in a child process whose files may not grow beyond `limit` bytes (writes beyond it
// fail with EFBIG); returns the text that `body` returned there.
std::string runWithFileSizeLimit(const TempDir& dir, rlim_t limit,
                                 const std::function<std::string()>& body);

} // namespace brixo::test
