#include "match/startup.h"

int main(int, char**) {
    return hopbrawl_main();
}
