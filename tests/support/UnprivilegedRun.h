// Runs a check where permissions bite: as root (who passes every permission
// check) the suite would never meet a refusal, so the check runs in a child
// process that has become the unprivileged user and group 65534.
#pragma once

#include <functional>
#include <string>

#include "WorkDir.h"

// Whether this process may become another user; tests that need it skip
// without it.
bool CanRunUnprivileged();

// Runs check in a child process as user and group 65534, after opening the
// folders of dir to that user. Returns "" when check held, else what went
// wrong (the check failed, the child could not change user or crashed).
std::string AsUnprivilegedUser(const ScopedWorkDir& dir, const std::function<bool()>& check);
