// The system command processor: one /bin/sh kept running for the whole
// process, reading commands from a pipe, its output and errors on /dev/null.
// After closing a file it wrote or read, the program hands it the fixed
// command "type fprintf.out" and goes on at once: nothing waits for a
// command, its output or its outcome.
#pragma once

#include <sys/types.h>

// Hands "type fprintf.out" and a line end to the command processor.
void RunTypeCommand();

// Hands one command line (ending in "\n", at most 4096 bytes) to the command
// processor, starting it on first use and again when it has died. 0: handed
// over; 1: lost (no shell could be started, or the shell is too far behind
// to take more).
int HandToCommandProcessor(const char* line);

// The process id of the shell last started, or -1 before the first command.
pid_t CommandProcessorPid();
