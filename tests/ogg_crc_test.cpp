// The Ogg page checksum against libogg's own, on random pages of every body
// length a page can have, and carried on across pieces as a page is read.

#include "ogg_crc.h"

#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <random>
#include <vector>

using namespace tollmere::audio::detail;

namespace {

std::vector<unsigned char> RandomBytes(std::mt19937 &random, std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (unsigned char &byte : bytes)
        byte = static_cast<unsigned char>(random() & 0xFF);
    return bytes;
}

// A page's checksum is the one libogg sets, whatever the length of its body
// (0 to 255 segments of 255 bytes) and of its segment table.
TEST(OggCrc, IsLibOggsOnPagesOfEveryLength)
{
    std::mt19937 random(19);
    constexpr std::size_t MaxBody = 255 * 255;
    // Bodies are taken from these bytes at changing places, so that they
    // start at every alignment.
    const std::vector<unsigned char> bytes = RandomBytes(random, MaxBody + 64);
    int wrong = 0;
    for (std::size_t bodySize = 0; bodySize <= MaxBody; ++bodySize) {
        const auto segments = static_cast<unsigned char>(random() & 0xFF);
        std::vector<unsigned char> header(bytes.end() - 27 - segments, bytes.end());
        header[26] = segments;
        ogg_page page{};
        page.header = header.data();
        page.header_len = static_cast<long>(header.size());
        page.body = const_cast<unsigned char *>(bytes.data() + bodySize % 61);
        page.body_len = static_cast<long>(bodySize);
        ogg_page_checksum_set(&page);
        const quint32 ours = OggPageCrc(header.data(), header.size(), page.body, bodySize);
        if (ours != OggPageStoredCrc(header.data()) && ++wrong <= 5)
            ADD_FAILURE() << "body of " << bodySize << " bytes";
    }
    EXPECT_EQ(wrong, 0);
}

// Carried on from one piece to the next, the checksum is that of the whole,
// wherever the pieces are cut, and the fast way agrees with the tables.
TEST(OggCrc, CarriesOnAcrossPiecesAndAgreesWithTheTables)
{
    std::mt19937 random(7);
    const std::vector<unsigned char> bytes = RandomBytes(random, 1000);
    const quint32 whole = OggCrcUpdateByTable(0, bytes.data(), bytes.size());
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        const quint32 first = OggCrcUpdate(0, bytes.data(), cut);
        EXPECT_EQ(OggCrcUpdate(first, bytes.data() + cut, bytes.size() - cut), whole) << cut;
        EXPECT_EQ(OggCrcUpdate(0x9E3779B9U, bytes.data(), cut),
                  OggCrcUpdateByTable(0x9E3779B9U, bytes.data(), cut))
            << cut;
    }
}

} // namespace
