// Whole files for kavlet-cli's printed and drawn output: read in one piece,
// and written complete or not at all. The new bytes go into a file without
// a name (or, where the file system has none, a temporary one) beside the
// target, which is named, or renamed over the old file, only once all of
// it is on the disk; a failure leaves no file under the target's name that
// was not there before, and the old file as it was.
#pragma once

#include <string>

// The bytes of the file path names; false with the system's reason in error.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Whether something (a file, a folder, a link, even a dangling one) stands
// at path.
bool PathTaken(const std::string& path);

// Writes bytes as the file path. Without replace a file already there
// (a link included) is an error; with it only a regular file is written over
// (its mode kept), a link by its target. "-" writes standard output.
// false with the reason in error.
bool WriteWholeFile(const std::string& path, const std::string& bytes, bool replace, std::string& error);
