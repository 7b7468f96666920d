#pragma once
// The one file, colour and printer dialog of the program. Each choice is asked with what the dialog offers
// and answers with what was chosen, or nothing when the user cancelled; the port keeps no settings between
// choices.

#include <QString>
#include <cstdint>
#include <optional>

class QObject;

class CommonDialog {
public:
    // What a file dialog offers.
    struct FileRequest {
        QString fileName;      // the name offered at first: a bare name, or a path
        QString defaultExt;    // "*.tdp" or "*.tdc": put on every name chosen
        QString filter;        // "Description (*.ext)|*.ext"
        QString initialFolder; // where the dialog starts; empty: where it was last
        bool overwritePrompt = false;
    };
    // What a file dialog answered: the file chosen (its folder cleaned, its default extension on), or no
    // path when the user cancelled or gave a name no file of ours may have (`refusedName`, for the message).
    struct FileChoice {
        std::optional<QString> path;
        QString refusedName;
        // The chosen file's name without its folder; empty without a path.
        QString Title() const;
    };

    virtual ~CommonDialog() = default;

    FileChoice ChooseOpen(const FileRequest& request);
    FileChoice ChooseSave(const FileRequest& request);
    // The colour chosen (0x00BBGGRR), starting from `initial`; nothing when cancelled.
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) { return RunColor(initial); }
    // The number of copies to print on the printer chosen; nothing when cancelled. `owner` is the window
    // that asks; the dialog belongs to it. Without one it belongs to the modal window open over the program,
    // else to the main window.
    std::optional<int> ChoosePrinter(QObject* owner = nullptr) { return RunPrinter(owner); }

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

protected:
    // The path the user chose, as the dialog gave it; nothing when cancelled.
    virtual std::optional<QString> RunOpen(const FileRequest& request) = 0;
    virtual std::optional<QString> RunSave(const FileRequest& request) = 0;
    virtual std::optional<std::uint32_t> RunColor(std::uint32_t initial) = 0;
    virtual std::optional<int> RunPrinter(QObject* owner) = 0;

private:
    static FileChoice Finish(const std::optional<QString>& chosen, const FileRequest& request, bool saving);
};
