#pragma once
// The one file, colour and printer dialog of the program. Callers set its settings, show one of the four
// dialogs and read the results back; every setting keeps its value until the next caller changes it.

#include <QString>
#include <cstdint>

class QObject;

class CommonDialog {
public:
    // Outcomes of a Show operation; any other nonzero value is a failure of its own number.
    static constexpr int kConfirmed = 0;
    static constexpr int kCancelled = 32755;
    static constexpr int kInvalidFileName = 20477;

    // Flags bits.
    static constexpr std::uint32_t kOverwritePrompt = 2;
    static constexpr std::uint32_t kHideReadOnly = 4;

    virtual ~CommonDialog() = default;

    QString FileName;
    QString DefaultExt; // "*.tdp" or "*.tdc"
    QString Filter;     // "Description (*.ext)|*.ext"
    QString InitDir;
    std::uint32_t Flags = 0;
    bool CancelError = false;
    std::uint32_t Color = 0; // 0x00BBGGRR
    int Copies = 1;

    const QString& FileTitle() const { return fileTitle_; }

    int ShowOpen();
    int ShowSave();
    int ShowColor();
    // `owner` is the window that asks; the dialog belongs to it. Without one it belongs to the modal window
    // open over the program, else to the main window.
    int ShowPrinter(QObject* owner = nullptr);

    // `path` ending in the default extension ("*.tdp" gives ".tdp"): added unless the name already ends in
    // it, in any case. Whatever else the name holds, dots included, stays part of the name.
    static QString WithDefaultExtension(const QString& path, const QString& defaultExt);
    // The extension a default-extension setting names, without "*" and dot ("*.tdp" gives "tdp").
    static QString BareExtension(const QString& defaultExt);
    // What is wrong, if anything, with `fileName` (no folder, extension included) as the name of a file of
    // ours that the folder listing shows. Such a name holds no separator, reserved or control character, is
    // neither hidden nor blank before its extension, and is short enough for the file system.
    struct FileNameFault {
        enum Kind { None, Empty, Hidden, Blank, TooLong, ControlCharacter, ReservedCharacter };
        Kind kind = None;
        QChar character;     // the reserved character
        qsizetype bytes = 0; // the length on disk of a name too long
    };
    static constexpr qsizetype kMaxNameBytes = 255; // Linux's NAME_MAX
    static constexpr char kReservedCharacters[] = "\\/:*?\"<>|";
    static FileNameFault CheckFileName(const QString& fileName);
    static bool IsValidFileName(const QString& fileName) {
        return CheckFileName(fileName).kind == FileNameFault::None;
    }
    // The name the last file dialog gave that was refused as invalid (the outcome kInvalidFileName).
    const QString& RefusedFileTitle() const { return refusedTitle_; }

protected:
    // What the user chose; an empty optional means cancelled.
    struct FileChoice {
        bool accepted = false;
        QString path;
    };
    virtual FileChoice RunOpen() = 0;
    virtual FileChoice RunSave() = 0;
    // Returns false when cancelled; on true `Color` holds the choice.
    virtual bool RunColor() = 0;
    // Returns false when cancelled; on true `Copies` holds the choice.
    virtual bool RunPrinter(QObject* owner) = 0;

private:
    int Finish(bool accepted);
    int FinishFile(const FileChoice& choice, bool saving);
    QString fileTitle_;
    QString refusedTitle_;
};
