// The byte-order mark at the start of a text file: passed by when it is whole, and anything
// else, bytes that only begin like it included, read from the file's start as if untouched.

#include "platform/text_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Case {
    const char* about;
    std::string file;
    bool marked;
    std::string rest; // what reads after the helper
};

const Case kCases[] = {
    {"a mark, then a line", "\xEF\xBB\xBF#Version\r\n1.0\n", true, "#Version\r\n1.0\n"},
    {"a mark alone", "\xEF\xBB\xBF", true, ""},
    {"two marks: the second is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", true, "\xEF\xBB\xBFx"},
    {"no mark", "#Version\n", false, "#Version\n"},
    {"an empty file", "", false, ""},
    {"a character whose first bytes are the mark's", "\xEF\xBC\x81x\n", false, "\xEF\xBC\x81x\n"},
    {"the mark's first two bytes, then text", "\xEF\xBBx\n", false, "\xEF\xBBx\n"},
    {"a file shorter than the mark", "\xEF\xBB", false, "\xEF\xBB"},
};

} // namespace

TEST(ByteOrderMark, IsPassedByWhenWholeAndAnythingElseReadsFromTheStart) {
    TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.about);
        const std::string path = dir.write("text.txt", c.file);

        FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(SkipByteOrderMark(file), c.marked);
        std::string rest;
        for (int ch; (ch = std::fgetc(file)) != EOF;)
            rest += static_cast<char>(ch);
        EXPECT_FALSE(std::ferror(file));
        std::fclose(file);
        EXPECT_EQ(rest, c.rest) << "as a FILE";

        std::ifstream in(path);
        EXPECT_EQ(SkipByteOrderMark(in), c.marked);
        EXPECT_TRUE(in.good()) << "a short file reads on too";
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.rest)
            << "as a stream";
    }
}

// A stream that did not open stays failed, so its reader still sees a missing file.
TEST(ByteOrderMark, AStreamThatDidNotOpenStaysFailed) {
    TempDir dir;
    std::ifstream in(dir.file("missing.txt"));
    EXPECT_FALSE(SkipByteOrderMark(in));
    EXPECT_TRUE(in.fail());
}
