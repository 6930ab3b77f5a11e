/*
 * Wraps stat, isatty and create_directories so that callers get a plain true or false instead of
 * system types.
 */
#include "io/FileFacts.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

bool RegularFileSize(const std::string& name, std::uint64_t& size)
{
    struct stat info;
    const int got = name == "-" ? fstat(STDIN_FILENO, &info) : stat(name.c_str(), &info);
    if (got != 0 || !S_ISREG(info.st_mode))
        return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

bool MakeFolders(const std::string& path, std::string& error)
{
    // create_directories also returns false for a folder that is already there, so success is
    // judged by the error code alone.
    std::error_code failed;
    std::filesystem::create_directories(path, failed);
    if (failed)
        error = failed.message();
    return !failed;
}
