// Feeds arbitrary bytes to the custom exercise editor's file routines as a ".tdc" file: reads it, saves the
// list under another name over a longer file, and reads that back. Every step is checked against a small
// model of the file format kept here, written without the program's own record and naming code, so a reader
// and a writer that agree on a mistake are still caught.
//
// The input is the whole file. Any mismatch aborts, which libFuzzer reports with the input that did it.

#include "FakeCommonDialog.h"
#include "FakePrompts.h"
#include "FuzzSupport.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "custom/CCustom.h"
#include "custom/CCustomFile.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRecordBytes = 6;
constexpr std::size_t kMaxEntries = 12;

// ---- The model of the file format ----

struct Entry {
    int mode, func, position;
};

struct ModelRead {
    std::vector<Entry> entries;
    bool ok = true;
    bool tooMany = false;
    std::size_t badRecord = 0; // the record the read failed at, 1-based; 0 for none
};

int Field(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

// Whole records in file order; a trailing piece shorter than a record is none. A mode other than 0 or 1, a
// function outside 0-10, or a figure the function cannot take (I to vii take the seven, the Neapolitan
// 5/3 and 6/3, the augmented sixths any index) makes the read a failure, as does a thirteenth record; a
// failed read takes nothing of the file.
ModelRead ModelReadFile(const std::uint8_t* data, std::size_t size) {
    ModelRead read;
    for (std::size_t at = 0, number = 1; at + kRecordBytes <= size; at += kRecordBytes, ++number) {
        const Entry e{Field(data + at), Field(data + at + 2), Field(data + at + 4)};
        const int figures = e.func >= 0 && e.func <= 6 ? 7 : e.func == 7 ? 2 : 0;
        if ((e.mode != 0 && e.mode != 1) || e.func < 0 || e.func > 10 ||
            (figures > 0 && (e.position < 0 || e.position >= figures))) {
            read.ok = false;
            read.badRecord = number;
            break;
        }
        if (read.entries.size() == kMaxEntries) {
            read.ok = false;
            read.tooMany = true;
            read.badRecord = number;
            break;
        }
        read.entries.push_back(e);
    }
    return read;
}

std::string ModelName(int mode, const Entry& e) {
    static const char* const kSymbols[2][11] = {
        {"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6"},
        {"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6"}};
    static const char* const kFigures[7] = {"5/3", "6/3", "6/4", "7", "6/5", "4/3", "4/2"};
    const std::string symbol = kSymbols[mode][e.func];
    return e.func >= 8 ? symbol : symbol + " " + kFigures[e.position];
}

std::string ModelWriteFile(int mode, const std::vector<Entry>& entries) {
    std::string out;
    auto put = [&out](int v) {
        const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        out.push_back(static_cast<char>(bits & 0xFF));
        out.push_back(static_cast<char>(bits >> 8));
    };
    for (const Entry& e : entries) {
        put(mode);
        put(e.func);
        put(e.position);
    }
    return out;
}

// ---- Checking the real editor against the model ----

class RecordingView : public ICustomView {
public:
    int displays = 0;
    int selectedMode = -1;
    QString caption;
    void DisplayList() override { ++displays; }
    void SelectMode(int mode) override { selectedMode = mode; }
    void SetCaption(const QString& theCaption) override { caption = theCaption; }
};

void CheckEntries(const std::vector<CCustom>& chords, const std::vector<Entry>& model, int nameMode,
                  const char* stage) {
    CHECK(chords.size() == model.size(), std::string(stage) + ": " + std::to_string(chords.size()) +
                                             " entries, the model has " + std::to_string(model.size()));
    for (std::size_t k = 0; k < model.size(); ++k) {
        const CCustom& real = chords[k];
        const std::string where = std::string(stage) + ", entry " + std::to_string(k + 1);
        CHECK(real.Func() == model[k].func, where + ": function " + std::to_string(real.Func()) +
                                                ", the model " + std::to_string(model[k].func));
        CHECK(real.Position() == model[k].position, where + ": position " + std::to_string(real.Position()) +
                                                        ", the model " + std::to_string(model[k].position));
        const std::string name = ModelName(nameMode, model[k]);
        CHECK(real.Name().toStdString() == name,
              where + ": named \"" + real.Name().toStdString() + "\", the model \"" + name + "\"");
    }
}

void RunOne(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = scratch / "Input.tdc";
    const std::filesystem::path copy = scratch / "Copy.tdc";
    const std::string inputBytes(reinterpret_cast<const char*>(data), size);
    WriteFile(input, inputBytes);
    // A longer file where the copy goes, so a save that leaves old records behind shows.
    WriteFile(copy, inputBytes + inputBytes + std::string(kRecordBytes, '\x5A'));

    const ModelRead model = ModelReadFile(data, size);
    const int startMode = static_cast<int>(size % 2);

    FakePrompts prompts;
    FakeCommonDialog dialog;
    RecordingView view;
    const Preferences preferences;
    CCustomFile file(prompts, dialog, view, preferences, QtPath(scratch));
    file.curMode = startMode;
    file.fileName = QtPath(input);
    // The list the editor had, which a refused file leaves as it is.
    const std::vector<Entry> before = {{startMode, 4, 3}, {startMode, 7, 1}, {startMode, 9, 6}};
    std::vector<CCustom>& chords = file.Chords();
    for (const Entry& e : before) {
        CCustom entry;
        entry.Func(e.func);
        entry.Position(e.position);
        entry.CreateName(startMode);
        chords.push_back(entry);
    }

    // Read.
    const bool read = file.ReadCustom();
    CHECK(read == model.ok, std::string("ReadCustom gave ") + (read ? "true" : "false") + ", the model " +
                                (model.ok ? "true" : "false"));
    CHECK(ReadFile(input) == inputBytes, "reading changed the file");
    int mode = startMode;
    if (model.ok) {
        CHECK(prompts.boxes.empty(),
              "a good file showed the box \"" + prompts.boxes.front().text.toStdString() + "\"");
        if (!model.entries.empty())
            mode = model.entries.back().mode;
        CHECK(file.curMode == mode, "after the read the mode is " + std::to_string(file.curMode) +
                                        ", the model's " + std::to_string(mode));
        // Each entry is named in its own record's mode until the editor selects the file's mode.
        for (std::size_t k = 0; k < model.entries.size(); ++k) {
            const std::string name = ModelName(model.entries[k].mode, model.entries[k]);
            CHECK(chords[k].Name().toStdString() == name, "entry " + std::to_string(k + 1) + " named \"" +
                                                              chords[k].Name().toStdString() +
                                                              "\", the model \"" + name + "\"");
        }
        for (CCustom& entry : chords)
            entry.CreateName(mode);
    } else {
        CHECK(prompts.boxes.size() == 1,
              "a bad file showed " + std::to_string(prompts.boxes.size()) + " boxes");
        const std::string text = prompts.boxes.front().text.toStdString();
        const std::string expected = "Record " + std::to_string(model.badRecord) + " of \"Input.tdc\" " +
                                     (model.tooMany ? "is one chord more than the 12 a custom exercise holds."
                                                    : "is not a chord of a custom exercise.");
        CHECK(text == expected, "a bad file showed \"" + text + "\", the model \"" + expected + "\"");
        CHECK(file.curMode == startMode, "a failed read changed the mode");
    }
    const std::vector<Entry>& entries = model.ok ? model.entries : before;
    CheckEntries(chords, entries, mode, "after the read");
    prompts.boxes.clear();

    // Save under another name, over a longer file.
    file.fileName = QtPath(copy);
    file.IsDirty = true;
    CHECK(file.WriteCustom(),
          "WriteCustom failed" + (prompts.boxes.empty()
                                      ? std::string()
                                      : ": \"" + prompts.boxes.front().text.toStdString() + "\""));
    CHECK(!file.IsDirty, "a saved list is still marked unsaved");
    const std::string saved = ReadFile(copy);
    const std::string expected = ModelWriteFile(mode, entries);
    CHECK(saved == expected, "the saved file (" + std::to_string(saved.size()) +
                                 " bytes) differs from the model's (" + std::to_string(expected.size()) +
                                 " bytes)");

    // Read the saved file back.
    file.curMode = 1 - mode;
    CHECK(file.ReadCustom(), "reading the saved file back failed");
    CHECK(prompts.boxes.empty(), "reading the saved file back showed a box");
    CHECK(file.curMode == (entries.empty() ? 1 - mode : mode), "the saved file reads in another mode");
    CheckEntries(chords, entries, mode, "read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunOne(data, size);
    return 0;
}
