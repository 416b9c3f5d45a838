#pragma once

#include <QString>
#include <QStringList>

#include <stop_token>

namespace tollmere {

// What a job needs from the window it runs under. The window implements this
// with Qt, the tests with a recorder, a console front end on the terminal.
// A job may call these from a thread other than the window's.
class UiServices {
public:
    enum class Box {
        Ok, // OK button, no icon
        OkCancel, // OK and Cancel buttons, no icon; closing it answers Cancel
        Error, // OK button and the error icon
        // OK and Cancel, no icon, Cancel the default: for a step that could
        // put something the device cannot use into its file.
        OkCancelDefaultCancel,
        // OK, a button that chooses another folder to write into, and Cancel,
        // the default: before replacing files that the user may have edited.
        ReplaceOrElsewhere,
    };
    // The things a job does only with the user's consent. The window asks
    // for each in a box; the command line answers from its options.
    enum class Consent {
        UnknownCount, // a module count the program does not know (--yes)
        // the same, for a file whose last 59 modules are a voice's samples:
        // patching it would put POI sounds in place of spoken words (--yes)
        UnknownCountOfAVoice,
        NoSlot, // chosen sounds that the file has no place for (--yes)
        Convert, // sounds that need converting to Ogg Vorbis (--convert)
        IncludeAsIs, // files that are not sounds, taken as they are (--as-is)
        NotAVoice, // extracting modules that are not Ogg sounds (--as-is)
        Overwrite, // replacing files of other contents (--overwrite)
        CutToFit, // sounds that fit at no setting, cut to the part that fits (--cut)
        Empty, // empty sound files, which silence their warnings (--as-is)
        // removing a device's file, once its backup is checked, to make room
        // for the new one (--in-place)
        RemoveOldFirst,
    };
    // ChooseFolder: only from a ReplaceOrElsewhere box.
    enum class Answer { Ok, Cancel, ChooseFolder };

    virtual ~UiServices() = default;

    // Replaces the whole text of the status line.
    virtual void setStatus(const QString &text) = 0;
    // A status text that warns of something the user must still see once the
    // job has ended (the source's header disagrees with its size): shown as
    // setStatus shows it, and said again with the job's result by those that
    // keep it. By default only shown.
    virtual void setWarning(const QString &text) { setStatus(text); }
    // A modal message box; returns once it is closed. Lines are separated by '\n'.
    virtual Answer showMessage(Box form, const QString &title, const QString &text) = 0;
    // Asks for the user's consent, OK meaning yes. By default an OK/Cancel
    // box, its default Cancel where a yes could harm the device's file.
    virtual Answer askConsent(Consent what, const QString &title, const QString &text)
    {
        const bool harmful = what == Consent::IncludeAsIs || what == Consent::NotAVoice
            || what == Consent::CutToFit || what == Consent::Empty || what == Consent::Overwrite
            || what == Consent::RemoveOldFirst || what == Consent::UnknownCountOfAVoice;
        return showMessage(harmful ? Box::OkCancelDefaultCancel : Box::OkCancel, title, text);
    }
    // Asks before replacing files of other contents where the job could write
    // into another folder instead: Ok replaces them, ChooseFolder asks for
    // that folder (chooseFolder()), Cancel writes nothing. Where no folder can
    // be chosen, it is the Overwrite consent.
    virtual Answer askReplaceOrElsewhere(const QString &title, const QString &text)
    {
        return askConsent(Consent::Overwrite, title, text);
    }
    // The folder the user chooses, starting from start; empty when none is
    // chosen.
    virtual QString chooseFolder(const QString &title, const QString &start)
    {
        Q_UNUSED(title);
        Q_UNUSED(start);
        return {};
    }
    virtual void beep() = 0;
    // The job's one stop signal, set once the user asks to stop (Quit, the
    // close box, a confirmed Escape, Ctrl+C): every loop of the job and of
    // the sound chain under it looks at it between blocks.
    virtual std::stop_token stopToken() const = 0;
    // Called by the job between blocks of work: false once a stop was asked,
    // and the job must then stop.
    virtual bool keepLive() { return !stopToken().stop_requested(); }
    // How far a job that writes has come: bytes written of all it will write.
    // Called often, from the job's thread; a window shows it a few times a
    // second at most. Ignored where nobody watches.
    virtual void setProgress(qint64 written, qint64 total)
    {
        Q_UNUSED(written);
        Q_UNUSED(total);
    }
};

// For looking into a file outside the jobs (the Contents window, a slot's
// sound, tollmere-cli info): keeps the status texts of the reading to itself;
// messages go to the services given, or are answered Cancel without them.
class QuietServices : public UiServices {
public:
    explicit QuietServices(UiServices *shown = nullptr, std::stop_token stop = {}) :
        m_shown(shown), m_stop(std::move(stop))
    { }
    void setStatus(const QString &text) override { texts.append(text); }
    Answer showMessage(Box form, const QString &title, const QString &text) override
    {
        return m_shown ? m_shown->showMessage(form, title, text) : Answer::Cancel;
    }
    void beep() override { }
    std::stop_token stopToken() const override
    {
        if (m_stop.stop_possible() || !m_shown)
            return m_stop;
        return m_shown->stopToken();
    }

    QStringList texts; // every status text, in order

private:
    UiServices *m_shown;
    std::stop_token m_stop;
};

} // namespace tollmere
