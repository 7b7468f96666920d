#pragma once
// The 6-byte record of a custom exercise file (".tdc"): mode, function and inversion index, each a signed
// 16-bit little-endian number. One record per chord, nothing else in the file.

#include <QByteArray>

inline constexpr int kCustomRecordSize = 6;

struct CustomRecord {
    int mode = 0;
    int func = 0;
    int position = 0;
};

void EncodeCustomRecord(const CustomRecord& record, QByteArray& out);
CustomRecord DecodeCustomRecord(const char* bytes);
