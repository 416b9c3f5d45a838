#pragma once

// Work done ahead of the job that needs it. The window converts a chosen
// sound, and measures the loudness of a data file's own sounds, in the
// background as soon as they are chosen, so that Generate can ask at once.
// What was done ahead is used only when it was done on exactly the bytes the
// job has read and checked (their digest) and on exactly the terms the job
// would work on; otherwise the job does the work itself. A job that finds
// the work still going on waits for it, or for its own stop.

#include "audio.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere {

template <typename Value> class PreparedWork {
public:
    // One piece of work: what it is of (a name: a file's path) and the terms
    // it works on are known when it begins; the digest of the bytes it works
    // on once it has read them; its value once it is done. A piece that is
    // stopped, or has nothing to do, is abandoned: a job then does the work
    // itself.
    class Piece {
    public:
        Piece(QString name, QByteArray terms) : m_name(std::move(name)), m_terms(std::move(terms))
        { }
        const QString &name() const { return m_name; }
        const QByteArray &terms() const { return m_terms; }

        // The worker's side. Once abandoned, a piece takes nothing more.
        void setDigest(QByteArray digest)
        {
            const std::lock_guard lock(m_mutex);
            if (m_state != State::Reading)
                return;
            m_digest = std::move(digest);
            m_state = State::Working;
            m_changed.notify_all();
        }
        void finish(Value value)
        {
            const std::lock_guard lock(m_mutex);
            if (m_state != State::Working)
                return;
            m_value = std::move(value);
            m_state = State::Done;
            m_changed.notify_all();
        }
        void abandon()
        {
            const std::lock_guard lock(m_mutex);
            if (m_state == State::Done)
                return;
            m_state = State::Abandoned;
            m_changed.notify_all();
        }

        // The job's side. The digest once the bytes have been read: nothing
        // when the piece was abandoned before, or the stop came first.
        std::optional<QByteArray> digest(std::stop_token stop) const
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, stop, [this] { return m_state != State::Reading; });
            if (m_state == State::Reading || m_state == State::Abandoned)
                return std::nullopt;
            return m_digest;
        }
        // The value once done: nothing when abandoned, or the stop came first.
        std::optional<Value> value(std::stop_token stop) const
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, stop, [this] { return ended(); });
            return m_state == State::Done ? m_value : std::nullopt;
        }
        // Done or abandoned: value() no longer waits.
        bool finished() const
        {
            const std::lock_guard lock(m_mutex);
            return ended();
        }
        bool done() const
        {
            const std::lock_guard lock(m_mutex);
            return m_state == State::Done;
        }

    private:
        enum class State { Reading, Working, Done, Abandoned };
        bool ended() const { return m_state == State::Done || m_state == State::Abandoned; }

        const QString m_name;
        const QByteArray m_terms;
        mutable std::mutex m_mutex;
        mutable std::condition_variable_any m_changed;
        State m_state = State::Reading;
        QByteArray m_digest;
        std::optional<Value> m_value;
    };
    using PiecePointer = std::shared_ptr<Piece>;

    PiecePointer begin(QString name, QByteArray terms)
    {
        auto piece = std::make_shared<Piece>(std::move(name), std::move(terms));
        const std::lock_guard lock(m_mutex);
        m_pieces.push_back(piece);
        return piece;
    }
    // The piece is abandoned and no job finds it any more (what it was done
    // for has changed).
    void drop(const PiecePointer &piece)
    {
        if (!piece)
            return;
        piece->abandon();
        const std::lock_guard lock(m_mutex);
        std::erase(m_pieces, piece);
    }
    // The piece begun on name and terms whose bytes have that digest; the
    // digests of those still reading their bytes are waited for. Nothing
    // when there is none (or the stop came first).
    PiecePointer find(const QString &name, const QByteArray &terms, const QByteArray &digest,
                      std::stop_token stop) const
    {
        std::vector<PiecePointer> candidates;
        {
            const std::lock_guard lock(m_mutex);
            std::copy_if(m_pieces.begin(), m_pieces.end(), std::back_inserter(candidates),
                         [&](const PiecePointer &piece) {
                             return piece->name() == name && piece->terms() == terms;
                         });
        }
        for (const PiecePointer &piece : candidates) {
            if (piece->digest(stop) == digest)
                return piece;
        }
        return nullptr;
    }
    // How many pieces a job could find.
    size_t size() const
    {
        const std::lock_guard lock(m_mutex);
        return m_pieces.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<PiecePointer> m_pieces;
};

// What the window prepares for Generate.
struct PreparedSounds {
    // Conversions of the chosen sounds, and of the device's own sounds to be
    // levelled: by the sound's path (PreparedDeviceSoundName for a device's
    // own sound) and ConversionTerms.
    PreparedWork<audio::Conversion> conversions;
    // The loudness a data file's sounds set (SlotSoundsTargetLufs): by the
    // data file's path, and its device (DeviceTerms).
    PreparedWork<double> targets;
};

// The digest of a sound's bytes, as the work done ahead and the job compare
// them, and as a job checks that a file copied is the file it checked.
// BLAKE2b: as sure as SHA-256 that a changed file shows, and five times as
// fast here (600 MB/s against 130).
inline constexpr auto SoundDigestAlgorithm = QCryptographicHash::Blake2b_256;
inline constexpr qint64 SoundDigestBlock = 256 * 1024;
QByteArray SoundDigest(const QByteArray &bytes);
// The same of a file's bytes from its start to its end, read through the
// handle given; nothing when it cannot be read.
std::optional<QByteArray> SoundDigest(QFile &file, std::stop_token stop = {});
// The digest of a list of sounds (each one's length and bytes, in order).
QByteArray SoundsDigest(const std::vector<QByteArray> &sounds);

// Everything a conversion's result depends on besides the sound's bytes.
QByteArray ConversionTerms(qint64 maxBytes, const audio::ConvertOptions &options);
// The name a device's own sound of a slot is prepared under.
QString PreparedDeviceSoundName(const QString &sourcePath, int slot);

} // namespace tollmere
