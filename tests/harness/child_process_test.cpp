#include "support/child_process.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Whether the ordinary user, in a child given `dir`, can write a file in it.
bool ordinaryUserWritesIn(const OrdinaryUserTempDir& dir) {
    return inChild([&] {
        if (!becomeOrdinaryUser(dir)) return false;
        FILE* file = fopen(dir.file("reached").c_str(), "w");
        return file && fclose(file) == 0;
    });
}

// A folder a test hands to the ordinary user lies in TMPDIR where that user may enter it, so
// that what a cut run leaves goes with the test command's own TMPDIR. Root's TMPDIR is often a
// folder only root may enter (a login's own of mode 0700, or one below /root): run by root, the
// folder lies in /tmp then. Either way the user writes there, the folder is gone with the test,
// and TMPDIR is left as it was.
TEST(OrdinaryUserTempDir, LiesInTmpdirWhereTheOrdinaryUserMayEnterItAndInTmpOtherwise) {
    OrdinaryUserTempDir scratch;
    ASSERT_EQ(chmod(scratch.path().c_str(), 0755), 0);
    const bool root = geteuid() == 0;
    const struct {
        const char* tmpdir;
        mode_t mode;
        bool ordinaryUserEnters; // run by root
    } cases[] = {
        {"open", 0755, true},
        {"private", 0700, false},
        {"private/open", 0755, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        const std::string tmpdir = scratch.mkdir(c.tmpdir);
        ASSERT_EQ(chmod(tmpdir.c_str(), c.mode), 0);
        ScopedEnv env("TMPDIR", tmpdir.c_str());
        std::string made;
        {
            OrdinaryUserTempDir dir;
            made = dir.path();
            EXPECT_EQ(fs::path(made).parent_path().string(), !root || c.ordinaryUserEnters ? tmpdir : "/tmp");
            EXPECT_TRUE(ordinaryUserWritesIn(dir)) << made;
        }
        EXPECT_FALSE(fs::exists(made));
        struct stat info;
        ASSERT_EQ(stat(tmpdir.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_TRUE(fs::is_empty(tmpdir));
    }
}

} // namespace
