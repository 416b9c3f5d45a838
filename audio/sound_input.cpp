#include "sound_input.h"

#include "ogg_pages.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <vector>

// libsndfile reads MP3 through libmpg123, whose decoders print their notes
// ("Illegal Audio-MPEG-Header ...") on standard error unless told to be quiet,
// and libsndfile does not tell them. Every decoder is made here, as the
// program's own mpg123_new, which asks libmpg123 for one and sets it quiet:
// what is wrong with a sound reaches the user as its reason instead.
extern "C" MPG123_EXPORT mpg123_handle *mpg123_new(const char *decoder, int *error)
{
    using New = mpg123_handle *(*)(const char *, int *);
    static const auto libraryNew = reinterpret_cast<New>(dlsym(RTLD_NEXT, "mpg123_new"));
    if (libraryNew == nullptr) {
        if (error != nullptr)
            *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle *handle = libraryNew(decoder, error);
    if (handle != nullptr)
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    return handle;
}

namespace tollmere::audio::detail {

namespace {

sf_count_t ioLength(void *bytes)
{
    return static_cast<SoundBytes *>(bytes)->size();
}

sf_count_t ioSeek(sf_count_t offset, int whence, void *bytes)
{
    return static_cast<SoundBytes *>(bytes)->seek(offset, whence);
}

sf_count_t ioRead(void *to, sf_count_t count, void *bytes)
{
    return static_cast<SoundBytes *>(bytes)->read(static_cast<char *>(to), count);
}

sf_count_t ioWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t ioTell(void *bytes)
{
    return static_cast<SoundBytes *>(bytes)->tell();
}

int majorFormat(const SF_INFO &info)
{
    return info.format & SF_FORMAT_TYPEMASK;
}

int subFormat(const SF_INFO &info)
{
    return info.format & SF_FORMAT_SUBMASK;
}

// libsndfile's own name of a format, up to its explanation in brackets:
// "SD2 (Sound Designer II)" gives "SD2".
QString libraryName(SNDFILE *handle, int format)
{
    SF_FORMAT_INFO info{};
    info.format = format;
    if (sf_command(handle, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || info.name == nullptr)
        return QStringLiteral("unknown");
    QString name = QString::fromUtf8(info.name);
    const qsizetype bracket = name.indexOf(QLatin1String(" ("));
    return bracket > 0 ? name.left(bracket) : name;
}

quint32 littleEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

// Whether the bytes are a RIFF WAV file whose data chunk says it holds more
// than the file does: a file cut off part-way. A writer that streams its
// output leaves the size at 0 or all ones, which says nothing. Only the
// chunk headers before the data are read; the position is left at the
// start.
bool wavDataCutOff(SoundBytes &bytes)
{
    constexpr int MaxChunks = 64;
    char header[12] = {};
    bytes.seek(0, SEEK_SET);
    bool cut = false;
    if (bytes.read(header, 12) == 12 && std::memcmp(header, "RIFF", 4) == 0
        && std::memcmp(header + 8, "WAVE", 4) == 0) {
        qint64 at = 12;
        for (int chunk = 0; chunk < MaxChunks; ++chunk) {
            char chunkHeader[8] = {};
            if (bytes.seek(at, SEEK_SET) != at || bytes.read(chunkHeader, 8) != 8)
                break;
            const qint64 size = littleEndian32(chunkHeader + 4);
            if (std::memcmp(chunkHeader, "data", 4) == 0) {
                cut = size != 0 && size != 0xffffffff && at + 8 + size > bytes.size();
                break;
            }
            at += 8 + size + (size & 1);
        }
    }
    bytes.seek(0, SEEK_SET);
    return cut;
}

} // namespace

std::unique_ptr<SoundBytes> SoundBytes::fromMemory(const QByteArray &bytes)
{
    std::unique_ptr<SoundBytes> sound(new SoundBytes);
    sound->m_memory = bytes;
    sound->m_size = bytes.size();
    return sound;
}

std::unique_ptr<SoundBytes> SoundBytes::fromFile(const QString &path, QString &reason)
{
    // A pipe or a device would keep the reader waiting; a folder has no bytes.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        reason = QStringLiteral("it is not an ordinary file");
        return nullptr;
    }
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("it cannot be opened: %1").arg(file->errorString());
        return nullptr;
    }
    return fromOpenFile(std::move(file), reason);
}

std::unique_ptr<SoundBytes> SoundBytes::fromOpenFile(std::shared_ptr<QFile> file, QString &reason)
{
    if (!file->seek(0)) {
        reason = QStringLiteral("it cannot be read: %1").arg(file->errorString());
        return nullptr;
    }
    if (file->size() == 0) {
        // Its size says nothing: what it holds is what can be read.
        QByteArray bytes;
        char block[65536];
        for (;;) {
            const qint64 got = file->read(block, qint64(sizeof block));
            if (got < 0) {
                reason = QStringLiteral("it cannot be read: %1").arg(file->errorString());
                return nullptr;
            }
            if (got == 0)
                break;
            if (bytes.size() + got > MaxUnsizedBytes) {
                reason = QStringLiteral("it holds more than its size says");
                return nullptr;
            }
            bytes.append(block, got);
        }
        return fromMemory(bytes);
    }
    std::unique_ptr<SoundBytes> sound(new SoundBytes);
    sound->m_size = file->size();
    sound->m_file = std::move(file);
    return sound;
}

qint64 SoundBytes::read(char *to, qint64 count)
{
    const qint64 wanted = std::clamp<qint64>(m_size - m_pos, 0, std::max<qint64>(count, 0));
    if (wanted == 0)
        return 0;
    qint64 got = 0;
    if (m_file) {
        if (m_file->pos() != m_pos && !m_file->seek(m_pos))
            return 0;
        got = std::max<qint64>(m_file->read(to, wanted), 0);
    } else {
        std::memcpy(to, m_memory.constData() + m_pos, static_cast<size_t>(wanted));
        got = wanted;
    }
    m_pos += got;
    return got;
}

qint64 SoundBytes::seek(qint64 offset, int whence)
{
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = m_pos;
    else if (whence == SEEK_END)
        base = m_size;
    else if (whence != SEEK_SET)
        return -1;
    if (offset > 0 && base > std::numeric_limits<qint64>::max() - offset)
        return -1;
    const qint64 to = base + offset;
    if (to < 0)
        return -1;
    m_pos = to;
    return m_pos;
}

std::unique_ptr<SoundReader> SoundReader::open(std::unique_ptr<SoundBytes> bytes, QString &reason)
{
    // An Ogg stream's headers must be whole before libsndfile reads them.
    char magic[4] = {};
    if (bytes->read(magic, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0
        && !OggHeadersWhole(*bytes, 3)) {
        reason = DamagedAfter(0, 0);
        return nullptr;
    }
    bytes->seek(0, SEEK_SET);
    const bool cutOff = wavDataCutOff(*bytes);

    std::unique_ptr<SoundReader> reader(new SoundReader);
    reader->m_bytes = std::move(bytes);
    reader->m_io = SF_VIRTUAL_IO{ioLength, ioSeek, ioRead, ioWrite, ioTell};
    {
        const std::lock_guard<std::mutex> lock(LibraryOpenLock());
        reader->m_handle
            = sf_open_virtual(&reader->m_io, SFM_READ, &reader->m_info, reader->m_bytes.get());
        if (reader->m_handle == nullptr) {
            reason = QStringLiteral("it is not a sound file: %1")
                         .arg(QString::fromUtf8(sf_strerror(nullptr)));
            return nullptr;
        }
    }
    if (reader->m_info.channels < 1 || reader->m_info.samplerate < 1) {
        reason = QStringLiteral("it is not a sound file: it declares %1 channels at %2 Hz")
                     .arg(reader->m_info.channels)
                     .arg(reader->m_info.samplerate);
        return nullptr;
    }
    // libsndfile takes such a file for the frames it holds.
    if (cutOff)
        reader->m_damage = DamagedAfter(reader->m_info.frames, reader->m_info.samplerate);
    return reader;
}

SoundReader::~SoundReader()
{
    if (m_handle != nullptr)
        sf_close(m_handle);
}

QString SoundReader::formatName() const
{
    switch (majorFormat(m_info)) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
        return QStringLiteral("WAV");
    case SF_FORMAT_AIFF:
        return QStringLiteral("AIFF");
    case SF_FORMAT_FLAC:
        return QStringLiteral("FLAC");
    case SF_FORMAT_OGG:
        return QStringLiteral("Ogg");
    case SF_FORMAT_MPEG:
        switch (subFormat(m_info)) {
        case SF_FORMAT_MPEG_LAYER_I:
            return QStringLiteral("MP1");
        case SF_FORMAT_MPEG_LAYER_II:
            return QStringLiteral("MP2");
        default:
            return QStringLiteral("MP3");
        }
    case SF_FORMAT_AU:
        return QStringLiteral("AU");
    case SF_FORMAT_CAF:
        return QStringLiteral("CAF");
    case SF_FORMAT_W64:
        return QStringLiteral("Wave64");
    case SF_FORMAT_RF64:
        return QStringLiteral("RF64");
    default:
        return libraryName(m_handle, majorFormat(m_info));
    }
}

QString SoundReader::codecName() const
{
    switch (subFormat(m_info)) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return QStringLiteral("8-bit PCM");
    case SF_FORMAT_PCM_16:
        return QStringLiteral("16-bit PCM");
    case SF_FORMAT_PCM_24:
        return QStringLiteral("24-bit PCM");
    case SF_FORMAT_PCM_32:
        return QStringLiteral("32-bit PCM");
    case SF_FORMAT_FLOAT:
        return QStringLiteral("32-bit float");
    case SF_FORMAT_DOUBLE:
        return QStringLiteral("64-bit float");
    case SF_FORMAT_ULAW:
        return QStringLiteral("µ-law");
    case SF_FORMAT_ALAW:
        return QStringLiteral("A-law");
    case SF_FORMAT_IMA_ADPCM:
        return QStringLiteral("IMA ADPCM");
    case SF_FORMAT_MS_ADPCM:
        return QStringLiteral("Microsoft ADPCM");
    case SF_FORMAT_VORBIS:
        return QStringLiteral("Vorbis");
    case SF_FORMAT_OPUS:
        return QStringLiteral("Opus");
    case SF_FORMAT_MPEG_LAYER_I:
        return QStringLiteral("MPEG layer I");
    case SF_FORMAT_MPEG_LAYER_II:
        return QStringLiteral("MPEG layer II");
    case SF_FORMAT_MPEG_LAYER_III:
        return QStringLiteral("MPEG layer III");
    default:
        return libraryName(m_handle, subFormat(m_info));
    }
}

bool SoundReader::isOgg() const
{
    return majorFormat(m_info) == SF_FORMAT_OGG;
}

bool SoundReader::isOggVorbis() const
{
    return isOgg() && subFormat(m_info) == SF_FORMAT_VORBIS;
}

QString SoundReader::kindInWords() const
{
    const QString kind = isOgg() ? QStringLiteral("Ogg %1").arg(codecName()) : formatName();
    // Said as letters, these begin with a vowel sound: "an MP3", "an RF64".
    const bool an = (!kind.isEmpty() && QStringLiteral("AEIOU").contains(kind.front().toUpper()))
        || kind.startsWith(QLatin1String("MP")) || kind.startsWith(QLatin1String("RF"))
        || kind.startsWith(QLatin1String("SD"));
    return QStringLiteral("%1 %2 file").arg(an ? QStringLiteral("an") : QStringLiteral("a"), kind);
}

qint64 SoundReader::declaredFrames() const
{
    // libsndfile sets the largest count when a stream does not say its length
    // (an Ogg stream whose last page is missing, for one).
    return m_info.frames < 0 || m_info.frames == SF_COUNT_MAX ? -1 : m_info.frames;
}

StreamEnd SoundReader::readAll(const BlockSink &take)
{
    const qint64 channels = m_info.channels;
    const qint64 blockFrames = std::max<qint64>(1, BlockSamples / channels);
    std::vector<float> block(static_cast<size_t>(blockFrames * channels));

    StreamEnd end;
    for (;;) {
        const sf_count_t got = sf_readf_float(m_handle, block.data(), blockFrames);
        if (got <= 0)
            break;
        end.frames += got;
        if (!take(block.data(), got))
            return end;
    }

    // The stream must end where it says it ends, without an error on the way.
    // MP3 is the exception: without a length tag libsndfile's count is an
    // estimate from the file's size, so only a stream that ends well short of
    // it counts as cut off.
    qint64 brokenAt = -1;
    const qint64 declared = declaredFrames();
    if (sf_error(m_handle) != SF_ERR_NO_ERROR)
        brokenAt = end.frames;
    else if (majorFormat(m_info) == SF_FORMAT_MPEG) {
        if (declared >= 0 && end.frames < declared - declared / 20)
            brokenAt = end.frames;
    } else if (declared >= 0) {
        if (end.frames != declared)
            brokenAt = std::min(end.frames, declared);
    }
    // libsndfile finds no length for an Ogg stream that is cut off, and none
    // for one with bytes after its end; the pages tell the two apart.
    if (isOgg()) {
        const OggPages pages = CheckOggPages(*m_bytes);
        end.oggStreams = pages.streams;
        if (brokenAt < 0 && !pages.whole)
            brokenAt = std::clamp<qint64>(pages.lastGranule, 0, end.frames);
    }
    if (brokenAt >= 0)
        end.damage = DamagedAfter(brokenAt, m_info.samplerate);
    else if (!m_damage.isEmpty())
        end.damage = m_damage;
    return end;
}

std::mutex &LibraryOpenLock()
{
    static std::mutex lock;
    return lock;
}

QString SecondsText(double seconds)
{
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 1);
}

QString DamagedAfter(qint64 frames, int sampleRate)
{
    return QStringLiteral("the sound is damaged after %1")
        .arg(SecondsText(sampleRate > 0 ? double(frames) / sampleRate : 0.0));
}

} // namespace tollmere::audio::detail
