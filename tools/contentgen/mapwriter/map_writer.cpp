#include "mapwriter/map_writer.h"
