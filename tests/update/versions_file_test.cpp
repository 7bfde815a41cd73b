/*
 * Pins down how values are looked up in the versions file, how its address is made from a setting,
 * and how a setting turns the check on or off. The three tests run a table of inputs through one
 * function and add the input to the failure message. They are independent and can run in any
 * order. Expectations that depend on the build are asked of the code under test, so the tables
 * hold for whichever default is built in.
 */
#include "qstring_printer.h"
#include "update/ini_text.h"
#include "update/versions_url.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(IniText, ReadsValuesOfTheVersionsFile) {
    // The text opens with a UTF-8 byte order mark, and the semicolon after it also ends the hex
    // escape: a hex digit there would be taken into \xBF. ZelPages stands in two sections and
    // twice in one, so a lookup that ignores sections or takes the last key fails.
    const QByteArray text = "\xEF\xBB\xBF; versions of the Zel line\r\n"
                            "[Other]\r\n"
                            "ZelPages=9.9.9\r\n"
                            "[ brevona ]\r\n"
                            "  zelfirmware =  1.06 \r\n"
                            "ZelPages=1.2.1\r\n"
                            "ZelPages=7.7.7\r\n"
                            "Broken line\r\n"
                            "Empty=\r\n"
                            "[Later]\r\n"
                            "Only=here\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Brevona", "ZelFirmware", "1.06"}, // names in any case, blanks dropped
        {"Brevona", "ZelPages", "1.2.1"},   // the first of two keys, not the other section's
        {"Brevona", "Empty", ""},
        {"Brevona", "Missing", ""},
        {"Brevona", "Only", ""}, // a key of a later section
        {"Nowhere", "ZelPages", ""},
        {"Other", "ZelPages", "9.9.9"},
    };
    for (const Case& c : cases) {
        // QString compares null and empty as equal, so these checks do not tell a key without a
        // value from a missing key.
        EXPECT_EQ(ReadIniValue(text, c.section, c.key), QString::fromLatin1(c.value))
            << c.section << '/' << c.key;
    }
    EXPECT_EQ(ReadIniValue(QByteArray(), "Brevona", "ZelPages"), QString());
}

TEST(VersionsUrl, SettingGivesTheAddressOfTheFile) {
    const QString byDefault = "http://" + DefaultVersionsHost() + "/brevona.inf";
    struct Case {
        const char* setting;
        QString url; // empty: no usable address
    };
    const Case cases[] = {
        {"", byDefault},
        {"   ", byDefault},
        {"updates.example.org", "http://updates.example.org/brevona.inf"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/brevona.inf"},
        {"http://updates.example.org", "http://updates.example.org/brevona.inf"},
        {"HTTPS://Updates.Example.org:8443/", "https://updates.example.org:8443/brevona.inf"},
        // The path is fixed: another path, a query or a fragment are replaced.
        {"https://updates.example.org/files/other.inf?x=1#top",
         "https://updates.example.org/brevona.inf"},
        {"ftp://updates.example.org", ""},
        {"file:///etc/passwd", ""},
        {"http://", ""},
        {"http://bad host/", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionsFileUrl(c.setting).toString(), c.url) << '"' << c.setting << '"';
    EXPECT_FALSE(DefaultVersionsHost().isEmpty());
}

TEST(VersionsCheckSwitch, SettingDecidesElseTheBuild) {
    const bool built = VersionsCheckOnByDefault();
    struct Case {
        // A QVariant, because the table covers an unset value, text and a real bool.
        QVariant setting;
        bool on;
    };
    const Case cases[] = {
        {QVariant(), built},
        {QString(), built},
        {" ", built},
        {"maybe", built},
        {"false", false},
        {"FALSE", false},
        {"0", false},
        {"no", false},
        {" off ", false},
        {"true", true},
        {"1", true},
        {"Yes", true},
        {"on", true},
        {QVariant(false), false},
        {QVariant(true), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionsCheckOn(c.setting), c.on)
            << '"' << c.setting.toString().toStdString() << '"';
}

} // namespace
} // namespace zel
