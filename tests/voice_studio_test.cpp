// The voice studio through its real widgets, by keyboard alone, on the
// offscreen platform. Run under sound_server.sh, whose default input plays a
// tone: takes are recorded from it. The tests that record skip without an
// input; noInput runs where there is no sound server at all.

#include "audio.h"
#include "browse_for_file.h"
#include "form1.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "sound_files.h"
#include "sound_player.h"
#include "sound_recorder.h"
#include "test_files.h"
#include "voice_studio_model.h"
#include "voice_studio_window.h"
#include "voice_takes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <deque>

#include <sys/stat.h>
#include <unistd.h>

using namespace tollmere;
using Box = UiServices::Box;
using Answer = UiServices::Answer;

namespace {

struct Message {
    Box form;
    QString title;
    QString text;
};

QString cell(const VoiceStudioModel *model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

int sampleNamed(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        if (QLatin1String(VoiceSampleNames[static_cast<size_t>(sample)]) == QLatin1String(name))
            return sample;
    return -1;
}

bool decodes(const QString &path)
{
    const audio::DecodeResult decoded = audio::DecodeSound(path);
    return decoded.ok() && decoded.pcm.frames() > 0;
}

} // namespace

class VoiceStudioTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordATake();
    void undoGoesBackTakeByTake();
    void takeFromAFileAsTheDevicePlaysIt_data();
    void keysActOnTheTableOnly();
    void mutedInputIsFoundOut();
    void opensInTheFoldersLanguage();
    void phrasesFollowTheLanguage_data();
    void phrasesFollowTheLanguage();
    void escapeStopsWhatPlaysFirst();
    void buildAsksBeforeReplacingWhatIsNotAVoice_data();
    void buildAsksBeforeReplacingWhatIsNotAVoice();
    void takeFromAFileAsTheDevicePlaysIt();
    void speakThenBuildThenReopen();
    void closeWhileRecordingAsks_data();
    void closeWhileRecordingAsks();
    void closeDuringTheJob();
    void everyControlNamed();
    void noInput();
    void hostileFolderOpens_data();
    void hostileFolderOpens();

private:
    VoiceStudioWindow *openStudio(const QString &folder);
    // Presses the key on the widget that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void goToRow(VoiceStudioWindow *window, int row);
    void recordTake(VoiceStudioWindow *window);
    // Makes the folder with every sample the same Ogg sound.
    void fillWithTones(const QString &folder, const ToneRecipe &tone);
    static bool haveInput() { return !QMediaDevices::defaultAudioInput().isNull(); }

    std::unique_ptr<QTemporaryDir> dir;
    QList<Message> messages;
    std::deque<Answer> answers; // for OK/Cancel boxes, in order; OK when none is left
    QPointer<VoiceStudioWindow> studio;
};

void VoiceStudioTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    messages.clear();
    answers.clear();
    QtUiServices::setMessageHook([this](Box form, const QString &title, const QString &text) {
        messages.append({form, title, text});
        if (form == Box::Ok || form == Box::Error || answers.empty())
            return Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

void VoiceStudioTest::cleanup()
{
    if (studio) {
        // Whatever still runs stops; the window goes.
        answers.assign(4, Answer::Ok);
        studio->close();
        QTRY_VERIFY_WITH_TIMEOUT(studio.isNull(), 60000);
    }
    QtUiServices::setMessageHook(nullptr);
    SetBrowseForFileHook(nullptr);
    dir.reset();
}

VoiceStudioWindow *VoiceStudioTest::openStudio(const QString &folder)
{
    VoiceStudioWindow *window = VoiceStudioWindow::open(folder, nullptr);
    if (!window)
        return nullptr;
    studio = window;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void VoiceStudioTest::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "no widget has the focus");
    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
}

void VoiceStudioTest::fillWithTones(const QString &folder, const ToneRecipe &tone)
{
    QVERIFY(QDir().mkpath(folder));
    const QString sound = dir->filePath(QStringLiteral("tone.ogg"));
    WriteSound(sound, tone);
    for (int k = 0; k < VoiceSampleCount; ++k)
        QVERIFY(QFile::copy(sound, SamplePath(folder, k)));
}

void VoiceStudioTest::goToRow(VoiceStudioWindow *window, int row)
{
    QCOMPARE(QApplication::focusWidget(), window->table());
    while (window->currentSample() < row)
        press(Qt::Key_Down);
    while (window->currentSample() > row)
        press(Qt::Key_Up);
}

// R, a second of the tone, R: the take is saved.
void VoiceStudioTest::recordTake(VoiceStudioWindow *window)
{
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);
    press(Qt::Key_R);
    QVERIFY2(window->recording(), qPrintable(window->statusText()));
    const auto *level = window->findChild<QProgressBar *>(QStringLiteral("barLevel"));
    QVERIFY(level->isVisible());
    QCOMPARE(level->accessibleName(), QStringLiteral("Input level"));
    // The meter follows the tone while it records.
    int highest = 0;
    const QMetaObject::Connection meter
        = connect(level, &QProgressBar::valueChanged, this,
                  [&highest](int value) { highest = std::max(highest, value); });
    QElapsedTimer recorded;
    recorded.start();
    QTRY_VERIFY_WITH_TIMEOUT(highest > 0, 5000);
    disconnect(meter);
    if (recorded.elapsed() < 1200)
        QTest::qWait(static_cast<int>(1200 - recorded.elapsed()));
    press(Qt::Key_R);
    QVERIFY(!window->recording());
    QVERIFY(!taken.isEmpty() || taken.wait(30000));
    QVERIFY(!level->isVisible());
    QVERIFY2(taken.first().at(1).toBool(), qPrintable(messages.value(0).text));
}

void VoiceStudioTest::recordATake()
{
    if (!haveInput())
        QSKIP("no sound input");
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Voice studio - ") + window->folder());
    QCOMPARE(window->progressText(), QStringLiteral("0 of 59 done"));
    const int row = sampleNamed("TurnLeft.ogg");
    goToRow(window, row);
    const auto *example = window->findChild<QLabel *>(QStringLiteral("lblExample"));
    QVERIFY(example->text().contains(ExampleSentence(row, QStringLiteral("en"))));

    recordTake(window);
    if (QTest::currentTestFailed())
        return;
    const QString file = SamplePath(window->folder(), row);
    QVERIFY(decodes(file));
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("recorded"));
    QCOMPARE(window->progressText(), QStringLiteral("1 of 59 done"));
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds > 0.5);
    QVERIFY(window->model()->details(row)->loudness.measured());
    qInfo("Take ready %lld ms after recording stopped", window->lastTakeMilliseconds());
    QVERIFY(messages.isEmpty());
}

void VoiceStudioTest::undoGoesBackTakeByTake()
{
    // Two takes from files of different sounds, then back, take by take.
    const QString tone = dir->filePath(QStringLiteral("tone.wav"));
    const QString rich = dir->filePath(QStringLiteral("rich.flac"));
    WriteSound(tone, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0, Signal::Tone});
    WriteSound(rich, {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1, 1.5, Signal::Rich});
    std::deque<QString> chosen{tone, rich};
    SetBrowseForFileHook([&chosen](const QString &, const QString &) {
        const QString file = chosen.front();
        chosen.pop_front();
        return file;
    });
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    const int row = 3;
    goToRow(window, row);
    const QString file = SamplePath(window->folder(), row);
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);

    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(taken.wait(30000));
    QVERIFY(taken.last().at(1).toBool());
    const QByteArray first = ReadFile(file);
    QVERIFY(decodes(file));
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("from a file"));

    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(taken.wait(30000));
    QVERIFY(taken.last().at(1).toBool());
    QVERIFY(ReadFile(file) != first);
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds > 1.2); // the longer sound

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ReadFile(file), first);
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("from a file"));
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds < 1.2);

    // Before the first take there was no file.
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("missing"));
    QCOMPARE(window->progressText(), QStringLiteral("0 of 59 done"));
    QVERIFY(!window->model()->canUndo(row));
    QVERIFY(messages.isEmpty());
}

void VoiceStudioTest::takeFromAFileAsTheDevicePlaysIt_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addRow("96 kHz stereo, above what the device plays") << 96000 << 2;
    QTest::addRow("6 kHz, below what the device plays") << 6000 << 1;
    QTest::addRow("22.05 kHz, kept") << 22050 << 1;
}

// "Use a file..." makes a sample the device plays as it is, whatever the
// file's rate: the program's own probe calls it ready.
void VoiceStudioTest::takeFromAFileAsTheDevicePlaysIt()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    const QString source = dir->filePath(QStringLiteral("source.wav"));
    WriteSound(source, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels, 1.0, Signal::Rich});
    SetBrowseForFileHook([&source](const QString &, const QString &) { return source; });
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    goToRow(window, 5);
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(taken.wait(30000));
    QVERIFY(taken.last().at(1).toBool());
    const audio::SoundProbe probe
        = audio::ProbeSound(SamplePath(window->folder(), 5), audio::NoSizeLimit);
    QCOMPARE(audio::VerdictText(probe.verdict), QStringLiteral("ready"));
    QCOMPARE(probe.channels, 1);
    QCOMPARE(probe.sampleRate, std::clamp(rate, audio::LowestDeviceRate, audio::HighestDeviceRate));
    QVERIFY(messages.isEmpty());
}

// R, S and Space act on the table only: not from the speech rate's box, and
// not while a phrase is edited (the keys type into it). After a file dialog
// the table has the keys again at once.
void VoiceStudioTest::keysActOnTheTableOnly()
{
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    goToRow(window, 2);
    auto *rate = window->findChild<QSpinBox *>(QStringLiteral("spnRate"));
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_R);
    QTest::keyClick(rate, Qt::Key_S);
    QVERIFY(!window->recording());
    QVERIFY(!window->busy());

    window->table()->setFocus();
    press(Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != window->table());
    QTest::keyClicks(editor, QStringLiteral("Rs "));
    QVERIFY(!window->recording());
    QVERIFY(!window->busy());
    QTest::keyClick(editor, Qt::Key_Escape); // leaves the editor, not the window
    QVERIFY(window->isVisible());

    // A file dialog that is cancelled gives the keys back to the table.
    SetBrowseForFileHook([](const QString &, const QString &) { return QString(); });
    window->findChild<QPushButton *>(QStringLiteral("cmdUseFile"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), window->table());
    QVERIFY(messages.isEmpty());
}

// A muted input is found out within 3 s of recording, not at the 30 s the
// take may last, and nothing is saved.
void VoiceStudioTest::mutedInputIsFoundOut()
{
    if (!haveInput())
        QSKIP("no sound input");
    const auto mute = [](bool on) {
        return QProcess::execute(QStringLiteral("pactl"),
                                 {QStringLiteral("set-source-mute"),
                                  QStringLiteral("@DEFAULT_SOURCE@"),
                                  on ? QStringLiteral("1") : QStringLiteral("0")});
    };
    if (mute(true) != 0)
        QSKIP("the sound server's input cannot be muted here");
    const auto unmute = qScopeGuard([&mute] { mute(false); });
    const QString folder = dir->filePath(QStringLiteral("voice"));
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    press(Qt::Key_R);
    QVERIFY(window->recording());
    QVERIFY(window->statusText().contains(QStringLiteral("at 30 s")));
    // It ends by itself: well before the take's 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(!window->recording(), 15000);
    QVERIFY2(window->statusText().contains(QStringLiteral("nothing was heard in 3 s")),
             qPrintable(window->statusText()));
    QVERIFY(!QFileInfo::exists(SamplePath(folder, 0)));
    QVERIFY(messages.isEmpty());
}

// A folder kept in German opens in German: the language box by its name,
// the phrases in its words.
void VoiceStudioTest::opensInTheFoldersLanguage()
{
    const QString folder = dir->filePath(QStringLiteral("stimme"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(WritePhrases(folder, DefaultPhrases(QStringLiteral("de")), QStringLiteral("de")).ok());
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    auto *language = window->findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    QCOMPARE(language->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(language->currentText(), QString::fromUtf8("Deutsch \u2014 de"));
    for (int k = 0; k < PhraseLanguages().size(); ++k)
        QCOMPARE(language->itemData(k).toString(), PhraseLanguages()[k]);
    QCOMPARE(window->model()->phrase(7), DefaultPhrases(QStringLiteral("de"))[7]);
}

void VoiceStudioTest::phrasesFollowTheLanguage_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addRow("OK: the English words become German, the edited one stays") << Answer::Ok;
    QTest::addRow("Cancel: the words stay as they are") << Answer::Cancel;
}

// After one phrase is edited, a change of language asks before it replaces
// the other 58, keeps the edited one, says how many of each, and the folder
// keeps its new language.
void VoiceStudioTest::phrasesFollowTheLanguage()
{
    QFETCH(Answer, answer);
    const QString folder = dir->filePath(QStringLiteral("voice"));
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    VoiceStudioModel *model = window->model();
    QVERIFY(model->setData(model->index(3, VoiceStudioModel::Phrase), QStringLiteral("my words")));
    answers.push_back(answer);
    auto *language = window->findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::OkCancel);
    QCOMPARE(model->phrase(3), QStringLiteral("my words"));
    QCOMPARE(FolderLanguage(folder), QStringLiteral("de"));
    const VoicePhrases german = DefaultPhrases(QStringLiteral("de"));
    const VoicePhrases english = DefaultPhrases(QStringLiteral("en"));
    if (answer == Answer::Ok) {
        QCOMPARE(model->phrase(7), german[7]);
        QVERIFY2(window->statusText().startsWith(QStringLiteral("58 phrases now in Deutsch")),
                 qPrintable(window->statusText()));
        QVERIFY(window->statusText().contains(QStringLiteral("1 edited phrases kept")));
    } else {
        QCOMPARE(model->phrase(7), english[7]);
    }
    VoicePhrases kept;
    QVERIFY(ReadPhrases(folder, kept).ok());
    QCOMPARE(kept[7], model->phrase(7));
    QCOMPARE(kept[3], QStringLiteral("my words"));
}

// Escape stops what plays and leaves the window open; Space plays and stops,
// and Play voice stops the voice it plays.
void VoiceStudioTest::escapeStopsWhatPlaysFirst()
{
    const QString folder = dir->filePath(QStringLiteral("voice"));
    fillWithTones(folder, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 3.0, Signal::Tone});
    QVERIFY(!QTest::currentTestFailed());
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    goToRow(window, 1);
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no sound output to play on");
    press(Qt::Key_Space);
    QTRY_VERIFY(window->player()->isPlaying());
    press(Qt::Key_Space);
    QVERIFY(!window->player()->isPlaying());
    press(Qt::Key_Space);
    QTRY_VERIFY(window->player()->isPlaying());
    press(Qt::Key_Escape);
    QVERIFY(!window->player()->isPlaying());
    QVERIFY(window->isVisible());

    // Play voice is stopped by its own button.
    auto *playVoice = window->findChild<QPushButton *>(QStringLiteral("cmdPlayVoice"));
    playVoice->click();
    QTRY_VERIFY(window->player()->isPlaying());
    QCOMPARE(playVoice->text(), QStringLiteral("Stop &voice"));
    playVoice->click();
    QVERIFY(!window->player()->isPlaying());
    QCOMPARE(playVoice->text(), QStringLiteral("Play &voice"));
}

void VoiceStudioTest::buildAsksBeforeReplacingWhatIsNotAVoice_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addRow("Cancel keeps the file") << Answer::Cancel;
    QTest::addRow("OK replaces it") << Answer::Ok;
}

// Build voice over a myvoice.chk that is not a voice asks first (Cancel the
// default), and a voice once built offers its folder.
void VoiceStudioTest::buildAsksBeforeReplacingWhatIsNotAVoice()
{
    QFETCH(Answer, answer);
    const QString folder = dir->filePath(QStringLiteral("voice"));
    fillWithTones(folder, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 16000, 1, 0.5, Signal::Tone});
    QVERIFY(!QTest::currentTestFailed());
    const QString target = QDir(folder).filePath(QStringLiteral("myvoice.chk"));
    const QByteArray notes("my notes, not a voice");
    WriteFile(target, notes);
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    answers.push_back(answer);
    auto *build = window->findChild<QPushButton *>(QStringLiteral("cmdBuildVoice"));
    auto *openFolder = window->findChild<QPushButton *>(QStringLiteral("cmdOpenFolder"));
    QVERIFY(!openFolder->isVisible());
    build->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
    QVERIFY(messages[0].text.contains(QDir::toNativeSeparators(target)));
    if (answer == Answer::Cancel) {
        QVERIFY(!window->jobRunning());
        QCOMPARE(ReadFile(target), notes);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->jobRunning(), 60000);
    QVERIFY(ReadFile(target) != notes);
    QVERIFY(openFolder->isVisible());
    QVERIFY(window->statusText().contains(QDir::toNativeSeparators(target)));
    // Built again over its own voice: no question.
    build->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->jobRunning(), 60000);
    QCOMPARE(messages.size(), 1);
}

void VoiceStudioTest::speakThenBuildThenReopen()
{
    const QString folder = dir->filePath(QStringLiteral("voice"));
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    const int row = sampleNamed("Depart.ogg");
    goToRow(window, row);

    // One row, then the rest.
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);
    press(Qt::Key_S);
    QVERIFY(taken.wait(60000));
    QVERIFY(taken.last().at(1).toBool());
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("spoken"));
    QVERIFY(decodes(SamplePath(folder, row)));
    const QByteArray spokenRow = ReadFile(SamplePath(folder, row));

    QSignalSpy jobs(window, &VoiceStudioWindow::jobFinished);
    press(Qt::Key_M, Qt::AltModifier); // Speak all missing
    QTRY_VERIFY(window->jobRunning());
    QVERIFY(jobs.wait(600000));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).text));
    QCOMPARE(window->progressText(), QStringLiteral("59 of 59 done"));
    QCOMPARE(ReadFile(SamplePath(folder, row)), spokenRow); // only the missing ones
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        QCOMPARE(cell(window->model(), sample, VoiceStudioModel::State), QStringLiteral("spoken"));

    press(Qt::Key_B, Qt::AltModifier); // Build voice...
    QVERIFY(jobs.wait(120000));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).text));
    const QByteArray voice = ReadFile(folder + QStringLiteral("/myvoice.chk"));
    QVERIFY(voice.size() > 4);
    QCOMPARE(qFromBigEndian<quint32>(voice.constData()), quint32{VoiceSampleCount});
    // The status line's tooltip names the voice written (below the whole
    // status text when that is cut short).
    const QString tip = window->findChild<QLabel *>(QStringLiteral("lblStatus"))->toolTip();
    QCOMPARE(tip.split(QLatin1Char('\n')).last(), "Written: " + folder + "/myvoice.chk");

    QTRY_VERIFY_WITH_TIMEOUT(window->model()->allAnalysed(), 60000);
    QVERIFY(window->grab().save(dir->filePath(QStringLiteral("voice_studio.png"))));

    // Reopened, the folder shows every take, with the same lengths.
    std::vector<double> lengths;
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        lengths.push_back(window->model()->details(sample)->seconds);
    window->close();
    QTRY_VERIFY(studio.isNull());
    QElapsedTimer opening;
    opening.start();
    window = openStudio(folder);
    QVERIFY(window);
    qInfo("A folder of 59 samples shown in %lld ms", opening.elapsed());
    QCOMPARE(window->progressText(), QStringLiteral("59 of 59 done"));
    QTRY_VERIFY_WITH_TIMEOUT(window->model()->allAnalysed(), 60000);
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        QCOMPARE(cell(window->model(), sample, VoiceStudioModel::State), QStringLiteral("present"));
        QCOMPARE(window->model()->details(sample)->seconds, lengths[static_cast<size_t>(sample)]);
        QVERIFY(!cell(window->model(), sample, VoiceStudioModel::Loudness).isEmpty());
    }
}

void VoiceStudioTest::closeWhileRecordingAsks_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("quitMainWindow");
    QTest::newRow("cancel keeps recording") << false << false;
    QTest::newRow("ok stops and closes") << true << false;
    QTest::newRow("Quit in the main window, cancel keeps both") << false << true;
    QTest::newRow("Quit in the main window, ok stops and closes") << true << true;
}

void VoiceStudioTest::closeWhileRecordingAsks()
{
    QFETCH(bool, stop);
    QFETCH(bool, quitMainWindow);
    if (!haveInput())
        QSKIP("no sound input");
    std::unique_ptr<Form1> main;
    VoiceStudioWindow *window = nullptr;
    if (quitMainWindow) {
        // The studio opened from the main window (Ctrl+N), which is quit.
        main = std::make_unique<Form1>();
        main->show();
        const QString folder = dir->filePath(QStringLiteral("voice"));
        QVERIFY(QDir().mkpath(folder));
        SetSaveDialogHook([folder](const QString &, const QString &) { return folder; });
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
        SetSaveDialogHook(nullptr);
        window = main->voiceStudio();
        QVERIFY(window);
        studio = window;
    } else {
        window = openStudio(dir->filePath(QStringLiteral("voice")));
    }
    QVERIFY(window);
    if (quitMainWindow)
        window->findChild<QPushButton *>(QStringLiteral("cmdRecord"))->click();
    else
        press(Qt::Key_R);
    QVERIFY(window->recording());
    QTest::qWait(300);
    answers.push_back(stop ? Answer::Ok : Answer::Cancel);
    if (quitMainWindow)
        main->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    else
        window->close();
    QCOMPARE(messages.size(), 1); // asked once
    QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
    QCOMPARE(messages[0].text, QStringLiteral("Stop recording and close?"));
    if (!stop) {
        QVERIFY(window->isVisible());
        QVERIFY(window->recording());
        if (main) {
            QVERIFY(main->isVisible()); // Cancel keeps everything as it was
            // Then the studio is closed as a user would, before the main window goes.
            answers.push_back(Answer::Ok);
            window->close();
            QTRY_VERIFY(studio.isNull());
        }
        return;
    }
    QTRY_VERIFY(studio.isNull());
    // The take was dropped, not saved.
    QVERIFY(!QFileInfo::exists(SamplePath(dir->filePath(QStringLiteral("voice")), 0)));
}

void VoiceStudioTest::closeDuringTheJob()
{
    const QString folder = dir->filePath(QStringLiteral("voice"));
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    press(Qt::Key_M, Qt::AltModifier); // the button clicks once it has shown itself pressed
    QTRY_VERIFY(window->jobRunning());
    window->close();
    QVERIFY(!window->isVisible()); // hidden at once, gone once the job has stopped
    QTRY_VERIFY_WITH_TIMEOUT(studio.isNull(), 60000);
    int present = 0;
    for (const bool there : SamplesPresent(folder))
        present += there ? 1 : 0;
    QVERIFY(present < VoiceSampleCount);
    QVERIFY(messages.isEmpty());
}

void VoiceStudioTest::everyControlNamed()
{
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("VoiceStudioWindow"));
    // Every control that takes the focus, or shows a state, has a name.
    int controls = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget != window->table() && window->table()->isAncestorOf(widget))
            continue;
        const bool control = qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QSpinBox *>(widget)
            || qobject_cast<QProgressBar *>(widget) || qobject_cast<QTableView *>(widget);
        if (!control)
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(controls, 16);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblProgress"))->accessibleName(),
             QStringLiteral("Progress"));

    // Tab goes from the table through the row's actions to the voice's.
    QCOMPARE(QApplication::focusWidget(), window->table());
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        press(Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order,
             QStringList({"cmdRecord", "cmdSpeak", "cmdUseFile", "cboLanguage", "spnRate",
                          "spnPitch", "cmdSpeakMissing", "cmdPlayVoice", "cmdBuildVoice"}));
}

void VoiceStudioTest::noInput()
{
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    if (haveInput())
        QSKIP("there is a sound input");
    press(Qt::Key_R);
    QVERIFY(!window->recording());
    QCOMPARE(window->statusText(), SoundRecorder::NoInputText);
    QCOMPARE(cell(window->model(), 0, VoiceStudioModel::State), QStringLiteral("missing"));
    QVERIFY(!QFileInfo::exists(SamplePath(window->folder(), 0)));
    QVERIFY(messages.isEmpty());
}

// A voice folder made to hurt opens, without waiting on any file: a phrase
// file that cannot be used is named on the status line (the default phrases
// shown); a sample that is no regular file is missing, a giant one damaged.
void VoiceStudioTest::hostileFolderOpens_data()
{
    QTest::addColumn<QString>("entry"); // the name in the folder
    QTest::addColumn<QString>("kind"); // fifo, zero (a link to /dev/zero), giant, or bytes
    QTest::addColumn<QByteArray>("bytes"); // for bytes, and the head of a giant
    QTest::addColumn<QString>("status"); // in the status line; %1 the entry's path
    QTest::addColumn<QString>("turnLeftState");

    const QString phrases = QLatin1String(PhraseFileName);
    QTest::newRow("phrase file a fifo")
        << phrases << "fifo" << QByteArray() << "%1\ncannot be read: it is not an ordinary file"
        << "missing";
    QTest::newRow("phrase file a link to /dev/zero")
        << phrases << "zero" << QByteArray() << "%1\ncannot be read: it is not an ordinary file"
        << "missing";
    QTest::newRow("phrase file a sparse giant")
        << phrases << "giant" << QByteArray("TurnLeft\tturn left\n")
        << "%1\ncannot be read: it is larger than the 524288 bytes"
        << "missing";
    QTest::newRow("phrase of 10000 characters")
        << phrases << "bytes"
        << "TurnLeft\t" + QByteArray(10000, 'a') + "\n"
        << "the phrase for TurnLeft.ogg is 10000 characters long"
        << "missing";
    QTest::newRow("phrase not UTF-8") << phrases << "bytes" << QByteArray("TurnLeft\t\xff\xfe\n")
                                      << "the phrase for TurnLeft.ogg is not UTF-8 text"
                                      << "missing";
    QTest::newRow("sample a fifo") << "TurnLeft.ogg"
                                   << "fifo" << QByteArray() << ""
                                   << "missing";
    QTest::newRow("sample a link to /dev/zero") << "TurnLeft.ogg"
                                                << "zero" << QByteArray() << ""
                                                << "missing";
    QTest::newRow("sample a sparse giant") << "TurnLeft.ogg"
                                           << "giant" << QByteArray("OggS") << ""
                                           << "present, damaged";
}

void VoiceStudioTest::hostileFolderOpens()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(QString, turnLeftState);
    const QString folder = dir->filePath(QStringLiteral("voice"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(entry);
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (kind == "zero") {
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        if (kind == "giant")
            QVERIFY(file.resize(qint64(3) << 30));
    }

    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    if (status.isEmpty())
        QCOMPARE(window->statusText(), QString());
    else
        QVERIFY2(window->statusText().contains(QString(status).replace("%1", path)),
                 qPrintable(window->statusText()));
    const int turnLeft = sampleNamed("TurnLeft.ogg");
    QCOMPARE(cell(window->model(), turnLeft, VoiceStudioModel::Phrase),
             DefaultPhrase(turnLeft, QStringLiteral("en")));
    QTRY_COMPARE_WITH_TIMEOUT(cell(window->model(), turnLeft, VoiceStudioModel::State),
                              turnLeftState, 30000);
    QVERIFY(messages.isEmpty());
}

QTEST_MAIN(VoiceStudioTest)
#include "voice_studio_test.moc"
