/*
 * Gives each of the 59 samples its default words in four languages and reads and writes a voice
 * folder's phrase file. languageOf reduces a language tag to its base subtag and picks a column of
 * PhraseTable, and phraseOf returns that column's entry for a sample row. DefaultPhrase,
 * DefaultPhrases and ExampleSentence are built on these two. ReadPhrases parses phrases.tsv line
 * by line into a copy of the caller's array and hands the copy back only once the whole file has
 * been accepted. WritePhrases writes every sample in table order through AtomicOutput, keeping the
 * folder's current language when it is given none.
 */
#include "voice_phrases.h"

#include "atomic_output.h"
#include "job_io.h"
#include "platform.h"
#include "regular_file.h"
#include "speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace tollmere {

namespace {

// The comment line that keeps the folder's language: "# language: de".
constexpr char LanguageLineStart[] = "# language:";

// The words of each sample, in the order of VoiceSampleNames: English,
// German, French, Dutch. Numbers are written out, as the engine is to say
// them. German and Dutch instructions take one form throughout, the one that
// follows "Nach zweihundert Metern", "dann", "Na tweehonderd meter" and
// "daarna" without a comma: the infinitive, with the verb last ("links
// abbiegen", "rechts aanhouden"), or no verb at all ("linksaf").
struct SamplePhrases {
    // Each field is UTF-8 text, decoded with QString::fromUtf8 in phraseOf, and the row index in
    // PhraseTable is the sample number, so rows must stay in the order of VoiceSampleNames.
    const char *en;
    const char *de;
    const char *fr;
    const char *nl;
};

// clang-format off
constexpr SamplePhrases PhraseTable[VoiceSampleCount] = {
    {"after", "nach", "dans", "na"}, // After
    {"fifty", "fünfzig", "cinquante", "vijftig"}, // 50
    {"eighty", "achtzig", "quatre-vingts", "tachtig"}, // 80
    {"one hundred", "hundert", "cent", "honderd"}, // 100
    {"two hundred", "zweihundert", "deux cents", "tweehonderd"}, // 200
    {"three hundred", "dreihundert", "trois cents", "driehonderd"}, // 300
    {"four hundred", "vierhundert", "quatre cents", "vierhonderd"}, // 400
    {"five hundred", "fünfhundert", "cinq cents", "vijfhonderd"}, // 500
    {"six hundred", "sechshundert", "six cents", "zeshonderd"}, // 600
    {"seven hundred", "siebenhundert", "sept cents", "zevenhonderd"}, // 700
    {"eight hundred", "achthundert", "huit cents", "achthonderd"}, // 800
    {"metres", "Metern", "mètres", "meter"}, // Meters
    {"you have reached your destination", "Sie haben Ihr Ziel erreicht",
     "vous êtes arrivé à destination", "u hebt uw bestemming bereikt"}, // Arrive
    {"turn right", "rechts abbiegen", "tournez à droite", "rechtsaf"}, // TurnRight
    {"take the second left", "die zweite Straße links nehmen",
     "prenez la deuxième à gauche", "de tweede straat links"}, // 2ndLeft
    {"take the second right", "die zweite Straße rechts nehmen",
     "prenez la deuxième à droite", "de tweede straat rechts"}, // 2ndRight
    {"take the third left", "die dritte Straße links nehmen",
     "prenez la troisième à gauche", "de derde straat links"}, // 3rdLeft
    {"take the third right", "die dritte Straße rechts nehmen",
     "prenez la troisième à droite", "de derde straat rechts"}, // 3rdRight
    {"ahead, take the exit", "demnächst die Ausfahrt nehmen", "plus loin, prenez la sortie",
     "verderop de afrit nemen"}, // AhExit
    {"ahead, take the exit on the left", "demnächst die Ausfahrt links nehmen",
     "plus loin, prenez la sortie à gauche", "verderop de afrit links nemen"}, // AhExitLeft
    {"ahead, take the exit on the right", "demnächst die Ausfahrt rechts nehmen",
     "plus loin, prenez la sortie à droite", "verderop de afrit rechts nemen"}, // AhExitRight
    {"ahead, take the ferry", "demnächst die Fähre nehmen", "plus loin, prenez le ferry",
     "verderop de veerboot nemen"}, // AhFerry
    {"ahead, keep left", "demnächst links halten", "plus loin, serrez à gauche",
     "verderop links aanhouden"}, // AhKeepLeft
    {"ahead, keep right", "demnächst rechts halten", "plus loin, serrez à droite",
     "verderop rechts aanhouden"}, // AhKeepRight
    {"ahead, turn left", "demnächst links abbiegen", "plus loin, tournez à gauche",
     "verderop linksaf"}, // AhLefturn
    {"ahead, turn right", "demnächst rechts abbiegen", "plus loin, tournez à droite",
     "verderop rechtsaf"}, // AhRightTurn
    {"ahead, make a U-turn", "demnächst wenden", "plus loin, faites demi-tour",
     "verderop omkeren"}, // AhUTurn
    {"bear left", "leicht links abbiegen", "tournez légèrement à gauche",
     "flauw linksaf"}, // BearLeft
    {"bear right", "leicht rechts abbiegen", "tournez légèrement à droite",
     "flauw rechtsaf"}, // BearRight
    {"charge your battery", "bitte den Akku laden", "rechargez votre batterie",
     "de batterij opladen"}, // Charge
    {"drive to the highlighted route", "zur markierten Route fahren",
     "rejoignez l'itinéraire indiqué", "naar de gemarkeerde route rijden"}, // Depart
    {"keep left", "links halten", "serrez à gauche", "links aanhouden"}, // KeepLeft
    {"keep right", "rechts halten", "serrez à droite", "rechts aanhouden"}, // KeepRight
    {"keep to the left lane", "die linke Spur benutzen", "prenez la voie de gauche",
     "de linkerrijstrook aanhouden"}, // LnLeft
    {"keep to the right lane", "die rechte Spur benutzen", "prenez la voie de droite",
     "de rechterrijstrook aanhouden"}, // LnRight
    {"join the motorway", "auf die Autobahn auffahren", "prenez l'autoroute",
     "de snelweg oprijden"}, // MwEnter
    {"leave the motorway", "die Autobahn verlassen", "quittez l'autoroute",
     "de snelweg verlaten"}, // MwExit
    {"leave the motorway on the left", "die Autobahn links verlassen",
     "quittez l'autoroute par la gauche", "de snelweg links verlaten"}, // MwExitLeft
    {"leave the motorway on the right", "die Autobahn rechts verlassen",
     "quittez l'autoroute par la droite", "de snelweg rechts verlaten"}, // MwExitRight
    {"at the roundabout, go all the way round", "im Kreisverkehr wenden",
     "au rond-point, faites demi-tour", "op de rotonde omkeren"}, // RbBack
    {"at the roundabout, go straight on", "im Kreisverkehr geradeaus fahren",
     "au rond-point, continuez tout droit", "op de rotonde rechtdoor"}, // RbCross
    {"at the roundabout, take the first exit", "im Kreisverkehr die erste Ausfahrt nehmen",
     "au rond-point, prenez la première sortie", "op de rotonde de eerste afslag nemen"}, // RbExit1
    {"at the roundabout, take the second exit", "im Kreisverkehr die zweite Ausfahrt nehmen",
     "au rond-point, prenez la deuxième sortie", "op de rotonde de tweede afslag nemen"}, // RbExit2
    {"at the roundabout, take the third exit", "im Kreisverkehr die dritte Ausfahrt nehmen",
     "au rond-point, prenez la troisième sortie", "op de rotonde de derde afslag nemen"}, // RbExit3
    {"at the roundabout, take the fourth exit", "im Kreisverkehr die vierte Ausfahrt nehmen",
     "au rond-point, prenez la quatrième sortie", "op de rotonde de vierde afslag nemen"}, // RbExit4
    {"at the roundabout, take the fifth exit", "im Kreisverkehr die fünfte Ausfahrt nehmen",
     "au rond-point, prenez la cinquième sortie", "op de rotonde de vijfde afslag nemen"}, // RbExit5
    {"at the roundabout, take the sixth exit", "im Kreisverkehr die sechste Ausfahrt nehmen",
     "au rond-point, prenez la sixième sortie", "op de rotonde de zesde afslag nemen"}, // RbExit6
    {"at the roundabout, turn left", "im Kreisverkehr links abbiegen",
     "au rond-point, tournez à gauche", "op de rotonde linksaf"}, // RbLeft
    {"at the roundabout, turn right", "im Kreisverkehr rechts abbiegen",
     "au rond-point, tournez à droite", "op de rotonde rechtsaf"}, // RbRight
    {"at the end of the road", "am Ende der Straße", "au bout de la route",
     "aan het einde van de weg"}, // RoadEnd
    {"turn sharp left", "scharf links abbiegen", "tournez fortement à gauche",
     "scherp linksaf"}, // SharpLeft
    {"turn sharp right", "scharf rechts abbiegen", "tournez fortement à droite",
     "scherp rechtsaf"}, // SharpRight
    {"go straight on", "geradeaus fahren", "continuez tout droit", "rechtdoor"}, // Straight
    {"take the ferry", "die Fähre nehmen", "prenez le ferry", "de veerboot nemen"}, // TakeFerry
    {"then", "dann", "puis", "daarna"}, // Then
    {"when possible, make a U-turn", "wenn möglich, bitte wenden",
     "dès que possible, faites demi-tour", "indien mogelijk omkeren"}, // TryUTurn
    {"turn left", "links abbiegen", "tournez à gauche", "linksaf"}, // TurnLeft
    {"make a U-turn", "wenden", "faites demi-tour", "omkeren"}, // UTurn
    {"yards", "Yards", "yards", "yard"}, // Yards
};
// clang-format on

enum class Language { En, De, Fr, Nl };

// Keeps only the part before the first '-', then before the first '_', trims it and lowercases it:
// "de-AT" and "DE_ch" give De, while "pt-BR" gives "pt" and falls through to English, as does an
// empty tag.
Language languageOf(const QString &language)
{
    const QString base = language.section(QLatin1Char('-'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0)
                             .trimmed()
                             .toLower();
    if (base == QLatin1String("de"))
        return Language::De;
    if (base == QLatin1String("fr"))
        return Language::Fr;
    if (base == QLatin1String("nl"))
        return Language::Nl;
    return Language::En;
}

// The sample must be in 0 .. 58, because PhraseTable is indexed without a check; the public
// callers below test the range before they get here.
QString phraseOf(int sample, Language language)
{
    const SamplePhrases &phrases = PhraseTable[sample];
    switch (language) {
    case Language::De:
        return QString::fromUtf8(phrases.de);
    case Language::Fr:
        return QString::fromUtf8(phrases.fr);
    case Language::Nl:
        return QString::fromUtf8(phrases.nl);
    case Language::En:
        break;
    }
    return QString::fromUtf8(phrases.en);
}

// Looks up a full file name with its ".ogg", as written in VoiceSampleNames. An unknown name trips
// the assertion in debug builds and gives sample 0 otherwise; ExampleSentence passes only names
// that the table holds.
int sampleNamed(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (qstrcmp(VoiceSampleNames[static_cast<size_t>(sample)], name) == 0)
            return sample;
    }
    Q_ASSERT_X(false, "sampleNamed", name);
    return 0;
}

// Uppercases only the first character, so "nach zweihundert" becomes "Nach zweihundert"; an empty
// text is returned as it is.
QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

// Listed in the same order as the Language enum and the columns of SamplePhrases.
QStringList PhraseLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl")};
}

// Reduces each tag to its base subtag in the same way languageOf does, and the first one that has
// a column wins: {"pt-BR", "fr-CA", "de"} gives "fr". An empty list, or one with no known
// language, gives "en".
QString PhraseLanguageFor(const QStringList &userLanguages)
{
    const QStringList known = PhraseLanguages();
    for (const QString &language : userLanguages) {
        const QString code = language.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .trimmed()
                                 .toLower();
        if (known.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

// A sample outside 0 .. 58 gives an empty string rather than reading past PhraseTable.
QString DefaultPhrase(int sample, const QString &language)
{
    if (sample < 0 || sample >= VoiceSampleCount)
        return {};
    return phraseOf(sample, languageOf(language));
}

// Resolves the language once, then fills every slot in sample order.
VoicePhrases DefaultPhrases(const QString &language)
{
    VoicePhrases phrases;
    const Language known = languageOf(language);
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        phrases[static_cast<size_t>(sample)] = phraseOf(sample, known);
    return phrases;
}

// Starts from the sentence "After two hundred metres turn left" and puts the sample into the part
// it plays. For "500" in English: number becomes "five hundred" and instruction becomes "turn
// right", giving "After five hundred metres, turn right.". "Yards" in German gives "Nach
// zweihundert Yards links abbiegen.". A sample out of range gives an empty string.
QString ExampleSentence(int sample, const QString &language)
{
    if (sample < 0 || sample >= VoiceSampleCount)
        return {};
    const Language known = languageOf(language);
    const auto say = [known](const char *name) { return phraseOf(sampleNamed(name), known); };
    const QString name = VoiceSampleName(sample);
    // German and Dutch instructions follow a distance or "Am Ende der
    // Straße" without a comma; the other languages pause.
    const QString pause = known == Language::De || known == Language::Nl ? QStringLiteral(" ")
                                                                         : QStringLiteral(", ");

    // A distance: "after", a number, a unit. A number or a unit is heard
    // in the distance before a turn right, an instruction after the distance.
    const bool isNumber
        = std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); });
    // The default parts of the sentence; each branch below replaces at most one of them or returns
    // a sentence of its own.
    QString number = say("200.ogg");
    QString unit = say("Meters.ogg");
    QString instruction = say("TurnLeft.ogg");
    // Only the number samples ("50" to "800") have names made wholly of digits.
    if (isNumber) {
        number = phraseOf(sample, known);
        instruction = say("TurnRight.ogg");
    } else if (name == QLatin1String("Yards")) {
        unit = phraseOf(sample, known);
    } else if (name == QLatin1String("Then")) {
        // "Then" joins two instructions with a fixed comma in every language: English gives "Turn
        // left, then keep right.", German "Links abbiegen, dann rechts halten.".
        return capitalized(say("TurnLeft.ogg")) + QStringLiteral(", ") + phraseOf(sample, known)
            + QLatin1Char(' ') + say("KeepRight.ogg") + QLatin1Char('.');
    } else if (name == QLatin1String("RoadEnd")) {
        // English gives "At the end of the road, turn left."; German, with no pause, "Am Ende der
        // Straße links abbiegen.".
        return capitalized(phraseOf(sample, known)) + pause + say("TurnLeft.ogg")
            + QLatin1Char('.');
    } else if (name.startsWith(QLatin1String("Ah")) || name == QLatin1String("Arrive")
               || name == QLatin1String("Depart") || name == QLatin1String("Charge")
               || name == QLatin1String("TryUTurn")) {
        // Said on their own, with no distance before them.
        return capitalized(phraseOf(sample, known)) + QLatin1Char('.');
    } else if (name != QLatin1String("After") && name != QLatin1String("Meters")) {
        // Any other instruction, such as BearLeft, takes the place of "turn left": "After two
        // hundred metres, bear left.". After and Meters keep the default sentence, since it
        // already contains them.
        instruction = phraseOf(sample, known);
    }
    // "After" leads the sentence, so it is the only part that gets capitalized here.
    return capitalized(say("After.ogg")) + QLatin1Char(' ') + number + QLatin1Char(' ') + unit
        + pause + instruction + QLatin1Char('.');
}

namespace {

// A language in the form of BCP 47: two or three letters, then subtags of
// up to eight letters and digits ("de", "de-AT", "en-gb-scotland").
bool isLanguageTag(const QString &text)
{
    // The pattern is static, so it is compiled once; it accepts both '-' and '_' between subtags.
    // "de_AT" passes, but "deutsch" fails because its first subtag is longer than three letters.
    // The total length is capped at 35 characters.
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8})*$"));
    return text.size() <= 35 && tag.match(text).hasMatch();
}

// A text from a file as a message quotes it: at most 40 characters.
QString quotedShort(const QString &text)
{
    constexpr qsizetype Most = 40;
    // A longer text keeps 39 characters and gains an ellipsis, for 40 in all: a 50-character
    // language name is shown as 39 characters followed by "…".
    return text.size() <= Most ? text : text.left(Most - 1) + QChar(0x2026);
}

} // namespace

// Clears *facts before anything else, so a missing file, a failure or a refusal leaves it at its
// defaults (exists is false). The found values are copied out only on success.
Outcome ReadPhrases(const QString &folder, VoicePhrases &phrases, PhraseFileFacts *facts)
{
    PhraseFileFacts found;
    if (facts)
        *facts = found;
    const QString path = QDir(folder).filePath(QLatin1String(PhraseFileName));
    // A missing file counts as done and leaves phrases untouched.
    if (platform::EntryAt(path) == platform::Entry::None)
        return Outcome::done();
    found.exists = true;
    QByteArray bytes;
    QString reason;
    // The read is bounded by MaxPhraseFileBytes; any error from it is returned as a failure, not a
    // refusal.
    if (!audio::ReadRegularFile(path, MaxPhraseFileBytes, bytes, reason))
        return Outcome::failed(CannotReadMessage(path, reason));

    // Every refusal names the file and a reason; lines are counted from 1 in the reasons.
    const auto unusable = [&path](const QString &why) {
        return Outcome::refused(
            QCoreApplication::translate("VoicePhrases", "The file %1\ncannot be used: %2")
                .arg(path, why));
    };
    // Works on a copy: an early refusal returns before the assignment to phrases, so the caller's
    // array changes only when every line has been accepted.
    VoicePhrases read = phrases;
    std::array<bool, VoiceSampleCount> named{};
    int lineNumber = 0;
    // Splits on '\n' only. The empty piece after a final line break has no tab, so it is skipped
    // like any comment line.
    for (const QByteArray &line : bytes.split('\n')) {
        ++lineNumber;
        const qsizetype tab = line.indexOf('\t');
        // Only a line without a tab can hold the language, so a line with a tab is read as a
        // phrase even when it starts with '#'.
        if (tab < 0) {
            const QString comment = QString::fromUtf8(line).trimmed();
            // Only the first language line that yields a non-empty value counts; if it yields
            // nothing, a later language line may still set it.
            if (found.language.isEmpty() && comment.startsWith(QLatin1String(LanguageLineStart))) {
                // sizeof counts the terminating NUL, so subtracting 1 skips exactly the "#
                // language:" prefix.
                found.language
                    = audio::SpeakableText(comment.mid(qsizetype(sizeof LanguageLineStart) - 1));
                if (!found.language.isEmpty() && !isLanguageTag(found.language))
                    return unusable(QCoreApplication::translate(
                                        "VoicePhrases", "line %1 names no language: \"%2\".")
                                        .arg(lineNumber)
                                        .arg(quotedShort(found.language)));
            }
            continue;
        }
        // The name part is decoded leniently; a name with bad bytes cannot match any sample and is
        // skipped.
        const QString name = QString::fromUtf8(line.left(tab)).trimmed();
        int sample = 0;
        for (; sample < VoiceSampleCount; ++sample) {
            const QString fileName
                = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]);
            // Matches with or without ".ogg" and in any case: "turnleft" and "TurnLeft.OGG" both
            // select TurnLeft.
            if (name.compare(fileName.chopped(4), Qt::CaseInsensitive) == 0
                || name.compare(fileName, Qt::CaseInsensitive) == 0)
                break;
        }
        // Lines naming no known sample are skipped without error.
        if (sample == VoiceSampleCount)
            continue;
        const QString sampleName = QString::fromLatin1(VoiceSampleNames[size_t(sample)]);
        // The phrase is decoded strictly, unlike the name, so that hasError can refuse invalid
        // UTF-8.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(line.mid(tab + 1));
        if (decoder.hasError())
            return unusable(
                QCoreApplication::translate("VoicePhrases", "the phrase for %1 is not UTF-8 text.")
                    .arg(sampleName));
        const QString phrase = audio::SpeakableText(text);
        // The limit applies to the text as SpeakableText returns it, not to the raw bytes.
        if (phrase.size() > MaxPhraseLength)
            return unusable(
                QCoreApplication::translate("VoicePhrases",
                                            "the phrase for %1 is %2 characters long, more than "
                                            "the %3 a phrase may have.")
                    .arg(sampleName)
                    .arg(phrase.size())
                    .arg(MaxPhraseLength));
        // An empty phrase keeps the value already in read and is not counted as named.
        if (phrase.isEmpty())
            continue;
        // When a sample appears twice, the later line wins, and named keeps it counted once.
        read[static_cast<size_t>(sample)] = phrase;
        named[static_cast<size_t>(sample)] = true;
    }
    phrases = read;
    // The number of distinct samples that received a non-empty phrase.
    found.samplesNamed = static_cast<int>(std::count(named.begin(), named.end(), true));
    if (facts)
        *facts = found;
    return Outcome::done();
}

// The phrases read here are thrown away; any failure or refusal gives an empty language.
QString FolderLanguage(const QString &folder)
{
    VoicePhrases phrases;
    PhraseFileFacts facts;
    if (!ReadPhrases(folder, phrases, &facts).ok())
        return {};
    return facts.language;
}

// The folder's current language is looked up before the folder is made, so it comes from the file
// as it stands before this write.
Outcome WritePhrases(const QString &folder, const VoicePhrases &phrases, const QString &language)
{
    const QString kept = language.trimmed().isEmpty() ? FolderLanguage(folder) : language.trimmed();
    const Outcome made = MakeOutputFolder(folder);
    if (!made.ok())
        return made;
    QByteArray bytes;
    // A language with a tab or a line break is left out: a tab would make readers take the line as
    // a phrase, and a break would split it across lines.
    if (!kept.isEmpty() && !kept.contains(QRegularExpression(QStringLiteral("[\\t\\r\\n]"))))
        bytes += QByteArray(LanguageLineStart) + ' ' + kept.toUtf8() + '\n';
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        // One line a sample: a tab or a line break inside a phrase would
        // break the line, and is said as a space anyway.
        QString phrase = phrases[static_cast<size_t>(sample)];
        for (QChar &c : phrase) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        }
        // The name is written without ".ogg", which ReadPhrases also accepts. An empty phrase
        // writes "Name\t", and readers skip such a line, so that sample keeps its default.
        bytes += VoiceSampleName(sample).toUtf8() + '\t' + phrase.trimmed().toUtf8() + '\n';
    }
    // Opened, written and committed in that order; a failed step returns before commit is reached.
    AtomicOutput output(QDir(folder).filePath(QLatin1String(PhraseFileName)));
    Outcome step = output.open();
    if (!step.ok())
        return step;
    step = output.write(bytes);
    if (!step.ok())
        return step;
    return output.commit();
}

} // namespace tollmere
