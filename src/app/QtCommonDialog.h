#pragma once
// The common dialog on Qt's file, colour and print dialogs.

#include "core/CommonDialog.h"

#include <functional>
#include <memory>

class QDialog;
class QFileDialog;
class QPrintDialog;
class QWidget;
class QPrinter;

class QtCommonDialog : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent = nullptr);
    ~QtCommonDialog() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    // A dialog belongs to the window that asks for it: `owner` when the caller names it (the report window
    // printing), else the modal dialog open over the program (the options asking for a colour), else the
    // main window.
    QWidget* DialogParent(QObject* owner = nullptr) const;
    // The printer chosen by the last printer dialog.
    QPrinter& Printer();
    // The file dialog that RunOpen or RunSave shows, set up from the current settings.
    std::unique_ptr<QFileDialog> MakeFileDialog(bool saving) const;
    // The printer dialog that RunPrinter shows, on Printer().
    std::unique_ptr<QPrintDialog> MakePrintDialog(QObject* owner);
    // How RunPrinter runs its dialog: exec() unless a test answers it in its place.
    using DialogRunner = std::function<int(QDialog&)>;
    void SetDialogRunner(DialogRunner run) { runDialog_ = std::move(run); }

protected:
    FileChoice RunOpen() override;
    FileChoice RunSave() override;
    bool RunColor() override;
    bool RunPrinter(QObject* owner) override;

private:
    FileChoice RunFile(bool saving);
    QWidget* parent_;
    QPrinter* printer_ = nullptr;
    DialogRunner runDialog_;
};
