// The subcommands of kavlet-cli, each over the whole input, returning the
// exit status; one header each.
#pragma once

#include "cli/CheckSubcommand.h"
#include "cli/CommonOptions.h"
#include "cli/GenerateSubcommand.h"
#include "cli/GradedGenerateSubcommand.h"
#include "cli/PrintSubcommand.h"
#include "cli/RateSubcommand.h"
#include "cli/RenderSubcommand.h"
#include "cli/SearchSubcommand.h"
#include "cli/SolveSubcommand.h"
