// Runs a check where file permissions bite. Root passes every permission
// check, so as root the check runs in a forked child that first becomes the
// unprivileged user 65534; as anyone else it runs in this process.
#pragma once

#include <functional>
#include <string>

// "" when check returned true; else what went wrong ("the check failed", or
// why the child could not run it). The check's own gtest assertions are lost
// in a child, so it reports through its result alone. The caller opens the
// folders the check needs to that user.
std::string AsUnprivilegedUser(const std::function<bool()>& check);
