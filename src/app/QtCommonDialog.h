#pragma once
// The common dialog on Qt's file, colour and print dialogs.

#include "core/CommonDialog.h"

#include <memory>

class QFileDialog;
class QWidget;
class QPrinter;

class QtCommonDialog : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent = nullptr);
    ~QtCommonDialog() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    // A dialog belongs to the window that asks for it: the modal dialog open over the program (the options
    // asking for a colour), else the main window.
    QWidget* DialogParent() const;
    // The printer chosen by the last printer dialog.
    QPrinter& Printer();
    // The file dialog that RunOpen or RunSave shows, set up from the current settings.
    std::unique_ptr<QFileDialog> MakeFileDialog(bool saving) const;

protected:
    FileChoice RunOpen() override;
    FileChoice RunSave() override;
    bool RunColor() override;
    bool RunPrinter() override;

private:
    FileChoice RunFile(bool saving);
    QWidget* parent_;
    QPrinter* printer_ = nullptr;
};
