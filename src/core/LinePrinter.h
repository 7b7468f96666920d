#pragma once
// The printer as the printing routines drive it: one line of text per call, in the current font, down the
// page from the top-left corner of the printable area; a line that does not fit starts a new page. Ending the
// document sends everything printed since the last end as one print job.

#include <QString>
#include <QStringList>

class ILinePrinter {
public:
    virtual ~ILinePrinter() = default;

    // The font families the printer offers.
    virtual QStringList Fonts() const = 0;
    virtual QString FontName() const = 0;
    virtual double FontSize() const = 0;
    virtual bool FontBold() const = 0;
    // False (with Error() saying why) when the printer refuses the setting; the font is then unchanged.
    virtual bool SetFontName(const QString& family) = 0;
    virtual bool SetFontSize(double points) = 0;
    virtual bool SetFontBold(bool bold) = 0;

    // False when the line could not be printed; Error() says why.
    virtual bool PrintLine(const QString& text) = 0;
    // Sends the document as one job; false when it could not be sent.
    virtual bool EndDoc() = 0;
    // Drops what was printed since the last end; nothing is sent.
    virtual void KillDoc() = 0;

    // The printer's name as the user knows it.
    virtual QString DeviceName() const = 0;
    // What went wrong last, in words for the user.
    virtual QString Error() const = 0;
};
