#include "sound_input.h"

#include "audio.h"
#include "numbers.h"
#include "ogg_pages.h"
#include "regular_file.h"
#include "vorbis_chain.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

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

// libmpg123's reading calls over the same bytes.
mpg123_ssize_t mpegRead(void *bytes, void *to, size_t count)
{
    const auto wanted
        = static_cast<qint64>(std::min<size_t>(count, size_t{std::numeric_limits<qint64>::max()}));
    return static_cast<mpg123_ssize_t>(
        static_cast<SoundBytes *>(bytes)->read(static_cast<char *>(to), wanted));
}

off_t mpegSeek(void *bytes, off_t offset, int whence)
{
    return static_cast<off_t>(static_cast<SoundBytes *>(bytes)->seek(offset, whence));
}

// Where MPEG audio begins in the bytes, told as libsndfile tells it from the
// other formats: after any ID3v2 tags (each "ID3", a version from 2 to 4 and
// a size of 28 bits, seven to a byte, that does not reach the end of the
// bytes), at least 12 bytes that begin with a frame header: the 11 sync bits,
// a known version and layer, a bitrate index other than 15 and a rate index
// other than 3. -1 when they do not; the position is left at the start.
qint64 mpegStart(SoundBytes &bytes)
{
    constexpr int MaxTags = 16;
    qint64 start = -1;
    qint64 at = 0;
    for (int tag = 0; tag <= MaxTags; ++tag) {
        unsigned char head[12] = {};
        if (bytes.seek(at, SEEK_SET) != at)
            break;
        const qint64 got = bytes.read(reinterpret_cast<char *>(head), qint64(sizeof head));
        if (got >= 10 && std::memcmp(head, "ID3", 3) == 0 && head[3] >= 2 && head[3] <= 4) {
            at += 10
                + (qint64(head[6] & 0x7f) << 21 | qint64(head[7] & 0x7f) << 14
                   | qint64(head[8] & 0x7f) << 7 | qint64(head[9] & 0x7f));
            if (at >= bytes.size())
                break;
            continue;
        }
        const bool mpeg = got == qint64(sizeof head) && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0
            && (head[1] & 0x18) != 0x08 && (head[1] & 0x06) != 0 && (head[2] & 0xF0) != 0xF0
            && (head[2] & 0x0C) != 0x0C;
        if (mpeg)
            start = at;
        break;
    }
    bytes.seek(0, SEEK_SET);
    return start;
}

quint32 bigEndian32(const unsigned char *b)
{
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The frames the first frame's tag says the stream holds: a Xing or Info
// tag after the side information, or a VBRI tag 32 bytes after the frame
// header. -1 when there is no such tag or it gives no count. The position is
// left at the start.
qint64 mpegTagFrames(SoundBytes &bytes, qint64 start)
{
    unsigned char frame[64] = {};
    qint64 frames = -1;
    if (start >= 0 && bytes.seek(start, SEEK_SET) == start
        && bytes.read(reinterpret_cast<char *>(frame), qint64(sizeof frame))
            == qint64(sizeof frame)) {
        const bool mpeg1 = (frame[1] & 0x18) == 0x18;
        const bool mono = (frame[3] & 0xC0) == 0xC0;
        const int xing = 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
        if ((std::memcmp(frame + xing, "Xing", 4) == 0 || std::memcmp(frame + xing, "Info", 4) == 0)
            && (bigEndian32(frame + xing + 4) & 1) != 0)
            frames = bigEndian32(frame + xing + 8);
        else if (std::memcmp(frame + 36, "VBRI", 4) == 0)
            frames = bigEndian32(frame + 36 + 14);
    }
    bytes.seek(0, SEEK_SET);
    return frames;
}

// libmpg123 is set up once for the process before the first decoder is made.
bool mpegLibraryReady()
{
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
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
        return QCoreApplication::translate("SoundProbe", "unknown");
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
    auto file = std::make_shared<QFile>();
    if (!OpenFileToRead(*file, path, reason))
        return nullptr;
    return fromOpenFile(std::move(file), reason);
}

std::unique_ptr<SoundBytes> SoundBytes::fromOpenFile(std::shared_ptr<QFile> file, QString &reason)
{
    if (!file->seek(0)) {
        reason = QCoreApplication::translate("SoundProbe", "it cannot be read: %1")
                     .arg(file->errorString());
        return nullptr;
    }
    if (file->size() == 0) {
        // Its size says nothing: what it holds is what can be read.
        QByteArray bytes;
        char block[65536];
        for (;;) {
            const qint64 got = file->read(block, qint64(sizeof block));
            if (got < 0) {
                reason = QCoreApplication::translate("SoundProbe", "it cannot be read: %1")
                             .arg(file->errorString());
                return nullptr;
            }
            if (got == 0)
                break;
            if (bytes.size() + got > MaxUnsizedBytes) {
                reason
                    = QCoreApplication::translate("SoundProbe", "it holds more than its size says");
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
    const bool ogg = BeginsAsOggPage(QByteArrayView(magic, bytes->read(magic, sizeof magic)));
    if (ogg && !OggHeadersWhole(*bytes, 3)) {
        reason = DamagedAfter(0, 0);
        return nullptr;
    }
    bytes->seek(0, SEEK_SET);
    const bool cutOff = wavDataCutOff(*bytes);
    // MPEG audio is read by libmpg123 itself, every other format by
    // libsndfile.
    const bool mpeg = mpegStart(*bytes) >= 0;

    std::unique_ptr<SoundReader> reader(new SoundReader);
    reader->m_bytes = std::move(bytes);
    VorbisChain::Opened chain = VorbisChain::Opened::NotVorbis;
    if (mpeg) {
        if (!reader->openMpeg(reason))
            return nullptr;
    } else if (ogg && (reader->m_chain = VorbisChain::open(*reader->m_bytes, chain)) != nullptr) {
        // Ogg Vorbis is read by libvorbisfile, every chained stream of it.
        reader->m_info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        reader->m_info.channels = reader->m_chain->channels();
        reader->m_info.samplerate = reader->m_chain->sampleRate();
        const qint64 declared = reader->m_chain->declaredFrames();
        reader->m_info.frames = declared >= 0 ? declared : SF_COUNT_MAX;
        reader->m_headerFrames = declared;
    } else if (chain == VorbisChain::Opened::Unreadable) {
        reason = QCoreApplication::translate("SoundProbe",
                                             "it is not a sound file: its chained Ogg streams "
                                             "cannot all be read");
        return nullptr;
    } else {
        reader->m_io = SF_VIRTUAL_IO{ioLength, ioSeek, ioRead, ioWrite, ioTell};
        const std::lock_guard<std::mutex> lock(LibraryOpenLock());
        reader->m_handle
            = sf_open_virtual(&reader->m_io, SFM_READ, &reader->m_info, reader->m_bytes.get());
        if (reader->m_handle == nullptr) {
            reason = NotASoundReason(sf_error(nullptr));
            return nullptr;
        }
    }
    if (reader->m_info.channels < 1 || reader->m_info.samplerate < 1) {
        reason = QCoreApplication::translate(
                     "SoundProbe", "it is not a sound file: it declares %1 channels at %2 Hz")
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

void SoundReader::MpegClose::operator()(mpg123_handle *decoder) const
{
    mpg123_close(decoder);
    mpg123_delete(decoder);
}

bool SoundReader::openMpegDecoder(bool trustTag, QString &reason)
{
    // What libsndfile says of a file of a format it knows and cannot read.
    const QString malformed = NotASoundReason(SF_ERR_MALFORMED_FILE);
    int error = MPG123_OK;
    m_mpeg.reset(mpegLibraryReady() ? mpg123_new(nullptr, &error) : nullptr);
    if (!m_mpeg || m_bytes->seek(0, SEEK_SET) != 0) {
        reason = malformed;
        return false;
    }
    mpg123_handle *decoder = m_mpeg.get();
    // Quiet: the decoder's notes ("Illegal Audio-MPEG-Header ...") would go
    // to standard error; what is wrong with a sound reaches the user as its
    // reason instead. A stream whose rate or channels change part-way ends
    // there, and so does one at the end its Info tag gives. Where the tag is
    // believed, gapless: the encoder's delay and padding, which the tag
    // gives, are left out. Where it is not, the tag is not read at all (its
    // frame is a frame of silence).
    const long gapless = MPG123_GAPLESS;
    const long ignoreTag = MPG123_IGNORE_INFOFRAME;
    mpg123_param(decoder, MPG123_ADD_FLAGS,
                 MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_NO_FRANKENSTEIN
                     | (trustTag ? gapless : ignoreTag),
                 0.0);
    mpg123_param(decoder, MPG123_REMOVE_FLAGS,
                 MPG123_AUTO_RESAMPLE | (trustTag ? ignoreTag : gapless), 0.0);
    // 32-bit float samples at the stream's own rate and channels, nothing
    // else.
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    mpg123_format_none(decoder);
    for (size_t r = 0; r < rateCount; ++r)
        mpg123_format(decoder, rates[r], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_frameinfo frame{};
    if (mpg123_replace_reader_handle(decoder, mpegRead, mpegSeek, nullptr) != MPG123_OK
        || mpg123_open_handle(decoder, m_bytes.get()) != MPG123_OK
        || mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK
        || encoding != MPG123_ENC_FLOAT_32 || mpg123_info(decoder, &frame) != MPG123_OK
        || frame.layer < 1 || frame.layer > 3 || rate > std::numeric_limits<int>::max()) {
        reason = malformed;
        return false;
    }
    constexpr int Layers[]
        = {SF_FORMAT_MPEG_LAYER_I, SF_FORMAT_MPEG_LAYER_II, SF_FORMAT_MPEG_LAYER_III};
    m_info.format = SF_FORMAT_MPEG | Layers[frame.layer - 1];
    m_info.channels = channels;
    m_info.samplerate = static_cast<int>(rate);
    return true;
}

bool SoundReader::openMpeg(QString &reason)
{
    const QString malformed
        = QCoreApplication::translate("SoundProbe", "it is not a sound file: %1")
              .arg(QString::fromUtf8(sf_error_number(SF_ERR_MALFORMED_FILE)));
    // A tag's count of frames is a header's word: the frames are counted,
    // the tag unread, and a tag that says fewer than the stream holds is not
    // believed (the whole stream is decoded, not the part it names). One that
    // says more is kept: the stream is cut off.
    const qint64 tagFrames = mpegTagFrames(*m_bytes, mpegStart(*m_bytes));
    if (tagFrames >= 0) {
        if (!openMpegDecoder(false, reason))
            return false;
        if (mpg123_scan(m_mpeg.get()) != MPG123_OK) {
            reason = malformed;
            return false;
        }
        // The tag's own frame is counted among them.
        const off_t counted = mpg123_framelength(m_mpeg.get());
        if (counted > tagFrames + 1) {
            m_headerFrames = tagFrames * std::max(mpg123_spf(m_mpeg.get()), 1);
            const off_t length = mpg123_length(m_mpeg.get());
            m_info.frames = length >= 0 ? sf_count_t{length} : SF_COUNT_MAX;
            return true;
        }
    }
    if (!openMpegDecoder(true, reason))
        return false;
    mpg123_handle *decoder = m_mpeg.get();
    // The length from the Info tag, else from a scan of every frame.
    off_t length = mpg123_length(decoder);
    if (length <= 0) {
        if (mpg123_scan(decoder) != MPG123_OK) {
            reason = malformed;
            return false;
        }
        length = mpg123_length(decoder);
    }
    m_info.frames = length >= 0 ? sf_count_t{length} : SF_COUNT_MAX;
    return true;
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
        return QCoreApplication::translate("SoundProbe", "8-bit PCM");
    case SF_FORMAT_PCM_16:
        return QCoreApplication::translate("SoundProbe", "16-bit PCM");
    case SF_FORMAT_PCM_24:
        return QCoreApplication::translate("SoundProbe", "24-bit PCM");
    case SF_FORMAT_PCM_32:
        return QCoreApplication::translate("SoundProbe", "32-bit PCM");
    case SF_FORMAT_FLOAT:
        return QCoreApplication::translate("SoundProbe", "32-bit float");
    case SF_FORMAT_DOUBLE:
        return QCoreApplication::translate("SoundProbe", "64-bit float");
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
        return QCoreApplication::translate("SoundProbe", "MPEG layer I");
    case SF_FORMAT_MPEG_LAYER_II:
        return QCoreApplication::translate("SoundProbe", "MPEG layer II");
    case SF_FORMAT_MPEG_LAYER_III:
        return QCoreApplication::translate("SoundProbe", "MPEG layer III");
    default:
        return libraryName(m_handle, subFormat(m_info));
    }
}

int SoundReader::links() const
{
    return m_chain ? m_chain->links() : 1;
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
    //: %1 is a kind of sound file that begins with a vowel sound, e.g. "MP3"
    return an ? QCoreApplication::translate("SoundProbe", "an %1 file").arg(kind)
              //: %1 is a kind of sound file, e.g. "WAV"
              : QCoreApplication::translate("SoundProbe", "a %1 file").arg(kind);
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
    bool failed = false;
    for (;;) {
        const qint64 got = readBlock(block.data(), blockFrames, failed);
        if (got <= 0)
            break;
        end.frames += got;
        if (!take(block.data(), got))
            return end;
    }

    // The stream must end where it says it ends, without an error on the way.
    // MP3 is the exception: without a length tag the count is an estimate
    // from the file's size, so only a stream that ends well short of it
    // counts as cut off.
    qint64 brokenAt = -1;
    const qint64 declared = declaredFrames();
    if (failed)
        brokenAt = end.frames;
    else if (m_chain) {
        // The length of Ogg Vorbis is what decodes: its granule positions
        // may say otherwise (the check of the pages finds a cut).
    } else if (majorFormat(m_info) == SF_FORMAT_MPEG) {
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
        // A chain's granule positions count from each link's start.
        if (brokenAt < 0 && !pages.whole)
            brokenAt
                = links() > 1 ? end.frames : std::clamp<qint64>(pages.lastGranule, 0, end.frames);
    }
    if (brokenAt >= 0)
        end.damage = DamagedAfter(brokenAt, m_info.samplerate);
    else if (!m_damage.isEmpty())
        end.damage = m_damage;
    return end;
}

qint64 SoundReader::readBlock(float *to, qint64 frames, bool &failed)
{
    if (failed)
        return 0;
    if (m_chain)
        return m_chain->read(to, frames, failed);
    if (!m_mpeg) {
        const sf_count_t got = sf_readf_float(m_handle, to, frames);
        failed = got <= 0 && sf_error(m_handle) != SF_ERR_NO_ERROR;
        return got;
    }
    // libmpg123 fills the block with whole frames, up to the stream's end;
    // anything but the end is a fault (a change of format among them).
    const auto frameBytes = sizeof(float) * static_cast<size_t>(m_info.channels);
    size_t done = 0;
    const int status
        = mpg123_read(m_mpeg.get(), to, frameBytes * static_cast<size_t>(frames), &done);
    failed = status != MPG123_OK && status != MPG123_DONE;
    return static_cast<qint64>(done / frameBytes);
}

std::mutex &LibraryOpenLock()
{
    static std::mutex lock;
    return lock;
}

QString NotASoundReason(int libraryError)
{
    const auto said = [](const char *reason) {
        return QCoreApplication::translate("SoundProbe", "it is not a sound file: %1")
            .arg(QCoreApplication::translate("SoundProbe", reason));
    };
    switch (libraryError) {
    case SF_ERR_UNRECOGNISED_FORMAT:
        return said(QT_TRANSLATE_NOOP("SoundProbe",
                                      "its format is not one of the sound formats "
                                      "the program reads"));
    case SF_ERR_MALFORMED_FILE:
        return said(QT_TRANSLATE_NOOP("SoundProbe", "it is damaged or only looks like a sound"));
    case SF_ERR_UNSUPPORTED_ENCODING:
        return said(QT_TRANSLATE_NOOP("SoundProbe",
                                      "its sound is stored in a way the program "
                                      "does not read"));
    default:
        // libsndfile's own words, for a reason it has no number for here.
        return QCoreApplication::translate("SoundProbe", "it is not a sound file (libsndfile: %1)")
            .arg(QString::fromUtf8(sf_error_number(libraryError)));
    }
}

QString SecondsText(double seconds)
{
    return QCoreApplication::translate("SoundProbe", "%1 s").arg(DecimalText(seconds, 1));
}

QString DamagedAfter(qint64 frames, int sampleRate)
{
    return QCoreApplication::translate("SoundProbe", "the sound is damaged after %1")
        .arg(SecondsText(sampleRate > 0 ? double(frames) / sampleRate : 0.0));
}

} // namespace tollmere::audio::detail
