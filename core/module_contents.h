#pragma once

// What a container's module holds, told from its first bytes: nothing, a POI
// warning sound in its 16-byte wrapper, a bare Ogg sound (a voice's sample),
// other data, or a wrapper whose header disagrees with the module's length;
// where the sound's own bytes lie; and the words for it, the same in the
// Contents window and in tollmere-cli info.

#include "outcome.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace tollmere {

enum class ModuleKind { Empty, WrappedSound, OggSound, OtherData, Damaged };

struct ModuleContents {
    ModuleKind kind = ModuleKind::OtherData;
    qint64 soundOffset = 0; // where the sound's bytes begin in the file
    qint64 soundLength = 0;
    QString damage; // when damaged: what is wrong, in words
    bool isSound() const
    {
        return kind == ModuleKind::WrappedSound || kind == ModuleKind::OggSound;
    }
};

// How many of a module's first bytes tell what it holds.
inline constexpr qint64 ModuleHeadSize = 16;

// What the module at offset, length bytes long, holds, from its first
// min(length, ModuleHeadSize) bytes. A module that starts like a wrapped
// sound but whose header disagrees with its length is damaged.
ModuleContents ClassifyModule(const QByteArray &head, qint64 offset, qint64 length);

// "empty", "wrapped sound of 1234 bytes", "Ogg sound", "other data",
// "damaged: its sound's header does not agree with its length of 40 bytes".
QString Describe(const ModuleContents &contents);

// Reads a module's first bytes from the file and classifies it. A file that
// cannot be read there is a failure that names it.
struct ModuleReading {
    Outcome outcome = Outcome::done();
    ModuleContents contents;
};
ModuleReading ReadModuleContents(QFile &file, qint64 offset, qint64 length);

// The sound's own bytes, exactly: without the wrapper and its fill. Empty
// for a module that holds no sound.
struct SoundReading {
    Outcome outcome = Outcome::done();
    QByteArray bytes;
};
SoundReading ReadModuleSound(QFile &file, const ModuleContents &contents);

} // namespace tollmere
