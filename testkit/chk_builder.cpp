/*
 * Builds byte images of containers and sound modules for tests. BigEndian writes every 32-bit
 * field most significant byte first. MakeContainer works out the offsets from the modules' sizes
 * and hands count, offsets and data to MakeRawContainer, which only concatenates them.
 * MakeWrappedSound puts a module header in front of sound bytes, and Pattern gives seeded filler
 * bytes.
 */
#include "chk_builder.h"

namespace testkit {

QByteArray BigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    // Each cast keeps only the low byte of its shift, so 0x01020304 gives the bytes 01 02 03 04.
    bytes[0] = static_cast<char>(value >> 24);
    bytes[1] = static_cast<char>(value >> 16);
    bytes[2] = static_cast<char>(value >> 8);
    bytes[3] = static_cast<char>(value);
    return bytes;
}

QByteArray MakeRawContainer(quint32 count, const std::vector<quint32> &offsets,
                            const QByteArray &data)
{
    // Nothing here checks that count, offsets and data agree, so headers that contradict their
    // data can be built.
    QByteArray bytes = BigEndian(count);
    for (quint32 offset : offsets)
        bytes += BigEndian(offset);
    return bytes + data;
}

QByteArray MakeContainer(const std::vector<QByteArray> &modules)
{
    std::vector<quint32> offsets;
    // The first module starts after the header: one count word, one offset per module and a
    // closing offset, 4 bytes each; two modules give 4 * 4 = 16.
    quint32 offset = static_cast<quint32>(4 * (modules.size() + 2));
    QByteArray data;
    for (const QByteArray &module : modules) {
        offsets.push_back(offset);
        offset += static_cast<quint32>(module.size());
        data += module;
    }
    // The closing offset is where the data ends, so n modules get n + 1 offsets.
    offsets.push_back(offset);
    return MakeRawContainer(static_cast<quint32>(modules.size()), offsets, data);
}

QByteArray MakeWrappedSound(const QByteArray &sound)
{
    // Rounds the size up to a multiple of 4: sizes 5 to 8 all give 8.
    const qsizetype padded = (sound.size() + 3) & ~qsizetype(3);
    // Counts the padded sound plus the 12 bytes of the three words added below, in 4-byte words; a
    // 5-byte sound gives (8 + 12) / 4 = 5.
    const auto words = static_cast<quint32>((padded + 12) / 4);
    QByteArray module;
    module += '\x01';
    module += '\x00';
    // Only the low 16 bits of the word count are stored, high byte first.
    module += static_cast<char>(words >> 8);
    module += static_cast<char>(words & 0xFF);
    module += BigEndian(1) + BigEndian(8) + BigEndian(static_cast<quint32>(sound.size()));
    module += sound;
    module += QByteArray(padded - sound.size(), '\0');
    return module;
}

QByteArray Pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The seed plus one is multiplied into the starting state, so seed 0 does not start from zero.
    quint32 state = 2654435761u * static_cast<quint32>(seed + 1);
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        // Each byte is the top 8 bits of the state, which vary more from step to step than its low
        // bits.
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

} // namespace testkit
