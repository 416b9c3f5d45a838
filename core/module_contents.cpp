/*
 * Tells what a container module holds from its first bytes and reads the sound's own bytes.
 * ReadModuleContents seeks to the module, reads up to ModuleHeadSize bytes and passes them to
 * ClassifyModule; ReadModuleSound then reads the soundOffset and soundLength that classification
 * set.
 */
#include "module_contents.h"

#include "audio.h"
#include "job_io.h"
#include "regular_file.h"
#include "wrapped_sound.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace tollmere {

namespace {

// The file is named by audio::InputName; with no file error the read came up short, so the
// early-end text is used.
Outcome readFailure(QFile &file)
{
    return Outcome::failed(CannotReadMessage(
        audio::InputName(file),
        file.error() != QFileDevice::NoError ? file.errorString() : EndedEarlyText()));
}

} // namespace

ModuleContents ClassifyModule(const QByteArray &head, qint64 offset, qint64 length)
{
    ModuleContents contents;
    // A module of zero or negative length is empty whatever its head holds.
    if (length <= 0) {
        contents.kind = ModuleKind::Empty;
        return contents;
    }
    if (StartsLikeWrappedSound(head)) {
        const std::optional<qint32> soundLength = ReadWrappedSoundLength(head, length);
        if (!soundLength) {
            contents.kind = ModuleKind::Damaged;
            contents.damage
                = QCoreApplication::translate(
                      "Container", "its sound's header does not agree with its length of %1 bytes")
                      .arg(length);
            return contents;
        }
        contents.kind = ModuleKind::WrappedSound;
        // The sound starts right after the wrapper: a module at offset 1000 has its sound at 1000
        // plus WrappedSoundHeaderSize.
        contents.soundOffset = offset + WrappedSoundHeaderSize;
        contents.soundLength = *soundLength;
        return contents;
    }
    // A bare Ogg module is all sound, from its first byte to its last.
    if (audio::BeginsAsOggPage(head)) {
        contents.kind = ModuleKind::OggSound;
        contents.soundOffset = offset;
        contents.soundLength = length;
    }
    // Neither kind: the default kind, OtherData, is returned.
    return contents;
}

QString Describe(const ModuleContents &contents)
{
    switch (contents.kind) {
    case ModuleKind::Empty:
        return QCoreApplication::translate("Container", "empty");
    case ModuleKind::WrappedSound:
        return QCoreApplication::translate("Container", "wrapped sound of %1 bytes")
            .arg(contents.soundLength);
    case ModuleKind::OggSound:
        return QCoreApplication::translate("Container", "Ogg sound");
    case ModuleKind::OtherData:
        return QCoreApplication::translate("Container", "other data");
    case ModuleKind::Damaged:
        break;
    }
    return QCoreApplication::translate("Container", "damaged: %1").arg(contents.damage);
}

ModuleReading ReadModuleContents(QFile &file, qint64 offset, qint64 length)
{
    ModuleReading reading;
    // Length 10 reads 10 bytes and length 5000 reads 16; zero or less reads nothing and does not
    // seek.
    const qint64 want = std::clamp<qint64>(length, 0, ModuleHeadSize);
    QByteArray head;
    if (want > 0) {
        if (!file.seek(offset) || (head = file.read(want)).size() != want) {
            reading.outcome = readFailure(file);
            return reading;
        }
    }
    reading.contents = ClassifyModule(head, offset, length);
    return reading;
}

SoundReading ReadModuleSound(QFile &file, const ModuleContents &contents)
{
    SoundReading reading;
    // A module with no sound, or a sound of length 0, gives empty bytes and done without touching
    // the file.
    if (!contents.isSound() || contents.soundLength == 0)
        return reading;
    if (!file.seek(contents.soundOffset)
        || (reading.bytes = file.read(contents.soundLength)).size() != contents.soundLength) {
        // A short read leaves no partial bytes beside the failure.
        reading.bytes.clear();
        reading.outcome = readFailure(file);
    }
    return reading;
}

} // namespace tollmere
