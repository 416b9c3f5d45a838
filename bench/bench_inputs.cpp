/*
 * Builds benchmark input files on disk and checks them afterwards. A seeded xorshift generator
 * fills blocks of bytes that cannot be compressed. MakeDataInput writes a module container from a
 * length table plus such bytes, and reuses or encodes Ogg Vorbis sounds for the slots.
 * MakeVoiceInput encodes a few distinct stereo sounds and writes each sample both as its own file
 * and into one container. ReadThrough and SameBytes stream files in 1 MiB blocks to time reads and
 * compare results.
 */
#include "bench_inputs.h"

#include "jobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>

namespace tollmere::bench {

namespace {

constexpr qint32 DataModuleCount = 140;
// Modules 110 to 139 hold the sound block, so the 109 modules with indices 1 to 109 come before
// it.
constexpr qint32 SoundBlockStart = DataModuleCount - 30; // the sound block on a TomTom GO
constexpr qint64 BlockSize = 1 << 20;

// Bytes that no disk or cache layer can squeeze: xorshift64*.
class Filler {
public:
    // Or-ing in 1 keeps the state nonzero, because an all-zero xorshift state would stay zero
    // forever.
    explicit Filler(quint64 seed) : m_state(seed | 1) { }

    // Each call carries on from the state the last call left, so successive blocks differ.
    void fill(QByteArray &block, qint64 size)
    {
        // Rounds up to whole 8-byte words so the loop never writes a partial word. For example, 13
        // becomes 16, and the resize at the end trims back to 13.
        block.resize(static_cast<qsizetype>((size + 7) / 8 * 8));
        auto *words = reinterpret_cast<uchar *>(block.data());
        for (qsizetype i = 0; i < block.size(); i += 8) {
            m_state ^= m_state >> 12;
            m_state ^= m_state << 25;
            m_state ^= m_state >> 27;
            const quint64 value = m_state * 0x2545F4914F6CDD1DULL;
            for (int b = 0; b < 8; ++b)
                words[i + b] = static_cast<uchar>(value >> (8 * b));
        }
        block.resize(static_cast<qsizetype>(size));
    }

private:
    quint64 m_state;
};

// Appends the low 32 bits of value as four big-endian bytes.
void appendLong(QByteArray &out, qint64 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// The header is the module count, then each module's start offset, then the end offset, which is
// one long more than the module count. Offsets count from the start of the file, so the first is
// the header's own size. For lengths {10, 20} it holds 2, 16, 26, 46.
QByteArray containerHeader(const std::vector<qint64> &moduleLengths)
{
    const auto count = static_cast<qint64>(moduleLengths.size());
    QByteArray header;
    appendLong(header, count);
    qint64 offset = 4 * (count + 2);
    for (const qint64 length : moduleLengths) {
        appendLong(header, offset);
        offset += length;
    }
    appendLong(header, offset);
    return header;
}

bool openForWriting(QFile &file, QString &error)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    error = file.fileName() + QStringLiteral(": ") + file.errorString();
    return false;
}

bool writeBlock(QFile &file, const QByteArray &block, QString &error)
{
    if (file.write(block) == block.size())
        return true;
    error = file.fileName() + QStringLiteral(": ") + file.errorString();
    return false;
}

// Writes size new bytes to every file given.
bool writeFilled(std::initializer_list<QFile *> files, qint64 size, Filler &filler, QString &error)
{
    // One filled block is written to every file, so all files get identical bytes. Work goes in
    // pieces of at most BlockSize.
    QByteArray block;
    for (qint64 left = size; left > 0;) {
        const qint64 now = std::min(left, BlockSize);
        filler.fill(block, now);
        for (QFile *file : files)
            if (!writeBlock(*file, block, error))
                return false;
        left -= now;
    }
    return true;
}

// Splits total into lengths in proportion to the weights; the last one takes
// what rounding leaves.
std::vector<qint64> split(qint64 total, const std::vector<qint64> &weights)
{
    const qint64 weightSum = std::accumulate(weights.begin(), weights.end(), qint64(0));
    std::vector<qint64> lengths;
    qint64 given = 0;
    for (size_t i = 0; i + 1 < weights.size(); ++i) {
        lengths.push_back(total / weightSum * weights[i]);
        given += lengths.back();
    }
    lengths.push_back(total - given);
    return lengths;
}

// Rounds the sound length up to a multiple of 4 and adds 16 bytes. For example, 60000 gives 60016
// and 60001 gives 60020.
qint64 wrappedLength(qint64 soundLength)
{
    return (soundLength + 3) / 4 * 4 + 16;
}

} // namespace

// samples are interleaved by channel. Any trailing samples that do not fill a whole frame are
// dropped.
bool WriteSound(const QString &path, int format, int sampleRate, int channels,
                const std::vector<float> &samples, double quality, QString &error)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (file == nullptr) {
        error = path + QStringLiteral(": ") + QString::fromLocal8Bit(sf_strerror(nullptr));
        return false;
    }
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS)
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // In blocks: libvorbis takes what libsndfile hands it in one piece, and
    // fails on a piece of a minute or so.
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels));
    constexpr sf_count_t Block = 4096;
    bool written = true;
    // The offset is at * channels because each frame holds one sample per channel.
    for (sf_count_t at = 0; at < frames && written; at += Block) {
        const sf_count_t now = std::min(Block, frames - at);
        written = sf_writef_float(file, samples.data() + at * channels, now) == now;
    }
    if (!written)
        error = path + QStringLiteral(": ") + QString::fromLocal8Bit(sf_strerror(file));
    // A close failure is reported only if every write succeeded, so an earlier write error is not
    // overwritten.
    if (sf_close(file) != 0 && written) {
        error = path + QStringLiteral(": not closed");
        return false;
    }
    return written;
}

bool WriteNoise(QFile &file, qint64 size, quint64 seed, QString &error)
{
    Filler filler{seed};
    return writeFilled({&file}, size, filler, error);
}

bool MakeDataInput(const QString &folder, qint64 totalSize, const QString &soundFolder,
                   DataInput &input, QString &error)
{
    QDir().mkpath(folder);
    QDir().mkpath(soundFolder);

    // The 15 new sounds: speech of 1 to 6 s, ready for a slot as they are.
    std::vector<qint64> soundLengths;
    input.soundPaths.clear();
    // A sound file that already exists is kept and not encoded again. Its size on disk is used
    // either way.
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const QString path
            = soundFolder + QStringLiteral("/sound%1.ogg").arg(slot, 2, 10, QLatin1Char('0'));
        input.soundPaths.append(path);
        constexpr int Rate = 22050;
        if (!QFileInfo::exists(path)
            && !WriteSound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, Rate, 1,
                           SpeechLike(slot, 1.0 + 5.0 * slot / (SoundSlotCount - 1), Rate, 1), 0.4,
                           error))
            return false;
        soundLengths.push_back(QFileInfo(path).size());
    }

    // The device's own sounds, in modules 110 to 140, are wrapped sounds of
    // 60 to 125 KB; the modules in front of them share the rest.
    std::vector<qint64> soundBlock;
    // There are 31 lengths, for j from 0 to 30, each growing by 2113 bytes before wrapping.
    for (qint64 j = 0; j <= 30; ++j)
        soundBlock.push_back(wrappedLength(60000 + j * 2113));
    const qint64 headerSize = 4 * (DataModuleCount + 2);
    const qint64 leading
        = totalSize - headerSize - std::accumulate(soundBlock.begin(), soundBlock.end(), qint64(0));
    std::vector<qint64> weights;
    // The weights 1 + k*37 % 13 lie between 1 and 13, so leading modules vary in size. For
    // example, k=1 gives 12.
    for (qint64 k = 1; k < SoundBlockStart; ++k)
        weights.push_back(1 + k * 37 % 13);
    std::vector<qint64> lengths = split(leading, weights);
    lengths.insert(lengths.end(), soundBlock.begin(), soundBlock.end());

    input.sourcePath = folder + QStringLiteral("/data.chk");
    input.sourceSize = totalSize;
    input.expectedOutputSize = totalSize;
    // Each of the first SoundSlotCount sound-block modules is replaced by the wrapped new sound in
    // that slot, so the output size changes by the difference in length.
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        input.expectedOutputSize += wrappedLength(soundLengths[slot]) - soundBlock[slot];

    QFile file(input.sourcePath);
    // Seeding with totalSize makes the same size produce the same bytes on every run.
    Filler filler{static_cast<quint64>(totalSize)};
    if (!openForWriting(file, error) || !writeBlock(file, containerHeader(lengths), error))
        return false;
    for (const qint64 length : lengths)
        if (!writeFilled({&file}, length, filler, error))
            return false;
    // The size check confirms that the header and all module lengths add up to totalSize.
    if (!file.flush() || file.size() != totalSize) {
        error = input.sourcePath + QStringLiteral(": not written in full");
        return false;
    }
    return true;
}

bool MakeVoiceInput(const QString &folder, qint64 totalSize, VoiceInput &input, QString &error)
{
    input.sampleFolder = folder + QStringLiteral("/samples/");
    input.containerPath = folder + QStringLiteral("/extract/voice.chk");
    QDir().mkpath(input.sampleFolder);
    QDir().mkpath(folder + QStringLiteral("/extract"));

    // Six sounds whose lengths average totalSize / 59, from 0.5 to 1.5 times
    // that; the bytes a second of them takes is learnt from a first one.
    constexpr int Rate = 48000;
    constexpr int Distinct = 6;
    // Encodes to a temporary file, reads the bytes back and deletes the file. It sets error
    // through the captured reference. The noise is seeded by index, so the output can be repeated.
    const auto encode = [&](int index, double seconds, QByteArray &bytes) {
        const QString path = folder + QStringLiteral("/sound.ogg");
        std::vector<float> samples = SpeechLike(100 + index, seconds, Rate, 2);
        std::mt19937 random(static_cast<unsigned>(index));
        std::normal_distribution<float> noise(0.0f, 0.05f);
        for (float &sample : samples)
            sample += noise(random);
        if (!WriteSound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, Rate, 2, samples, 1.0, error))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = path + QStringLiteral(": ") + file.errorString();
            return false;
        }
        bytes = file.readAll();
        file.close();
        QFile::remove(path);
        return true;
    };
    constexpr double TrialSeconds = 4.0;
    QByteArray trial;
    if (!encode(0, TrialSeconds, trial))
        return false;
    // Bytes per second are taken from the trial. The target mean bytes per sample are then turned
    // into seconds.
    const double meanSeconds
        = double(totalSize) / VoiceSampleCount / (double(trial.size()) / TrialSeconds);
    std::vector<QByteArray> sounds(Distinct);
    for (int k = 0; k < Distinct; ++k)
        if (!encode(k, std::max(0.2, meanSeconds * (0.5 + 0.2 * k)), sounds[size_t(k)]))
            return false;
    input.sampleLengths.clear();
    // Samples cycle through the distinct sounds: sample n uses sound n % 6.
    for (size_t n = 0; n < VoiceSampleNames.size(); ++n)
        input.sampleLengths.push_back(sounds[n % sounds.size()].size());

    QFile container(input.containerPath);
    if (!openForWriting(container, error)
        || !writeBlock(container, containerHeader(input.sampleLengths), error))
        return false;
    // Each sample goes to its own file and is appended to the container in the same order as the
    // header's length table.
    for (size_t n = 0; n < VoiceSampleNames.size(); ++n) {
        QFile sample(input.sampleFolder + QString::fromLatin1(VoiceSampleNames[n]));
        const QByteArray &bytes = sounds[n % sounds.size()];
        if (!openForWriting(sample, error) || !writeBlock(sample, bytes, error)
            || !writeBlock(container, bytes, error))
            return false;
    }
    if (!container.flush()) {
        error = input.containerPath + QStringLiteral(": ") + container.errorString();
        return false;
    }
    // The size is read after flushing so it includes every byte written.
    input.containerSize = container.size();
    return true;
}

// Discards the data, and is true only when reading ends cleanly at end of file. An open failure or
// a read error of -1 gives false.
bool ReadThrough(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray block(BlockSize, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = file.read(block.data(), BlockSize)) > 0) { }
    return got == 0;
}

// Compares all of file a with b starting at bOffset. b may run longer, an empty a matches, and a
// short read from b counts as a difference.
bool SameBytes(const QString &a, const QString &b, qint64 bOffset)
{
    QFile fileA(a);
    QFile fileB(b);
    if (!fileA.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !fileB.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !fileB.seek(bOffset))
        return false;
    QByteArray blockA(BlockSize, Qt::Uninitialized);
    QByteArray blockB(BlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 gotA = fileA.read(blockA.data(), BlockSize);
        if (gotA < 0)
            return false;
        if (gotA == 0)
            return true;
        if (fileB.read(blockB.data(), gotA) != gotA
            || std::memcmp(blockA.constData(), blockB.constData(), static_cast<size_t>(gotA)) != 0)
            return false;
    }
}

} // namespace tollmere::bench
