/*
 * Enters a fresh temporary folder pair and, on destruction, returns to the earlier folder before
 * deleting the pair; file system errors there go to an error_code, so they throw nothing out of
 * the destructor.
 */
#include "WorkDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

ScopedWorkDir::ScopedWorkDir()
{
    previous_ = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "kavlet-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    parent_ = pattern;
    run_ = parent_ + "/run";
    std::filesystem::create_directory(run_);
    std::filesystem::current_path(run_);
}

ScopedWorkDir::~ScopedWorkDir()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(parent_, ignored);
}
