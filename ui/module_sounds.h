#pragma once

// What a container's module holds, read from its first bytes: nothing, a POI
// warning sound in its 16-byte wrapper, an Ogg sound, or other data; where
// the sound's own bytes lie; and which module holds a slot's sound in a data
// file.

#include "tollmere.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace tollmere {

enum class ModuleKind { Empty, WrappedSound, OggSound, OtherData, Damaged };

// "empty", "wrapped sound", "Ogg sound", "other data", "damaged".
QString ModuleKindText(ModuleKind kind);

struct ModuleSound {
    ModuleKind kind = ModuleKind::OtherData;
    qint64 soundOffset = 0; // where the sound's bytes begin in the file
    qint64 soundLength = 0;
    QString damage; // when damaged: what is wrong, in words
    bool isSound() const
    {
        return kind == ModuleKind::WrappedSound || kind == ModuleKind::OggSound;
    }
};

// Reads the first bytes of the module that starts at offset and is length
// bytes long. A module that starts like a wrapped sound but whose header
// disagrees with its length is damaged. Nothing, with the system's reason in
// *error, when the file cannot be read there.
std::optional<ModuleSound> ClassifyModule(QIODevice &file, qint64 offset, qint64 length,
                                          QString *error);

// The sound's own bytes, exactly: without the wrapper and its fill.
std::optional<QByteArray> ReadSoundBytes(QIODevice &file, const ModuleSound &sound, QString *error);

// Whether a file of this many modules has a sound block before its last modules.
bool HasSoundBlock(qint32 moduleCount);
// The module (1 to N) that holds the slot's sound in a data file of
// moduleCount modules for the device; 0 when the file has none for it.
qint64 SlotModule(qint32 moduleCount, DeviceType device, int slot);
// The slot whose sound module (1 to N) holds, or -1.
int ModuleSlot(qint32 moduleCount, DeviceType device, qint64 module);

// Keeps the status texts of the container's reading to itself; messages go
// to the window's services. For looking into a file outside the jobs.
class QuietServices : public UiServices {
public:
    explicit QuietServices(UiServices &shown) : m_shown(shown) { }
    void setStatus(const QString &) override { }
    Answer showMessage(Box form, const QString &title, const QString &text) override
    {
        return m_shown.showMessage(form, title, text);
    }
    void beep() override { }
    bool keepLive() override { return true; }

private:
    UiServices &m_shown;
};

// The sound that the slot holds in the data file at sourcePath today, for the
// device: its bytes, without the wrapper. A refusal says why there is none.
// Messages of the container's reading (a damaged file) are the jobs' own.
Outcome ReadDeviceSound(const QString &sourcePath, DeviceType device, int slot, UiServices &ui,
                        QByteArray &sound);

// Writes the bytes to path through a temporary file in its folder, renamed
// over the path once complete.
Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tollmere
