#pragma once

#include <string>
#include <vector>

// Starts words[0] (looked up in PATH) with words as its argument vector:
// without a shell, standard input from /dev/null, in a session of its own,
// other descriptors closed. The caller waits only for the start, never for
// the command: an intermediate child exits at once and is reaped here, so
// the command is nobody's child here and never becomes a zombie of this
// process. Returns 0 once the command runs, or the errno that kept it from
// starting (EINVAL for no words).
int run_detached(const std::vector<std::string> &words);
