/*
 * Holds the words of the command line in two constant tables. One row per command gives its usage
 * lines and help text; one row per option gives its short and long names, the value it takes, the
 * commands it belongs to, its text, and the text or numbers of its range and default. The help
 * strings are only marked with QT_TRANSLATE_NOOP, so the tables keep them as plain untranslated C
 * strings, and they are translated only when read, through helpText in the "CliHelp" context. The
 * functions below hand the tables out as spans, find a command's name or a numeric option by its
 * long name, and build the text that help shows for a set of commands and for each option.
 */
#include "command_words.h"

#include "audio.h"
#include "numbers.h"
#include "speech.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace tollmere::cli {

namespace {

// clang-format off
constexpr CommandWords Table[] = {
    {"info", Command::Info, {
        {"info FILE [--json]", "info FILE",
         QT_TRANSLATE_NOOP("CliHelp", "show the header of the container FILE and what each of its "
                                      "modules holds (in a voice, which sample); for a sound file, "
                                      "what sound it is and whether it is ready for a slot, needs "
                                      "conversion or is not a sound")},
        {"info FOLDER [--json]", "info FOLDER",
         QT_TRANSLATE_NOOP("CliHelp", "show the language of the voice folder FOLDER and each "
                                      "sample: its length and loudness, missing, not a sound, or "
                                      "phrase changed since it was made; then the samples still "
                                      "to make")}}},
    {"patch", Command::Patch, {
        {"patch FILE --device go|mobile [--sound SLOT=PATH]... [--yes] [--convert] [--as-is] "
         "[--keep-level] [--level] [--cut]",
         "patch FILE",
         QT_TRANSLATE_NOOP("CliHelp", "write a copy of the data file FILE, named \"new_\" followed "
                                      "by its name, in its folder, with the chosen POI warning "
                                      "sounds in place of the device's own; FILE itself is not "
                                      "changed")}}},
    {"extract", Command::Extract, {
        {"extract FILE [--into FOLDER] [--overwrite] [--as-is] [--quiet]", "extract FILE",
         QT_TRANSLATE_NOOP("CliHelp", "write the last 59 modules of the voice FILE as OGG files, "
                                      "named after what they say, in the folder of FILE (or in "
                                      "the folder given by --into)")}}},
    {"build", Command::Build, {
        {"build FOLDER [--convert] [--as-is] [--keep-level] [--overwrite] [--quiet]",
         "build FOLDER",
         QT_TRANSLATE_NOOP("CliHelp", "join the 59 OGG files of a voice in FOLDER into the voice "
                                      "myvoice.chk in FOLDER; a build refused for missing samples "
                                      "names every one of them")}}},
    {"export", Command::Export, {
        {"export FILE FOLDER --device go|mobile [--overwrite]", "export FILE FOLDER",
         QT_TRANSLATE_NOOP("CliHelp", "write the device's 15 POI sounds of the data file FILE "
                                      "into FOLDER (made if missing) as \"Beep 1.ogg\" ... "
                                      "\"Polite 3.ogg\"; a slot the file has no module for is "
                                      "skipped with a note")}}},
    {"voice", Command::Voice, {
        {"voice FILE --replace NAME=PATH... [--output PATH] [--convert] [--as-is] "
         "[--keep-level] [--overwrite] [--quiet]",
         "voice FILE",
         QT_TRANSLATE_NOOP("CliHelp", "write a new voice from the voice FILE with the samples "
                                      "given by --replace replaced, as myvoice.chk in its "
                                      "folder")}}},
    {"play", Command::Play, {
        {"play FILE [--slot SLOT --device go|mobile]", "play FILE",
         QT_TRANSLATE_NOOP("CliHelp", "play the sound file FILE; with --slot and --device, the "
                                      "sound that slot holds in the data file FILE; returns once "
                                      "the whole sound has been heard (or on Ctrl+C)")},
        {"play FOLDER|VOICE --sentences", "play FOLDER|VOICE --sentences",
         QT_TRANSLATE_NOOP("CliHelp", "play the voice folder FOLDER, or the voice file VOICE, as "
                                      "the studio's Play voice does: a short route, sentence by "
                                      "sentence, from the samples there are")}}},
    {"speak", Command::Speak, {
        {"speak FOLDER [NAME...] [--language LANG] [--rate WPM] [--pitch N] [--level LUFS] "
         "[--build] [--overwrite] [--changed]",
         "speak FOLDER",
         QT_TRANSLATE_NOOP("CliHelp", "make the missing samples of a voice in FOLDER (made if "
                                      "missing) by speech synthesis, saying the words of "
                                      "FOLDER/phrases.tsv, which is written with the language's "
                                      "words when missing; the file keeps the language, which "
                                      "later runs speak in; with NAMEs, only those samples "
                                      "(\"TurnLeft\"); with --changed, only the samples whose "
                                      "phrase has been edited since they were made")}}},
    {"record", Command::Record, {
        {"record FOLDER NAME [--seconds N] [--input NAME] [--from FILE] [--level LUFS] "
         "[--no-noise-reduction] [--overwrite]",
         "record FOLDER NAME",
         QT_TRANSLATE_NOOP("CliHelp", "record the sample NAME (\"TurnLeft\") from the sound "
                                      "server's default input into FOLDER/NAME.ogg, trimmed and "
                                      "levelled to match the other samples; it shows the words to "
                                      "say first, and keeps the take after --seconds, after a "
                                      "second of silence that follows speech, or on Enter; "
                                      "Ctrl+C cancels it and keeps the earlier sample; rumble and "
                                      "hum are filtered out and steady noise (a fan) is reduced")},
        {"record --list-inputs", "record --list-inputs",
         QT_TRANSLATE_NOOP("CliHelp", "list the sound inputs, the default marked")}}},
    {"device", Command::Device, {
        {"device [MOUNT...]", "device [MOUNT...]",
         QT_TRANSLATE_NOOP("CliHelp", "list the devices: each mounted FAT volume (or each folder "
                                      "MOUNT) that holds a data file or a voice, with its file "
                                      "system, label and free space, and each data file and voice "
                                      "on it, found by what it holds, not by its name")}}},
    {"install", Command::Install, {
        {"install FILE --to DEVICE_FILE [--in-place]", "install FILE --to DEVICE_FILE",
         QT_TRANSLATE_NOOP("CliHelp", "put the data file or voice FILE on the device in place of "
                                      "DEVICE_FILE, a file of the same kind: DEVICE_FILE is first "
                                      "kept as a backup on the computer and checked, the new file "
                                      "is written beside it, synced, renamed over it and read back "
                                      "from the device to check it")}}},
    {"backups", Command::Backups, {
        {"backups [MOUNT]", "backups [MOUNT]",
         QT_TRANSLATE_NOOP("CliHelp", "list the backups of device files kept on the computer (of "
                                      "the device at MOUNT only): id, date, device, file and size")}}},
    {"restore", Command::Restore, {
        {"restore BACKUP [--in-place]", "restore BACKUP",
         QT_TRANSLATE_NOOP("CliHelp", "write the backup BACKUP (its id, as backups lists it, or "
                                      "the path of its copy) back where it came from on its "
                                      "device, the same safe way as install, after keeping a "
                                      "backup of what is there now")}}},
};

// The commands that write a new container from sounds; --convert, --as-is and --keep-level are
// given to all three through this one set, so a command added here gains those three options as
// well.
constexpr Commands Saving = Command::Patch | Command::Build | Command::Voice;

// A long name may stand in more than one row with different command sets and texts (as-is,
// overwrite and level each do), so a row is told apart by its commands, not by its name alone. The
// rows that carry a numbers range (rate, pitch, the LUFS level and seconds) are the ones
// NumberOption can find. In the rows, a nullptr text means "none": no short name, no value, no
// range text or no default text.
constexpr OptionWords Options[] = {
    {"d", "device", "go|mobile", Command::Patch | Command::Export | Command::Play,
     QT_TRANSLATE_NOOP("CliHelp", "the device the file is for: TomTom GO or TomTom Mobile"),
     QT_TRANSLATE_NOOP("CliHelp", "go or mobile")},
    {"s", "sound", "SLOT=PATH", Of(Command::Patch),
     QT_TRANSLATE_NOOP("CliHelp", "put the sound file PATH in place of the POI sound SLOT, given "
                                  "by number or by name; repeat for more slots"),
     QT_TRANSLATE_NOOP("CliHelp", "SLOT 0 to 14, or a name of the sound slots")},
    {"y", "yes", nullptr, Of(Command::Patch),
     QT_TRANSLATE_NOOP("CliHelp", "go on with a module count that the program does not know, and "
                                  "leave out chosen sounds that the file has no place for, "
                                  "without asking")},
    {nullptr, "level", nullptr, Of(Command::Patch),
     QT_TRANSLATE_NOOP("CliHelp", "convert the chosen sounds that are ready as well, to level "
                                  "them like the device's own sounds")},
    {nullptr, "cut", nullptr, Of(Command::Patch),
     QT_TRANSLATE_NOOP("CliHelp", "cut a sound that fits a slot at no setting to the longest part "
                                  "that fits, with a short fade-out; without it such a sound is "
                                  "refused")},
    {nullptr, "convert", nullptr, Saving,
     QT_TRANSLATE_NOOP("CliHelp", "convert sounds that the device cannot play as they are (other "
                                  "formats, Ogg Vorbis too big for a slot) to Ogg Vorbis; without "
                                  "it they are refused")},
    {nullptr, "as-is", nullptr, Saving,
     QT_TRANSLATE_NOOP("CliHelp", "include files that are not sounds as they are, and empty "
                                  "files, which silence their slots' warnings; without it they "
                                  "are refused (on a terminal, patch asks about empty files)")},
    {nullptr, "keep-level", nullptr, Saving,
     QT_TRANSLATE_NOOP("CliHelp", "convert without levelling; otherwise converted sounds are set "
                                  "to the median loudness of the device's own sounds (build: -16 "
                                  "LUFS; voice: the median of the voice's own samples)")},
    {"q", "quiet", nullptr, Command::Extract | Command::Build | Command::Voice,
     QT_TRANSLATE_NOOP("CliHelp", "leave out the progress lines")},
    {nullptr, "into", "FOLDER", Of(Command::Extract),
     QT_TRANSLATE_NOOP("CliHelp", "write the samples into FOLDER (made if missing) instead of "
                                  "the folder of FILE")},
    {nullptr, "as-is", nullptr, Of(Command::Extract),
     QT_TRANSLATE_NOOP("CliHelp", "extract a file whose modules are not Ogg sounds")},
    {nullptr, "overwrite", nullptr,
     Command::Extract | Command::Export | Command::Build | Command::Voice,
     QT_TRANSLATE_NOOP("CliHelp", "replace files of the names written that hold something else; "
                                  "without it they are refused")},
    {nullptr, "replace", "NAME=PATH", Of(Command::Voice),
     QT_TRANSLATE_NOOP("CliHelp", "put the sound file PATH in place of the sample NAME "
                                  "(\"TurnLeft\", \"turnleft.ogg\"); repeat for more")},
    {"o", "output", "PATH", Of(Command::Voice),
     QT_TRANSLATE_NOOP("CliHelp", "write the new voice to PATH"),
     nullptr, QT_TRANSLATE_NOOP("CliHelp", "myvoice.chk in the folder of FILE")},
    {nullptr, "slot", "SLOT", Of(Command::Play),
     QT_TRANSLATE_NOOP("CliHelp", "play the sound that the slot SLOT holds in the data file FILE, "
                                  "given by number or by name; needs --device"),
     QT_TRANSLATE_NOOP("CliHelp", "0 to 14, or a name of the sound slots")},
    {nullptr, "sentences", nullptr, Of(Command::Play),
     QT_TRANSLATE_NOOP("CliHelp", "play a voice or voice folder as a short route")},
    {nullptr, "language", "LANG", Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "the language of the words and the voice; a regional one "
                                  "(de-AT) takes its language's words"),
     QT_TRANSLATE_NOOP("CliHelp", "en, de, fr, nl, or another of espeak-ng's voices, with "
                                  "English words"),
     QT_TRANSLATE_NOOP("CliHelp", "the folder's language, else en")},
    {nullptr, "rate", "WPM", Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "words a minute"), nullptr, nullptr,
     {audio::SlowestWordsPerMinute, audio::FastestWordsPerMinute, true},
     audio::UsualWordsPerMinute},
    {nullptr, "pitch", "N", Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "the voice's pitch"), nullptr, nullptr,
     {audio::LowestPitch, audio::HighestPitch, true}, audio::UsualPitch},
    {nullptr, "build", nullptr, Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "then join the samples into FOLDER/myvoice.chk")},
    {nullptr, "overwrite", nullptr, Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "speak every sample (or every one named), replacing those that "
                                  "exist")},
    {nullptr, "changed", nullptr, Of(Command::Speak),
     QT_TRANSLATE_NOOP("CliHelp", "speak again the samples whose phrase has changed since they "
                                  "were made, replacing them")},
    {nullptr, "level", "LUFS", Command::Speak | Command::Record,
     QT_TRANSLATE_NOOP("CliHelp", "the loudness of the new samples"), nullptr,
     //: %1 is the level of a voice without samples, "-16"
     QT_TRANSLATE_NOOP("CliHelp", "the median of the folder's samples, %1 without any"),
     {audio::QuietestTargetLufs, audio::LoudestTargetLufs}, audio::DefaultTargetLufs},
    {nullptr, "seconds", "N", Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "the longest the recording may last, in seconds"), nullptr,
     nullptr, {ShortestTakeSeconds, LongestTakeSeconds}, UsualTakeSeconds},
    {nullptr, "input", "NAME", Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "record from the sound input NAME, as --list-inputs shows it"),
     nullptr, QT_TRANSLATE_NOOP("CliHelp", "the sound server's default input")},
    {nullptr, "from", "FILE", Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "make the take from the sound file FILE instead of recording "
                                  "it")},
    {nullptr, "no-noise-reduction", nullptr, Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "keep the steady noise under the take (a fan, a hiss) as it "
                                  "is; rumble and hum are still filtered")},
    {nullptr, "overwrite", nullptr, Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "replace the sample if it exists")},
    {nullptr, "json", nullptr, Of(Command::Info),
     QT_TRANSLATE_NOOP("CliHelp", "write what info shows as one JSON object, with English keys "
                                  "and numbers as numbers whatever the language")},
    {nullptr, "list-inputs", nullptr, Of(Command::Record),
     QT_TRANSLATE_NOOP("CliHelp", "list the sound inputs, the default marked")},
    {nullptr, "to", "DEVICE_FILE", Of(Command::Install),
     QT_TRANSLATE_NOOP("CliHelp", "the device's data file or voice that FILE replaces")},
    {nullptr, "in-place", nullptr, Command::Install | Command::Restore,
     QT_TRANSLATE_NOOP("CliHelp", "when the device has no room for the new file beside the old "
                                  "one, remove the old one first, once its backup is checked; "
                                  "without it such a device is refused")},
};
// clang-format on

QString helpText(const char *text)
{
    // Translates at run time the strings the tables hold untranslated; the context has to be
    // "CliHelp", the one QT_TRANSLATE_NOOP marked them with, or no translation is found and the
    // English text comes back.
    return QCoreApplication::translate("CliHelp", text);
}

} // namespace

// The command table as a span over the static array, its rows in the order they are written above.
std::span<const CommandWords> CommandTable()
{
    return Table;
}

// The option table as a span over the static array, duplicate long names included, each as its own
// row.
std::span<const OptionWords> OptionTable()
{
    return Options;
}

// The name of the first row whose command matches, as it is written in the table.
QString NameOf(Command command)
{
    // A straight scan of the table; it is short, so no index is kept.
    for (const CommandWords &known : Table) {
        if (known.command == command)
            return QLatin1String(known.name);
    }
    // A command without a row gets an empty string rather than a failure, so callers must check
    // for it if it matters.
    return {};
}

// The row of the numeric option with this long name. Only rows with a numbers range match, so
// "level" finds the Speak and Record row that takes LUFS, not the earlier Patch switch of the same
// name.
const OptionWords &NumberOption(const char *longName)
{
    // The first matching row wins; two numeric rows with the same long name would leave the second
    // unreachable here.
    for (const OptionWords &option : Options) {
        if (option.numbers.any() && std::strcmp(option.longName, longName) == 0)
            return option;
    }
    // Callers must pass the long name of a row that has numbers; a name without one reaches this
    // marker instead of a return.
    Q_UNREACHABLE();
}

// The commands of a set as one translated phrase, listed in table order, not in the order the set
// was written.
QString CommandNames(Commands commands)
{
    // Collects the names before joining, because the last name is joined differently from the
    // others.
    QStringList names;
    for (const CommandWords &known : Table) {
        // Tests each row's command against the set, so a set can name any number of commands at
        // once.
        if (commands & Of(known.command))
            names.append(QLatin1String(known.name));
    }
    // An empty set gives an empty string.
    if (names.isEmpty())
        return {};
    // Worked example: Saving gives patch, build and voice in table order; "voice" is taken off as
    // the last name, leaving patch and build.
    const QString last = names.takeLast();
    // A set of one command is just its name, with no "and".
    if (names.isEmpty())
        return last;
    //: The last two of a list of command names: "patch, build and voice".
    return QCoreApplication::translate("Cli", "%1 and %2")
        .arg(names.join(QCoreApplication::translate("Cli", ", ", "between command names")), last);
}

// The left column of an option in help: its short and long names and the name of its value.
QString OptionNames(const OptionWords &option)
{
    // The short name and its separator take four characters and the blank takes four spaces, so
    // every long name starts in the same column.
    QString names = option.shortName ? QStringLiteral("-%1, ").arg(QLatin1String(option.shortName))
                                     : QStringLiteral("    ");
    // Worked example: output gives "-o, --output PATH", and into gives "    --into FOLDER".
    names += QStringLiteral("--") + QLatin1String(option.longName);
    // Switches have no value name, so nothing follows the long name.
    if (option.valueName)
        names += QLatin1Char(' ') + QLatin1String(option.valueName);
    // The column is left unpadded at its end; any alignment of the text after it is left to the
    // caller.
    return names;
}

// The right column of an option in help: its translated text, then the values it takes and what
// holds without it, in whichever of four forms fits the parts the row has.
QString OptionAbout(const OptionWords &option)
{
    // The text is always there; range and default are optional.
    const QString about = helpText(option.about);
    // A range written as text in the row is shown as it stands and takes precedence over the
    // numbers.
    QString range = option.range ? helpText(option.range) : QString();
    // Only a row with numbers and no range text gets a range built from them, its low and high
    // ends written with the fewest decimals that show them.
    if (range.isEmpty() && option.numbers.any())
        //: The numbers an option takes: "80 to 450", "0,5 to 600".
        range = QCoreApplication::translate("CliHelp", "%1 to %2")
                    .arg(audio::ShortestDecimalText(option.numbers.low),
                         audio::ShortestDecimalText(option.numbers.high));
    // The default is built from the row's text, its number, or both together.
    QString byDefault;
    // Default text comes first when there is any.
    if (option.byDefault) {
        // Worked example: the LUFS level has the text "the median of the folder's samples, %1
        // without any" and a number, so the number fills %1, as the translator note's "-16" shows.
        byDefault = helpText(option.byDefault);
        // Here the text must hold %1 for the number to go into.
        if (option.numberByDefault)
            byDefault = byDefault.arg(audio::ShortestDecimalText(*option.numberByDefault));
    } else if (option.numberByDefault) {
        // A number without text is the whole default, as for rate, pitch and seconds.
        byDefault = audio::ShortestDecimalText(*option.numberByDefault);
    }
    // Both parts give "text (range; default: value)", the form of "words a minute (80 to 450;
    // default: 175)".
    if (!range.isEmpty() && !byDefault.isEmpty())
        //: An option's text, the values it takes and what holds without it: "words a minute (80 to
        //: 450; default: 175)".
        return QCoreApplication::translate("CliHelp", "%1 (%2; default: %3)")
            .arg(about, range, byDefault);
    // A range without a default, as --device and --sound have.
    if (!range.isEmpty())
        //: An option's text and the values it takes.
        return QCoreApplication::translate("CliHelp", "%1 (%2)").arg(about, range);
    // A default without a range, as --output, --input and --language have.
    if (!byDefault.isEmpty())
        //: An option's text and what holds without it.
        return QCoreApplication::translate("CliHelp", "%1 (default: %2)").arg(about, byDefault);
    // Neither part: the text alone, as every switch has.
    return about;
}

} // namespace tollmere::cli
