// ScopedWorkDir: a fresh folder pair "<tmp>/kavlet-XXXXXX/run" made the
// working folder for the lifetime of the object, so that the trace file
// "../Soduco.dump" of one test never meets another test's, even when tests
// run in parallel. Both folders are removed afterwards.
#pragma once

#include <string>

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    // The folder that was made the working folder, and its parent.
    const std::string& Run() const { return run_; }
    const std::string& Parent() const { return parent_; }
    // The trace file as the program writes it: Parent() + "/Soduco.dump".
    std::string DumpPath() const { return parent_ + "/Soduco.dump"; }

private:
    std::string previous_;
    std::string parent_;
    std::string run_;
};
