#pragma once
// The common dialog on Qt's file, colour and print dialogs.

#include "app/CommonDialog.h"

class QWidget;
class QPrinter;

class QtCommonDialog : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent = nullptr);
    ~QtCommonDialog() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    // The printer chosen by the last printer dialog.
    QPrinter& Printer();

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
