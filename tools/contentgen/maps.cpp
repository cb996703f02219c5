/*
 * Asks the output for the maps/cache directory, writing no maps.
 */
#include "contentgen.h"

void generateMaps(const Output& out) { out.mkdir("maps/cache"); }
