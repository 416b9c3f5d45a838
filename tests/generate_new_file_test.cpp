/*
 * Tests GenerateNewFile, which reads a data container, puts chosen sound files into slot modules
 * and writes new_data.chk beside the source. The GenerateNewFileTest fixture writes a source built
 * from DataModules, writes one sound file per slot and fills GenerateInputs. A RecordingUi records
 * statuses, messages and beeps and gives back queued answers to questions. Each test runs the job
 * through Shown, then compares the output with a container built the expected way, and checks the
 * status lines, the questions asked and what the folder holds. SlotLayout repeats one check for
 * each module count and device.
 */
#include "recording_ui.h"
#include "test_files.h"

#include "jobs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace tollmere;

namespace {

// Modules of varied lengths, one of them empty, each with its own bytes.
std::vector<QByteArray> DataModules(int count)
{
    std::vector<QByteArray> modules;
    for (int k = 1; k <= count; ++k)
        modules.push_back(k == 3 ? QByteArray() : Pattern((k * 37) % 101 + 1, k));
    return modules;
}

// Which module each slot replaces, as the device layouts give it.
std::optional<int> ModuleForSlot(int count, DeviceType device, int slot)
{
    // The numbers returned are 1-based module numbers. With 102 modules only a Go has places, for
    // slots 0 to 11 (modules 91 to 102); slots 12 to 14 and every Mobile slot have none.
    if (count == 102) {
        if (device == DeviceType::Go && slot < 12)
            return 90 + slot;
        return std::nullopt;
    }
    // The slots fill the module block that ends at count - 1 or count, so 140 on a Go puts slot 0
    // in module 110, and on a Mobile puts slot 14 in module 139. A count of 100 follows the same
    // rule: Go slot 0 goes to module 70.
    return device == DeviceType::Go ? count - 30 + slot : count - 15 + slot;
}

class GenerateNewFileTest : public testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    QString writeSource(const std::vector<QByteArray> &modules, const QString &name = "data.chk")
    {
        source = MakeContainer(modules);
        WriteFile(path(name), source);
        return path(name);
    }

    // A sound file per slot, each of a different length.
    void writeSounds(GenerateInputs &inputs, int firstSlot = 0, int lastSlot = 14)
    {
        for (int slot = firstSlot; slot <= lastSlot; ++slot) {
            const QString soundPath = path(QStringLiteral("sound%1.ogg").arg(slot));
            // Slot s gets s * 3 + 1 bytes seeded 100 + s, so every sound differs in length and
            // content. They are kept in sounds for building the expected output.
            sounds[slot] = Pattern(slot * 3 + 1, 100 + slot);
            WriteFile(soundPath, sounds[slot]);
            inputs.soundPaths[static_cast<size_t>(slot)] = soundPath;
        }
    }

    GenerateInputs inputsFor(const QString &sourcePath, DeviceType device = DeviceType::Go)
    {
        GenerateInputs inputs;
        inputs.sourcePath = sourcePath;
        inputs.device = device;
        // Every slot gets its name from SoundSlotNames, which the status lines quote, for example
        // "Polite 3".
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        return inputs;
    }

    // The source, the window's earlier output and nothing else stand in the folder.
    void expectNothingWritten(const QString &sourcePath, const QStringList &entriesBefore)
    {
        // Checks that a refused run left the source byte for byte as written and left the folder
        // listing unchanged.
        EXPECT_EQ(ReadFile(sourcePath), source);
        EXPECT_EQ(FolderEntries(dir.path()), entriesBefore);
    }

    QTemporaryDir dir;
    QByteArray source;
    std::map<int, QByteArray> sounds;
    RecordingUi ui;
};

struct LayoutCase {
    int count;
    DeviceType device;
};

class SlotLayout : public GenerateNewFileTest, public testing::WithParamInterface<LayoutCase> { };

TEST_P(SlotLayout, EverySlotLandsInItsModule)
{
    const auto [count, device] = GetParam();
    std::vector<QByteArray> modules = DataModules(count);
    const QString sourcePath = writeSource(modules);
    GenerateInputs inputs = inputsFor(sourcePath, device);
    writeSounds(inputs);
    // Only a count of 100 asks the unknown-version question, and only 102 asks about sounds left
    // out, so at most one Ok is queued per row.
    const bool known = count != 100;
    if (!known)
        ui.answers.push_back(UiServices::Answer::Ok);
    // A file of 102 modules has no place for some chosen sounds: the user
    // agrees to leave them out.
    const bool leftOut = count == 102;
    if (leftOut)
        ui.answers.push_back(UiServices::Answer::Ok);

    // The job must report success through Shown.
    EXPECT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));

    std::vector<QByteArray> expected = modules;
    for (int slot = 0; slot < 15; ++slot) {
        if (const std::optional<int> module = ModuleForSlot(count, device, slot))
            expected[static_cast<size_t>(*module - 1)] = MakeWrappedSound(sounds[slot]);
    }
    const QByteArray expectedFile = MakeContainer(expected);
    EXPECT_EQ(ReadFile(path("new_data.chk")), expectedFile);
    EXPECT_EQ(ReadFile(sourcePath), source);
    // One message is expected for the unknown count, one for sounds left out, and none otherwise.
    EXPECT_EQ(ui.messages.size(), (known ? 0u : 1u) + (leftOut ? 1u : 0u));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.statuses.last(),
              QStringLiteral("Done - real new file size is %1").arg(expectedFile.size()));
    // The 17 entries are the source, the output and 15 sounds: no temporary files may remain.
    EXPECT_EQ(FolderEntries(dir.path()).size(), 17); // source, output, 15 sounds
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SlotLayout,
    testing::Values(LayoutCase{102, DeviceType::Go}, LayoutCase{102, DeviceType::Mobile},
                    LayoutCase{120, DeviceType::Go}, LayoutCase{120, DeviceType::Mobile},
                    LayoutCase{123, DeviceType::Go}, LayoutCase{123, DeviceType::Mobile},
                    LayoutCase{136, DeviceType::Go}, LayoutCase{136, DeviceType::Mobile},
                    LayoutCase{140, DeviceType::Go}, LayoutCase{140, DeviceType::Mobile},
                    LayoutCase{100, DeviceType::Go}, LayoutCase{100, DeviceType::Mobile}),
    [](const auto &row) {
        // Row names read like "102_go" or "140_mobile".
        return std::to_string(row.param.count)
            + (row.param.device == DeviceType::Go ? "_go" : "_mobile");
    });

TEST_F(GenerateNewFileTest, StatusTextsComeInOrder)
{
    const QString sourcePath = writeSource(DataModules(140));
    GenerateInputs inputs = inputsFor(sourcePath, DeviceType::Mobile);
    // Only slots 13 and 14 get sounds, so only they are verified and included. The device is
    // Mobile, and 140 is a known count, so no question is asked.
    writeSounds(inputs, 13, 14);

    Shown(GenerateNewFile(inputs, ui), ui);

    const qint64 newSize = ReadFile(path("new_data.chk")).size();
    const QStringList expected = {
        QStringLiteral("%1 Number of modules: 140 File size: %2")
            .arg(sourcePath)
            .arg(source.size()),
        "File size confirmed",
        "Calculating new parameters",
        "Verifying " + inputs.soundPaths[13],
        "Verifying " + inputs.soundPaths[14],
        "Recalculating header ",
        QStringLiteral("New File Size is %1").arg(newSize),
        "Writing CHK file ",
        "Writing CHK file - Sounds",
        "Including " + inputs.soundPaths[13] + " for Polite 2",
        "Including " + inputs.soundPaths[14] + " for Polite 3",
        QStringLiteral("Done - real new file size is %1").arg(newSize),
    };
    // The whole list is compared, so an extra, missing or reordered status line fails. The
    // trailing spaces in some lines are part of the expected text.
    EXPECT_EQ(ui.statuses, expected);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GenerateNewFileTest, NoSoundsGiveTheSourceBack)
{
    const QString sourcePath = writeSource(DataModules(120));
    // With no sound paths, the output must equal the source exactly.
    Shown(GenerateNewFile(inputsFor(sourcePath), ui), ui);
    EXPECT_EQ(ReadFile(path("new_data.chk")), source);
    EXPECT_TRUE(ui.statuses.contains(QStringLiteral("New File Size is %1").arg(source.size())));
}

TEST_F(GenerateNewFileTest, LargestSoundFitsAndLaterOffsetsMove)
{
    std::vector<QByteArray> modules = DataModules(140);
    const QString sourcePath = writeSource(modules);
    GenerateInputs inputs = inputsFor(sourcePath);
    // 131056 bytes is the largest sound accepted; wrapped, it takes 16 bytes more, exactly 131072.
    // On a Go, slot 0 lands in module 110, replacing 31 bytes, so every later offset shifts.
    const QByteArray sound = Pattern(131056, 9);
    WriteFile(path("big.ogg"), sound);
    inputs.soundPaths[0] = path("big.ogg");

    Shown(GenerateNewFile(inputs, ui), ui);

    modules[109] = MakeWrappedSound(sound); // module 110
    EXPECT_EQ(modules[109].size(), 131072);
    EXPECT_EQ(ReadFile(path("new_data.chk")), MakeContainer(modules));
}

TEST_F(GenerateNewFileTest, EarlierLongerOutputIsReplacedExactly)
{
    const QString sourcePath = writeSource(DataModules(123));
    // A longer earlier output three times the source's size must be truncated, not overwritten
    // only at its start.
    WriteFile(path("new_data.chk"), Pattern(source.size() * 3, 5));
    Shown(GenerateNewFile(inputsFor(sourcePath), ui), ui);
    EXPECT_EQ(ReadFile(path("new_data.chk")), source);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"data.chk", "new_data.chk"}));
}

TEST_F(GenerateNewFileTest, BareFileNameWritesIntoTheCurrentFolder)
{
    writeSource(DataModules(136));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Shown(GenerateNewFile(inputsFor("data.chk"), ui), ui);
    // The folder is restored before any check, so a failing check does not leave the process in
    // the test's folder.
    QDir::setCurrent(previous);
    EXPECT_EQ(ReadFile(path("new_data.chk")), source);
    // The status quotes the path as it was given, with no folder.
    EXPECT_TRUE(ui.statuses.first().startsWith("data.chk Number of modules: 136"));
}

TEST_F(GenerateNewFileTest, UnknownCountCancelledWritesNothing)
{
    const QString sourcePath = writeSource(DataModules(100));
    GenerateInputs inputs = inputsFor(sourcePath);
    writeSounds(inputs);
    WriteFile(path("new_data.chk"), "earlier");
    const QStringList before = FolderEntries(dir.path());
    // The single queued Cancel answers the unknown-version question. Nothing may be written, no
    // beep given, and the earlier output must stay.
    ui.answers.push_back(UiServices::Answer::Cancel);

    EXPECT_FALSE(Shown(GenerateNewFile(inputs, ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].form, UiServices::Box::OkCancel);
    EXPECT_EQ(ui.messages[0].title, "Unknown file version");
    EXPECT_EQ(ui.messages[0].text,
              "This DATA.CHK file appears to have 100 modules.\n"
              "Since I haven't seen this number before I can't be sure that\n"
              "the resulting file will work.\n\n"
              "You can continue or cancel, the choice is yours");
    EXPECT_EQ(ui.statuses,
              QStringList({QStringLiteral("%1 Number of modules: 100 File size: %2")
                               .arg(sourcePath)
                               .arg(source.size())}));
    EXPECT_EQ(ui.beeps, 0);
    expectNothingWritten(sourcePath, before);
    EXPECT_EQ(ReadFile(path("new_data.chk")), "earlier");
}

TEST_F(GenerateNewFileTest, SoundTooLargeAbortsBeforeWriting)
{
    const QString sourcePath = writeSource(DataModules(140));
    GenerateInputs inputs = inputsFor(sourcePath);
    writeSounds(inputs);
    // Overwrites the 13-byte sound4.ogg from writeSounds with one byte more than the largest
    // accepted sound.
    WriteFile(path("sound4.ogg"), Pattern(131057, 4));
    WriteFile(path("new_data.chk"), "earlier");
    const QStringList before = FolderEntries(dir.path());

    Shown(GenerateNewFile(inputs, ui), ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].form, UiServices::Box::Error);
    EXPECT_EQ(ui.messages[0].title, "File to large");
    EXPECT_EQ(ui.messages[0].text,
              "The file " + inputs.soundPaths[4]
                  + "\nis too big to be included.\n\nI have to abort");
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    // Slots 0 to 4 are verified and the job stops at slot 4, so later slots are never read.
    EXPECT_EQ(ui.statuses.filter("Verifying ").size(), 5); // later slots are not examined
    expectNothingWritten(sourcePath, before);
    EXPECT_EQ(ReadFile(path("new_data.chk")), "earlier");
}

TEST_F(GenerateNewFileTest, MissingSourceIsNamed)
{
    // The source never exists, so the only status is "Aborted!" and the folder stays empty.
    Shown(GenerateNewFile(inputsFor(path("nothing.chk")), ui), ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("The file " + path("nothing.chk")
                                               + "\ncannot be opened: No such file"))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.statuses, QStringList({"Aborted!"}));
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

TEST_F(GenerateNewFileTest, OutputBeyondTheFormatLimitIsRefused)
{
    // A sparse source whose first module fills it up to the container limit.
    std::vector<QByteArray> modules = DataModules(140);
    // Modules start after 568 header bytes. The first module's length is chosen so the last offset
    // lands exactly on 0x7FFFFFFF, which fits a quint32.
    const qint64 headerSize = 4 * 142;
    qint64 rest = 0;
    for (size_t i = 1; i < modules.size(); ++i)
        rest += modules[i].size();
    const qint64 firstLength = 0x7FFFFFFF - headerSize - rest;
    std::vector<quint32> offsets;
    qint64 offset = headerSize;
    for (size_t i = 0; i < modules.size(); ++i) {
        offsets.push_back(static_cast<quint32>(offset));
        offset += i == 0 ? firstLength : modules[i].size();
    }
    // Besides the start of every module, the list ends with one more offset, the end of the last
    // module.
    offsets.push_back(static_cast<quint32>(offset));
    ASSERT_EQ(offset, 0x7FFFFFFF);
    const QString sourcePath = path("data.chk");
    {
        QFile file(sourcePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MakeRawContainer(140, offsets, {}));
        // Resizing instead of writing makes a sparse file of 2147483647 bytes without writing the
        // module bytes.
        ASSERT_TRUE(file.resize(offset));
    }
    GenerateInputs inputs = inputsFor(sourcePath);
    // Slot 0 on a Go replaces module 110's 31 bytes with a 131072-byte wrapped sound, so the new
    // total is over the limit. It must be refused before the header is recalculated and before any
    // output is written.
    WriteFile(path("big.ogg"), Pattern(131056, 1));
    inputs.soundPaths[0] = path("big.ogg");

    Shown(GenerateNewFile(inputs, ui), ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains("more than a container can hold (2147483647 bytes)"))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_FALSE(ui.statuses.contains("Recalculating header "));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"big.ogg", "data.chk"}));
}

TEST(SlotNames, AreTheDevicesSoundNames)
{
    EXPECT_STREQ(SoundSlotNames[0], "Beep 1");
    EXPECT_STREQ(SoundSlotNames[8], "Boing");
    EXPECT_STREQ(SoundSlotNames[14], "Polite 3");
    // NewFilePath adds "new_" to the file name and keeps its folder; FolderOf keeps the trailing
    // slash and gives an empty string for a bare name.
    EXPECT_EQ(NewFilePath("/maps/data.chk"), "/maps/new_data.chk");
    EXPECT_EQ(NewFilePath("data.chk"), "new_data.chk");
    EXPECT_EQ(NewFilePath("/data.chk"), "/new_data.chk");
    EXPECT_EQ(FolderOf("/maps/data.chk"), "/maps/");
    EXPECT_EQ(FolderOf("data.chk"), "");
}

} // namespace
