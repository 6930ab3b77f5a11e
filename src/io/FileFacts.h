// What kavlet-cli asks the operating system about its inputs, outputs and
// folders, in one place.
#pragma once

#include <cstdint>
#include <string>

// The size of the regular file name names ("-": standard input); false when
// it is no regular file or cannot be looked at.
bool RegularFileSize(const std::string& name, std::uint64_t& size);

// Whether standard error is a terminal, where a progress line can be redrawn.
bool StandardErrorIsTerminal();

// Makes the folder path and the folders above it that are missing; false with
// a reason in error when it cannot.
bool MakeFolders(const std::string& path, std::string& error);
