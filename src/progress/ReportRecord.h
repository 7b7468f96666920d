#pragma once
// The 20-byte record of a report file, little-endian: the grade's date as an IEEE double, then chapter, part,
// mode, key, score and chord count as signed 16-bit numbers. The Saved flag is not stored.

#include <QByteArray>

class CGrade;

inline constexpr int kReportRecordSize = 20;

// Appends the record of `grade` to `out`.
void EncodeGradeRecord(const CGrade& grade, QByteArray& out);
// Fills `grade` from the kReportRecordSize bytes at `record`.
void DecodeGradeRecord(const char* record, CGrade& grade);
