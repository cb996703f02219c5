#pragma once

// Writes map files in the current layout (1.7.1.0).
