/*
 * Writes and reads the three record fields as signed 16-bit numbers, low byte first, so that each
 * record takes six bytes.
 */
#include "custom/CustomRecord.h"

#include <cstdint>

namespace {

void Put16(int value, QByteArray& out) {
    // Only the low 16 bits are kept: 40000 is stored as 0x9C40 and reads back as -25536.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.append(static_cast<char>(bits & 0xFF));
    out.append(static_cast<char>(bits >> 8));
}

int Get16(const char* at) {
    const auto low = static_cast<unsigned char>(at[0]);
    const auto high = static_cast<unsigned char>(at[1]);
    // The bytes are read unsigned and only then turned signed, so 0xFF 0xFF gives -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

} // namespace

void EncodeCustomRecord(const CustomRecord& record, QByteArray& out) {
    Put16(record.mode, out);
    Put16(record.func, out);
    Put16(record.position, out);
}

CustomRecord DecodeCustomRecord(const char* bytes) {
    return {Get16(bytes), Get16(bytes + 2), Get16(bytes + 4)};
}
