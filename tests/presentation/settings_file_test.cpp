/*
 * Checks the settings file from its text up to the snapshot the charts draw from. FromText covers
 * the rules for sections, keys and values without touching the disk, and Load adds the size
 * ceiling and reports a state. ReadSetting and CurrentSettingsFile both go by a path and must show
 * an edit at the next call, but CurrentSettingsFile may hand out the same snapshot while the file
 * is unchanged. The last tests cover the path of the file and the keys of the installed one.
 */
#include "settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "chart_fixture.h"

namespace roz {
namespace {

// Read with one argument looks in the program's own section. The \r of the line ends and the
// spaces around key and value must not get into either, or the lookup of EmptyColor would fail or
// give " 123 ".
TEST(SettingsFile, MatchesSectionAndKeyWithoutRegardToCase) {
    const SettingsFile f = SettingsFile::FromText(
        "[roz population PROJECTIONS]\r\n"
        "HEADER1FONT=Arial,3,1\r\n"
        "emptycolor = 123 \r\n");
    EXPECT_EQ(f.Read("ROZ Population Projections", "Header1Font"), "Arial,3,1");
    EXPECT_EQ(f.Read("EmptyColor"), "123");
}

TEST(SettingsFile, FirstMatchingKeyWins) {
    const SettingsFile f = SettingsFile::FromText(test::Section("Year=first\nYEAR=second\n"));
    EXPECT_EQ(f.Read("Year"), "first");
}

// A key before the first section header belongs to no section, and a section ends at the next
// header, so Females under [Other2] is not found. Keys of other sections are reached only by
// naming the section.
TEST(SettingsFile, KeysOfOtherSectionsAreNotSeen) {
    const SettingsFile f = SettingsFile::FromText(
        "Loose=1\n[Other]\nYear=other\n" + test::Section("Males=here\n") + "[Other2]\nFemales=there\n");
    EXPECT_EQ(f.Read("Loose"), "");
    EXPECT_EQ(f.Read("Year"), "");
    EXPECT_EQ(f.Read("Males"), "here");
    EXPECT_EQ(f.Read("Females"), "");
    EXPECT_EQ(f.Read("Other", "Year"), "other");
}

// A pair of equal quotes is removed and protects the spaces inside it; a lone or mismatched quote
// stays part of the value. A semicolon opens a comment only as the first character of a line after
// spaces, so the one in Inline is kept. Spaces around a key are dropped, those within it count.
TEST(SettingsFile, ValueRules) {
    const SettingsFile f =
        SettingsFile::FromText(test::Section("; Year=commented out\n"
                                             "   ;Males=also a comment\n"
                                             "Quoted=\"  Times New Roman,2,0 \"\n"
                                             "HalfQuoted=\"abc\n"
                                             "Single='Arial'\n"
                                             "Mixed=\"Arial'\n"
                                             "Blank=   \n"
                                             "Inline=10,20 ; not a comment\n"
                                             "NoEquals\n"
                                             "Spaced Key  =  v  \n"));
    EXPECT_EQ(f.Read("Year"), "");
    EXPECT_EQ(f.Read("Males"), "");
    EXPECT_EQ(f.Read("Quoted"), "  Times New Roman,2,0 ");
    EXPECT_EQ(f.Read("HalfQuoted"), "\"abc");
    EXPECT_EQ(f.Read("Single"), "Arial");
    EXPECT_EQ(f.Read("Mixed"), "\"Arial'");
    EXPECT_EQ(f.Read("Blank"), "");
    EXPECT_EQ(f.Read("Inline"), "10,20 ; not a comment");
    EXPECT_EQ(f.Read("NoEquals"), "");
    EXPECT_EQ(f.Read("spaced key"), "v");
}

// Covers a value above the limit and one exactly at it, which must come back whole.
TEST(SettingsFile, ValueIsCutTo2998Characters) {
    const std::string longValue(3500, 'x');
    const SettingsFile f = SettingsFile::FromText(
        test::Section("Long=" + longValue + "\nExact=" + std::string(2998, 'y') + "\n"));
    EXPECT_EQ(f.Read("Long"), std::string(2998, 'x'));
    EXPECT_EQ(f.Read("Exact"), std::string(2998, 'y'));
    // Characters, not bytes: a value of two-byte characters keeps 2998 of them.
    std::string umlauts;
    for (int i = 0; i < 3000; ++i)
        umlauts += "\xC3\xA4";
    // Each of the 3000 characters takes two bytes in UTF-8, so the 2998 kept make 5996 bytes. A
    // cut by bytes would leave only half as many characters.
    const SettingsFile g = SettingsFile::FromText(test::Section("U=" + umlauts + "\n"));
    EXPECT_EQ(g.Read("U").size(), 2 * kMaxSettingLength);
}

// A missing file, section and key all look the same to the caller: empty text. The last read shows
// that the same file does answer for a key it holds.
TEST(ReadSetting, MissingFileSectionOrKeyGivesEmptyText) {
    EXPECT_EQ(ReadSetting(kSettingsSection, "Year", "/nonexistent/dozorar.ini"), "");
    test::TempSettings file("[Other]\nYear=1\n");
    EXPECT_EQ(ReadSetting(kSettingsSection, "Year", file.Path()), "");
    file.Write(test::Section("Males=1\n"));
    EXPECT_EQ(ReadSetting(kSettingsSection, "Year", file.Path()), "");
    EXPECT_EQ(ReadSetting(kSettingsSection, "males", file.Path()), "1");
}

// The two texts differ in one digit, so neither the size nor a time in whole seconds can reveal
// the change.
TEST(ReadSetting, ReflectsTheFileAsItIsAtEachRead) {
    test::TempSettings file(test::Section("YearFont=Arial,3,1\n"));
    EXPECT_EQ(ReadSetting(kSettingsSection, "YearFont", file.Path()), "Arial,3,1");
    file.Write(test::Section("YearFont=Arial,4,1\n"));  // same size, same second
    EXPECT_EQ(ReadSetting(kSettingsSection, "YearFont", file.Path()), "Arial,4,1");
}

// The single byte E9 followed by a space is not valid UTF-8; in Windows-1252 it is é, which comes
// back as the two bytes C3 A9.
TEST(ReadSetting, Windows1252FileIsReadAsSuch) {
    test::TempSettings file(test::Section("LegendFont=Caf\xE9 Sans,2,0\n"));
    EXPECT_EQ(ReadSetting(kSettingsSection, "LegendFont", file.Path()), "Caf\xC3\xA9 Sans,2,0");
}

// A settings file is a few kilobytes: one of more than 1 MiB (32 MB of junk
// keys, say) is not read at all, and counts as missing.
TEST(SettingsFile, AFileLargerThanTheCeilingIsNotRead) {
    const std::string keys = test::Section("YearFont=Arial,3,1\n");
    // The ceiling itself is still allowed: exactly 1 MiB is read, and one byte more is refused.
    const struct {
        const char* what;
        std::size_t size;
        SettingsFileState state;
    } cases[] = {
        {"1 MiB exactly", kMaxSettingsFileBytes, SettingsFileState::Read},
        {"1 MiB and a byte", kMaxSettingsFileBytes + 1, SettingsFileState::TooLarge},
        {"32 MB", std::size_t(32) << 20, SettingsFileState::TooLarge},
    };
    for (const auto& c : cases) {
        // The valid key stands at the front, so it would be found if even the start of an
        // oversized file were read. The loop runs until the text is at least c.size long, and
        // resize then cuts it to that exact length.
        std::string text = keys;
        while (text.size() < c.size)
            text += "junk=1\n";
        text.resize(c.size, ';');
        test::TempSettings file(text);
        // Starts as Missing, which none of the cases expects, so a state that Load left untouched
        // would fail the check.
        SettingsFileState state = SettingsFileState::Missing;
        const SettingsFile f = SettingsFile::Load(file.Path(), &state);
        EXPECT_EQ(state, c.state) << c.what;
        EXPECT_EQ(f.Read("YearFont"), c.state == SettingsFileState::Read ? "Arial,3,1" : "") << c.what;
        // The shared snapshot must obey the same ceiling as a direct Load.
        EXPECT_EQ(CurrentSettingsFile(file.Path())->Read("YearFont"), f.Read("YearFont")) << c.what;
    }
    // Starts as Read, so that Missing can only come from Load.
    SettingsFileState state = SettingsFileState::Read;
    SettingsFile::Load("/nonexistent/dozorar.ini", &state);
    EXPECT_EQ(state, SettingsFileState::Missing);
}

// The charts' each-draw snapshot: an edit shows at the next draw, even one
// of the same size within the same second; a file unchanged since long ago
// is not read again.
TEST(CurrentSettingsFile, ReadsTheFileAgainOnlyWhenItChanged) {
    test::TempSettings file(test::Section("YearFont=Arial,3,1\n"));
    EXPECT_EQ(CurrentSettingsFile(file.Path())->Read("YearFont"), "Arial,3,1");
    file.Write(test::Section("YearFont=Arial,4,1\n"));
    EXPECT_EQ(CurrentSettingsFile(file.Path())->Read("YearFont"), "Arial,4,1");

    // Last changed a minute ago: one snapshot serves every draw.
    timespec times[2]{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    // Sets the access and modification times a minute back, so the file no longer counts as just
    // changed and its snapshot may be used again.
    times[0].tv_sec -= 60;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, file.Path().c_str(), times, 0), 0);
    const auto first = CurrentSettingsFile(file.Path());
    // Compares the returned pointers, not the contents: equal means that the second call gave the
    // same snapshot instead of a newly read one.
    EXPECT_EQ(CurrentSettingsFile(file.Path()), first);
    // Writing gives the file a new modification time, so the snapshot kept until now must give way
    // to the new text.
    file.Write(test::Section("YearFont=Arial,5,1\n"));
    EXPECT_EQ(CurrentSettingsFile(file.Path())->Read("YearFont"), "Arial,5,1");
}

// An empty directory gives the bare file name, which is relative to the current directory, and a
// slash already at the end is not doubled.
TEST(SettingsPathIn, JoinsTheWorkingDirectory) {
    EXPECT_EQ(SettingsPathIn(""), "dozorar.ini");
    EXPECT_EQ(SettingsPathIn("/opt/roz"), "/opt/roz/dozorar.ini");
    EXPECT_EQ(SettingsPathIn("/opt/roz/"), "/opt/roz/dozorar.ini");
}

// Read gives empty text for an absent key and for a blank value alike, so each key listed here
// must be present with a value. If the file itself could not be loaded, every key would fail.
TEST(InstalledSettings, HoldEveryKeyOfTheProgram) {
    const SettingsFile f = SettingsFile::Load(SettingsPathIn(ROZ_DATA_DIR));
    for (const char* key : {"PyramidWindowPosition",
                            "ROZLogoWindowPosition",
                            "EmptyColor",
                            "PrinterFont",
                            "PrinterFont2",
                            "LegendPosition",
                            "LegendFont",
                            "ColorPosition",
                            "AxisTextPosition",
                            "AxisTextFont",
                            "PopMalesPosition",
                            "PopFemalesPosition",
                            "LAxisTextPosition",
                            "LAxisTextFont",
                            "LTotalPosition",
                            "LStartLeftFont",
                            "StarterWindowPosition",
                            "DIZEVWindowPosition",
                            "Header1Position",
                            "Header1Font",
                            "Header2Position",
                            "Header2Font",
                            "YearPosition",
                            "YearFont",
                            "MalesPosition",
                            "MalesFont",
                            "FemalesPosition",
                            "FemalesFont",
                            "StackLeftPosition",
                            "StackLeftFont",
                            "StackRightPosition",
                            "StackRightFont",
                            "TotalValuePosition",
                            "TotalValueFont",
                            "PrinterWindow",
                            "Helpfile"})
        EXPECT_NE(f.Read(key), "") << key;
}

}  // namespace
}  // namespace roz
