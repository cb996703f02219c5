// The terminal's title given back by the game drawn on a terminal (see the header).

#include "platform/terminal_title.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

// Last: it defines every terminfo capability's name as a macro.
#include <term.h>

namespace {

const char kTitleSave[] = "\033[22;0;0t";
const char kTitleRestore[] = "\033[23;0;0t";

bool g_titleStack = false;
bool g_titleSaved = false;
// The library's end frees what its start made: after a start that failed there is nothing,
// and its end would crash on it (SDL ends the driver whose start failed).
bool g_libraryStarted = false;

bool capabilityHolds(const char* name, const char* sequence) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1) && std::strstr(value, sequence);
}

// After whatever the game printed, as the drawing library writes its titles through stdout.
void writeToTerminal(const char* sequence) {
    std::fputs(sequence, stdout);
    std::fflush(stdout);
}

// The drawing library's own function of that name.
template <typename Function> Function libraryFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

bool terminal_titleBeforeVideo() {
    g_titleStack = false;
    int error = 0;
    if (isatty(STDOUT_FILENO) && setupterm(nullptr, STDOUT_FILENO, &error) == 0) {
        g_titleStack = capabilityHolds("smcup", kTitleSave) && capabilityHolds("rmcup", kTitleRestore);
        del_curterm(cur_term);
    }
    return g_titleStack;
}

// The drawing library's start and end as SDL's terminal driver calls them.
extern "C" int __caca0_init() {
    static const auto start = libraryFunction<int (*)()>("__caca0_init");
    if (g_titleStack && !g_titleSaved) {
        writeToTerminal(kTitleSave);
        g_titleSaved = true;
    }
    const int started = start ? start() : -1;
    g_libraryStarted = started == 0;
    if (started != 0 && g_titleSaved) {
        writeToTerminal(kTitleRestore);
        g_titleSaved = false;
    }
    return started;
}

extern "C" void __caca0_end() {
    static const auto end = libraryFunction<void (*)()>("__caca0_end");
    if (end && g_libraryStarted) end();
    g_libraryStarted = false;
    if (g_titleSaved) {
        writeToTerminal(kTitleRestore);
        g_titleSaved = false;
    }
}
