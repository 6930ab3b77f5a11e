/*
 * Sets SIGXFSZ to ignored for the whole process, all threads included.
 */
#include "io/ProcessSignals.h"

#include <csignal>

void SetUpProcessSignals()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
