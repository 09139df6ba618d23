/*
 * Returns a fixed name to scripts and sets the host's exit flag.
 */
#include "core/misc_functions.h"

#include "core/host.h"

std::string GetMidName() { return "CaptainBrindlesWonderfulSidewaysTinkerwhorl"; }

void TriggerExit() { exit_requested = true; }
