// Writing whole files: the new content replaces a regular file (through its links), and nothing
// else a path can name — a device, a named pipe, a folder, a loop of links — is ever replaced.
#include "base/whole_file.h"
#include "base/whole_image.h"
#include "odd_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

// Checks what WriteWholeFile and WriteWholeImage do with the different things a path can name.
// Both return an empty string on success and otherwise the message to show. The tests build
// regular files, links, pipes, folders and, where permitted, a device in a temporary folder, write
// through each path, then compare content, the node itself and the folder's listing. The listing
// matters because a stray working file would show up nowhere else.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// System is needed to list pipes, devices and links to nothing, and Hidden to catch leftovers
// whose names start with a dot.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

TEST(WholeFileWritingTest, AFileOrNothingIsWrittenAndALinkToAFileStaysALink) {
    QTemporaryDir dir;
    const QString old = dir.filePath("old.dat");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    // A relative target counts from the folder of the link, not from the current folder; the next
    // link uses an absolute target, so both kinds are followed.
    ASSERT_TRUE(MakeLink("old.dat", dir.filePath("relative.dat")));
    ASSERT_TRUE(MakeLink(dir.filePath("relative.dat"), dir.filePath("chain.dat")));
    ASSERT_TRUE(MakeLink("later.dat", dir.filePath("dangling.dat")));

    EXPECT_EQ(WriteWholeFile(dir.filePath("new.dat"), "new"), "");
    EXPECT_EQ(ReadAll(dir.filePath("new.dat")), "new");
    EXPECT_EQ(WriteWholeFile(old, "one"), "");
    EXPECT_EQ(ReadAll(old), "one");
    // Through a link, and a link to a link: the file at the end is replaced, the links stay.
    EXPECT_EQ(WriteWholeFile(dir.filePath("chain.dat"), "two"), "");
    EXPECT_EQ(ReadAll(old), "two");
    // 120 is the octal file type of a symbolic link. Had the write replaced the link itself, a
    // regular file's type would stand here.
    EXPECT_EQ(DescribeNode(dir.filePath("relative.dat")).left(8), "mode 120");
    EXPECT_EQ(DescribeNode(dir.filePath("chain.dat")).left(8), "mode 120");
    // A link to nothing yet makes the file it names.
    EXPECT_EQ(WriteWholeFile(dir.filePath("dangling.dat"), "three"), "");
    EXPECT_EQ(ReadAll(dir.filePath("later.dat")), "three");
    EXPECT_EQ(DescribeNode(dir.filePath("dangling.dat")).left(8), "mode 120");
    EXPECT_EQ(Entries(dir.path()), QStringList({"chain.dat", "dangling.dat", "later.dat", "new.dat",
                                                "old.dat", "relative.dat"}))
        << "no file is left beside the targets";
}

TEST(WholeFileWritingTest, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    // Without the rights to make a device this is false. The links to "null" then lead nowhere, so
    // the cases marked as device are skipped.
    const bool devices = MakeNullDevice(dir.filePath("null"));
    ASSERT_TRUE(MakeNamedPipe(dir.filePath("pipe")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(MakeLink(dir.filePath("pipe"), dir.filePath("to-pipe")));
    ASSERT_TRUE(MakeLink("null", dir.filePath("to-null")));
    ASSERT_TRUE(MakeLink("to-null", dir.filePath("to-to-null")));
    ASSERT_TRUE(MakeLink("loop-b", dir.filePath("loop-a")));
    ASSERT_TRUE(MakeLink("loop-a", dir.filePath("loop-b")));
    ASSERT_TRUE(MakeLink("self", dir.filePath("self")));
    // Used as a folder within a path: the loop lies in the parent of page.dat, not in the last
    // part of the name.
    ASSERT_TRUE(MakeLink("folder-loop", dir.filePath("folder-loop")));
    struct Case {
        const char* name;
        const char* detail;
        bool device;
    };
    const Case cases[] = {
        {"pipe", "(it is a named pipe)", false},
        {"folder", "(it is a folder)", false},
        {"to-pipe", "(it links to a named pipe, \"", false},
        {"loop-a", "(its links go round in a loop)", false},
        {"self", "(its links go round in a loop)", false},
        {"folder-loop/page.dat", "(its links go round in a loop)", false},
        {"null", "(it is a device)", true},
        {"to-null", "(it links to a device, \"", true},
        {"to-to-null", "(it links to a device, \"", true},
    };
    // Taken once all nodes exist and before the first write, for the comparison at the end.
    const QStringList entries = Entries(dir.path());
    if (!devices)
        std::printf("[ SKIPPED  ] device nodes: only root may make them here\n");
    for (const Case& c : cases) {
        if (c.device && !devices)
            continue;
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const QString before = DescribeNode(path);
        // Both writers must refuse with the same words and leave the node as it was, so each case
        // runs through the two of them.
        for (const auto& write : std::initializer_list<std::function<QString()>>{
                 [&] { return WriteWholeFile(path, "page"); },
                 [&] { return WriteWholeImage(path, QImage(2, 2, QImage::Format_RGB32), "BMP"); },
             }) {
            const QString problem = write();
            // Only the start is compared, since for a link the message goes on with the path of
            // its target after the opening quote.
            EXPECT_TRUE(problem.startsWith('"' + path + "\" is not a regular file " + c.detail))
                << problem.toStdString();
            EXPECT_EQ(DescribeNode(path), before);
        }
    }
    EXPECT_EQ(Entries(dir.path()), entries) << "no file is left beside the targets";
}

// The pipe's name holds a real escape character, which Linux allows in file names. The message
// must spell it as the four characters \x1b, so that printing the refusal cannot steer a terminal.
TEST(WholeFileWritingTest, ANameFromOutsideIsShownEscapedInTheRefusal) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pi\x1bpe"));
    ASSERT_TRUE(MakeNamedPipe(pipe));
    EXPECT_EQ(WriteWholeFile(pipe, "page"),
              '"' + dir.path() + "/pi\\x1bpe\" is not a regular file (it is a named pipe)");
}

} // namespace
} // namespace zel::test
