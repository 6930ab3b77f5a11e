// The fixed command "type fprintf.out" that the program hands to the system
// command processor after closing a file it wrote or read. Its output is
// discarded and its outcome ignored: it never prints into the user's terminal,
// and the caller goes on while it runs.
#pragma once

void RunTypeCommand();
