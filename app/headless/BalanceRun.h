#pragma once
// `packyard balance`: what a level designer runs to see how the stock levels play. Every
// seed from 1 to N is one headless autopilot run of this same program, from an empty save,
// in parallel processes; each plays the levels in their order. From their summaries it
// prints a table per level (time to win: minimum, median, maximum; money earned; drones
// bought; stuck runs) and writes the money each run earned over the game time of each level
// as a plot (money.svg). Every run's summary and log stay in the output folder.
//
// With --level it plays that level alone, first and until it is won, as the editor's balance
// button does (BalanceJob.h), and says when the autopilot cannot win it or where it got stuck.
//
// Exit status: 0 when every run ended well (with --level: won), 1 when any run failed or got
// stuck (or, with --level, no run won), 2 when the runs could not be started.

#include "app/cli/CommandLine.h"

int RunBalance(const CommandLine& line);
