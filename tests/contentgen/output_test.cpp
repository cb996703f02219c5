// The generator's writer over a data/ tree a player already has: what an update of the game
// writes anew and what it keeps.
#include "output.h"

#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// One generation: every file of `files` written below `root`, then the record.
std::vector<std::string> generate(const std::string& root, const Files& files) {
    Output out(root);
    for (const auto& [relative, text] : files)
        out.write(relative, text);
    out.finish();
    return out.kept();
}

// Every file below `root` but the record, with its contents.
Files tree(const std::string& root) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.is_regular_file() && relative != Output::kRecordName)
            files[relative] = readFile(entry.path().string());
    }
    return files;
}

const Files kShipped = {
    {"filters/Gentle.txt", "#Version\n1.0\n\n#Icon\n12\n\n#Maps\nMeadow\n"},
    {"filters/Gauntlet.txt", "#Version\n1.0\n\n#Icon\n41\n\n#Maps\nKeep\n"},
    {"maps/Meadow.map", "meadow, first version"},
    {"tours/Grand.txt", "grand tour"},
};

// The next version of the game: every shipped file changes, and one more is shipped.
const Files kUpdate = {
    {"filters/Gentle.txt", "#Version\n2.0\n\n#Icon\n12\n\n#Maps\nMeadow\n"},
    {"filters/Gauntlet.txt", "#Version\n2.0\n\n#Icon\n41\n\n#Maps\nKeep\n"},
    {"filters/Fresh.txt", "#Version\n2.0\n\n#Icon\n7\n\n#Maps\nKeep\n"},
    {"maps/Meadow.map", "meadow, second version"},
    {"tours/Grand.txt", "grand tour"},
};

TEST(ContentOutput, AnUpdateKeepsWhatThePlayerChangedOrAddedAndTakesTheRest) {
    TempDir dir;
    const std::string root = dir.file("data");
    EXPECT_TRUE(generate(root, kShipped).empty());
    EXPECT_EQ(tree(root), kShipped);

    // The player edits a shipped filter, writes two of their own (one under a name the
    // update ships too), removes another shipped filter, and the game adds its cache.
    const std::string edited = "#Version\n1.0\n\n#Icon\n12\n\n#Maps\nCaldera\nMeadow\n";
    dir.write("data/filters/Gentle.txt", edited);
    dir.write("data/filters/Mine.txt", "1.0\n3\nKeep\n");
    dir.write("data/filters/Fresh.txt", "mine too");
    fs::remove(dir.file("data/filters/Gauntlet.txt"));
    dir.write("data/maps/cache/mapsummary.txt", "Meadow,0,0,0,0,0,0,0,0\n");

    const std::vector<std::string> kept = generate(root, kUpdate);
    EXPECT_EQ(kept, (std::vector<std::string>{"filters/Fresh.txt", "filters/Gentle.txt"}));
    Files expected = kUpdate;
    expected["filters/Gentle.txt"] = edited;
    expected["filters/Fresh.txt"] = "mine too";
    expected["filters/Mine.txt"] = "1.0\n3\nKeep\n";
    expected["maps/cache/mapsummary.txt"] = "Meadow,0,0,0,0,0,0,0,0\n";
    EXPECT_EQ(tree(root), expected) << "the removed filter is written anew, the unchanged ones updated";

    // Kept until the player gives it up: the next generation still keeps the edit, and once
    // the file is removed, the shipped one comes back.
    EXPECT_EQ(generate(root, kUpdate), (std::vector<std::string>{"filters/Fresh.txt", "filters/Gentle.txt"}));
    EXPECT_EQ(readFile(dir.file("data/filters/Gentle.txt")), edited);
    fs::remove(dir.file("data/filters/Gentle.txt"));
    EXPECT_EQ(generate(root, kUpdate), std::vector<std::string>{"filters/Fresh.txt"});
    EXPECT_EQ(readFile(dir.file("data/filters/Gentle.txt")), kUpdate.at("filters/Gentle.txt"));
}

// What a generation says: the files it kept under one heading, one a line, and nothing at all
// when it kept none.
TEST(ContentOutput, AGenerationNamesTheFilesItKeptAndOtherwiseSaysNothing) {
    TempDir dir;
    const std::string root = dir.file("data");
    const auto said = [&root](const Files& files) {
        testing::internal::CaptureStdout();
        generate(root, files);
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(said(kShipped), "") << "the first generation";
    EXPECT_EQ(said(kUpdate), "") << "an update over files nobody changed";

    dir.write("data/filters/Gentle.txt", "edited");
    dir.write("data/maps/Meadow.map", "edited too");
    EXPECT_EQ(said(kUpdate), "hopbrawl-contentgen: these files of " + root +
                                 " were changed since they were generated and are kept as they are "
                                 "(remove one to get this version's):\n"
                                 "  filters/Gentle.txt\n"
                                 "  maps/Meadow.map\n");
}

TEST(ContentOutput, AFileThatIsAlreadyAsGeneratedIsLeftAloneAndNoTemporaryStays) {
    TempDir dir;
    const std::string root = dir.file("data");
    generate(root, kShipped);
    const fs::file_time_type old =
        fs::last_write_time(dir.file("data/tours/Grand.txt")) - std::chrono::hours(1);
    fs::last_write_time(dir.file("data/tours/Grand.txt"), old);

    generate(root, kUpdate);
    EXPECT_EQ(fs::last_write_time(dir.file("data/tours/Grand.txt")), old);
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names.insert(fs::relative(entry.path(), root).string());
    EXPECT_EQ(names, (std::set<std::string>{".generated", "filters", "filters/Fresh.txt",
                                            "filters/Gauntlet.txt", "filters/Gentle.txt", "maps",
                                            "maps/Meadow.map", "tours", "tours/Grand.txt"}));
}

// A tree whose last generation left only an empty mark (no record yet): what changed after
// the mark was made is the player's; what is older is an earlier generation's.
TEST(ContentOutput, WithoutARecordTheTimeOfTheLastGenerationTells) {
    // The empty mark an older build left, and a file there whose first line is no record's.
    for (const char* stamp : {"", "made by an older build\n"}) {
        SCOPED_TRACE(testing::PrintToString(stamp));
        TempDir dir;
        const std::string root = dir.file("data");
        generate(root, kShipped);
        const std::string mark = dir.write("data/.generated", stamp);
        const fs::file_time_type made = fs::last_write_time(mark);
        dir.write("data/filters/Gentle.txt", "edited after the generation");
        fs::last_write_time(dir.file("data/filters/Gentle.txt"), made + std::chrono::seconds(5));
        fs::last_write_time(dir.file("data/maps/Meadow.map"), made - std::chrono::seconds(5));

        EXPECT_EQ(generate(root, kUpdate), std::vector<std::string>{"filters/Gentle.txt"});
        EXPECT_EQ(readFile(dir.file("data/filters/Gentle.txt")), "edited after the generation");
        EXPECT_EQ(readFile(dir.file("data/maps/Meadow.map")), kUpdate.at("maps/Meadow.map"));

        // The record written then takes over: the edit is still kept.
        EXPECT_EQ(generate(root, kUpdate), std::vector<std::string>{"filters/Gentle.txt"});
    }
}

// With no mark at all, no generation ended there: what stands is what one that was cut short
// wrote, and it is written again.
TEST(ContentOutput, WithoutAnyMarkEveryFileIsWritten) {
    TempDir dir;
    const std::string root = dir.file("data");
    dir.write("data/maps/Meadow.map", "meadow, cut short");
    EXPECT_TRUE(generate(root, kShipped).empty());
    EXPECT_EQ(tree(root), kShipped);
}

// The record saved again by an editor that puts a UTF-8 byte-order mark before its header
// reads as it reads without the mark: with LF ends it still names the generation's files, so
// the one removed since is missing (the map report reads the record's header the same way).
TEST(ContentOutput, ARecordWithAByteOrderMarkReadsAsWithout) {
    for (const bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CR LF" : "LF");
        TempDir dir;
        const std::string root = dir.file("data");
        generate(root, kShipped);
        std::string record;
        for (const char c : readFile(dir.file("data/.generated")))
            record += c == '\n' && crlf ? std::string("\r\n") : std::string(1, c);
        fs::remove(dir.file("data/tours/Grand.txt"));

        dir.write("data/.generated", record);
        const bool missing = Output(root).generatedFileMissing();
        dir.write("data/.generated", "\xEF\xBB\xBF" + record);
        EXPECT_EQ(Output(root).generatedFileMissing(), missing);
        if (!crlf) {
            EXPECT_TRUE(missing);
        }
    }
}

TEST(ContentOutput, SomethingOtherThanAFileAtAShippedNameStopsTheGenerator) {
    TempDir dir;
    dir.mkdir("data/tours/Grand.txt");
    EXPECT_EXIT(generate(dir.file("data"), kShipped), testing::ExitedWithCode(1),
                "hopbrawl-contentgen: cannot write .*tours/Grand.txt");
}

// The generator, copied into `dir`, run from there with `args` (shell words) in a child that
// is an ordinary user, its output in dir/out and its error output in dir/err: whether it
// ended with `status`. Its temporary folders go to dir/tmp, so that one it leaves shows.
// A `fileSizeLimit` stands in for a full disk: a write that would make a file larger fails
// (EFBIG), as one on a full disk does (ENOSPC).
// The generator starts whole in the child, and the contact sheet is made whole before it is
// written: a sanitizer build took half a minute for that on a busy machine, so the alarm
// leaves four times as much.
bool generatorEndsWith(const OrdinaryUserTempDir& dir, const std::string& args, int status,
                       rlim_t fileSizeLimit = RLIM_INFINITY) {
    return inChild(
        [&] {
            if (!becomeOrdinaryUser(dir) || chdir(dir.path().c_str()) != 0) return false;
            const std::string tmp = dir.file("tmp");
            if ((mkdir(tmp.c_str(), 0700) != 0 && errno != EEXIST) || setenv("TMPDIR", tmp.c_str(), 1) != 0)
                return false;
            if (fileSizeLimit != RLIM_INFINITY) {
                // With the signal ignored, a write past the limit fails (EFBIG) instead of
                // ending the program; ignored stays ignored in the programs the child starts.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
            }
            const int got = std::system(("./hopbrawl-contentgen " + args + " >out 2>err").c_str());
            return WIFEXITED(got) && WEXITSTATUS(got) == status;
        },
        120);
}

// Every name below `root`, a folder's contents with it.
std::set<std::string> namesBelow(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names.insert(fs::relative(entry.path(), root).string());
    return names;
}

// A name the generator cannot take is refused with status 2, named on the error output with
// the usage below it, before anything is written. The generator runs as an ordinary user,
// so that a write to "/" fails even where a check is missing.
TEST(ContentGenerator, ANameItCannotTakeIsRefusedNamedBeforeAnythingIsWritten) {
    OrdinaryUserTempDir dir;
    fs::copy_file(HOPBRAWL_CONTENTGEN, dir.file("hopbrawl-contentgen"));
    dir.write("plain", "a file, not a folder");
    const struct {
        const char* args;
        const char* said;
    } cases[] = {
        // An empty name (a script's variable left empty) would put the tree below the root folder.
        {"''", "\"\" is no folder to write into"},
        {"--restore ''", "\"\" is no folder to write into"},
        // An option word is no name: the sheet would be a picture named "--restore".
        {"--sheet --restore", "\"--restore\" is an option, not a file name"},
        {"--restore --sheet", "\"--sheet\" is an option, not a folder"},
        {"--sheet ''", "\"\" is no file name for the sheet"},
        // A single dash starts an option word too: "-x" would be a folder, "-o.png" a picture.
        {"-x", "\"-x\" is an option, not a folder"},
        {"--restore -x", "\"-x\" is an option, not a folder"},
        {"--sheet -o.png", "\"-o.png\" is an option, not a file name"},
        {"--restore plain", "\"plain\" is no folder to restore into"},
        {"--restore missing", "\"missing\" does not exist, no folder to restore into"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_TRUE(generatorEndsWith(dir, c.args, 2)) << "not refused with status 2: " << readFile(dir.file("err"));
        const std::string said = std::string("hopbrawl-contentgen: ") + c.said + "\nusage: hopbrawl-contentgen ";
        EXPECT_EQ(readFile(dir.file("err")).rfind(said, 0), 0u) << readFile(dir.file("err"));
        EXPECT_EQ(readFile(dir.file("out")), "");
        EXPECT_EQ(namesBelow(dir.path()), (std::set<std::string>{"err", "out", "tmp", "hopbrawl-contentgen", "plain"}));
        EXPECT_EQ(readFile(dir.file("plain")), "a file, not a folder");
    }
}

// Asked for, the usage is printed on the output with status 0, as every command of the tree
// answers; after a wrong call it is the complaint, on the error output with status 2.
TEST(ContentGenerator, HelpIsAnAnswerAndAWrongCallIsRefusedWithTheUsage) {
    OrdinaryUserTempDir dir;
    fs::copy_file(HOPBRAWL_CONTENTGEN, dir.file("hopbrawl-contentgen"));
    ASSERT_TRUE(generatorEndsWith(dir, "--help", 0)) << readFile(dir.file("err"));
    const std::string usage = readFile(dir.file("out"));
    EXPECT_EQ(usage.rfind("usage: hopbrawl-contentgen ", 0), 0u) << usage;
    const struct {
        const char* args;
        int status;
    } cases[] = {{"--help", 0}, {"-h", 0}, {"", 2}, {"--help more", 2}, {"data more", 2}, {"--sheet a.png b.png", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_TRUE(generatorEndsWith(dir, c.args, c.status)) << readFile(dir.file("err"));
        EXPECT_EQ(readFile(dir.file(c.status == 0 ? "out" : "err")), usage);
        EXPECT_EQ(readFile(dir.file(c.status == 0 ? "err" : "out")), "");
        EXPECT_EQ(namesBelow(dir.path()), (std::set<std::string>{"err", "out", "tmp", "hopbrawl-contentgen"}));
    }
}

// Every file below `root`, the record too, with its contents.
Files filesBelow(const std::string& root) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = readFile(entry.path().string());
    return files;
}

// The file that `said` names as not written for being too large, when it is that one line;
// otherwise "".
std::string fileNotWritten(const std::string& said) {
    const std::string start = "hopbrawl-contentgen: cannot write ", end = ": File too large\n";
    if (said.size() <= start.size() + end.size() || said.rfind(start, 0) != 0 ||
        said.compare(said.size() - end.size(), end.size(), end) != 0 || std::count(said.begin(), said.end(), '\n') != 1)
        return "";
    return said.substr(start.size(), said.size() - start.size() - end.size());
}

// On a full disk the generation stops at the first file that does not fit, names it and says
// why, with status 1. Every file is whole or not written at all: as generated, or as it was
// (absent, or its older bytes), never cut, and no temporary is left. No record is written, so
// the next build generates again. The limit lets the small pictures through, so that files
// are written before one fails.
TEST(ContentGenerator, OnAFullDiskEveryFileIsWrittenWholeOrNotAtAllAndTheReasonIsSaid) {
    OrdinaryUserTempDir dir;
    fs::copy_file(HOPBRAWL_CONTENTGEN, dir.file("hopbrawl-contentgen"));
    const Files generated = filesBelow("data"); // the tests' own generation
    ASSERT_TRUE(generated.count(Output::kRecordName));
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older tree" : "into a new folder");
        fs::remove_all(dir.file("data"));
        // An older tree without a record: every file is replaced, none kept as the player's.
        Files before;
        if (older) {
            for (const auto& entry : generated)
                if (entry.first != Output::kRecordName) before[entry.first] = "older " + entry.first;
            for (const auto& [relative, text] : before)
                dir.write("data/" + relative, text);
            // Files and folders the ordinary user may write, as the player's own are.
            fs::permissions(dir.file("data"), fs::perms::all);
            for (const auto& entry : fs::recursive_directory_iterator(dir.file("data")))
                fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
        }
        EXPECT_TRUE(generatorEndsWith(dir, "data", 1, 4096)) << readFile(dir.file("err"));
        const std::string named = fileNotWritten(readFile(dir.file("err")));
        const std::string failed = named.substr(std::min<size_t>(named.size(), 5));
        ASSERT_TRUE(named.rfind("data/", 0) == 0 && generated.count(failed))
            << "not one line naming a file it writes: " << readFile(dir.file("err"));

        const Files after = filesBelow(dir.file("data"));
        if (older) {
            EXPECT_TRUE(after.count(failed) && after.at(failed) == before.at(failed)) << failed << " is not as it was";
        } else {
            EXPECT_EQ(after.count(failed), 0u) << failed << " was written, " << after.at(failed).size() << " bytes";
        }
        int whole = 0;
        for (const auto& [relative, bytes] : after) {
            const bool asGenerated = generated.count(relative) && generated.at(relative) == bytes;
            EXPECT_TRUE(asGenerated || (before.count(relative) && before.at(relative) == bytes))
                << relative << " is neither as generated nor as it was (" << bytes.size() << " bytes)";
            whole += asGenerated;
        }
        EXPECT_GT(whole, 0) << "nothing was written before the disk was full";
        EXPECT_EQ(after.count(Output::kRecordName), 0u);
        if (older) {
            EXPECT_EQ(after.size(), before.size()) << "a file of the older tree is gone";
        }
    }
}

// The same for the contact sheet: on a full disk the older sheet stays as it was. The pictures
// it is made from are kept in memory, so nothing else is written, in the temporary folder or
// anywhere. The limit lets every picture through but not the sheet.
TEST(ContentGenerator, OnAFullDiskTheSheetIsWrittenWholeOrNotAtAllAndTheReasonIsSaid) {
    OrdinaryUserTempDir dir;
    fs::copy_file(HOPBRAWL_CONTENTGEN, dir.file("hopbrawl-contentgen"));
    const std::string older = "an older sheet";
    fs::permissions(dir.write("sheet.png", older), fs::perms(0666));
    EXPECT_TRUE(generatorEndsWith(dir, "--sheet sheet.png", 1, 200 * 1024)) << readFile(dir.file("err"));
    EXPECT_EQ(fileNotWritten(readFile(dir.file("err"))), "sheet.png") << readFile(dir.file("err"));
    EXPECT_EQ(namesBelow(dir.path()),
              (std::set<std::string>{"err", "out", "tmp", "hopbrawl-contentgen", "sheet.png"}));
    const std::string now = readFile(dir.file("sheet.png"));
    EXPECT_EQ(now, older) << "the older sheet now holds " << now.size() << " other bytes";
}

// Without a record of a generation (none yet, or the empty mark an older build left) nothing
// tells what is missing: --restore writes nothing and says so, and that is no mistake.
TEST(ContentGenerator, RestoreWithoutARecordSaysWhyNothingWasRestored) {
    OrdinaryUserTempDir dir;
    fs::copy_file(HOPBRAWL_CONTENTGEN, dir.file("hopbrawl-contentgen"));
    const std::string data = dir.mkdir("data");
    // Writable by the ordinary user, so that a generation that ran would show.
    fs::permissions(data, fs::perms::all);
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark ? "an empty mark" : "no record");
        if (mark) dir.write("data/.generated", "");
        EXPECT_TRUE(generatorEndsWith(dir, "--restore data", 0)) << readFile(dir.file("err"));
        EXPECT_EQ(readFile(dir.file("err")),
                  "hopbrawl-contentgen: data holds no record of a generation (.generated), nothing to restore\n");
        EXPECT_EQ(namesBelow(data), mark ? std::set<std::string>{".generated"} : std::set<std::string>{});
        if (mark) {
            EXPECT_EQ(readFile(dir.file("data/.generated")), "");
        }
    }
}

} // namespace
