// The voice studio through its real widgets, by keyboard alone, on the
// offscreen platform. Run under sound_server.sh, whose default input plays a
// tone: takes are recorded from it. The tests that record skip without an
// input; noInput runs where there is no sound server at all.

#include "audio.h"
#include "browse_for_file.h"
#include "form1.h"
#include "level_meter.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "session_panel.h"
#include "settings.h"
#include "settings_apart.h"
#include "sound_files.h"
#include "sound_input_box.h"
#include "sound_player.h"
#include "sound_recorder.h"
#include "take_phrases.h"
#include "test_files.h"
#include "voice_studio_model.h"
#include "voice_studio_window.h"
#include "voice_takes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAudioDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <csignal>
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

// The frequency of a tone, from its zero crossings.
double toneFrequency(const audio::Pcm &pcm)
{
    qint64 crossings = 0;
    for (size_t k = 1; k < pcm.samples.size(); ++k)
        crossings += (pcm.samples[k - 1] < 0) != (pcm.samples[k] < 0);
    return static_cast<double>(crossings) / 2.0 / pcm.seconds();
}

// Sets the sound server's default input; true when it took it.
bool setDefaultInput(const QString &name)
{
    return QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), name})
        == 0;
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
    void initTestCase();
    void init();
    void cleanup();

    void recordATake();
    void recordingSessionByKeyboard();
    void recentFoldersAndWhereTheDialogStarts();
    void fitsTheScreen();
    void levelMeterSaysItInWords_data();
    void levelMeterSaysItInWords();
    void undoAndRedoTakeByTake();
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
    void reduceNoiseIsKeptAndApplied();
    void aTakeWhosePhraseChangedIsMarked();
    void speakThenBuildThenReopen();
    void closeWhileRecordingAsks_data();
    void closeWhileRecordingAsks();
    void closeDuringTheJob();
    void everyControlNamed();
    void destroyedWhileRecording();
    void inputChosenAndKept();
    void inputGoesAwayWhileRecording();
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

void VoiceStudioTest::initTestCase()
{
    // The studio's settings (recent folders, play back) of this test alone.
    KeepSettingsApart();
    TollmereSettings().clear();
}

void VoiceStudioTest::init()
{
    // The input chosen is kept in the test's own settings, and starts as the default.
    TollmereSettings().remove(SoundInputBox::SettingsKey);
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
    // The meter follows the tone while it records, in dBFS, and says it in words.
    int highest = LevelMeter::FloorDbfs;
    const QMetaObject::Connection meter
        = connect(level, &QProgressBar::valueChanged, this,
                  [&highest](int value) { highest = std::max(highest, value); });
    QElapsedTimer recorded;
    recorded.start();
    QTRY_VERIFY_WITH_TIMEOUT(highest > LevelMeter::FloorDbfs, 5000);
    disconnect(meter);
    QVERIFY(!level->accessibleDescription().isEmpty());
    QCOMPARE(level->accessibleDescription(),
             window->findChild<QLabel *>(QStringLiteral("lblLevelWords"))->text());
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

// A whole recording session by keyboard alone, in a folder that lacks three
// samples: each is prompted, counted in, recorded and kept with Space or
// Enter, and played back; R records the last one again; Escape pauses, and
// leaves; Record all missing takes it up at the first sample still missing,
// where Ctrl+O takes a file instead, and the session ends with every sample made.
void VoiceStudioTest::recordingSessionByKeyboard()
{
    if (!haveInput())
        QSKIP("no sound input");
    const QString folder = dir->filePath(QStringLiteral("voice"));
    fillWithTones(folder, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 0.6, Signal::Rich});
    const std::vector<int> missing = {5, 6, 20};
    for (const int row : missing)
        QVERIFY(QFile::remove(SamplePath(folder, row)));
    const QString source = dir->filePath(QStringLiteral("source.wav"));
    WriteSound(source, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1.0, Signal::Rich});
    SetBrowseForFileHook([&source](const QString &, const QString &) { return source; });

    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    SessionPanel *panel = window->sessionPanel();
    const auto *step = panel->findChild<QLabel *>(QStringLiteral("lblSessionStep"));
    const auto *phrase = panel->findChild<QLabel *>(QStringLiteral("lblSessionPhrase"));
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);
    // Counted in, recorded for a while, kept with the key.
    const auto recordAndKeep = [&](int row, int key) {
        QTRY_VERIFY_WITH_TIMEOUT(window->recording(), 5000);
        QCOMPARE(window->currentSample(), row);
        QCOMPARE(phrase->text(), window->model()->phrase(row));
        QTest::qWait(1200);
        const qsizetype before = taken.size();
        press(key);
        QTRY_VERIFY_WITH_TIMEOUT(taken.size() > before, 30000);
        QCOMPARE(taken.last().at(0).toInt(), row);
        QVERIFY2(taken.last().at(1).toBool(), qPrintable(window->statusText()));
    };

    press(Qt::Key_A, Qt::AltModifier); // Record all missing, once it has shown itself pressed
    QTRY_VERIFY(window->inSession());
    QCOMPARE(window->statusText(), QStringLiteral("Recording session: 3 samples to make"));
    QCOMPARE(QApplication::focusWidget(), panel);
    QCOMPARE(window->currentSample(), 5);
    QVERIFY(step->text().startsWith(QStringLiteral("Space or Enter starts")));
    QVERIFY(panel->playBackBox()->isChecked());
    press(Qt::Key_Return);
    QVERIFY(step->text().startsWith(QStringLiteral("Get ready")));
    QVERIFY(!window->recording());
    recordAndKeep(5, Qt::Key_Space);
    // Played back once, then the next one counts in by itself.
    QTRY_VERIFY_WITH_TIMEOUT(step->text().startsWith(QStringLiteral("Playing the take back")),
                             5000);
    QVERIFY(window->player()->isPlaying());
    recordAndKeep(6, Qt::Key_Enter);
    // R during the next count-in: the last sample again.
    QTRY_COMPARE_WITH_TIMEOUT(window->currentSample(), 20, 10000);
    press(Qt::Key_R);
    recordAndKeep(6, Qt::Key_Space);
    QVERIFY(window->model()->canUndo(6));
    // Escape pauses; Escape again leaves the session, which keeps what it made.
    QTRY_COMPARE_WITH_TIMEOUT(window->currentSample(), 20, 10000);
    press(Qt::Key_Escape);
    QVERIFY(step->text().contains(QStringLiteral("Paused")));
    QVERIFY(!window->recording());
    press(Qt::Key_Escape);
    QVERIFY(!window->inSession());
    QCOMPARE(QApplication::focusWidget(), window->table());
    const QString twenty = QFileInfo(QLatin1String(VoiceSampleNames[20])).completeBaseName();
    QVERIFY2(window->statusText().contains(QStringLiteral("left at ") + twenty),
             qPrintable(window->statusText()));
    QCOMPARE(window->progressText(), QStringLiteral("58 of 59 done"));

    // Taken up later, at the sample still missing; a file makes it.
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(window->inSession());
    QCOMPARE(window->currentSample(), 20);
    press(Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!window->inSession(), 30000);
    QCOMPARE(taken.last().at(0).toInt(), 20);
    QVERIFY2(window->statusText().startsWith(QStringLiteral("Recording session done: 1 take.")),
             qPrintable(window->statusText()));
    QCOMPARE(window->progressText(), QStringLiteral("59 of 59 done"));
    QCOMPARE(QApplication::focusWidget(), window->table());
    for (const int row : missing)
        QVERIFY(decodes(SamplePath(folder, row)));
    QCOMPARE(cell(window->model(), 5, VoiceStudioModel::State), QStringLiteral("recorded"));
    QCOMPARE(cell(window->model(), 20, VoiceStudioModel::State), QStringLiteral("from a file"));
    QVERIFY(messages.isEmpty());
}

// The folders shown lately come back from the Recent menu (one that is gone
// is not offered); the folder dialog starts in the folder used last.
void VoiceStudioTest::recentFoldersAndWhereTheDialogStarts()
{
    const QString first = dir->filePath(QStringLiteral("first"));
    const QString second = dir->filePath(QStringLiteral("second"));
    const QString gone = dir->filePath(QStringLiteral("gone"));
    QStringList startedIn;
    std::deque<QString> chosen{gone, second};
    SetSaveDialogHook([&](const QString &, const QString &start) {
        startedIn.append(start);
        const QString folder = chosen.front();
        chosen.pop_front();
        return folder;
    });
    const auto clearHook = qScopeGuard([] { SetSaveDialogHook(nullptr); });
    VoiceStudioWindow *window = openStudio(first);
    QVERIFY(window);
    press(Qt::Key_O, Qt::AltModifier); // Folder...
    QTRY_COMPARE(window->folder(), gone);
    QVERIFY(QDir(gone).removeRecursively());
    press(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(window->folder(), second);
    QCOMPARE(startedIn, QStringList({first, gone}));

    auto *menu = window->findChild<QMenu *>(QStringLiteral("recentMenu"));
    emit menu->aboutToShow();
    QStringList offered;
    for (const QAction *action : menu->actions())
        offered.append(action->text());
    QCOMPARE(offered, QStringList({QDir::toNativeSeparators(first)}));
    menu->actions().first()->trigger();
    QCOMPARE(window->folder(), first);
    window->close();
    QTRY_VERIFY(studio.isNull());

    // A new studio's dialog starts in the folder shown last.
    chosen.push_back(QString());
    QVERIFY(!VoiceStudioWindow::chooseAndOpen(nullptr));
    QCOMPARE(startedIn.last(), first);
}

// On the screen it is shown on (voice_studio_laptop: 1366 x 768 at 150 %,
// with a font a size larger), the studio fits whole, in a recording session
// too, with a long phrase and a long folder name.
void VoiceStudioTest::fitsTheScreen()
{
    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    QApplication::setFont(larger);
    const auto restore = qScopeGuard([] { QApplication::setFont(QFont()); });
    const QString folder
        = dir->filePath(QStringLiteral("a voice folder with a rather long name to show"));
    QVERIFY(QDir().mkpath(folder));
    QFile phrases(QDir(folder).filePath(QStringLiteral("phrases.tsv")));
    QVERIFY(phrases.open(QIODevice::WriteOnly));
    phrases.write("Depart\tfollow the road until the next roundabout and take the third exit "
                  "there\n");
    phrases.close();
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    const QRect screen = window->screen()->availableGeometry();
    const auto fits = [&](const char *when) {
        const QSize least = window->minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1: at least %2 x %3 on %4 x %5")
                                .arg(QLatin1String(when))
                                .arg(least.width())
                                .arg(least.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const QRect frame = window->frameGeometry();
        QVERIFY2(screen.contains(frame),
                 qPrintable(QStringLiteral("%1: the window at %2,%3 %4 x %5")
                                .arg(QLatin1String(when))
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    };
    fits("opened");
    // The long phrase is cut short in its column, whole in its tooltip.
    const int departRow = sampleNamed("Depart.ogg");
    const QModelIndex depart = window->model()->index(departRow, VoiceStudioModel::Phrase);
    QVERIFY(window->model()
                ->data(depart, Qt::ToolTipRole)
                .toString()
                .endsWith(QStringLiteral("third exit there")));
    QVERIFY(window->table()->columnWidth(VoiceStudioModel::Phrase)
            < window->table()->fontMetrics().horizontalAdvance(window->model()->phrase(departRow)));
    window->recordMissing();
    QVERIFY(window->inSession());
    QTest::qWait(50);
    fits("in a recording session");
}

void VoiceStudioTest::levelMeterSaysItInWords_data()
{
    QTest::addColumn<QList<float>>("peaks");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("words");
    QTest::addRow("speech at -12 dBFS") << QList<float>{0.25f} << -12 << "Good level";
    QTest::addRow("a peak at -0.5 dBFS clips")
        << QList<float>{0.944f} << -1 << "Too loud: it clips";
    QTest::addRow("a clip stays said over the next blocks")
        << QList<float>{1.0f, 0.25f, 0.25f} << -12 << "Too loud: it clips";
    QTest::addRow("-40 dBFS is too quiet") << QList<float>{0.01f} << -40 << "Too quiet";
    QTest::addRow("a quiet block after speech is a pause")
        << QList<float>{0.25f, 0.001f} << -60 << "Good level";
    QTest::addRow("silence") << QList<float>{0.0f} << -60 << "Too quiet";
}

// The meter's value is in dBFS; what it means is said in words, to a screen
// reader too.
void VoiceStudioTest::levelMeterSaysItInWords()
{
    QFETCH(QList<float>, peaks);
    QFETCH(int, shown);
    QFETCH(QString, words);
    LevelMeter meter;
    for (const float peak : peaks)
        meter.showPeak(peak);
    QCOMPARE(meter.bar()->value(), shown);
    QCOMPARE(meter.words(), words);
    QCOMPARE(meter.bar()->accessibleDescription(), words);
    meter.reset();
    QCOMPARE(meter.words(), QString());
}

void VoiceStudioTest::undoAndRedoTakeByTake()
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
    // The second take is made from other words than the first.
    const QString firstWords = window->model()->phrase(row);
    QVERIFY(window->model()->setData(window->model()->index(row, VoiceStudioModel::Phrase),
                                     QStringLiteral("a hundred")));
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("phrase changed"));
    window->table()->setFocus();

    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(taken.wait(30000));
    QVERIFY(taken.last().at(1).toBool());
    QVERIFY(ReadFile(file) != first);
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds > 1.2); // the longer sound

    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("from a file"));
    TakePhrases takenFrom;
    QVERIFY(ReadTakePhrases(window->folder(), takenFrom).ok());
    QCOMPARE(takenFrom[static_cast<size_t>(row)], QStringLiteral("a hundred"));

    // The first take comes back with the words it was made from.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ReadFile(file), first);
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("phrase changed"));
    QVERIFY(ReadTakePhrases(window->folder(), takenFrom).ok());
    QCOMPARE(takenFrom[static_cast<size_t>(row)], firstWords);
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds < 1.2);

    // Before the first take there was no file.
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("missing"));
    QCOMPARE(window->progressText(), QStringLiteral("0 of 59 done"));
    QVERIFY(!window->model()->canUndo(row));
    QVERIFY(ReadTakePhrases(window->folder(), takenFrom).ok());
    QCOMPARE(takenFrom[static_cast<size_t>(row)], QString());

    // Redo brings the takes back in their order, by either key; a new take
    // after an undo leaves nothing to redo.
    const QByteArray second = [&] {
        press(Qt::Key_Y, Qt::ControlModifier);
        return ReadFile(file);
    }();
    QCOMPARE(second, first);
    QCOMPARE(window->progressText(), QStringLiteral("1 of 59 done"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ReadFile(file) != first);
    QTRY_VERIFY(window->model()->details(row));
    QVERIFY(window->model()->details(row)->seconds > 1.2);
    QVERIFY(!window->model()->canRedo(row));
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window->model()->canRedo(row));
    chosen.push_back(tone);
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(taken.wait(30000));
    QVERIFY(!window->model()->canRedo(row));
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

// "Reduce noise" is on by default and kept between runs; a file taken for a
// sample (words beside a fan) comes out with a floor between its words far
// lower with it than without it.
void VoiceStudioTest::reduceNoiseIsKeptAndApplied()
{
    QSettings(QStringLiteral("Tollmere"), QStringLiteral("Voice studio")).clear();
    const auto forget = qScopeGuard(
        [] { QSettings(QStringLiteral("Tollmere"), QStringLiteral("Voice studio")).clear(); });
    constexpr int Rate = 48000;
    const NoisySpeech said = SpeechBesideAFan(Rate);
    const QString source = dir->filePath(QStringLiteral("fan.wav"));
    WriteSamples(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Rate, 1, said.samples);
    SetBrowseForFileHook([&source](const QString &, const QString &) { return source; });
    const QString folder = dir->filePath(QStringLiteral("voice"));
    const auto takeFile = [&](int row) -> SpeechAndFloor {
        goToRow(studio, row);
        QSignalSpy taken(studio, &VoiceStudioWindow::takeFinished);
        press(Qt::Key_O, Qt::ControlModifier);
        if (!taken.wait(30000) || !taken.last().at(1).toBool())
            return {};
        const audio::DecodeResult decoded = audio::DecodeSound(SamplePath(folder, row));
        return MeasureSpeechAndFloor(decoded.pcm.samples, decoded.pcm.sampleRate, said);
    };

    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    auto *reduce = window->findChild<QCheckBox *>(QStringLiteral("chkReduceNoise"));
    QVERIFY(reduce);
    QVERIFY(reduce->isChecked());
    const SpeechAndFloor cleaned = takeFile(5);
    reduce->click();
    window->close();
    QTRY_VERIFY(studio.isNull());

    window = openStudio(folder);
    QVERIFY(window);
    reduce = window->findChild<QCheckBox *>(QStringLiteral("chkReduceNoise"));
    QVERIFY(!reduce->isChecked());
    const SpeechAndFloor noisy = takeFile(6);
    QVERIFY2(cleaned.floorDbfs <= noisy.floorDbfs - 10,
             qPrintable(QStringLiteral("%1 dBFS with, %2 without")
                            .arg(cleaned.floorDbfs)
                            .arg(noisy.floorDbfs)));
    QVERIFY(std::abs(cleaned.wordsDbfs - noisy.wordsDbfs) <= 1.5);
    QVERIFY(messages.isEmpty());
}

// A take made from words the phrase no longer says reads "phrase changed";
// the phrase edited back, it reads as before.
void VoiceStudioTest::aTakeWhosePhraseChangedIsMarked()
{
    const QString folder = dir->filePath(QStringLiteral("voice"));
    const int row = sampleNamed("TurnRight.ogg");
    audio::Pcm tone;
    tone.sampleRate = 22050;
    tone.channels = 1;
    tone.samples = MakeSignal(Signal::Tone, tone.sampleRate, 1, 1.0);
    TakeOrigin origin;
    origin.phrase = QStringLiteral("turn right");
    QVERIFY(SaveTake(folder, row, tone, -16, nullptr, origin).ok());
    QVERIFY(SaveTake(folder, row + 1, tone, -16, nullptr, origin).ok());
    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    VoiceStudioModel *model = window->model();
    QCOMPARE(cell(model, row, VoiceStudioModel::State), QStringLiteral("present"));
    // The next row was made from other words than its own from the start.
    QCOMPARE(cell(model, row + 1, VoiceStudioModel::State), QStringLiteral("phrase changed"));
    QVERIFY(model->setData(model->index(row, VoiceStudioModel::Phrase),
                           QStringLiteral("turn right here")));
    QCOMPARE(cell(model, row, VoiceStudioModel::State), QStringLiteral("phrase changed"));
    QVERIFY(model->phraseChanged(row));
    QVERIFY(
        model->setData(model->index(row, VoiceStudioModel::Phrase), QStringLiteral("turn right")));
    QCOMPARE(cell(model, row, VoiceStudioModel::State), QStringLiteral("present"));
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
    press(Qt::Key_Return); // as F2
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != window->table());
    QCOMPARE(editor->accessibleName(), QStringLiteral("Words of ") + cell(window->model(), 2, 0));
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
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("cancel keeps recording") << false << false << false;
    QTest::newRow("ok stops and closes") << true << false << false;
    QTest::newRow("Quit in the main window, cancel keeps both") << false << true << false;
    QTest::newRow("Quit in the main window, ok stops and closes") << true << true << false;
    QTest::newRow("a signal ends both without asking, the take dropped") << true << true << true;
}

void VoiceStudioTest::closeWhileRecordingAsks()
{
    QFETCH(bool, stop);
    QFETCH(bool, quitMainWindow);
    QFETCH(bool, bySignal);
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
    if (bySignal) {
        // What the program does on SIGTERM or SIGINT: no question, and it says
        // what it dropped.
        QVERIFY(
            main->endBySignal().contains(QStringLiteral("the take being recorded was dropped")));
        QVERIFY(messages.isEmpty());
        QTRY_VERIFY(studio.isNull());
        QTRY_VERIFY(!main->isVisible());
        QVERIFY(!QFileInfo::exists(SamplePath(dir->filePath(QStringLiteral("voice")), 0)));
        return;
    }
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
    // A screen reader finds a window, the folder first, and the example's words.
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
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
    QCOMPARE(controls, 26);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblProgress"))->accessibleName(),
             QStringLiteral("Progress"));

    // Tab goes from the table through the row's actions to the voice's.
    QCOMPARE(QApplication::focusWidget(), window->table());
    QStringList order;
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(
        order,
        QStringList({"lblExample", "cmdRecord", "cmdSpeak", "cmdUseFile", "cboInput",
                     "chkReduceNoise", "cboLanguage", "spnRate", "spnPitch", "cmdRecordMissing"}));
    // Backwards from the table: the recent folders, the folder's button, the folder.
    window->table()->setFocus();
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblFolder"));
    QVERIFY(QApplication::focusWidget()->accessibleName().contains(window->folder()));
}

// The window deleted while it records (by its owner, from the event loop):
// the recording goes with it, nothing is saved, and the input's source is
// destroyed once the window is gone, not inside its destructor.
void VoiceStudioTest::destroyedWhileRecording()
{
    if (!haveInput())
        QSKIP("no sound input");
    for (int round = 0; round < 3; ++round) {
        VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
        QVERIFY(window);
        press(Qt::Key_R);
        QVERIFY(window->recording());
        const auto *level = window->findChild<QProgressBar *>(QStringLiteral("barLevel"));
        QTRY_VERIFY_WITH_TIMEOUT(level->value() > LevelMeter::FloorDbfs, 5000);
        bool ranInside = false;
        bool deleting = false;
        QTimer::singleShot(0, window, [&] {
            // Whatever is queued by then waits until the window is gone.
            QMetaObject::invokeMethod(
                this, [&] { ranInside = ranInside || deleting; }, Qt::QueuedConnection);
            deleting = true;
            delete window;
            deleting = false;
        });
        QTRY_VERIFY(studio.isNull());
        QVERIFY(!ranInside);
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists(SamplePath(dir->filePath(QStringLiteral("voice")), 0)));
    }
    QVERIFY(messages.isEmpty());
}

// The input list: the server's default first, then each input; a choice is
// recorded from and kept for the next window; the default follows the
// server's. The frequency of a take shows which input it came from.
void VoiceStudioTest::inputChosenAndKept()
{
    if (!haveInput())
        QSKIP("no sound input");
    const auto restore = qScopeGuard([] { setDefaultInput(QStringLiteral("sine")); });
    QVERIFY(setDefaultInput(QStringLiteral("sine")));
    const QString folder = dir->filePath(QStringLiteral("voice"));
    const int row = sampleNamed("TurnLeft.ogg");
    const auto takeFrequency = [&] {
        const audio::DecodeResult decoded = audio::DecodeSound(SamplePath(folder, row));
        return decoded.ok() ? toneFrequency(decoded.pcm) : 0.0;
    };
    const auto recordOn = [&](VoiceStudioWindow *window) {
        window->table()->setFocus();
        goToRow(window, row);
        recordTake(window);
    };

    VoiceStudioWindow *window = openStudio(folder);
    QVERIFY(window);
    auto *input = window->findChild<QComboBox *>(QStringLiteral("cboInput"));
    QVERIFY(input);
    QCOMPARE(input->accessibleName(), QStringLiteral("Sound input"));
    QStringList items;
    for (int k = 0; k < input->count(); ++k)
        items.append(input->itemText(k));
    QCOMPARE(items,
             QStringList({"Default: Sine source at 440 Hz", "Sine source at 440 Hz",
                          "Sine source at 1000 Hz"}));
    QCOMPARE(input->currentIndex(), 0);

    // Chosen by the keys (Alt+N goes to it): the 1000 Hz input.
    press(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), input);
    press(Qt::Key_End);
    QCOMPARE(input->currentText(), QStringLiteral("Sine source at 1000 Hz"));
    recordOn(window);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(qAbs(takeFrequency() - 1000.0) < 10.0);
    window->close();
    QTRY_VERIFY(studio.isNull());

    // The next window starts with it.
    window = openStudio(folder);
    QVERIFY(window);
    input = window->findChild<QComboBox *>(QStringLiteral("cboInput"));
    QCOMPARE(input->currentText(), QStringLiteral("Sine source at 1000 Hz"));

    // The default follows the server's: now the 1000 Hz one; then back to 440 Hz.
    for (const auto &[server, frequency] :
         {std::pair{QStringLiteral("high"), 1000.0}, std::pair{QStringLiteral("sine"), 440.0}}) {
        QVERIFY(setDefaultInput(server));
        input->setFocus();
        press(Qt::Key_Home);
        QCOMPARE(input->currentIndex(), 0);
        answers.push_back(Answer::Ok); // the sample exists: replace it
        recordOn(window);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(qAbs(takeFrequency() - frequency) < 10.0,
                 qPrintable(QString::number(takeFrequency())));
    }
}

// The sound server ends while the studio records: the recording ends, and
// what came before is the take. It ends the test's sound server, so it runs
// only where asked to (TOLLMERE_END_SOUND_SERVER), under a server of its own.
void VoiceStudioTest::inputGoesAwayWhileRecording()
{
    const qint64 server = qEnvironmentVariableIntValue("TOLLMERE_SOUND_SERVER_PID");
    if (!qEnvironmentVariableIsSet("TOLLMERE_END_SOUND_SERVER") || server <= 0)
        QSKIP("ends the sound server: run on its own under sound_server.sh");
    if (!haveInput())
        QSKIP("no sound input");
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    const int row = sampleNamed("TurnLeft.ogg");
    goToRow(window, row);
    QSignalSpy taken(window, &VoiceStudioWindow::takeFinished);
    press(Qt::Key_R);
    QVERIFY(window->recording());
    const auto *level = window->findChild<QProgressBar *>(QStringLiteral("barLevel"));
    QTRY_VERIFY_WITH_TIMEOUT(level->value() > LevelMeter::FloorDbfs, 5000);
    QTest::qWait(1000);
    QVERIFY(window->recording());
    QCOMPARE(kill(static_cast<pid_t>(server), SIGKILL), 0);
    // Within 5 s, not at the take's 30 s limit.
    QTRY_VERIFY_WITH_TIMEOUT(!window->recording(), 5000);
    QVERIFY(!taken.isEmpty() || taken.wait(30000));
    QVERIFY2(taken.first().at(1).toBool(), qPrintable(window->statusText()));
    const audio::DecodeResult decoded = audio::DecodeSound(SamplePath(window->folder(), row));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QVERIFY(decoded.pcm.seconds() > 0.5);
    QVERIFY(qAbs(toneFrequency(decoded.pcm) - 440.0) < 10.0);
    QCOMPARE(cell(window->model(), row, VoiceStudioModel::State), QStringLiteral("recorded"));
}

void VoiceStudioTest::noInput()
{
    VoiceStudioWindow *window = openStudio(dir->filePath(QStringLiteral("voice")));
    QVERIFY(window);
    if (haveInput())
        QSKIP("there is a sound input");
    press(Qt::Key_R);
    QVERIFY(!window->recording());
    QCOMPARE(window->statusText(), SoundRecorder::noInputText());
    QCOMPARE(cell(window->model(), 0, VoiceStudioModel::State), QStringLiteral("missing"));
    QVERIFY(!QFileInfo::exists(SamplePath(window->folder(), 0)));
    QVERIFY(messages.isEmpty());
}

// A voice folder made to hurt opens, without waiting on any file: a phrase
// file that cannot be used is named on the status line (the default phrases
// shown); a sample that is no regular file is missing, a giant one damaged.
namespace {

constexpr quint32 TwoHoursOfData = 2u * 3600u * 48000u * 4u;

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int k = 0; k < 4; ++k)
        bytes[k] = static_cast<char>((value >> (8 * k)) & 0xff);
    return bytes;
}

} // namespace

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
    // The samples' states are said as info says them.
    QTest::newRow("sample a fifo") << "TurnLeft.ogg"
                                   << "fifo" << QByteArray() << ""
                                   << "not a sound: not an ordinary file";
    QTest::newRow("sample a link to /dev/zero") << "TurnLeft.ogg"
                                                << "zero" << QByteArray() << ""
                                                << "not a sound: not an ordinary file";
    QTest::newRow("sample a sparse giant") << "TurnLeft.ogg"
                                           << "giant" << QByteArray("OggS") << ""
                                           << "not a sound: the sound is damaged after 0.0 s";
    // 48000 Hz, 2 channels, 16 bits: two hours, all of it a hole.
    QByteArray twoHours = "RIFF" + littleEndian32(36 + TwoHoursOfData) + "WAVEfmt "
        + littleEndian32(16) + QByteArray("\x01\x00\x02\x00", 4) + littleEndian32(48000)
        + littleEndian32(48000 * 4) + QByteArray("\x04\x00\x10\x00", 4) + "data"
        + littleEndian32(TwoHoursOfData);
    QTest::newRow("sample too long") << "TurnLeft.ogg"
                                     << "long" << twoHours << ""
                                     << "not a sound: the sound is too long: it lasts more than "
                                        "600.0 s";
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
        if (kind == "long")
            QVERIFY(file.resize(44 + qint64(TwoHoursOfData)));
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
