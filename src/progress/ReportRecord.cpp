/*
 * Converts a grade to and from the 20-byte record. The date's double is copied bit for bit into a
 * 64-bit integer and written little-endian, then six 16-bit fields follow at offsets 8 to 18.
 * Decoding mirrors encoding field for field, so the two must change together.
 */
#include "progress/ReportRecord.h"

#include "progress/CGrade.h"

#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace {

void Put16(QByteArray& out, int value) {
    char bytes[2];
    // The value is cast to 16 bits; for example, 40000 is stored as -25536.
    qToLittleEndian<std::int16_t>(static_cast<std::int16_t>(value), bytes);
    out.append(bytes, 2);
}

int Get16(const char* at) {
    // Signed read: bytes FF FF come back as -1.
    return qFromLittleEndian<std::int16_t>(at);
}

} // namespace

void EncodeGradeRecord(const CGrade& grade, QByteArray& out) {
    static_assert(sizeof(double) == 8);
    const double date = grade.GradeDate();
    std::uint64_t bits = 0;
    // memcpy keeps the exact bits of the double without breaking aliasing rules.
    std::memcpy(&bits, &date, 8);
    char bytes[8];
    qToLittleEndian<std::uint64_t>(bits, bytes);
    out.append(bytes, 8);
    Put16(out, grade.Exercise(0));
    Put16(out, grade.Exercise(1));
    Put16(out, grade.Exercise(2));
    Put16(out, grade.Key());
    Put16(out, grade.Score());
    Put16(out, grade.TotChords());
}

void DecodeGradeRecord(const char* record, CGrade& grade) {
    // The record is read straight from the byte pointer, so it needs no particular alignment.
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(record);
    double date = 0.0;
    std::memcpy(&date, &bits, 8);
    grade.GradeDate(date);
    grade.Exercise(0, Get16(record + 8));
    grade.Exercise(1, Get16(record + 10));
    grade.Exercise(2, Get16(record + 12));
    grade.Key(Get16(record + 14));
    grade.Score(Get16(record + 16));
    grade.TotChords(Get16(record + 18));
}
