#pragma once

// Every program of the tree starts with descriptors 0, 1 and 2 open. Started with one of them
// closed ("<&-" or ">&-", as a launcher or a cron job may start it), a program would hand that
// number to the next file it opens: the game drawn on a terminal would read a music file as
// its keys from 0, and a log printed on 1 or 2 would land in whatever file took the number.
//
// Each one that is closed is opened on /dev/null (0 for reading, 1 and 2 for writing) before
// anything else is opened: this module does it in a constructor that runs before the static
// initialisers of any program it is linked into, as the game's catalogues scan their folders
// while they are constructed.

// Opens /dev/null on each of 0, 1 and 2 that is closed, and answers which were, a bit
// (1 << descriptor) for each. One that is open is left as it is; one that /dev/null cannot be
// opened for stays closed.
unsigned openStandardDescriptors();

// Whether `descriptor` (0, 1 or 2) was closed when the program started: found closed by any call
// of openStandardDescriptors, the first of which runs before the static initialisers.
bool standardDescriptorWasClosed(int descriptor);
