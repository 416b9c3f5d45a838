#pragma once

// Reading a sound: its bytes (a file or memory) behind the decoder's own
// reading calls, libmpg123 for MPEG audio (MP3) and libsndfile for every
// other format, and the whole stream read once through a small buffer, with
// the checks that tell a sound that ends where it says from one that breaks
// off part-way.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <functional>
#include <memory>
#include <mutex>

struct mpg123_handle_struct;

namespace tollmere::audio::detail {

class VorbisChain;

// The bytes of a sound, read from memory or from a file opened read-only.
class SoundBytes {
public:
    static std::unique_ptr<SoundBytes> fromMemory(const QByteArray &bytes);
    // Nothing when the file cannot be read; reason says why. A file whose
    // size the system gives as 0 (a file under /proc, say) is judged by what
    // reading it gives: its bytes, up to MaxUnsizedBytes, are held in memory.
    static std::unique_ptr<SoundBytes> fromFile(const QString &path, QString &reason);
    // The same through a file the caller opened (and checked) already, read
    // from its start: what was checked is what is read, whatever has been
    // put under its name since.
    static std::unique_ptr<SoundBytes> fromOpenFile(std::shared_ptr<QFile> file, QString &reason);
    static constexpr qint64 MaxUnsizedBytes = 16 * 1024 * 1024;

    qint64 size() const { return m_size; }
    qint64 read(char *to, qint64 count);
    // whence as for lseek; the new position, or -1 outside 0..size.
    qint64 seek(qint64 offset, int whence);
    qint64 tell() const { return m_pos; }

private:
    SoundBytes() = default;

    QByteArray m_memory;
    std::shared_ptr<QFile> m_file;
    qint64 m_size = 0;
    qint64 m_pos = 0;
};

// How reading a whole stream ended.
struct StreamEnd {
    qint64 frames = 0; // frames read
    QString damage; // empty when the stream decoded from start to end
    int oggStreams = 0; // for an Ogg file: its logical streams (one for a plain sound)
};

// A sound opened by libsndfile, by libmpg123 when its bytes begin as MPEG
// audio (after any ID3v2 tags), or by libvorbisfile when they are Ogg Vorbis
// (every chained stream of it). Either way the format is said in
// libsndfile's terms (SF_INFO).
class SoundReader {
public:
    // Nothing when the bytes are not taken as a sound; reason says why ("it is
    // not a sound file: ...").
    static std::unique_ptr<SoundReader> open(std::unique_ptr<SoundBytes> bytes, QString &reason);
    ~SoundReader();
    SoundReader(const SoundReader &) = delete;
    SoundReader &operator=(const SoundReader &) = delete;

    int channels() const { return m_info.channels; }
    int sampleRate() const { return m_info.samplerate; }
    // "WAV", "Ogg", "MP3", ...; "Vorbis", "16-bit PCM", ...
    QString formatName() const;
    QString codecName() const;
    bool isOgg() const;
    bool isOggVorbis() const;
    // The format in a driver's words: "a WAV file", "an Ogg Opus file".
    QString kindInWords() const;
    // The length the stream declares; -1 when it declares none. For MPEG
    // audio it is counted from every frame, whatever a header says; for Ogg
    // Vorbis it is what the last granule positions say, and what is decoded
    // is the length.
    qint64 declaredFrames() const;
    // The length a header of the stream gives (an MP3's Xing or Info tag,
    // the granule positions of an Ogg Vorbis stream's links); -1 when none.
    qint64 headerFrames() const { return m_headerFrames; }
    // The logical streams of an Ogg Vorbis file, chained; 1 for any other.
    int links() const;
    // Empty, or why the sound is damaged as far as can be told without
    // decoding it: a WAV file whose data chunk says it holds more than the
    // file does was cut off ("the sound is damaged after 1.2 s").
    QString damage() const { return m_damage; }

    // Reads the stream, once, from its start to its end in blocks of at most
    // BlockSamples samples, handing each block to take (interleaved). Stops
    // early when take returns false. For an Ogg stream the pages are checked
    // as well. One pass; nothing is held beyond one block.
    using BlockSink = std::function<bool(const float *samples, qint64 frames)>;
    StreamEnd readAll(const BlockSink &take);

    static constexpr qint64 BlockSamples = 8192;

private:
    SoundReader() = default;
    bool openMpeg(QString &reason);
    bool openMpegDecoder(bool trustTag, QString &reason);
    // The next frames of the stream, up to frames; 0 at its end or after a
    // fault, which sets failed.
    qint64 readBlock(float *to, qint64 frames, bool &failed);

    struct MpegClose {
        void operator()(mpg123_handle_struct *decoder) const;
    };

    std::unique_ptr<SoundBytes> m_bytes;
    SF_VIRTUAL_IO m_io{};
    SF_INFO m_info{};
    SNDFILE *m_handle = nullptr; // libsndfile's, or nothing when libmpg123 reads
    std::unique_ptr<mpg123_handle_struct, MpegClose> m_mpeg;
    std::unique_ptr<VorbisChain> m_chain; // libvorbisfile's, for Ogg Vorbis
    qint64 m_headerFrames = -1;
    QString m_damage;
};

// libsndfile keeps the reason why a sound could not be opened in one place for
// the whole process (sf_strerror(nullptr)); every sf_open_virtual() holds this
// lock, so that each reason stays with its own sound when conversions run in
// parallel.
std::mutex &LibraryOpenLock();

// Why libsndfile could not open a sound, from its error number
// (sf_error()), in the program's own words.
QString NotASoundReason(int libraryError);

// "1.2 s"
QString SecondsText(double seconds);
// The reason given for a stream that breaks off after the given frames.
QString DamagedAfter(qint64 frames, int sampleRate);

} // namespace tollmere::audio::detail
