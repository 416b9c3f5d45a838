#pragma once

// A POI sound inside a patched data file: a 16-byte module header (01 00, the
// 16-bit word count W, then 1, 8 and the sound length L as 32-bit big-endian
// numbers), the sound's bytes, and zero bytes up to a multiple of 4.

#include "outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace tollmere {

class UiServices;

struct WrappedSoundSize {
    qint32 paddedLength = 0; // P: L rounded up to a multiple of 4
    qint16 wordCount = 0; // W = (P + 12) / 4
    qint32 moduleLength = 0; // P + 16
};

// The sizes of the module for a sound of the given length; nothing when the
// sound is too big to be wrapped: W must fit a signed 16-bit number, so a
// sound may be at most audio::SlotSizeLimit bytes long.
std::optional<WrappedSoundSize> SizeWrappedSound(qint64 soundLength);

// The first 16 bytes of the module.
inline constexpr qint64 WrappedSoundHeaderSize = 16;
QByteArray WrappedSoundHeader(qint16 wordCount, qint32 soundLength);

// Whether a module's first bytes start like a wrapped sound's header: 01 00,
// then 1 and 8 (the word count and the length are not checked).
bool StartsLikeWrappedSound(const QByteArray &head);

// Reads a module's first bytes (at least the 16 of the header) as a wrapped
// sound: the length of the sound inside, or nothing when the module is none,
// its header and its length disagreeing in any field.
std::optional<qint32> ReadWrappedSoundLength(const QByteArray &head, qint64 moduleLength);

// Writes the whole module at the output's current position: the header, the
// first soundLength bytes of the sound file, the fill. A sound file that has
// become shorter than soundLength is a failure.
Outcome WriteWrappedSound(QIODevice &output, const QString &soundPath, qint16 wordCount,
                          qint32 soundLength, UiServices &ui);
// The same for a sound held in memory (a converted one).
Outcome WriteWrappedSound(QIODevice &output, const QByteArray &sound, qint16 wordCount);

} // namespace tollmere
