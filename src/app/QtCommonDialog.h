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
    // The file dialog that RunOpen or RunSave shows, set up from `request`.
    std::unique_ptr<QFileDialog> MakeFileDialog(const FileRequest& request, bool saving) const;
    // The printer dialog that RunPrinter shows, on Printer().
    std::unique_ptr<QPrintDialog> MakePrintDialog(QObject* owner);
    // How RunPrinter runs its dialog: exec() unless a test answers it in its place.
    using DialogRunner = std::function<int(QDialog&)>;
    void SetDialogRunner(DialogRunner run) { runDialog_ = std::move(run); }

protected:
    std::optional<QString> RunOpen(const FileRequest& request) override;
    std::optional<QString> RunSave(const FileRequest& request) override;
    std::optional<std::uint32_t> RunColor(std::uint32_t initial) override;
    std::optional<int> RunPrinter(QObject* owner) override;

private:
    std::optional<QString> RunFile(const FileRequest& request, bool saving);
    QWidget* parent_;
    QPrinter* printer_ = nullptr;
    DialogRunner runDialog_;
    // The copies the last printer dialog chose: the next one starts from them.
    int copies_ = 1;
};
