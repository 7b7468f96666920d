#pragma once
// The custom exercise editor's file state and file commands: the mode the entries are named in, the file the
// list was last opened from or saved to, its title, the window caption and the unsaved mark, with New, Open,
// Save and Save As. It owns the list the editor works on and draws through ICustomView, so it runs without
// widgets.

#include "custom/CCustom.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

class CommonDialog;
class IPrompts;
struct Preferences;

// The editor window as the file commands see it.
class ICustomView {
public:
    virtual ~ICustomView() = default;
    // Refills the list from the file state's chords.
    virtual void DisplayList() = 0;
    // Selects the mode button of `mode`, which renames the entries as a mode change does.
    virtual void SelectMode(int mode) = 0;
    virtual void SetCaption(const QString& caption) = 0;
};

class CCustomFile {
    Q_DECLARE_TR_FUNCTIONS(CCustomFile)

public:
    // The open dialog starts in the custom exercise folder of `preferences` as it is then, or in
    // `programFolder` while none is set.
    CCustomFile(IPrompts& prompts, CommonDialog& dialog, ICustomView& view, const Preferences& preferences,
                QString programFolder);

    // 0 major, 1 minor: the mode entries are named in and files are written in.
    int curMode = 0;
    // Full path of the current file, empty while untitled; its name without the folder.
    QString fileName;
    QString fileTitle;
    bool IsDirty = false;
    const QString& Caption() const { return caption_; }
    // The list the editor works on: entries in the order the user gave them, all named in one mode.
    std::vector<CCustom>& Chords() { return chords_; }
    const std::vector<CCustom>& Chords() const { return chords_; }

    bool WriteCustom();
    // Replaces the list and the mode by the file's, when the whole file is a custom exercise; otherwise
    // reports why and changes nothing. A file that does not exist is created empty, unless `createMissing`
    // is false.
    bool ReadCustom(bool createMissing = true);
    void OpenCustom();
    // Opens the file at `path` as Open does after its dialog, except that a missing file is an error, not a
    // new file.
    bool OpenFile(const QString& path);
    bool SaveCustom();
    bool SaveCustomAs();
    bool ConfirmSaveCustom();
    // The editor's New: offers to save a changed list, then empties it and makes it untitled; a list whose
    // save was cancelled or failed stays.
    void NewCustom();

    // The caption of the list before it was first opened or saved.
    static QString UntitledCaption();

private:
    void SetCaption(const QString& caption);
    void UseTitle(const QString& title);
    // The file chosen in the open or save dialog; nothing when cancelled or refused (a refused name is
    // reported).
    std::optional<QString> AskFile(bool saving);
    // Reads the file at `path` into `chords` and `mode` when every record is a chord of a custom exercise
    // and there are at most twelve; otherwise reports why, returns false and leaves both alone.
    bool ReadFile(const QString& path, bool createMissing, std::vector<CCustom>& chords, int& mode);
    // A file read whole becomes the list, under its title; a failure leaves everything as it was.
    bool Open(const QString& path, const QString& title, bool createMissing);

    IPrompts& prompts_;
    CommonDialog& dialog_;
    ICustomView& view_;
    const Preferences& preferences_;
    QString programFolder_;
    QString caption_;
    std::vector<CCustom> chords_;
};
